// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Component records of the game's catalogue and their byte layouts.
//
// The game keeps hulls, beam weapons, torpedo systems and engines in four files of
// fixed-length records. Every number is a signed 16-bit little-endian value; every
// name is a fixed run of single-byte characters, kept at full width with its
// trailing blanks. The files store costs in differing orders (MC, Tri, Dur, Mol for
// parts; Tri, Dur, Mol ... MC for hulls), so fields are always mapped by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace korvane {

// A hull: hullspec.dat, 60 bytes a record.
struct HullSpec {
    std::string Name; // 30 characters, UTF-8 encoded
    std::int16_t Picture = 0;
    std::int16_t Tri = 0;
    std::int16_t Dur = 0;
    std::int16_t Mol = 0;
    std::int16_t Fuel = 0;
    std::int16_t Crew = 0;
    std::int16_t Engines = 0;
    std::int16_t Mass = 0;
    std::int16_t Tech = 0;
    std::int16_t Cargo = 0;
    std::int16_t Bays = 0;
    std::int16_t Tubes = 0;
    std::int16_t Beams = 0;
    std::int16_t MC = 0;
};

// A beam weapon: beamspec.dat, 36 bytes a record.
struct BeamSpec {
    std::string Name; // 20 characters
    std::int16_t MC = 0;
    std::int16_t Tri = 0;
    std::int16_t Dur = 0;
    std::int16_t Mol = 0;
    std::int16_t Kill = 0;
    std::int16_t Destroy = 0;
};

// A torpedo system: torpspec.dat, 38 bytes a record. TorpMC is the price of one
// torpedo, shown but never part of a ship's cost; TubeMC is the price of a launcher.
struct TorpSpec {
    std::string Name; // 20 characters
    std::int16_t TorpMC = 0;
    std::int16_t TubeMC = 0;
    std::int16_t Tri = 0;
    std::int16_t Dur = 0;
    std::int16_t Mol = 0;
    std::int16_t Kill = 0;
    std::int16_t Destroy = 0;
};

// An engine: engspec.dat, 66 bytes a record (the speed table after Mol is not read).
struct EngineSpec {
    std::string Name; // 20 characters
    std::int16_t MC = 0;
    std::int16_t Tri = 0;
    std::int16_t Dur = 0;
    std::int16_t Mol = 0;
};

// Byte offsets of every field, shared by the decoders and the sample game writer.
namespace layout {

namespace hull {
inline constexpr std::size_t Length = 60;
inline constexpr std::size_t NameWidth = 30;
inline constexpr std::size_t Name = 0, Picture = 30, Tri = 34, Dur = 36, Mol = 38, Fuel = 40,
                             Crew = 42, Engines = 44, Mass = 46, Tech = 48, Cargo = 50, Bays = 52,
                             Tubes = 54, Beams = 56, MC = 58;
} // namespace hull

namespace beam {
inline constexpr std::size_t Length = 36;
inline constexpr std::size_t NameWidth = 20;
inline constexpr std::size_t Name = 0, MC = 20, Tri = 22, Dur = 24, Mol = 26, Kill = 32,
                             Destroy = 34;
} // namespace beam

namespace torp {
inline constexpr std::size_t Length = 38;
inline constexpr std::size_t NameWidth = 20;
inline constexpr std::size_t Name = 0, TorpMC = 20, TubeMC = 22, Tri = 24, Dur = 26, Mol = 28,
                             Kill = 34, Destroy = 36;
} // namespace torp

namespace engine {
inline constexpr std::size_t Length = 66;
inline constexpr std::size_t NameWidth = 20;
inline constexpr std::size_t Name = 0, MC = 20, Tri = 22, Dur = 24, Mol = 26;
} // namespace engine

} // namespace layout

using Bytes = std::span<const std::uint8_t>;

// The signed 16-bit little-endian value at offset; FF FF is -1.
std::int16_t ReadInt16(Bytes bytes, std::size_t offset);

// Decodes a fixed-width name byte by byte as Windows-1252 into UTF-8. Every byte
// becomes one character (the five bytes Windows-1252 leaves unassigned become the
// code points of the same value), so the name keeps its width and is always valid
// text. Blanks are kept.
std::string DecodeName(Bytes bytes);

// Appends c to out as UTF-8, in one to four bytes: the one encoder of Korvane's texts.
// A surrogate's value, which is no character, is written in three bytes as any other
// value below U+10000, which no UTF-8 reader takes for a character.
void AppendUtf8(std::string& out, char32_t c);

// Whether c is a character DecodeName can give: one of the 256 of Windows-1252, the
// control characters and the five unassigned bytes' code points included. A name held
// in a fleet entry is made of these alone.
bool IsWindows1252Character(char32_t c);

// Decoders of one whole record each. The span must hold exactly one record.
HullSpec DecodeHull(std::span<const std::uint8_t, layout::hull::Length> record);
BeamSpec DecodeBeam(std::span<const std::uint8_t, layout::beam::Length> record);
TorpSpec DecodeTorp(std::span<const std::uint8_t, layout::torp::Length> record);
EngineSpec DecodeEngine(std::span<const std::uint8_t, layout::engine::Length> record);

} // namespace korvane
