#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
"""Reads "On top" over AT-SPI where no window can stay on top: it must be
unticked and greyed out, and its description must say why (REASON)."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def on_top_box():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
        if app is None or app.name.lower() != "horlo":
            continue
        for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
            for control in window or []:
                if control is not None and control.name == "On top":
                    return control
    return None


reason = sys.argv[1]
deadline = time.time() + 10
box = None
while box is None and time.time() < deadline:
    box = on_top_box()
    if box is None:
        time.sleep(0.1)
if box is None:
    fail("no \"On top\" check box on the accessibility bus")
states = box.getState()
if states.contains(pyatspi.STATE_CHECKED):
    fail("\"On top\" is ticked, yet the window cannot stay on top")
if states.contains(pyatspi.STATE_ENABLED) or states.contains(pyatspi.STATE_SENSITIVE):
    fail("\"On top\" can be ticked, yet the window cannot stay on top")
if reason not in box.description:
    fail(f"\"On top\" is described as {box.description!r}, not with {reason!r}")
print(f"-- \"On top\": unticked, greyed out, described as {box.description!r}")
