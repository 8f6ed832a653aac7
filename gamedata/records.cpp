// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedata/records.h"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves
// unassigned (81, 8D, 8F, 90, 9D) keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only 0x80..0x9F go through the table, so 0x80 becomes U+20AC; any other byte, such as 0xE9,
// already equals its code point.
char32_t CodePoint(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

} // namespace

// The reverse question to CodePoint, and it must agree with that table. U+0081 passes because its
// byte keeps its own value, while U+0080 fails: byte 0x80 gives U+20AC, and no byte gives U+0080.
bool IsWindows1252Character(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return true;
    }
    return std::find(kHighControls.begin(), kHighControls.end(), c) != kHighControls.end();
}

// The lead byte's high bits tell the length, and each later byte carries six bits under 0x80.
// U+20AC takes three bytes: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C, which is E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The caller must see that offset + 1 is still inside bytes, as nothing is checked here.
std::int16_t ReadInt16(Bytes bytes, std::size_t offset) {
    // The low byte comes first whatever the machine's own byte order: 34 12 gives 0x1234. The
    // value is put together unsigned and then made signed, so FE FF is 0xFFFE and comes out as -2.
    const auto value = static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    return static_cast<std::int16_t>(value);
}

std::string DecodeName(Bytes bytes) {
    // Most names are plain ASCII, which is the same bytes in UTF-8: the leading run
    // of ASCII bytes goes over in one piece.
    const auto ascii =
        std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b >= 0x80; });
    // Copied as the characters they are, in one piece: built from the bytes' own
    // iterators the string would take them one at a time.
    std::string name(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<std::size_t>(ascii - bytes.begin()));
    if (ascii == bytes.end()) {
        return name;
    }
    // CodePoint gives nothing above U+FFFF, so three bytes a character are enough and the string
    // need not grow in the loop: a 30-byte name reserves 90.
    name.reserve(bytes.size() * 3);
    // From the first byte of 0x80 or more, the rest goes one at a time, later ASCII bytes
    // included; CodePoint leaves those as they are.
    for (auto it = ascii; it != bytes.end(); ++it) {
        AppendUtf8(name, CodePoint(*it));
    }
    return name;
}

// Each field is read at its own offset, so the order of these lines does not matter, but the
// offsets must fit the file. Bytes 32 and 33, between Picture and Tri, are not read. MC takes the
// last two bytes, 58 and 59.
HullSpec DecodeHull(std::span<const std::uint8_t, layout::hull::Length> record) {
    namespace at = layout::hull;
    HullSpec h;
    h.Name = DecodeName(record.subspan(at::Name, at::NameWidth));
    h.Picture = ReadInt16(record, at::Picture);
    h.Tri = ReadInt16(record, at::Tri);
    h.Dur = ReadInt16(record, at::Dur);
    h.Mol = ReadInt16(record, at::Mol);
    h.Fuel = ReadInt16(record, at::Fuel);
    h.Crew = ReadInt16(record, at::Crew);
    h.Engines = ReadInt16(record, at::Engines);
    h.Mass = ReadInt16(record, at::Mass);
    h.Tech = ReadInt16(record, at::Tech);
    h.Cargo = ReadInt16(record, at::Cargo);
    h.Bays = ReadInt16(record, at::Bays);
    h.Tubes = ReadInt16(record, at::Tubes);
    h.Beams = ReadInt16(record, at::Beams);
    h.MC = ReadInt16(record, at::MC);
    return h;
}

// Bytes 28 to 31, between Mol and Kill, are skipped; Destroy ends the record at byte 35.
BeamSpec DecodeBeam(std::span<const std::uint8_t, layout::beam::Length> record) {
    namespace at = layout::beam;
    BeamSpec b;
    b.Name = DecodeName(record.subspan(at::Name, at::NameWidth));
    b.MC = ReadInt16(record, at::MC);
    b.Tri = ReadInt16(record, at::Tri);
    b.Dur = ReadInt16(record, at::Dur);
    b.Mol = ReadInt16(record, at::Mol);
    b.Kill = ReadInt16(record, at::Kill);
    b.Destroy = ReadInt16(record, at::Destroy);
    return b;
}

// With two prices ahead of Tri, the fields from there on sit two bytes later than in a beam
// record: Tri is at 24, not 22. Bytes 30 to 33 are skipped.
TorpSpec DecodeTorp(std::span<const std::uint8_t, layout::torp::Length> record) {
    namespace at = layout::torp;
    TorpSpec t;
    t.Name = DecodeName(record.subspan(at::Name, at::NameWidth));
    t.TorpMC = ReadInt16(record, at::TorpMC);
    t.TubeMC = ReadInt16(record, at::TubeMC);
    t.Tri = ReadInt16(record, at::Tri);
    t.Dur = ReadInt16(record, at::Dur);
    t.Mol = ReadInt16(record, at::Mol);
    t.Kill = ReadInt16(record, at::Kill);
    t.Destroy = ReadInt16(record, at::Destroy);
    return t;
}

// Nothing past byte 27 is used, yet the span is the full 66 bytes, since that length sets where
// the next record starts.
EngineSpec DecodeEngine(std::span<const std::uint8_t, layout::engine::Length> record) {
    namespace at = layout::engine;
    EngineSpec e;
    e.Name = DecodeName(record.subspan(at::Name, at::NameWidth));
    e.MC = ReadInt16(record, at::MC);
    e.Tri = ReadInt16(record, at::Tri);
    e.Dur = ReadInt16(record, at::Dur);
    e.Mol = ReadInt16(record, at::Mol);
    return e;
}

} // namespace korvane
