#!/bin/bash
# Start-up time and memory of the editor beside two floors, an empty Qt main
# window and the same window showing one line of text, under a private X
# server: RUNS launches of each, alternating, then the medians of
#   - the time from launch until the first window is mapped (the editor's
#     splash; the floors' only window),
#   - the time from launch until the main window is mapped with its caption
#     (the editor's window with role "main" and a caption ending in
#     "] - Quorvex: Tileset Editor"; the floors' only window again),
#   - the resident memory and the processor time used at that second moment,
# and the editor's ratios to the two floors.
#
#   bench/startup.sh BUILD-DIR [RUNS]
#
# A launch whose X connection the server refused is tried again, at most
# three times; the summary says how many launches that happened to.
set -uo pipefail

build=${1:?usage: startup.sh BUILD-DIR [RUNS]}
runs=${2:-21}
probe=$build/bench/startup_probe
editor=$build/quorvex-tileset-editor
bare=$build/bench/bare_window

. "$(dirname "$0")/private_x_server.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
# A data folder of its own: no recovery record of the user's is offered, and
# none is left behind.
export XDG_DATA_HOME=$work/data

editor_main=(--role main --title "] - Quorvex: Tileset Editor" "$editor")
bare_main=(--title "Bare Qt Window" "$bare")
text_main=(--title "Bare Qt Window With Text" "$bare" --with-text)

retried=0
failed=0
# launch RESULTS-FILE PROBE-ARGUMENTS...: one measured launch, its line
# appended to RESULTS-FILE.
launch() {
    local results=$1 line status tries=0
    shift
    while :; do
        line=$("$probe" "$@" 2>"$work/errors")
        status=$?
        if [ "$status" -eq 0 ]; then
            echo "$line" >>"$results"
            [ "$tries" -gt 0 ] && retried=$((retried + 1))
            return 0
        fi
        if [ "$status" -eq 3 ] && [ "$tries" -lt 3 ]; then
            tries=$((tries + 1))
            sleep 0.2
            continue
        fi
        [ "$tries" -gt 0 ] && retried=$((retried + 1))
        failed=$((failed + 1))
        echo "startup.sh: a launch of ${*: -1} failed:" >&2
        cat "$work/errors" >&2
        return 1
    done
}

# One warm-up launch each, so all start from a warm file cache.
launch "$work/warm" "${editor_main[@]}"
launch "$work/warm" "${bare_main[@]}"
launch "$work/warm" "${text_main[@]}"

for _ in $(seq "$runs"); do
    launch "$work/editor" "${editor_main[@]}"
    launch "$work/bare" "${bare_main[@]}"
    launch "$work/text" "${text_main[@]}"
done

# median FILE COLUMN: the median of that column, "-" when the file is empty.
median() {
    [ -s "$1" ] || { echo -; return; }
    cut -d' ' -f"$2" "$1" | sort -n |
        awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'
}

for program in editor bare text; do
    for column in 1 2 3 4; do
        declare "${program}_$column=$(median "$work/$program" "$column")"
    done
done

row() { printf '%-38s %10s %10s %10s %8s\n' "$@"; }
row "medians" "first ms" "main ms" "memory kB" "cpu ms"
row "empty Qt window" "$bare_1" "$bare_2" "$bare_3" "$bare_4"
row "Qt window with one line of text" "$text_1" "$text_2" "$text_3" "$text_4"
row "editor (first: splash; main: main)" "$editor_1" "$editor_2" "$editor_3" "$editor_4"
echo
row "ratios" "splash" "main" "memory" "cpu"
row "editor / empty window" "$(ratio "$editor_1" "$bare_1")" "$(ratio "$editor_2" "$bare_2")" \
    "$(ratio "$editor_3" "$bare_3")" "$(ratio "$editor_4" "$bare_4")"
row "editor / window with text" "$(ratio "$editor_1" "$text_1")" "$(ratio "$editor_2" "$text_2")" \
    "$(ratio "$editor_3" "$text_3")" "$(ratio "$editor_4" "$text_4")"
echo
echo "(medians of $runs launches each, alternating; $retried launches retried after a" \
    "refused X connection, $failed failed)"
echo "splash: launch to the first window mapped; main: launch to the main window" \
    "mapped with its caption; memory, cpu: resident memory and processor time then"
[ "$failed" -eq 0 ]
