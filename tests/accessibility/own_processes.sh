#!/bin/sh
# Runs COMMAND in a PID namespace of its own, where /proc, pgrep and Orca's
# own check for a running Orca see only what COMMAND starts: the user's own
# screen reader, or a second run of the test, is neither seen nor touched.
# Whatever COMMAND leaves running ends with the namespace.
#
# Where no namespace can be made, it fails under CI=true and otherwise skips
# with one line, starting nothing.
#
# Usage: own_processes.sh COMMAND [ARGUMENT...]
set -u

namespace="--pid --fork --mount-proc --kill-child"
if [ "$(id -u)" != 0 ]; then
    # Without root a PID namespace needs a user namespace too, where the
    # user keeps their id; an older unshare without --map-current-user can
    # only make them root there.
    if unshare --user --map-current-user true 2>/dev/null; then
        namespace="--user --map-current-user $namespace"
    else
        namespace="--user --map-root-user $namespace"
    fi
fi

if ! why=$(unshare $namespace true 2>&1); then
    if [ "${CI:-}" = true ]; then
        echo "FAIL: no process namespace of its own could be made (unshare $namespace: $why)." >&2
        exit 1
    fi
    echo "SKIP: no process namespace of its own could be made here, so this test does not run (unshare $namespace: $why)."
    exit 0
fi

exec unshare $namespace "$@"
