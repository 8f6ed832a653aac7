# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI check and the Orca check share: finding Korvane and its windows and
controls in the accessibility tree, as a screen reader does, and waiting for them."""

import sys
import time

import pyatspi


def application():
    """Korvane on the accessibility bus, or None while it is not there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Korvane":
            return app
    return None


def window(app, title):
    """The showing window named by its caption, alone or followed by a colon and more
    (the build window adds its hull's name)."""
    for child in app:
        if child is None:
            continue
        name = child.name or ""
        if ((name == title or name.startswith(title + ":")) and
                child.getState().contains(pyatspi.STATE_SHOWING)):
            return child
    return None


def descendants(acc):
    """Every object below acc, depth first."""
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by(win, role, **wanted):
    """The first object of the role below win whose attributes (name, description) are
    as wanted, or None."""
    for acc in descendants(win):
        if acc.getRole() == role and all(getattr(acc, k) == v for k, v in wanted.items()):
            return acc
    return None


def short(name):
    """A name up to its colon: a fleet's list adds its size and totals ("Fleet 1 ships: 0,
    total ..."), the build window its hull."""
    return name.split(":")[0] if name else name


def focused(win):
    """The control that has the focus. A list's current line says it is focused too, and
    may go on saying so once the list has lost the focus: the control comes first."""
    marked = [acc for acc in descendants(win) if acc.getState().contains(pyatspi.STATE_FOCUSED)]
    controls = [acc for acc in marked if acc.getRole() != pyatspi.ROLE_LIST_ITEM]
    if controls:
        return controls[0]
    return marked[0].parent if marked else None


def tab_to(win, name, press, limit=30):
    """Presses Tab with press until the control named name, whole or up to its colon,
    has the focus; that control, or None when limit Tabs did not reach it."""
    for _ in range(limit):
        acc = focused(win)
        if acc is not None and name in (acc.name, short(acc.name)):
            return acc
        press("Tab")
    return None


def wait_for(find, what, seconds=20, on_failure=None):
    """What find returns once it returns something, within seconds. An object gone
    while being read counts as nothing yet. When nothing comes, prints the failure,
    calls on_failure (to show more) and exits 1."""
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # an object gone while being read: try again
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    print("FAIL  no " + what)
    if on_failure is not None:
        on_failure()
    sys.exit(1)
