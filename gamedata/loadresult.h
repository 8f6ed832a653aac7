// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a load of game files came to, for the catalogue and the race roster alike.
#pragma once

#include <string>

namespace korvane {

// Ok, or the sentence the main window shows.
struct LoadResult {
    bool ok = false;
    std::string message;
};

} // namespace korvane
