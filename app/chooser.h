// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder chooser korvane-launch shows, which keeps nothing once it closes.
#pragma once

#include <QString>

namespace korvane::app {

// Asks in a modal folder chooser with the caption `title`, opened at `start`, which
// game directory to take, and returns it; returns an empty string when the player
// cancels (or, on Windows, when the chooser cannot be shown). Needs the application
// object. It takes only a folder that holds the whole catalogue: on any other it shows
// why (the catalogue's sentence, as Korvane's main window would show it) and stays
// open, to pick again or cancel.
//
// Whichever way it ends, it leaves no trace: no file in the home, no registry key. On
// Linux it is Qt's own chooser, read-only (no new folder, rename or delete), and never
// the desktop's, nor its helper (whose toolkit keeps recent files, its window size and
// view in the desktop's settings): native dialogs are turned off for the application
// before it is made. Qt's chooser keeps its last folder, history and view in the user's
// "QtProject" settings when it is destroyed, whatever its options, so the user settings
// of this process are pointed where no file can be made, and it reads none left by other
// programs either. On Windows, where those settings would be a registry key, it is
// Windows' own chooser, shown without Qt's; it offers a new folder, rename and delete,
// which no option of it takes away (docs/windows.md).
QString ChooseDirectory(const QString& title, const QString& start);

} // namespace korvane::app
