#!/bin/sh
# The Orca test twice at once, each run in a process namespace of its own,
# beside an Orca of the same user started outside them: both runs pass, and
# the outside Orca is still running after. The outside Orca is a copy of
# sleep named orca, which is all that Orca's own check for a running Orca
# (pgrep -x orca) looks at. It is ended by its own id, once the check is done.
#
# Usage: orca_isolation_check.sh EDITOR
set -u
here=$(cd "$(dirname "$0")" && pwd)
editor=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/orca-isolation-XXXXXX")
bystander=
trap '[ -n "$bystander" ] && kill "$bystander" 2>/dev/null; rm -rf "$work"' EXIT

probe=$("$here/own_processes.sh" true) || exit 1
if [ -n "$probe" ]; then
    echo "$probe"
    exit 0
fi

cp /bin/sleep "$work/orca"
"$work/orca" 3600 &
bystander=$!

run() {
    "$here/own_processes.sh" dbus-run-session -- /usr/bin/python3 \
        "$here/orca_speech_test.py" "$editor" >"$work/run$1.log" 2>&1
    echo $? >"$work/run$1.status"
}
run 1 &
first=$!
run 2 &
second=$!
wait "$first" "$second"

status=0
for n in 1 2; do
    echo "--- run $n"
    cat "$work/run$n.log"
    [ "$(cat "$work/run$n.status")" = 0 ] || status=1
done
if kill -0 "$bystander" 2>/dev/null && [ "$(cat "/proc/$bystander/comm")" = orca ]; then
    echo "ok: the Orca started outside the tests is still running"
else
    echo "FAIL: the Orca started outside the tests was ended"
    status=1
fi
exit $status
