// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game directory packed into one fuzz input, and unpacked again.
//
// A pack is a run of entries. Each starts with the marker "\nKVFILE" and one letter
// that names the entry ('a'..'x'; any other byte is taken modulo 24 from 'a'); the
// entry's bytes follow, up to the next marker or the end of the input. Bytes before
// the first marker are not part of any entry. Letters name the game files under
// their own names and under two names in other cases each, so that the lookup that
// ignores case can have several names to choose from, and directories standing where
// a file should be; a later entry of the same name replaces an earlier one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane::fuzz {

inline constexpr std::string_view kPackMarker = "\nKVFILE";

struct PackEntry {
    const char* name;
    bool directory;
};

inline constexpr std::array<PackEntry, 24> kPackEntries = {{
    // a..f: the game files
    {"hullspec.dat", false},
    {"beamspec.dat", false},
    {"torpspec.dat", false},
    {"engspec.dat", false},
    {"truehull.dat", false},
    {"hull.txt", false},
    // g..l: the same in other cases
    {"HULLSPEC.DAT", false},
    {"BeamSpec.dat", false},
    {"TORPSPEC.DAT", false},
    {"EngSpec.Dat", false},
    {"TRUEHULL.DAT", false},
    {"Hull.Txt", false},
    // m..r: and in others again
    {"HullSpec.Dat", false},
    {"BEAMSPEC.DAT", false},
    {"TorpSpec.dat", false},
    {"ENGSPEC.DAT", false},
    {"TrueHull.Dat", false},
    {"HULL.TXT", false},
    // s..x: directories where a file should be
    {"hullspec.dat", true},
    {"torpspec.dat", true},
    {"truehull.dat", true},
    {"hull.txt", true},
    {"EngSpec.Dat", true},
    {"HULL.TXT", true},
}};

struct GameEntry {
    bool directory = false;
    std::vector<std::uint8_t> bytes;
};

// The entries of a pack by name, sorted by name byte by byte.
std::map<std::string, GameEntry> Unpack(const std::uint8_t* data, std::size_t size);

// A pack of the given entries, each a letter and the entry's bytes.
std::vector<std::uint8_t>
Pack(const std::vector<std::pair<char, std::vector<std::uint8_t>>>& entries);

} // namespace korvane::fuzz
