# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program through the accessibility tree (AT-SPI), as a screen reader would.

usage: atspi_check.py  (with DISPLAY and the session bus of the running program)
"""
import subprocess
import sys
import time

import pyatspi


def wait_for(what, find, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "paaszondag":
            return app
    return None


def everything(node):
    yield node
    for child in node:
        if child is not None:
            yield from everything(child)


# Roles are compared as AT-SPI's numbers: the names it gives them change between releases
# (Debian 13's at-spi2-core calls a push button "button").
def named(app):
    return {(a.getRole(), a.name) for a in everything(app)}


app = wait_for("the program is not on the accessibility bus", application)
expected = {
    (pyatspi.ROLE_TEXT, "Jaar"),
    (pyatspi.ROLE_RADIO_BUTTON, "Gregoriaanse kalender"),
    (pyatspi.ROLE_RADIO_BUTTON, "Juliaanse kalender"),
    (pyatspi.ROLE_PUSH_BUTTON, "Berekenen paaszondag"),
    (pyatspi.ROLE_PUSH_BUTTON, "Aan pasen gerelateerde feestdagen"),
    (pyatspi.ROLE_TEXT, "Uitkomst"),
}
wait_for("the controls are not all there", lambda: expected <= named(app))
print("controls:", sorted((a.getRoleName(), a.name) for a in everything(app) if a.name))
gregorian = next(a for a in everything(app) if a.name == "Gregoriaanse kalender")
julian = next(a for a in everything(app) if a.name == "Juliaanse kalender")


def chosen():
    """Which calendars a screen reader hears checked: (Gregorian, Julian)."""
    return tuple(c.getState().contains(pyatspi.STATE_CHECKED) for c in (gregorian, julian))


if chosen() != (True, False):
    sys.exit(f"FAIL: after start the calendars are heard as checked {chosen()}, not (True, False)")
year = next(a for a in everything(app) if a.name == "Jaar")
print("Jaar, description:", year.description)
if not year.description:
    sys.exit("FAIL: the year field has no description")

# A bad year, typed and submitted with real keys: the message box appears in the tree.
window = subprocess.run(["xdotool", "search", "--name", "^Morvaldi$"], check=True,
                        capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
subprocess.run(["xdotool", "type", "--delay", "30", "20x24"], check=True)
subprocess.run(["xdotool", "key", "alt+b"], check=True)
message = "De invoer moet een jaartal zijn!"


def box(text=message, title=None):
    """The open message box that shows text, or has title; None when there is none."""
    for a in everything(app):
        if a.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and (
                a.name == title if title else any(c.name == text for c in everything(a))):
            return a
    return None


found = wait_for("no message box with the year message in the tree", box)
print(f"message box: role {found.getRoleName()!r}, title {found.name!r}, text {message!r}")


def actions(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(node, name="Press"):
    action = node.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index(name))


# While the box is open, a press on the window's buttons, or a toggle of the other calendar,
# does nothing, as keys and clicks do.
memo = next(a for a in everything(app) if a.name == "Uitkomst")
listing = next(a for a in everything(app) if a.name == "Aan pasen gerelateerde feestdagen")
press(listing)
press(julian, "Toggle")
time.sleep(0.5)
text = memo.queryText()
if text.getText(0, -1):
    sys.exit(f"FAIL: a press while the box was open changed the output area: {text.getText(0, -1)!r}")
if julian.getState().contains(pyatspi.STATE_CHECKED):
    sys.exit("FAIL: a toggle while the box was open chose the Julian calendar")
print("press on the feast-day button and toggle of the Julian calendar while the box is open: nothing")
subprocess.run(["xdotool", "key", "Return"], check=True)
wait_for("the message box did not close", lambda: box() is None)
for calendar, heard in ((julian, (False, True)), (gregorian, (True, False))):
    press(calendar, "Toggle")
    wait_for(f"after toggling {calendar.name} the calendars are not heard as checked {heard}",
             lambda: chosen() == heard)
print("calendars heard as checked after start, after toggling Julian, after toggling Gregorian: "
      "(True, False), (False, True), (True, False)")

frame = next(a for a in app if a is not None and a.name == "Morvaldi")
picture = next(a for a in everything(app) if a.name == "Informatie over het programma" and a is not frame
               and a.getRole() != pyatspi.ROLE_DIALOG)
print(f"window: role {frame.getRoleName()!r}, actions {actions(frame)}")
print(f"information picture: role {picture.getRoleName()!r}, actions {actions(picture)}")
if frame.getRole() != pyatspi.ROLE_FRAME:
    sys.exit("FAIL: the window is not a frame")
if "Press" not in actions(picture):
    sys.exit("FAIL: the information picture cannot be pressed")
if [a for a in everything(app) if a.getRole() == pyatspi.ROLE_FRAME] != [frame]:
    sys.exit("FAIL: more than the window is a frame")
press(picture)
information = "Informatie over het programma"
wait_for("a press on the picture did not open the information", lambda: box(title=information))
print("press on the information picture: the information box opens")
subprocess.run(["xdotool", "key", "Return"], check=True)
wait_for("the information box did not close", lambda: box(title=information) is None)
press(listing)
wait_for("a press on the feast-day button did nothing once the box was closed",
         lambda: "Aswoensdag" in memo.queryText().getText(0, -1))
print("PASS: every control's accessible name, roles, actions, and the message boxes, over AT-SPI")
