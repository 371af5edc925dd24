"""A desktop of the tests' own for the real editor: an X server (Xvfb), the
accessibility bus and the programs started on them, each in a process group
of its own so that what it starts in turn (the bus launcher's dbus-daemon)
ends with it. Shared by the scripts that drive the running editor.
"""

import os
import signal
import subprocess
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


def start_x_server():
    """Xvfb on a display it picks itself; DISPLAY points at it."""
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
          pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise SystemExit("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + display


def start_accessibility_bus():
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
