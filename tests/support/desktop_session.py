"""A desktop of the tests' own for the real editor: an X server (Xvfb), the
accessibility bus and the programs started on them, each in a process group
of its own so that what it starts in turn (the bus launcher's dbus-daemon)
ends with it. Shared by the scripts that drive the running editor.
"""

import atexit
import os
import shutil
import signal
import subprocess
import tempfile
import time

children = []


def start(command, **kwargs):
    kwargs.setdefault("stdout", subprocess.DEVNULL)
    kwargs.setdefault("stderr", subprocess.DEVNULL)
    process = subprocess.Popen(command, start_new_session=True, **kwargs)
    children.append(process)
    return process


def stop(process):
    # A process already waited for has given up its number, which another
    # process of the machine, and its group, may hold by now: only one not
    # yet waited for is still this session's to signal.
    if process.returncode is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    except ProcessLookupError:
        process.wait()


def kill(process):
    """As a crash or kill -9 ends it, with no chance to clean up."""
    if process.returncode is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def stop_all():
    for process in reversed(children):
        stop(process)


def pin_english():
    """The tests compare what the editor says in English: the desktop speaks
    it whatever the developer's own locale, for everything started on it."""
    for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        os.environ.pop(variable, None)
    os.environ["LANG"] = "C.UTF-8"


def start_x_server():
    pin_english()
    """Xvfb on a display it picks itself; DISPLAY points at it."""
    read_end, write_end = os.pipe()
    # -noreset: by default the server resets whenever its last client
    # leaves, and a client connecting meanwhile is turned away; the
    # accessibility registry, started as the bus comes up, then ended with
    # "Cannot open default display", and the editor's registration with it.
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           "-noreset"], pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise SystemExit("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + display


def start_accessibility_bus():
    """The accessibility bus in a runtime folder of the session's own: its
    socket would otherwise go in the user's own runtime (or cache) folder as
    at-spi/bus_N, beside the desktop's, and stay there if the session is
    killed."""
    runtime = tempfile.mkdtemp(prefix="desktop-session-run-")
    atexit.register(shutil.rmtree, runtime, True)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])


def wait_for(what, condition, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def walk(node):
    """An accessible object and everything below it."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)
