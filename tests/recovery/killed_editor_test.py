#!/usr/bin/python3
"""Tiles survive the editor being killed: the real program, started as a user
starts it, under an X server of its own (Xvfb) and the accessibility bus.

Two tiles are added from the keyboard (F1), the editor is killed with
SIGKILL after more than a second, and started again: the recovery question
appears, Recover brings back the three tiles under the same caption, and the
record of the killed editor is gone. Killed again right after Recover, the
editor's own record offers the same tiles once more. Killed while a stroke
is held a second after a finished step, the step comes back. Ended by
SIGTERM, SIGHUP or SIGINT right after a step, the editor dies by that signal
and the step comes back. The editor is read and answered through the same
tree a screen reader uses (python3-pyatspi).

With --soak SECONDS (make kill-soak), it instead kills random sessions at
random moments for that long: keys that add, insert and undo tiles, a kill
after 0.3 to 4 seconds, a start and Recover. What comes back must be the
tile count of some step taken no earlier than one second and a write
before the kill, or the work before the first record. It prints the kills
and the work each lost.

Usage: dbus-run-session -- /usr/bin/python3 killed_editor_test.py EDITOR [--soak SECONDS]
"""

import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_session import (kill, start, start_accessibility_bus, start_x_server, stop_all,  # noqa: E402
                             wait_for, walk)

EDITOR = sys.argv[1]


SOAK_SECONDS = float(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[2] == "--soak" else 0
# The time a record write may take besides the second between writes.
WRITE_ALLOWANCE = 0.5


def tile_count(cell):
    return int(cell.split(" of ")[1].split(",")[0])


def soak(env, records, frame, first_sheet_cell, recover_button, focus, kill):
    seed = int(os.environ.get("QUORVEX_SEED", time.time()))
    rng = random.Random(seed)
    print("kill soak, seed", seed)
    deadline = time.monotonic() + SOAK_SECONDS
    kills, lost_steps = 0, []

    def start_and_recover():
        editor = start([EDITOR], env=env)
        wait_for("the window", lambda: frame(editor))
        button = None
        try:
            button = wait_for("the recovery question", lambda: recover_button(editor), 4)
        except AssertionError:
            pass
        if button is not None:
            button.queryAction().doAction(0)
            wait_for("the question to close", lambda: recover_button(editor) is None)
            time.sleep(0.3)
        return editor, button is not None, wait_for(
            "the sheet", lambda: tile_count(first_sheet_cell(editor)))

    editor, _, now_count = start_and_recover()
    while time.monotonic() < deadline:
        focus(editor)
        history = [(time.monotonic(), now_count)]
        stop_at = time.monotonic() + rng.uniform(0.3, 4.0)
        while time.monotonic() < stop_at:
            subprocess.run(["xdotool", "key", rng.choice(["F1", "F1", "F2", "ctrl+z"])],
                           check=True)
            time.sleep(0.05)
            try:
                history.append((time.monotonic(), tile_count(first_sheet_cell(editor))))
            except Exception:
                pass
        killed_at = time.monotonic()
        kill(editor)
        kills += 1
        editor, asked, came_back = start_and_recover()
        oldest = killed_at - 1.0 - WRITE_ALLOWANCE
        allowed = {count for at, count in history if at >= oldest}
        allowed.add(history[-1][1])
        # The step in force at the oldest allowed moment counts as well.
        before = [count for at, count in history if at < oldest]
        if before:
            allowed.add(before[-1])
        if came_back not in allowed and not (not asked and came_back == 1):
            raise AssertionError("kill %d: %d tiles came back; the last second's steps had %s"
                                 % (kills, came_back, sorted(allowed)))
        lost = next((len(history) - i - 1 for i in range(len(history) - 1, -1, -1)
                     if history[i][1] == came_back), len(history))
        lost_steps.append(lost)
        now_count = came_back
    kill(editor)
    print("kills: %d, steps lost per kill: at most %d, median %d"
          % (kills, max(lost_steps), sorted(lost_steps)[len(lost_steps) // 2]))


def main():
    start_x_server()
    start_accessibility_bus()
    data_home = tempfile.mkdtemp(prefix="quorvex-killed-data-")
    records = os.path.join(data_home, "org.quorvex.tileset_editor", "recovery")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0", XDG_DATA_HOME=data_home)
    import pyatspi  # after the bus is up, which it connects to

    desktop = pyatspi.Registry.getDesktop(0)

    def application(editor):
        for app in desktop:
            if app is not None and app.get_process_id() == editor.pid:
                return app
        return None

    def frame(editor):
        app = application(editor)
        for window in app or []:
            if window.getRole() == pyatspi.ROLE_FRAME and "Tileset Editor" in window.name:
                return window
        return None

    def first_sheet_cell(editor):
        for node in walk(frame(editor)):
            if node.getRoleName() == "table" and node.name == "Tile sheet":
                return node.getChildAtIndex(0).name
        return None

    def recover_button(editor):
        for window in application(editor) or []:
            for node in walk(window):
                if node.getRoleName() == "push button" and node.name.replace("&", "") == "Recover":
                    return node
        return None

    def focus(editor):
        window_id = wait_for("the editor's X window", lambda: subprocess.run(
            ["xdotool", "search", "--sync", "--pid", str(editor.pid), "--name", r"\[Untitled\]"],
            capture_output=True, text=True, timeout=5).stdout.split()[-1])
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

    try:
        editor = start([EDITOR], env=env)
        wait_for("the editor's window", lambda: frame(editor))
        focus(editor)
        subprocess.run(["xdotool", "key", "--delay", "100", "F1", "F1"], check=True)
        wait_for("three tiles in the sheet", lambda: "of 3" in (first_sheet_cell(editor) or ""))
        # The record is written at most once a second; give it time.
        wait_for("a recovery record", lambda: glob.glob(os.path.join(records, "*.record")))
        time.sleep(1.5)
        killed_records = glob.glob(os.path.join(records, "*.record"))
        kill(editor)

        for round_ in ("after the kill", "after a kill right after Recover"):
            editor = start([EDITOR], env=env)
            button = wait_for("the recovery question " + round_, lambda: recover_button(editor))
            button.queryAction().doAction(0)
            wait_for("the recovered three tiles " + round_,
                     lambda: "of 3" in (first_sheet_cell(editor) or ""))
            caption = frame(editor).name
            if caption != "[Untitled] - Quorvex: Tileset Editor":
                raise AssertionError("caption %r %s" % (caption, round_))
            # The editor's own record is written at once; the one recovered
            # from goes.
            wait_for("the recovered record replaced " + round_,
                     lambda: glob.glob(os.path.join(records, "*.record")) != killed_records
                     and len(glob.glob(os.path.join(records, "*.record"))) == 1)
            killed_records = glob.glob(os.path.join(records, "*.record"))
            kill(editor)
        print("OK: the tiles came back after each kill")

        def recovered_count():
            editor = start([EDITOR], env=env)
            button = wait_for("the recovery question", lambda: recover_button(editor))
            button.queryAction().doAction(0)
            wait_for("the question to close", lambda: recover_button(editor) is None)
            time.sleep(0.5)
            count = tile_count(first_sheet_cell(editor))
            kill(editor)
            return count

        def edit_view(editor):
            for node in walk(frame(editor)):
                if node.name.startswith("Edit view"):
                    return node
            return None

        def two_steps(editor):
            """Two tiles added 0.1 s apart: the first step is written at once,
            the second waits for its second."""
            wait_for("the editor's window", lambda: frame(editor))
            focus(editor)
            subprocess.run(["xdotool", "key", "--delay", "100", "F1", "F1"], check=True)
            wait_for("three tiles in the sheet",
                     lambda: "of 3" in (first_sheet_cell(editor) or ""))

        # A stroke held down past the second of the step before it.
        shutil.rmtree(records, True)
        editor = start([EDITOR], env=env)
        two_steps(editor)
        x, y, width, height = edit_view(editor).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                        "mousedown", "1"], check=True)
        time.sleep(1.5)
        kill(editor)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        count = recovered_count()
        if count != 3:
            raise AssertionError("killed during a held stroke: %d tiles came back, not 3" % count)
        print("OK: the step before a held stroke came back")

        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            shutil.rmtree(records, True)
            editor = start([EDITOR], env=env)
            two_steps(editor)
            os.kill(editor.pid, number)
            editor.wait(timeout=10)
            if editor.returncode != -number:
                raise AssertionError("%s: the editor ended with %d" % (number.name, editor.returncode))
            count = recovered_count()
            if count != 3:
                raise AssertionError("%s: %d tiles came back, not 3" % (number.name, count))
            print("OK: the step before %s came back" % number.name)
        if SOAK_SECONDS:
            soak(env, records, frame, first_sheet_cell, recover_button, focus, kill)
    finally:
        stop_all()
        shutil.rmtree(data_home, True)


if __name__ == "__main__":
    main()
