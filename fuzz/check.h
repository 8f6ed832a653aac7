// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fuzz targets share: a check that ends the run when an invariant breaks,
// record checks worked out from the bytes on their own, and a scratch directory to
// write game files into.
#pragma once

#include "gamedata/records.h"
#include "samplegame/tempdir.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::fuzz {

// Prints what broke and aborts, which libFuzzer takes as a crash and saves the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

#define KORVANE_CHECK(condition)                                                                   \
    ((condition) ? static_cast<void>(0) : ::korvane::fuzz::Fail(__FILE__, __LINE__, #condition))

// The signed little-endian 16-bit value at p, read without the core's ReadInt16.
std::int16_t Le16(const std::uint8_t* p);

// The code points of UTF-8 text; nothing when the text is not valid UTF-8 (a bad or
// cut-short sequence, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<std::u32string> CodePoints(std::string_view text);

// The character a Windows-1252 byte stands for; the five bytes the code page leaves
// unassigned (81, 8D, 8F, 90, 9D) stand for the code point of the same value.
char32_t Windows1252(std::uint8_t byte);

// Checks that name is bytes decoded: valid UTF-8, exactly one character per byte, and
// each character the byte's Windows-1252 one.
void CheckName(const std::string& name, Bytes bytes);

// Checks each field of a decoded record against the bytes at its offset.
void CheckHull(const HullSpec& h, Bytes record);
void CheckBeam(const BeamSpec& b, Bytes record);
void CheckTorp(const TorpSpec& t, Bytes record);
void CheckEngine(const EngineSpec& e, Bytes record);

bool Same(const HullSpec& a, const HullSpec& b);
bool Same(const BeamSpec& a, const BeamSpec& b);
bool Same(const TorpSpec& a, const TorpSpec& b);
bool Same(const EngineSpec& a, const EngineSpec& b);

// A hull-number item read by its definition: empty is 0, otherwise an optional sign
// and decimal digits only, within -32768..32767.
std::optional<std::int16_t> HullNumberByHand(std::string_view item);

// Every item of text, read with the core's ItemReader from memory.
std::vector<std::string> AllItems(const std::string& text);

// Every item of text read by hand, by the rules of hull.txt: an optional UTF-8
// byte-order mark first; then, as long as text is left, an item: blanks and tabs
// skipped, then either a quoted item (up to the next quote mark or the end, anything
// after the closing quote up to the separator dropped) or a bare one (up to the next
// comma or line end, blanks and tabs trimmed); then its separator: a comma, LF, CR, or
// CR LF taken as one. At the start of the text and after a line end, a line of nothing
// but blanks and tabs up to its line end or the end of the text holds no item.
std::vector<std::string> ItemsByHand(std::string_view text);

// An empty directory of its own under the system's temporary directory, removed with
// everything in it when the object goes away (at the end of a fuzzing run).
class ScratchDir {
public:
    ScratchDir();

    const std::filesystem::path& path() const { return dir_.path(); }

    // Removes everything in the directory.
    void Clear() const;
    void Write(const std::string& name, const std::uint8_t* data, std::size_t size) const;
    void MakeDirectory(const std::string& name) const;
    // The names of the directory's entries, sorted, with the size of each regular file.
    std::vector<std::string> Listing() const;

private:
    sample::TempDir dir_;
};

} // namespace korvane::fuzz
