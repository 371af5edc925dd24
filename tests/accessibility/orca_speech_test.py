#!/usr/bin/python3
"""What a blind user hears: the editor driven by keys with Orca listening.

Run inside a private D-Bus session (dbus-run-session). Starts an X server
(Xvfb), the accessibility bus, Orca with a home of its own (nothing of the
machine's settings is read) and the editor, presses keys with xdotool and
reads what Orca says from its debug file, where each utterance is a line
"SPEECH OUTPUT: '...'". Orca logs the utterance before it hands it to
speech-dispatcher, which runs with a module that makes no sound.

Each step presses keys and waits for what Orca is to say next, beside the
Orca handler that says it.

Orca refuses to start beside another Orca of the same user, and the test
touches no process it did not start: run it where it sees only its own
processes, as orca_isolation_check.sh does (make orca-test).

Usage: own_processes.sh dbus-run-session -- /usr/bin/python3 orca_speech_test.py EDITOR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_session import start, start_accessibility_bus, start_x_server, stop_all  # noqa: E402

EDITOR = sys.argv[1]
# The utterance, then the voice Orca used ("{...}") or, for a key, a space.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{.*\}| .*)?$")

# (keys, what Orca says, the handler of Orca's default script that says it)
STEPS = [
    ([], "Edit view, tile 0.", "onFocusedChanged: the window opens on the edit view"),
    ([], "Row 1, column 1, white.", "onFocusedChanged: its cursor cell, not the table"),
    (["Right"], "Row 1, column 2, white.", "onFocusedChanged: the cell the arrow reached"),
    (["space"], "notification black.", "onShowingChanged: the new colour"),
    (["ctrl+z"], "notification Undo Paint.", "onShowingChanged: what Undo did"),
    (["F1"], "notification Tile 1 added.", "onShowingChanged: what Add did"),
    (["shift+Tab"], "Tile 0 of 2, first solid tile, first hurty tile, blank.",
     "onFocusedChanged: Shift+Tab lands on the sheet's current cell"),
    (["Left"], "notification Tile 0 of 2, first solid tile, first hurty tile, blank.",
     "onShowingChanged: a move stopped at the edge says the cell again"),
    (["Right"], "Tile 1 of 2, blank.", "onFocusedChanged: the next tile"),
    (["shift+F10"], "Set as Start of Solid Tiles.",
     "onFocusedChanged: the popup opens on its first item"),
    (["Return"], "Tile 1 of 2, first solid tile, blank.",
     "onFocusedChanged: the focus back on the cell, with its new name"),
    ([], "notification Tile 1 is the first solid tile.", "onShowingChanged: what the item did"),
    (["Tab"], "Edit view, tile 1.", "onFocusedChanged: the edit view names its tile"),
    (["Tab"], "Clear push button.", "onFocusedChanged: the first button"),
    (["Tab"], "Invert push button.", "onFocusedChanged: the next button"),
    (["Return"], "notification Tile 1 inverted.",
     "onShowingChanged: Return pressed the focused button"),
]

# Then, from the Invert button, with tile 1 current and all black, tile 0
# blank: (keys, what Orca says, why, what else is checked). The checks:
# "no Empty": nothing on the way is "Empty." (the sheet reads its tiles in
# use only); "last": nothing is said after it; "no frame": the window's title
# is not read as a frame on the way (what Orca says when it is told the
# window was activated: the window never stopped being the active one).
CASES = [
    (["F10", "Down"], "Open...", "F10 opens the File menu on its first item; Down says the next",
     ()),
    (["Right"], "Undo Invert.", "Right opens the Edit menu and says its first item", ()),
    (["Escape", "Escape"], "Invert push button.", "Escape leaves the menus as Alt+F's", ()),
    (["shift+Tab", "shift+Tab", "Down"], "notification Row 2, column 2, black.",
     "Down in the edit view ends on the cursor's cell", ("last",)),
    # The entry routes into the sheet, the edit view's cursor on another row.
    (["Tab"] * 12, "Tile 1 of 2, first solid tile.", "Tab from the last button",
     ("no Empty",)),
    (["F10", "Escape", "Escape"], "Tile 1 of 2, first solid tile.", "Escape from a menu",
     ("no Empty",)),
    (["Menu"], "Set as Start of Solid Tiles.", "the menu key opens the tile menu",
     ("no frame",)),
    (["Down", "Return"], "notification Tile 1 is the first hurty tile.",
     "Return on a tile-menu item", ("no Empty", "no frame")),
    (["F1", "End"], "Tile 2 of 3, blank.", "a third tile to delete", ()),
    (["Delete"], "Tile 2 will be deleted.", "Delete's question names the tile it deletes", ()),
    (["Return"], "notification Tile 2 deleted.", "Yes in Delete's question",
     ("no Empty", "no frame")),
    # No window manager gives the window the keyboard back after a dialog.
    (["refocus", "Left", "ctrl+c"], "notification Tile 0 copied.", "Ctrl+C says what it copied", ()),
    (["Right", "ctrl+v"], "notification Tile 1 replaced by the pasted tile.",
     "a paste over a drawing says so", ()),
    (["ctrl+s"], "notification kvqsmile.bin saved.", "Save names the file written", ()),
    (["F10", "Right", "Right", "Return"], "notification Start of Solid Tiles shown.",
     "a View item toggled by Return", ()),
]

# The tileset the editor opens: kvqsmile.bin, one blank tile.
TILESET = b"R5Y_SMILE" + bytes([1, 0, 0]) + bytes(8)


def private_home():
    home = tempfile.mkdtemp(prefix="orca-test-")
    for variable, path in (("HOME", ""), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                           ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run")):
        os.environ[variable] = os.path.join(home, path)
        os.makedirs(os.environ[variable], mode=0o700, exist_ok=True)
    # speech-dispatcher, which Orca starts, with a module that says nothing:
    # without a module it will not start, and Orca waits for it forever.
    speechd = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(os.path.join(speechd, "modules"))
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        conf.write('AddModule "silent" "sd_generic" "silent.conf"\nDefaultModule silent\n')
    with open(os.path.join(speechd, "modules", "silent.conf"), "w") as conf:
        conf.write('GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "silent"\n')
    return home


class Speech:
    """Orca's utterances as they come. Orca writes its debug file in blocks
    unless the file is a terminal, so it writes to a pseudo-terminal that a
    thread here drains (a full one would stop Orca)."""

    def __init__(self):
        self.master, slave = os.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self.slave = slave
        self.heard = []
        self.lock = threading.Lock()
        # ORCA_TEST_LOG=FILE keeps Orca's whole debug output, to see which
        # event made it say what.
        log = os.environ.get("ORCA_TEST_LOG")
        self.log = open(log, "wb") if log else None
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            if self.log:
                self.log.write(data)
                self.log.flush()
            pending += data
            *lines, pending = pending.split(b"\n")
            spoken = [m.group(1) for line in lines
                      if (m := SPOKEN.search(line.decode("utf-8", "replace")))]
            with self.lock:
                self.heard += spoken

    def wait_for(self, utterance, since, seconds=15):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with self.lock:
                heard = list(self.heard)
            for index in range(since, len(heard)):
                if heard[index] == utterance:
                    return index + 1
            time.sleep(0.1)
        return None

    def since(self, index):
        with self.lock:
            return self.heard[index:]


def other_orcas():
    """Processes named orca of this user that this test can see, as Orca's
    own check finds them."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/comm" % pid) as comm:
                named_orca = comm.read().strip() == "orca"
            if named_orca and os.stat("/proc/" + pid).st_uid == os.getuid():
                found.append(int(pid))
        except OSError:  # it ended while being read
            pass
    return found


def main():
    if other_orcas():
        print("FAIL: another Orca of this user is running where this test can see it "
              "(processes %s); run the test through own_processes.sh, which gives it "
              "processes of its own." % other_orcas())
        return 1
    home = private_home()
    start_x_server()
    start_accessibility_bus()
    speech = Speech()
    start(["orca", "--debug-file=" + speech.path])
    if speech.wait_for("Screen reader on.", 0, 30) is None:
        print("FAIL: Orca did not start")
        return 1

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    tileset = os.path.join(home, "kvqsmile.bin")
    with open(tileset, "wb") as out:
        out.write(TILESET)
    editor = start([EDITOR, tileset], env=env)
    # No window manager runs: the editor's window takes the keyboard once it
    # is mapped, which may come a little after X knows of it.
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                            str(editor.pid), "--name", "Tileset Editor"],
                           capture_output=True, text=True, timeout=30)
    window = found.stdout.split()[-1]
    deadline = time.monotonic() + 15
    while subprocess.run(["xdotool", "windowfocus", "--sync", window],
                         stderr=subprocess.DEVNULL).returncode != 0:
        if time.monotonic() > deadline:
            print("FAIL: the editor's window did not take the keyboard")
            return 1
        time.sleep(0.2)

    position = 0
    for keys, utterance, handler in STEPS:
        if keys:
            subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
        reached = speech.wait_for(utterance, position)
        if reached is None:
            print("FAIL: after %s, Orca did not say %r (%s); it said: %r (the last before: %r)"
                  % ("+".join(keys) or "the start", utterance, handler, speech.since(position),
                     speech.since(max(position - 6, 0))))
            return 1
        print("ok: %-12s %-50r %s" % (" ".join(keys) or "-", utterance, handler))
        position = reached

    for keys, utterance, why, checks in CASES:
        start_at = len(speech.since(0))
        if keys[0] == "refocus":
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            keys = keys[1:]
        subprocess.run(["xdotool", "key", "--delay", "300", *keys], check=True)
        reached = speech.wait_for(utterance, start_at)
        if reached is None:
            print("FAIL: after %s, Orca did not say %r (%s); it said: %r"
                  % ("+".join(keys), utterance, why, speech.since(start_at)))
            return 1
        # Whatever follows comes within a second and a half.
        time.sleep(1.5)
        said = speech.since(start_at)
        after = speech.since(reached)
        problems = []
        if "no Empty" in checks and "Empty." in said:
            problems.append("said %d times 'Empty.'" % said.count("Empty."))
        framed = [text for text in said if text.endswith(" frame.")]
        if "no frame" in checks and framed:
            problems.append("read the window as a frame: %r" % framed)
        if "last" in checks and after:
            problems.append("said after it %r" % after)
        if problems:
            print("FAIL: after %s (%s): %s; it said: %r"
                  % ("+".join(keys), why, "; ".join(problems), said))
            return 1
        print("ok: %-24s %-50r %s" % (" ".join(keys), utterance, why))
        if os.environ.get("ORCA_TEST_VERBOSE"):
            print("    heard: %r" % said)
    shutil.rmtree(home, ignore_errors=True)
    print("Orca said every step")
    return 0


status = 1
try:
    status = main()
finally:
    stop_all()
sys.exit(status)
