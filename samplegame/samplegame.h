// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An invented game directory, written by Korvane's own code.
//
// Every name and number here is made up for Korvane: the tests write it into
// temporary directories (and then change, cut or remove single files to show a
// fault), and scripts/demo writes it as the sample game the program opens.
#pragma once

#include "gamedata/appstate.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace korvane::sample {

using Roster = std::array<std::array<std::int16_t, kRosterSlots>, kRaceCount>;

struct GameData {
    std::array<HullSpec, kHullCount> hulls{};
    std::array<BeamSpec, kBeamCount> beams{};
    std::array<TorpSpec, kTorpCount> torps{};
    std::array<EngineSpec, kEngineCount> engines{};
    Roster roster{};
    // Picture numbers whose BMP file is left out, so "BMP not found" can be seen.
    std::set<std::int16_t> missingPictures;
};

// The sample catalogue: 105 hulls from small freighters to carriers, ten beams, ten
// torpedo systems, nine engines, and eleven races with rosters of different lengths.
GameData SampleGame();

// Record encoders, the inverse of the decoders. Names are written in Windows-1252
// (ASCII here), padded with blanks or cut to the record's width.
std::vector<std::uint8_t> EncodeHull(const HullSpec& h);
std::vector<std::uint8_t> EncodeBeam(const BeamSpec& b);
std::vector<std::uint8_t> EncodeTorp(const TorpSpec& t);
std::vector<std::uint8_t> EncodeEngine(const EngineSpec& e);

// The bytes of each file of the game directory.
std::vector<std::uint8_t> HullSpecFile(const GameData& g);
std::vector<std::uint8_t> BeamSpecFile(const GameData& g);
std::vector<std::uint8_t> TorpSpecFile(const GameData& g);
std::vector<std::uint8_t> EngSpecFile(const GameData& g);
std::vector<std::uint8_t> TrueHullFile(const Roster& roster);
std::string HullTxtFile(const Roster& roster);

// Writes the whole game directory into dir (created if needed): the four spec files,
// truehull.dat, hull.txt and BMP/VPL<n>.BMP for every picture a hull uses, except
// the missing ones. Throws std::runtime_error when a file cannot be written.
void WriteGame(const std::filesystem::path& dir, const GameData& g);

// Writes bytes to path, replacing it.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// A small 24-bit BMP picture of a hull, drawn from its picture number.
std::vector<std::uint8_t> HullPicture(std::int16_t picture, int width = 64, int height = 64);

} // namespace korvane::sample
