#!/usr/bin/python3
"""The editor as a screen reader meets it, through the real AT-SPI bus.

Run inside a private D-Bus session (dbus-run-session). Starts an X server
(Xvfb) and the accessibility bus, runs the editor with Qt's AT-SPI bridge on,
reads its tree with pyatspi and presses keys with xdotool. Checks the names
and roles of the controls, the edit view's cell after painting from the
keyboard and the sheet's cell of the tile chosen from the keyboard.

Usage: dbus-run-session -- /usr/bin/python3 atspi_tree_test.py EDITOR
"""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_session import (start, start_accessibility_bus, start_x_server, stop_all,  # noqa: E402
                             wait_for, walk)

EDITOR = sys.argv[1]
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print("FAIL:", message)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def main():
    start_x_server()
    start_accessibility_bus()
    # A data folder of its own, so no recovery question of the user's comes up.
    data_home = tempfile.mkdtemp(prefix="quorvex-atspi-data-")
    atexit.register(shutil.rmtree, data_home, True)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0", XDG_DATA_HOME=data_home)
    editor = start([EDITOR], env=env)

    import pyatspi  # after the bus is up, which it connects to

    desktop = pyatspi.Registry.getDesktop(0)

    def editor_frame():
        for app in desktop:
            if app is not None and app.get_process_id() == editor.pid:
                for window in app:
                    if window.getRole() == pyatspi.ROLE_FRAME and "Tileset Editor" in window.name:
                        return window
        return None

    frame = wait_for("the editor's window in the tree", editor_frame)
    # The window has the keyboard once the X server says so; no window
    # manager runs, so the editor's own request gives it the focus.
    window_id = wait_for("the editor's X window", lambda: subprocess.run(
        ["xdotool", "search", "--sync", "--pid", str(editor.pid), "--name", "Tileset Editor"],
        capture_output=True, text=True, timeout=5).stdout.split()[-1])
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

    nodes = list(walk(frame))
    by_role = {}
    for node in nodes:
        by_role.setdefault(node.getRoleName(), []).append(node)

    def names(role):
        return sorted(node.name for node in by_role.get(role, []))

    check(names("push button") == sorted([
        "Clear", "Invert", "Shift Up", "Shift Down", "Shift Left", "Shift Right", "Turn Left",
        "Turn Right", "Flip Vertical", "Flip Horizontal", "New", "Open", "Save", "Cut", "Copy",
        "Paste", "Add a Tile", "Insert a Tile", "Delete Current Tile"]),
        "push buttons: %r" % names("push button"))
    check(names("check box") == ["Rotate"], "check boxes: %r" % names("check box"))
    check(names("table") == ["Edit view, tile 0", "Tile sheet"], "tables: %r" % names("table"))
    check(names("menu bar") == [""] or len(by_role.get("menu bar", [])) == 1,
          "menu bar: %r" % names("menu bar"))
    menus = {node.name: node for bar in by_role.get("menu bar", []) for node in bar}
    check(list(menus) == ["File", "Edit", "View", "Tileset", "Help"], "menus: %r" % list(menus))
    tileset_menu = menus["Tileset"] if "Tileset" in menus else []
    # The item holds the menu, which holds the items.
    if len(tileset_menu) == 1:
        tileset_menu = tileset_menu[0]
    tileset_items = [item.name for item in tileset_menu]
    check(tileset_items == ["Add a Tile", "Insert a Tile", "Delete Current Tile", "",
                            "Set as Start of Solid Tiles", "Set as Start of Hurty Tiles"],
          "Tileset menu: %r" % tileset_items)
    tool_bars = by_role.get("tool bar", [])
    check(len(tool_bars) == 1, "tool bars: %d" % len(tool_bars))
    for bar in tool_bars:
        for child in bar:
            extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check(extents.width > 0 and extents.height > 0,
                  "tool bar child %r (%s) is %dx%d" % (child.name, child.getRoleName(),
                                                       extents.width, extents.height))
    # Everything but the tool bar is reached with Tab.
    for node in nodes:
        if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX,
                              pyatspi.ROLE_TABLE):
            check(node.name.strip() != "", "a %s without a name" % node.getRoleName())
            in_tool_bar = node.parent.getRole() == pyatspi.ROLE_TOOL_BAR
            check(node.getState().contains(pyatspi.STATE_FOCUSABLE) != in_tool_bar,
                  "%r %s take the focus" % (node.name, "can" if in_tool_bar else "cannot"))

    tables = {node.name.split(",")[0]: node for node in by_role.get("table", [])}
    edit, sheet = tables["Edit view"], tables["Tile sheet"]
    edit_table, sheet_table = edit.queryTable(), sheet.queryTable()
    check((edit_table.nRows, edit_table.nColumns) == (8, 8),
          "edit view is %dx%d" % (edit_table.nRows, edit_table.nColumns))
    check((sheet_table.nRows, sheet_table.nColumns) == (8, 32),
          "sheet is %dx%d" % (sheet_table.nRows, sheet_table.nColumns))
    unused = sheet_table.getAccessibleAt(0, 1)
    check(unused.name == "Empty", "an unused cell is not Empty")
    # Out of use, a slot is neither showing nor visible, so a row read aloud
    # is the tiles in use alone.
    check(not unused.getState().contains(pyatspi.STATE_SHOWING)
          and not unused.getState().contains(pyatspi.STATE_VISIBLE),
          "an unused cell is showing or visible")
    check(sheet_table.getAccessibleAt(0, 0).getState().contains(pyatspi.STATE_SHOWING),
          "the tile in use is not showing")

    # The edit view has the focus when the window opens: paint pixel (1, 2).
    key("Right", "Right", "Down", "space")
    cell = wait_for("the painted pixel", lambda: (lambda c: c if c.name ==
                    "Row 2, column 3, black" else None)(edit_table.getAccessibleAt(1, 2)))
    check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "pixel cell role " + cell.getRoleName())
    check(cell.getState().contains(pyatspi.STATE_FOCUSED), "the painted pixel is not focused")
    check(edit_table.getAccessibleAt(0, 0).name == "Row 1, column 1, white",
          "pixel (0, 0): %r" % edit_table.getAccessibleAt(0, 0).name)

    # Two more tiles (F1), then Shift+Tab to the sheet and choose tile 2.
    key("F1", "F1", "shift+Tab", "End")
    tile = wait_for("the chosen tile", lambda: (lambda c: c if c.getState().contains(
        pyatspi.STATE_SELECTED) else None)(sheet_table.getAccessibleAt(0, 2)))
    check(tile.getState().contains(pyatspi.STATE_SHOWING), "a tile added is not showing")
    check(tile.name == "Tile 2 of 3, blank", "chosen tile: %r" % tile.name)
    check(tile.getState().contains(pyatspi.STATE_FOCUSED), "the chosen tile is not focused")
    check(not sheet_table.getAccessibleAt(0, 0).getState().contains(pyatspi.STATE_SELECTED),
          "tile 0 is still selected")
    key("Left")
    wait_for("the selection to move left", lambda: sheet_table.getAccessibleAt(0, 1).getState()
             .contains(pyatspi.STATE_SELECTED))
    # The edit view follows: tile 1 is blank.
    check(edit_table.getAccessibleAt(1, 2).name == "Row 2, column 3, white",
          "the edit view did not follow the sheet")

    # The context menu key opens the tile's popup, once, on its first item.
    # Qt leaves popups out of the application's tree, so its effect is read:
    # Return takes the highlighted item; a second popup would take the Left
    # that follows.
    key("Menu")
    # The first item is highlighted once the popup has settled.
    time.sleep(1.5)
    key("Return")
    wait_for("the solid start on tile 1", lambda: sheet_table.getAccessibleAt(0, 1).name ==
             "Tile 1 of 3, first solid tile, blank")
    time.sleep(0.5)
    key("Left")
    wait_for("the selection to move to tile 0", lambda: sheet_table.getAccessibleAt(0, 0)
             .getState().contains(pyatspi.STATE_SELECTED))

    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("AT-SPI tree checks passed")
    return 0


try:
    status = main()
finally:
    stop_all()
sys.exit(status)
