#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a running Korvane through AT-SPI, as a screen reader does, while typing into it
with xdotool as a keyboard-only player would; run by scripts/atspi-check inside its own
D-Bus session and X server.

It prints what a screen reader finds at each step (the focused control's role, name,
description and value) and checks that Tab walks each window in its order, that every
control says what it is and does, that labels are heard with what they show and what
that means, that lists and scroll bars report their values, that a ship copied
with Ctrl+C reaches the X11 clipboard as text (read back with xclip), and that fleets
go through the X11 clipboard both ways: a text another program put there (with xclip)
pasted into a fleet, that fleet copied out and pasted into another, and a text that is
no fleet refused with its sentence. Exits 1 on any miss."""

import os
import subprocess
import sys
import time

import pyatspi

import atspi
from atspi import application, by, descendants, focused, short, window

# The main window's caption, as scripts/lib/base.sh makes it from the project's version.
CAPTION = os.environ["KORVANE_CAPTION"]

failures = []


def check(ok, what):
    print(("  ok    " if ok else "  FAIL  ") + what)
    if not ok:
        failures.append(what)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.25)
    time.sleep(0.4)


def wait_for(find, what, seconds=20):
    return atspi.wait_for(find, what, seconds, lambda: failures.append("no " + what))


def tab_to(win, name):
    """Tabs until the control named name has the focus; that control."""
    return atspi.tab_to(win, name, keys)


def give_focus(title):
    """What a window manager does for a window that opens: Xvfb runs none."""
    subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % title, "windowfocus",
                    "--sync"], check=True, stdout=subprocess.DEVNULL)
    time.sleep(0.5)


def value(acc):
    try:
        return acc.queryValue().currentValue
    except NotImplementedError:
        return None


def selected(acc):
    """The names of a list's selected lines."""
    return [c.name for c in acc if c is not None and c.getState().contains(pyatspi.STATE_SELECTED)]


def spoken(acc):
    """What a screen reader says for a control: role, name, value, description."""
    if acc is None:
        return "(nothing focused)"
    parts = [acc.getRoleName(), repr(acc.name)]
    if value(acc) is not None:
        parts.append("value %g" % value(acc))
    if acc.getRole() == pyatspi.ROLE_LIST:
        parts.append("%d lines, picked %r" % (acc.childCount, selected(acc)))
    if acc.description:
        parts.append("- " + acc.description)
    return ", ".join(parts)


def tab_walk(win, names):
    """Tabs once round the window, starting on names[0]."""
    heard = [short(focused(win).name) if focused(win) else None]
    for _ in names[1:]:
        keys("Tab")
        acc = focused(win)
        print("    Tab -> " + spoken(acc))
        heard.append(short(acc.name) if acc else None)
    return heard


def clipboard():
    """The CLIPBOARD selection as another X11 program reads it."""
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                          text=True, timeout=10)
    return done.stdout if done.returncode == 0 else "(nothing: %s)" % done.stderr.strip()


def show(text):
    """Prints text read from the clipboard, a line a line, its tabs marked."""
    print("    xclip -selection clipboard -o:")
    for line in text.split("\n"):
        print("      " + line.replace("\t", " <TAB> "))


def put_on_clipboard(text):
    """What another X11 program does to offer text: xclip keeps the CLIPBOARD selection
    until another program takes it."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
    time.sleep(0.3)


def fleet_shown(win, fleet):
    """A fleet as the main window shows it: its lines without the names' padding, and
    its four totals."""
    lst = next((a for a in descendants(win) if a.getRole() == pyatspi.ROLE_LIST and
                short(a.name) == "Fleet %d ships" % fleet), None)
    lines = [lst.getChildAtIndex(i).name.rstrip(" ") for i in range(lst.childCount)] if lst else []
    totals = []
    for column in ("DUR", "TRI", "MOL", "MC"):
        label = by(win, pyatspi.ROLE_LABEL, description="Fleet %d %s total" % (fleet, column))
        totals.append(label.name if label is not None else "?")
    return lines, totals


def pasted_into(win, fleet, text, key):
    """Puts text on the clipboard, Tabs to the fleet's list and pastes with key; the fleet
    as the window then shows it."""
    put_on_clipboard(text)
    check(tab_to(win, "Fleet %d ships" % fleet) is not None, "Tab reaches fleet %d's list" % fleet)
    keys(key)
    return fleet_shown(win, fleet)


def shown_ship(build, beam_list, beams):
    """The copied text of the ship the build window shows, written from what a screen
    reader hears there: a beam picked, no engine or torpedo system."""
    def shown(description):
        label = by(build, pyatspi.ROLE_LABEL, description=description)
        return label.name.rstrip(" ") if label is not None else "?"

    rows = [[shown("Hull name")],
            ["Beams", "%d" % beams, selected(beam_list)[0].rstrip(" ")]]
    if shown("Launcher column heading") == "BAYS":
        rows.append(["Bays", shown("Launcher count, or bay count for a carrier")])
    rows.append(["DUR", "TRI", "MOL", "MC"])
    rows.append([shown("Ship %s total" % c) for c in ("DUR", "TRI", "MOL", "MC")])
    return "".join("\t".join(row) + "\n" for row in rows)


def main():
    app = wait_for(application, "application named Korvane on the accessibility bus")

    print("Main window")
    main_window = wait_for(lambda: window(app, CAPTION), "main window")
    check(main_window.getRole() == pyatspi.ROLE_FRAME, "the main window is a frame")
    give_focus(CAPTION)
    first = wait_for(lambda: focused(main_window), "focused control in the main window")
    print("    opens on " + spoken(first))
    races = ["Federation", "Lizard", "Bird Man", "Fascist", "Privateer", "Cyborg", "Crystalline",
             "Empire", "Robotic", "Rebel", "Colonial"]
    order = (["Show %s hulls" % r for r in races[:6]] + ["Exit Korvane"] +
             ["Show %s hulls" % r for r in races[6:]] +
             ["Use HULL.TXT", "Fleet 1 ships", "Fleet 2 ships", "Fleet 3 ships",
              "Show Federation hulls"])  # Delete buttons are off until a ship is picked
    check(tab_walk(main_window, order) == order, "Tab walks the main window in its order")
    box = by(main_window, pyatspi.ROLE_CHECK_BOX)
    check(box is not None and box.name == "Use HULL.TXT" and "HULL.TXT" in box.description,
          "the check box says what it does: " + spoken(box))
    for fleet in (1, 2, 3):
        for column in ("DUR", "TRI", "MOL", "MC"):
            label = by(main_window, pyatspi.ROLE_LABEL,
                       description="Fleet %d %s total" % (fleet, column))
            check(label is not None and label.name == "0",
                  "a label is heard as its figure and what it is: " + spoken(label))

    # To the Crystallines by keyboard: Tab past six races and EXIT.
    keys(*["Tab"] * 7)
    print("    " + spoken(focused(main_window)))
    keys("Return")

    print("Hull list")
    hull_list = wait_for(lambda: window(app, "Hull List"), "hull list")
    give_focus("Hull List")
    hulls = wait_for(lambda: focused(hull_list), "focused control in the hull list")
    print("    opens on " + spoken(hulls))
    list_box = by(hull_list, pyatspi.ROLE_LIST)
    check(list_box is not None and list_box.name == "Crystalline hull to build" and
          list_box.childCount > 0,
          "the hull list is a named list of its lines: " + spoken(list_box))
    order = ["Crystalline hull to build", "Back to the races", "Crystalline hull to build"]
    check(tab_walk(hull_list, order) == order,
          "Tab walks the hull list in its order")
    first = list_box.getChildAtIndex(0)
    check(first is not None and first.description.startswith("Tech ") and "; DUR " in
          first.description, "a hull's line tells its figures: %r - %s" %
          (first.name if first else None, first.description if first else None))
    keys("space")  # opens the current line, the first

    print("Build window")
    build = wait_for(lambda: window(app, "Build Ship"), "build window")
    give_focus("Build Ship")
    start = wait_for(lambda: focused(build), "focused control in the build window")
    print("    opens on " + spoken(start))
    order = ["Back to the hull list", "Beam to fit", "Engine to fit", "Torpedo system to fit",
             "Beam count", "Launcher count", "Add to Fleet 1", "Add to Fleet 2", "Add to Fleet 3",
             "Back to the hull list"]
    check(tab_walk(build, order) == order, "Tab walks the build window in its order")

    beams = by(build, pyatspi.ROLE_SCROLL_BAR, name="Beam count")
    count = by(build, pyatspi.ROLE_LABEL, description="Beam count")
    most = value(beams)
    check(most is not None and count is not None and count.name == "%d" % most,
          "the beam count bar reports its value, the label shows it: %s / %s" %
          (spoken(beams), spoken(count)))
    keys("Tab", "Down", "Down")  # the beam list: the second beam
    beam_list = focused(build)
    print("    " + spoken(beam_list))
    check(beam_list is not None and len(selected(beam_list)) == 1,
          "the beam list reports the beam picked")
    keys("Tab", "Tab", "Tab", "Left")  # the beam count: one fewer
    bar = focused(build)
    print("    " + spoken(bar))
    check(bar is not None and bar.name == "Beam count" and value(bar) == most - 1,
          "the scroll bar reports its new value")
    count = by(build, pyatspi.ROLE_LABEL, description="Beam count")
    check(count is not None and count.name == "%d" % (most - 1),
          "the beam count label is heard with its new figure: " + spoken(count))
    costs = [acc for acc in descendants(build)
             if acc.getRole() == pyatspi.ROLE_LABEL and acc.description == "Beam MC cost"]
    check([c.name for c in costs][0] == "MC:" and costs[1].name.isdigit() and costs[1].name != "0",
          "the beam's cost and its caption are heard as such: " +
          " / ".join(spoken(c) for c in costs))
    picture = by(build, pyatspi.ROLE_IMAGE) or by(build, pyatspi.ROLE_LABEL, name="Hull picture")
    check(picture is not None and picture.name == "Hull picture",
          "the picture is named for what it shows: " + spoken(picture))


    print("Clipboard")
    # Copy with the focus on the count bar: the ship as priced, read back through X11 as
    # another program pastes it, against what the window shows.
    keys("ctrl+c")
    pasted = clipboard()
    show(pasted)
    check(pasted == shown_ship(build, beam_list, most - 1),
          "the ship on the X11 clipboard is the ship as the window prices it")

    # Back to the main window, by keyboard: BACK on the build window and the hull list.
    keys(*["shift+Tab"] * 4)
    print("    " + spoken(focused(build)))
    keys("Return")
    hull_list = wait_for(lambda: window(app, "Hull List"), "hull list again")
    give_focus("Hull List")
    tab_to(hull_list, "Back to the races")
    keys("Return")
    main_window = wait_for(lambda: window(app, CAPTION), "main window again")
    give_focus(CAPTION)
    wait_for(lambda: focused(main_window), "focused control in the main window again")

    # A fleet another program put on the clipboard, pasted into fleet 1; fleet 1 copied
    # out, read by that program and put back; pasted into fleet 2.
    offered = ("Fleet 3\tDUR\tTRI\tMOL\tMC\r\n"
               "Aldis Scout\t4\t5\t6\t50\r\n"
               "Orbital Work Dock\t-3\t0\t7\t-8\r\n"
               "Total\t1\t5\t13\t42\r\n")
    fleet = (["Aldis Scout", "Orbital Work Dock"], ["1", "5", "13", "42"])
    shown = pasted_into(main_window, 1, offered, "ctrl+v")
    check(shown == fleet, "a fleet put on the X11 clipboard by xclip pastes into fleet 1: %r" %
          (shown,))
    keys("ctrl+c")
    copied = clipboard()
    show(copied)
    expected = "Fleet 1\tDUR\tTRI\tMOL\tMC\n" + offered.replace("\r\n", "\n").split("\n", 1)[1]
    check(copied == expected,
          "fleet 1 copied reaches the X11 clipboard as its text")
    shown = pasted_into(main_window, 2, copied, "shift+Insert")
    check(shown == fleet, "that text put back by xclip pastes into fleet 2 by Shift+Insert: %r" %
          (shown,))

    # A text that is no fleet: refused, fleet 2 as it was, the sentence heard.
    put_on_clipboard("Meet at the third moon.")
    keys("ctrl+v")
    refusal = by(main_window, pyatspi.ROLE_LABEL, description="Paste error message")
    print("    " + spoken(refusal))
    check(refusal is not None and refusal.name.startswith("Nothing pasted: line 1 "),
          "a text that is no fleet is refused, and the refusal is heard")
    check(fleet_shown(main_window, 2) == fleet, "the refused paste leaves fleet 2 as it was")

    print()
    print("%d failed" % len(failures) if failures else "All checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
