#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
"""Reads Horlo's window over AT-SPI, as a screen reader does: every control
with its name and role, the entry's text, the check boxes' states, the Tab
order, "Help!" as a link whose press action opens the help box, "Left:"
changing, and the "Error!" and "Time Up!" boxes as alerts with their texts."""
import subprocess
import sys
import time

import pyatspi


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        result = what()
        if result:
            return result
        time.sleep(0.1)
    return None


def horlo_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == "horlo":
            return app
    return None


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


app = wait_for(horlo_app) or fail("Horlo is not on the accessibility bus")
frame = wait_for(lambda: next((w for w in windows(app) if w.name == "Horlo"), None)) or fail("no main window")
if frame.getRole() != pyatspi.ROLE_FRAME:
    fail(f"main window role {frame.getRoleName()}")

controls = {c.name: c for c in frame}
# Roles by their number, which AT-SPI keeps, not by their names, which it
# rewords ("push button" became "button" in at-spi2-core 2.56).
expected = {
    "Hour(s)": pyatspi.ROLE_LABEL, "Help!": pyatspi.ROLE_LINK, "Countdown length in hours": pyatspi.ROLE_TEXT,
    "OK": pyatspi.ROLE_PUSH_BUTTON, "On top": pyatspi.ROLE_CHECK_BOX, "Auto quit": pyatspi.ROLE_CHECK_BOX,
    "Horlo": pyatspi.ROLE_IMAGE, "Start: ": pyatspi.ROLE_LABEL,
}
for name, role in expected.items():
    if name not in controls:
        fail(f"no control named {name!r}: {sorted(controls)}")
    if controls[name].getRole() != role:
        fail(f"{name!r} has role {controls[name].getRoleName()}, not {role}")
unnamed = [c.getRoleName() for c in frame if not c.name]
if unnamed:
    fail(f"unnamed objects: {unnamed}")

entry = controls["Countdown length in hours"].queryText()
if entry.getText(0, -1) != "0.001":
    fail(f"entry text {entry.getText(0, -1)!r}")
on_top = controls["On top"].getState().contains(pyatspi.STATE_CHECKED)
auto_quit = controls["Auto quit"].getState().contains(pyatspi.STATE_CHECKED)
if not on_top or auto_quit:
    fail(f"check states: On top {on_top}, Auto quit {auto_quit}")

# The Tab order, as the screen reader follows the focus: "Help!" is not in it.
def focused():
    return next((c.name for c in frame if c.getState().contains(pyatspi.STATE_FOCUSED)), None)


for expected_focus in ["OK", "On top", "Auto quit", "Countdown length in hours"]:
    key("Tab")
    if not wait_for(lambda: focused() == expected_focus, 3):
        fail(f"Tab went to {focused()!r}, not {expected_focus!r}")

# "Help!": a link with a press action that opens the help box.
link = controls["Help!"].queryAction()
names = [link.getName(i).lower() for i in range(link.nActions)]
if "press" not in names:
    fail(f"Help! actions: {names}")
link.doAction(names.index("press"))
help_box = wait_for(lambda: next((w for w in windows(app) if w.name == "Help info"), None))
if not help_box:
    fail("the press action opened no help box")
key("Return")
wait_for(lambda: all(w.name != "Help info" for w in windows(app))) or fail("help box stayed")

# "Error!" as an alert with its text.
subprocess.run(["xdotool", "windowactivate", "--sync", sys.argv[1]], check=False)
key("ctrl+a"); key("BackSpace"); subprocess.run(["xdotool", "type", "abc"], check=True); key("Return")
error = wait_for(lambda: next((w for w in windows(app) if w.name == "Error!"), None)) or fail("no Error! box")
if error.getRole() != pyatspi.ROLE_ALERT:
    fail(f"Error! role {error.getRoleName()}")
if not any(d.name == "The time you set was uncorrect!" for d in descendants(error)) \
        and "uncorrect" not in error.description:
    fail("Error! text not readable")
key("Return")
wait_for(lambda: all(w.name != "Error!" for w in windows(app))) or fail("Error! stayed")

# "Left:" changing, then "Time Up!" as an alert.
key("ctrl+a"); key("BackSpace"); subprocess.run(["xdotool", "type", "0.0006"], check=True); key("Return")
first = wait_for(lambda: next((c.name for c in frame if c.name.startswith("Left:") and "sec" in c.name), None))
if not first:
    fail("Left: never shows the time left")
changed = wait_for(lambda: next((c.name for c in frame if c.name.startswith("Left:") and "sec" in c.name and c.name != first), None), 3)
if not changed:
    fail("Left: did not change")
time_up = wait_for(lambda: next((w for w in windows(app) if w is not None and w.getRole() == pyatspi.ROLE_ALERT
                                 and any(d.name == "Time Up!" for d in descendants(w))), None))
if not time_up:
    fail("Time Up! did not arrive as an alert")
key("Return")
print("PASS")
