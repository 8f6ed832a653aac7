#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a keyboard-only build of a ship while Orca runs, and checks what Orca spoke at
each step; run by scripts/orca-check inside its own X server, D-Bus session,
accessibility bus and speech-dispatcher.

Keys go in with xdotool, as from a keyboard. What Orca said is read from the file
speech-dispatcher writes instead of speaking. What each step must say (names and
numbers, not whole sentences) is read from the windows through AT-SPI, as they show it:
a hull's name from its line, a cost from its label. Prints each step with what was
heard; on any miss prints the whole transcript and exits 1."""

import os
import re
import subprocess
import sys
import time

import pyatspi

import atspi
from atspi import application, by, descendants, focused, window

CAPTION = os.environ["KORVANE_CAPTION"]
TRANSCRIPT = os.environ["TRANSCRIPT"]

failures = []


def transcript():
    with open(TRANSCRIPT, encoding="utf-8", errors="replace") as f:
        return f.read()


def quiet(since, seconds=1.0, longest=8.0, expected=()):
    """Waits until Orca has said nothing for seconds and has said every expected piece
    (for up to longest, or 20 s when pieces are expected: a loaded machine slows Orca
    down); what it said after offset since."""
    limit = 20.0 if expected else longest
    start = time.time()
    size, still = len(transcript()), start
    while time.time() - start < limit:
        time.sleep(0.1)
        now = len(transcript())
        if now != size:
            size, still = now, time.time()
        elif time.time() - still >= seconds and not missing_from(transcript()[since:], expected):
            break
    return transcript()[since:]


def words(text):
    """Text as Orca's words: lower case, blanks and punctuation run together."""
    return " ".join(re.findall(r"[^\W_]+", text.lower()))


def missing_from(heard, expected):
    """The expected pieces, in words, that heard does not hold."""
    said = " %s " % words(heard)
    return [e for e in expected if " %s " % words(e) not in said]


def verdict(what, heard, expected, show=True):
    """Checks that every expected piece, in words, is in heard; prints the verdict."""
    missing = missing_from(heard, expected)
    print("%s  %s" % ("ok  " if not missing else "FAIL", what))
    if show:
        print("      heard: " + " / ".join(line for line in heard.splitlines() if line.strip()))
    if missing:
        print("      missing: " + " | ".join(missing))
        failures.append(what)


def press(*keys):
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.3)


def hold(key, seconds=0.5):
    """Presses key and lets it go seconds later, as a hand does. A button clicks as Space
    is let go, by which time Orca has taken the key and echoed it. Orca 48 reads keys
    apart from the program: a key that opens a window on its press (Return) may reach
    Orca only once the window is open, and Orca then echoes the key over its own
    announcement of the window."""
    subprocess.run(["xdotool", "keydown", "--clearmodifiers", key], check=True)
    time.sleep(seconds)
    subprocess.run(["xdotool", "keyup", "--clearmodifiers", key], check=True)
    time.sleep(0.3)


def step(what, keys, expected, settle=1.0):
    """Presses keys, then checks what Orca said from the first key on; that."""
    since = len(transcript())
    press(*keys)
    heard = quiet(since, settle, expected=expected)
    verdict("%s (%s)" % (what, " ".join(keys)), heard, expected)
    return heard


def wait_for(find, what, seconds=20):
    """atspi.wait_for, with the transcript printed when nothing comes."""
    return atspi.wait_for(find, what, seconds, print_transcript)


def tab_to(win, name):
    """Tabs until the control named name has the focus."""
    return atspi.tab_to(win, name, press) is not None


def print_transcript():
    print("\nWhat Orca spoke, in full:")
    for line in transcript().splitlines():
        print("    " + line)


def label(win, description):
    found = by(win, pyatspi.ROLE_LABEL, description=description)
    return found.name.strip() if found is not None else "?"


def costs(win, owner):
    """The four totals labels of owner ("Ship", "Fleet 1"), DUR, TRI, MOL and MC."""
    return ["%s %s" % (c, label(win, "%s %s total" % (owner, c))) for c in
            ("DUR", "TRI", "MOL", "MC")]


def figures(line):
    """A hull line's figures, from its description: {"Beams": 4, ...}."""
    return {k: int(v) for k, v in re.findall(r"([A-Za-z]+) (-?\d+)", line.description)}


def started(first_race, second_race):
    """Waits for Korvane and Orca, checks what Orca says of the main window's first race
    button (first_race) and, after Tab, of the second (second_race); Korvane."""
    app = wait_for(application, "application named Korvane on the accessibility bus")
    wait_for(lambda: window(app, CAPTION), "main window")
    # Orca says its greeting once it runs; the steps start after it.
    wait_for(lambda: transcript().strip() or None, "word from Orca (is it running?)", 30)
    quiet(0, 1.5)
    verdict("Orca runs, Main opens on the first race", transcript(), [CAPTION, first_race])
    step("Tab to the Lizards", ["Tab"], [second_race])
    return app


def ended(done):
    """The verdict of the whole check: 0 when every step was spoken, else 1 after the
    transcript."""
    if failures:
        print_transcript()
        print("\n%d steps failed" % len(failures))
        return 1
    print("\n" + done)
    return 0


def main():
    app = started("Show Federation hulls", "Show Lizard hulls")

    hulls = [None]

    def hull_list():
        win = window(app, "Hull List")
        lst = by(win, pyatspi.ROLE_LIST) if win is not None else None
        if lst is None or lst.childCount == 0:
            return None
        hulls[0] = lst
        return win
    since = len(transcript())
    hold("space")
    wait_for(hull_list, "hull list")
    lines = [hulls[0].getChildAtIndex(i) for i in range(hulls[0].childCount)]
    names = [line.name.strip() for line in lines]
    opened = ["Hull List", "Lizard hull to build", names[0]]
    verdict("Space opens the hull list: its caption, the race and the first line",
            quiet(since, 1.5, expected=opened), opened)

    # The first armed hull after the first line: beams to count down, launchers.
    armed = next(i for i, line in enumerate(lines) if i > 0 and figures(line).get("Beams", 0) >= 2
                 and figures(line).get("Tubes", 0) >= 1)
    step("Down moves to the second line and opens nothing", ["Down"], [names[1]])
    if window(app, "Hull List") is None or window(app, "Build Ship") is not None:
        print("FAIL  Down opened the line")
        failures.append("Down opened the line")
    step("End moves to the last line", ["End"], [names[-1]])
    step("Home moves to the first line", ["Home"], [names[0]])
    step("Down to the armed hull", ["Down"] * armed, [names[armed]])
    step("Where am I gives the line's figures", ["KP_Enter"],
         [names[armed], "Beams %d" % figures(lines[armed])["Beams"]])

    since = len(transcript())
    press("Return")
    build = wait_for(lambda: window(app, "Build Ship"), "build window")
    opened = ["Build Ship", names[armed], "Back to the hull list"]
    verdict("Return opens the build window, named for the hull",
            quiet(since, 1.5, expected=opened), opened)

    beams = by(build, pyatspi.ROLE_LIST, name="Beam to fit")
    first_beam = beams.getChildAtIndex(0).name.strip()
    second_beam = beams.getChildAtIndex(1).name.strip()
    step("Tab to the beam list reads its current line", ["Tab"], ["Beam to fit", first_beam])
    heard = step("Down picks the second beam: its figures and the ship's cost", ["Down"],
                 [second_beam])
    beam_mc = [a.name for a in descendants(build) if a.getRole() == pyatspi.ROLE_LABEL and
               a.description == "Beam MC cost" and a.name.isdigit()]
    expected = ["MC %s" % "".join(beam_mc[:1])] + costs(build, "Ship")
    verdict("... the beam's MC and the ship's new cost: " + ", ".join(expected), heard, expected,
            False)

    count = int(label(build, "Beam count"))
    step("Tab to the beam count", ["Tab", "Tab", "Tab"], ["Beam count"])
    heard = step("Left mounts one beam fewer: the count and the ship's cost", ["Left"],
                 ["%d" % (count - 1)])
    expected = costs(build, "Ship")
    verdict("... the ship's new cost: " + ", ".join(expected), heard, expected, False)

    tab_to(build, "Add to Fleet 1")
    quiet(0, 1.0)
    heard = step("Add to Fleet 1", ["space"], ["Added", names[armed], "Fleet 1 ships 1"])
    ship = costs(build, "Ship")
    verdict("... the fleet's total, one ship's cost: " + ", ".join(ship), heard, ship, False)

    # Back to Main: Escape on the build window, which is its BACK, then BACK on the hull
    # list. The list opens again on the hull just fitted.
    since = len(transcript())
    press("Escape")
    hull_window = wait_for(lambda: window(app, "Hull List"), "hull list again")
    again = ["Hull List", names[armed]]
    verdict("Escape is BACK: the hull list again, on the hull just fitted",
            quiet(since, 1.5, expected=again), again)
    tab_to(hull_window, "Back to the races")
    since = len(transcript())
    press("Return")
    main_window = wait_for(lambda: window(app, CAPTION), "main window again")
    quiet(since, 1.5)

    tab_to(main_window, "Fleet 2 ships: 0, total DUR 0, TRI 0, MOL 0, MC 0")
    step("Shift+Tab to fleet 1's list: the ship's name and the fleet's totals",
         ["shift+Tab"], ["Fleet 1 ships 1 total"] + ship + [names[armed]])
    step("Space picks the ship", ["space"], ["selected"])
    step("Tab past fleet 2's list to fleet 1's Delete", ["Tab", "Tab"],
         ["Delete the picked ship from Fleet 1"])
    step("Delete: what was deleted, fleet 1 empty, the focus back on its list", ["Return"],
         ["Deleted", names[armed], "Fleet 1 ships 0", "DUR 0", "MC 0"])
    back = focused(main_window)
    ok = back is not None and back.name.startswith("Fleet 1 ships")
    print(("ok    " if ok else "FAIL  ") + "the focus is on fleet 1's list: " +
          (back.name if back is not None else "nothing"))
    if not ok:
        failures.append("focus after Delete")
    step("Ctrl+Z takes the Delete back: what was undone, fleet 1 with its ship again",
         ["ctrl+z"],
         ["Undone", "Delete %s from Fleet 1" % names[armed], "Fleet 1 ships 1"] + ship)
    step("Space picks the ship put back, the list's current line", ["space"], ["selected"])
    step("The Delete key deletes it as the button does", ["Delete"],
         ["Deleted", names[armed], "Fleet 1 ships 0"])
    step("Ctrl+Z takes that Delete back too", ["ctrl+z"],
         ["Undone", "Delete %s from Fleet 1" % names[armed], "Fleet 1 ships 1"] + ship)

    # With a ship in fleet 1, an end asks first: Alt+F4, the window manager's close, and
    # then EXIT put up the question, which Orca says with what Cancel keeps (after EXIT,
    # its lines as the question shows them); Escape answers Cancel and keeps Korvane open,
    # with its ship.
    fleet_one_kept(ending(app, ["alt+F4"], "Alt+F4", CAPTION, ["Fleet 1 ships 1"],
                          whole=False))
    tab_to(main_window, "Exit Korvane")
    quiet(0, 1.0)
    fleet_one_kept(ending(app, ["space"], "EXIT", CAPTION, ["Exit Korvane"]))

    return ended("Every step was spoken")


def ending(app, keys, what, back, after, question="Exit Korvane?",
           note="Korvane keeps nothing once it ends", cancel="Cancel", whole=True):
    """Ends Korvane by keys with ships in the fleets: Orca must say the question's caption,
    then Cancel, where the focus lands, and what Cancel keeps, with the count; where whole,
    the question's lines with their counts and its note too. Escape must leave the window
    captioned back open, Orca saying the after pieces; that window.

    Orca 48 (Debian 13) says the F4 of Alt+F4 only once the question has come up, and that
    cuts off the rest of the question's text; what it says of the focus comes after, whole.
    So after Alt+F4 the question's lines are not asked for, and Cancel's meaning is."""
    since = len(transcript())
    press(*keys)
    asked = wait_for(lambda: window(app, question), "the question before the end")
    lines = [line for label in descendants(asked) if label.getRole() == pyatspi.ROLE_LABEL
             for line in (label.name or "").splitlines() if line.strip()]
    counted = [line for line in lines if re.search(r"\d", line)]
    button = next((acc for acc in descendants(asked)
                   if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name == cancel), None)
    meaning = button.description if button is not None else ""
    expected = [question] + (counted + [note] if whole else []) + [cancel, meaning]
    verdict("%s asks before the end: the question%s, Cancel and what it keeps (%s)" %
            (what, ", its counts" if whole else "", " ".join(keys)),
            quiet(since, 1.5, expected=expected), expected)
    if len(counted) < 2 or not re.search(r"\d", meaning):
        print("FAIL  the question or Cancel names no counts: " + " / ".join(lines + [meaning]))
        failures.append("the question's counts")

    since = len(transcript())
    press("Escape")
    win = wait_for(lambda: window(app, back) if window(app, question) is None else None,
                   "the window without the question")
    verdict("Escape keeps Korvane open, the focus back where it was",
            quiet(since, 1.5, expected=after), after)
    return win


def fleet_one_kept(main_window):
    """Checks that fleet 1's list still holds its one ship."""
    fleet = next((acc for acc in descendants(main_window) if acc.getRole() == pyatspi.ROLE_LIST
                  and (acc.name or "").startswith("Fleet 1 ships")), None)
    ok = fleet is not None and fleet.name.startswith("Fleet 1 ships: 1,") and fleet.childCount == 1
    print(("ok    " if ok else "FAIL  ") + "Korvane runs, fleet 1 holds its ship: " +
          (fleet.name if fleet is not None else "no fleet 1"))
    if not ok:
        failures.append("Korvane after Escape")


def first_steps(app, words):
    """The first steps of the build in another language, words naming what Orca must say
    there: Space on the second race opens its hull list, Return the build window, Down
    picks the second beam and the ship's new cost is heard. The build window and the name
    of the first hull."""
    since = len(transcript())
    hold("space")
    hulls = wait_for(lambda: window(app, words["hull list"]), "hull list, " + words["hull list"])
    lst = wait_for(lambda: by(hulls, pyatspi.ROLE_LIST), "list of hulls")
    first = lst.getChildAtIndex(0).name.strip()
    opened = [words["hull list"], words["hulls to build"], first]
    verdict("Space opens the hull list: its caption, the race and the first line",
            quiet(since, 1.5, expected=opened), opened)

    since = len(transcript())
    press("Return")
    build = wait_for(lambda: window(app, words["build"]), "build window, " + words["build"])
    opened = [words["build"], first, words["back"]]
    verdict("Return opens the build window, named for the hull",
            quiet(since, 1.5, expected=opened), opened)
    beams = by(build, pyatspi.ROLE_LIST, name=words["beams"])
    beam = beams.getChildAtIndex(1).name.strip() if beams is not None else "?"
    step("Tab to the beam list", ["Tab"], [words["beams"]])
    heard = step("Down picks the second beam: its name and the ship's cost", ["Down"],
                 [beam, words["ship's cost"]])
    total = [a.name for a in descendants(build) if a.getRole() == pyatspi.ROLE_LABEL and
             a.description == words["ship's MC"]]
    expected = ["MC %s" % "".join(total[:1])]
    verdict("... the ship's new MC: " + ", ".join(expected), heard, expected, False)
    return build, first


def main_german():
    """The windows in German: the first steps of the same build, as Orca speaks them."""
    app = started("Federation: Rümpfe zeigen", "Lizard: Rümpfe zeigen")
    build, _ = first_steps(app, {
        "hull list": "Rumpfliste", "hulls to build": "Lizard: zu bauender Rumpf",
        "build": "Schiff bauen", "back": "Zurück zur Rumpfliste",
        "beams": "Strahler zum Einbau", "ship's cost": "Schiffskosten",
        "ship's MC": "Summe MC, Schiff"})

    # A ship in fleet 1, then Alt+F4: the question in German, and Escape keeps the build
    # window, the focus back on Add to Fleet 1.
    tab_to(build, "Zu Flotte 1")
    quiet(0, 1.0)
    press("space")
    quiet(0, 1.0)
    ending(app, ["alt+F4"], "Alt+F4", "Schiff bauen", ["Zu Flotte 1"],
           question="Korvane beenden?", note="Korvane behält nichts, wenn es endet",
           cancel="Abbrechen", whole=False)

    return ended("Every step was spoken, in German")


def main_no_catalogue():
    """A game directory without its beamspec.dat: the race buttons and the hull list still
    lead to the build window, where Add to Fleet and Copy Ship are refused aloud."""
    app = started("Show Federation hulls", "Show Lizard hulls")
    since = len(transcript())
    hold("space")
    wait_for(lambda: window(app, "Hull List"), "hull list")
    quiet(since, 1.5)
    press("Return")
    build = wait_for(lambda: window(app, "Build Ship"), "build window")
    quiet(0, 1.5)
    tab_to(build, "Add to Fleet 1")
    quiet(0, 1.0)
    step("Add to Fleet 1 is refused: the SPEC files did not load", ["space"],
         ["Not added", "the SPEC files did not load"])
    step("Copy Ship is refused the same way", ["ctrl+c"],
         ["Not copied", "the SPEC files did not load"])
    return ended("Every refusal was spoken")


def main_russian():
    """The windows in Russian, and Orca speaking Russian: the first steps of the same
    build and an add, with the fleet's size in its Russian form, each heard through
    espeak-ng's Russian voice."""
    app = started("Federation: показать корпуса", "Lizard: показать корпуса")
    build, first = first_steps(app, {
        "hull list": "Список корпусов", "hulls to build": "Lizard: корпус для постройки",
        "build": "Постройка корабля", "back": "Назад к списку корпусов",
        "beams": "Луч для установки", "ship's cost": "Стоимость корабля",
        "ship's MC": "Итого MC, Корабль"})

    tab_to(build, "Во флот 1")
    quiet(0, 1.0)
    step("Add to fleet 1: the ship, the fleet, one ship in its Russian form", ["space"],
         ["Корабль", first, "добавлен во флот 1", "Флот 1: 1 корабль"])
    step("Add to fleet 1 again: two ships in their Russian form", ["space"],
         ["добавлен во флот 1", "Флот 1: 2 корабля"])

    # Every piece of it went to speech-dispatcher as Russian, which espeak-ng spoke with
    # its Russian voice.
    with open(os.path.join(os.environ["SCRATCH"], "voices.txt"), encoding="utf-8") as f:
        voices = set(f.read().split())
    ok = voices == {"ru"}
    print(("ok    " if ok else "FAIL  ") + "espeak-ng spoke it in: " + ", ".join(sorted(voices)))
    if not ok:
        failures.append("the voices of espeak-ng")

    return ended("Every step was spoken, in Russian")


if __name__ == "__main__":
    if os.environ.get("KORVANE_ORCA") == "nospec":
        sys.exit(main_no_catalogue())
    language = os.environ.get("KORVANE_LANGUAGE")
    sys.exit(main_german() if language == "de" else main_russian() if language == "ru" else
             main())
