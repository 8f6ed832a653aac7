// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the component catalogue from the game directory.
#pragma once

#include "gamedata/appstate.h"
#include "gamedata/loadresult.h"

#include <filesystem>
#include <string>

namespace korvane {

// Fills the four catalogue tables from hullspec.dat (105 records), beamspec.dat (10),
// torpspec.dat (10) and engspec.dat (9) in gameDir, in that order.
//
// The fleets are emptied first, and their history of changes with them. Each file must
// exist and hold every record that is read; the first file that does not ends the load
// with LoadFault::Spec. Tables filled before the failure keep their new contents, the
// failing table may be partly filled, and SpecLoaded stays 0; it becomes 1 only when
// all four files are read. Nothing is ever created or written.
LoadResult LoadCatalogue(AppState& state, const std::filesystem::path& gameDir);

// Whether LoadCatalogue would read the whole catalogue from gameDir: the four files are
// read as the load reads them, into tables of the check's own, and the result is the
// load's. For telling a game directory from any other folder before Korvane opens it;
// nothing is created or written.
LoadResult CheckCatalogue(const std::filesystem::path& gameDir);

} // namespace korvane
