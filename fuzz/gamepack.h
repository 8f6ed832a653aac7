// A whole game directory packed into one fuzz input, and unpacked again.
//
// A pack is a run of entries. Each starts with the marker "\nKVFILE" and one letter
// that names the entry ('a'..'p'; any other byte is taken modulo 16 from 'a'); the
// entry's bytes follow, up to the next marker or the end of the input. Bytes before
// the first marker are not part of any entry. Letters name the game files under
// their own names and in other cases, and directories standing where a file should
// be; a later entry of the same name replaces an earlier one.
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

inline constexpr std::array<PackEntry, 16> kPackEntries = {{
    {"hullspec.dat", false}, // a
    {"beamspec.dat", false}, // b
    {"torpspec.dat", false}, // c
    {"engspec.dat", false},  // d
    {"truehull.dat", false}, // e
    {"hull.txt", false},     // f
    {"HULLSPEC.DAT", false}, // g
    {"BeamSpec.dat", false}, // h
    {"TORPSPEC.DAT", false}, // i
    {"EngSpec.Dat", false},  // j
    {"TRUEHULL.DAT", false}, // k
    {"Hull.Txt", false},     // l
    {"hullspec.dat", true},  // m
    {"torpspec.dat", true},  // n
    {"truehull.dat", true},  // o
    {"hull.txt", true},      // p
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
