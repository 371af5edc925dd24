#!/bin/bash
# Start-up time and memory of the editor beside a bare Qt window, under a
# private X server: RUNS launches of each, alternating, then the medians of
# the time from launch until the main window is mapped, of the resident
# memory at that moment, and the editor's ratio to the bare window.
#
#   bench/startup.sh BUILD-DIR [RUNS]
set -euo pipefail

build=${1:?usage: startup.sh BUILD-DIR [RUNS]}
runs=${2:-21}
probe=$build/bench/startup_probe
editor=$build/quorvex-tileset-editor
bare=$build/bench/bare_window

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break || sleep 0.1
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# One warm-up launch each, so all start from a warm file cache.
"$probe" "Quorvex: Tileset Editor" "$editor" >/dev/null
"$probe" "Bare Qt Window" "$bare" >/dev/null
"$probe" "Bare Qt Window With Text" "$bare" --with-text >/dev/null

editor_runs=$(mktemp)
bare_runs=$(mktemp)
text_runs=$(mktemp)
for _ in $(seq "$runs"); do
    "$probe" "Quorvex: Tileset Editor" "$editor" >>"$editor_runs"
    "$probe" "Bare Qt Window" "$bare" >>"$bare_runs"
    "$probe" "Bare Qt Window With Text" "$bare" --with-text >>"$text_runs"
done

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
e_ms=$(cut -d' ' -f1 "$editor_runs" | median)
b_ms=$(cut -d' ' -f1 "$bare_runs" | median)
t_ms=$(cut -d' ' -f1 "$text_runs" | median)
e_kb=$(cut -d' ' -f2 "$editor_runs" | median)
b_kb=$(cut -d' ' -f2 "$bare_runs" | median)
t_kb=$(cut -d' ' -f2 "$text_runs" | median)
rm -f "$editor_runs" "$bare_runs" "$text_runs"

printf '%-26s %12s %12s\n' "" "start-up ms" "memory kB"
printf '%-26s %12s %12s\n' "bare Qt window" "$b_ms" "$b_kb"
printf '%-26s %12s %12s\n' "bare window with text" "$t_ms" "$t_kb"
printf '%-26s %12s %12s\n' "editor" "$e_ms" "$e_kb"
awk -v a="$e_ms" -v b="$b_ms" -v c="$e_kb" -v d="$b_kb" \
    'BEGIN { printf "%-26s %12.2f %12.2f\n", "editor / bare", a / b, c / d }'
awk -v a="$e_ms" -v b="$t_ms" -v c="$e_kb" -v d="$t_kb" \
    'BEGIN { printf "%-26s %12.2f %12.2f\n", "editor / bare with text", a / b, c / d }'
echo "(medians of $runs launches each, alternating)"
