# Sourced by the measurements: a private X server in a new temporary folder
# $work, both gone when the script exits, with DISPLAY pointing at it.
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: the server picks a free display and writes its number once it
# accepts connections. -noreset: otherwise the server resets each time its
# last client leaves, and a launch that connects meanwhile is turned away.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
number=
for _ in $(seq 100); do
    read -r number <"$work/display" 2>/dev/null && [ -n "$number" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$number" ]; then
    echo "$(basename "$0"): Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$number
