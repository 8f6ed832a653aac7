# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI check and the Orca check share: finding Korvane's windows and
controls in the accessibility tree."""

import pyatspi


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
