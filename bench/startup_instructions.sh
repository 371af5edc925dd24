#!/bin/bash
# Instructions the editor runs at start-up, counted with callgrind under a
# private X server: from `main` until the main window is shown (main's own
# count less the event loop's), and for the whole process until then (also
# the dynamic loader's work before `main`). The editor runs for SECONDS
# (40) under callgrind, which is enough to show the window there, and is
# then ended; the count is repeatable within about 0.2 %.
#
#   bench/startup_instructions.sh EDITOR [SECONDS]
set -uo pipefail

editor=${1:?usage: startup_instructions.sh EDITOR [SECONDS]}
seconds=${2:-40}
. "$(dirname "$0")/private_x_server.sh"
export XDG_RUNTIME_DIR=$work
# A data folder of its own: no recovery record of the user's is offered, and
# none is left behind.
export XDG_DATA_HOME=$work/data

valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$editor" \
    >/dev/null 2>"$work/valgrind.log" &
editor_pid=$!
sleep "$seconds"
kill -TERM "$editor_pid"
wait "$editor_pid"

counts=$(callgrind_annotate --inclusive=yes "$work/callgrind.out" 2>/dev/null)
inclusive() { echo "$counts" | grep -E "$1" | head -1 | awk '{gsub(",", "", $1); print $1}'; }
total=$(inclusive "PROGRAM TOTALS")
main=$(inclusive "main\.cpp:main ")
loop=$(inclusive "QCoreApplication::exec\(\)")
[ -n "$main" ] && [ -n "$loop" ] || { echo "startup_instructions.sh: no counts" >&2; exit 1; }
echo "main to main window: $((main - loop))"
echo "process to main window: $((total - loop))"
