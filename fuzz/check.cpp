// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/check.h"

#include "gamedata/hulltxt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace korvane::fuzz {

// Never returns: abort ends the process abnormally, which a fuzzer records as a crash. The message
// is flushed first because abort need not flush open streams.
void Fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

// Low byte first, and p must point at two readable bytes. The sum is formed unsigned and then
// brought into signed range by hand: FF 7F gives 32767, 00 80 gives 32768 - 65536 = -32768, and FF
// FF gives -1.
std::int16_t Le16(const std::uint8_t* p) {
    const unsigned value = p[0] + 256u * p[1];
    return static_cast<std::int16_t>(value >= 32768u ? static_cast<int>(value) - 65536
                                                     : static_cast<int>(value));
}

// A strict decoder: one malformed sequence anywhere refuses the whole text, while an empty text
// gives an empty string.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        // The smallest value that needs a sequence of this length. C0 80 decodes to 0, below 0x80,
        // and is refused as overlong.
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1Fu;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0Fu;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07u;
            least = 0x10000;
        } else {
            // Lead bytes 80 to BF, which only continue a sequence, and F8 to FF end up here.
            return std::nullopt;
        }
        // i is below text.size() here, so the subtraction cannot wrap; the check keeps the loop
        // below from reading past the end.
        if (text.size() - i < length) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out += cp;
        i += length;
    }
    return out;
}

char32_t Windows1252(std::uint8_t byte) {
    // The code page's characters for 80..9F, the only bytes it does not share with
    // Latin-1; 81, 8D, 8F, 90 and 9D are unassigned and missing here.
    struct Mapped {
        std::uint8_t byte;
        char32_t character;
    };
    static constexpr Mapped kMapped[] = {
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
        {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
        {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019},
        {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
        {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
        {0x9E, 0x017E}, {0x9F, 0x0178},
    };
    for (const Mapped& m : kMapped) {
        if (m.byte == byte) {
            return m.character;
        }
    }
    // Reached by the bytes equal to their Latin-1 characters and by the five unassigned ones, so
    // 0x81 gives U+0081.
    return byte;
}

// Each byte of the field must give exactly one character, padding included, so a trimmed name
// fails on its length. The order matters: decoding must have succeeded before points is
// dereferenced, and the lengths must agree before both are indexed by i.
void CheckName(const std::string& name, Bytes bytes) {
    const auto points = CodePoints(name);
    KORVANE_CHECK(points.has_value());
    KORVANE_CHECK(points->size() == bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        KORVANE_CHECK((*points)[i] == Windows1252(bytes[i]));
    }
}

namespace {

// Does no bounds check of its own; the callers compare the record's size with the layout's length
// before they read through it.
std::int16_t At(Bytes record, std::size_t offset) {
    return Le16(record.data() + offset);
}

// The tuple holds references into h, not copies, so it must not outlive the record. A field left
// out here is one that Same cannot see differ.
auto Fields(const HullSpec& h) {
    return std::tie(h.Name, h.Picture, h.Tri, h.Dur, h.Mol, h.Fuel, h.Crew, h.Engines, h.Mass,
                    h.Tech, h.Cargo, h.Bays, h.Tubes, h.Beams, h.MC);
}
auto Fields(const BeamSpec& b) {
    return std::tie(b.Name, b.MC, b.Tri, b.Dur, b.Mol, b.Kill, b.Destroy);
}
auto Fields(const TorpSpec& t) {
    return std::tie(t.Name, t.TorpMC, t.TubeMC, t.Tri, t.Dur, t.Mol, t.Kill, t.Destroy);
}
auto Fields(const EngineSpec& e) {
    return std::tie(e.Name, e.MC, e.Tri, e.Dur, e.Mol);
}

} // namespace

// Reads each field again from the record's raw bytes and compares it with the decoded one. The
// length check comes first because At and subspan rely on it. A separate check for each field
// makes the failure report name the field that is wrong.
void CheckHull(const HullSpec& h, Bytes record) {
    namespace at = layout::hull;
    KORVANE_CHECK(record.size() == at::Length);
    CheckName(h.Name, record.subspan(at::Name, at::NameWidth));
    KORVANE_CHECK(h.Picture == At(record, at::Picture));
    KORVANE_CHECK(h.Tri == At(record, at::Tri));
    KORVANE_CHECK(h.Dur == At(record, at::Dur));
    KORVANE_CHECK(h.Mol == At(record, at::Mol));
    KORVANE_CHECK(h.Fuel == At(record, at::Fuel));
    KORVANE_CHECK(h.Crew == At(record, at::Crew));
    KORVANE_CHECK(h.Engines == At(record, at::Engines));
    KORVANE_CHECK(h.Mass == At(record, at::Mass));
    KORVANE_CHECK(h.Tech == At(record, at::Tech));
    KORVANE_CHECK(h.Cargo == At(record, at::Cargo));
    KORVANE_CHECK(h.Bays == At(record, at::Bays));
    KORVANE_CHECK(h.Tubes == At(record, at::Tubes));
    KORVANE_CHECK(h.Beams == At(record, at::Beams));
    KORVANE_CHECK(h.MC == At(record, at::MC));
}

void CheckBeam(const BeamSpec& b, Bytes record) {
    namespace at = layout::beam;
    KORVANE_CHECK(record.size() == at::Length);
    CheckName(b.Name, record.subspan(at::Name, at::NameWidth));
    KORVANE_CHECK(b.MC == At(record, at::MC));
    KORVANE_CHECK(b.Tri == At(record, at::Tri));
    KORVANE_CHECK(b.Dur == At(record, at::Dur));
    KORVANE_CHECK(b.Mol == At(record, at::Mol));
    KORVANE_CHECK(b.Kill == At(record, at::Kill));
    KORVANE_CHECK(b.Destroy == At(record, at::Destroy));
}

// TorpMC and TubeMC are read from separate offsets, so a decoder that swapped the two prices would
// fail here whenever they differ.
void CheckTorp(const TorpSpec& t, Bytes record) {
    namespace at = layout::torp;
    KORVANE_CHECK(record.size() == at::Length);
    CheckName(t.Name, record.subspan(at::Name, at::NameWidth));
    KORVANE_CHECK(t.TorpMC == At(record, at::TorpMC));
    KORVANE_CHECK(t.TubeMC == At(record, at::TubeMC));
    KORVANE_CHECK(t.Tri == At(record, at::Tri));
    KORVANE_CHECK(t.Dur == At(record, at::Dur));
    KORVANE_CHECK(t.Mol == At(record, at::Mol));
    KORVANE_CHECK(t.Kill == At(record, at::Kill));
    KORVANE_CHECK(t.Destroy == At(record, at::Destroy));
}

void CheckEngine(const EngineSpec& e, Bytes record) {
    namespace at = layout::engine;
    KORVANE_CHECK(record.size() == at::Length);
    CheckName(e.Name, record.subspan(at::Name, at::NameWidth));
    KORVANE_CHECK(e.MC == At(record, at::MC));
    KORVANE_CHECK(e.Tri == At(record, at::Tri));
    KORVANE_CHECK(e.Dur == At(record, at::Dur));
    KORVANE_CHECK(e.Mol == At(record, at::Mol));
}

// Compares the fields tied by Fields in order, name first, with no regard to the bytes they came
// from.
bool Same(const HullSpec& a, const HullSpec& b) {
    return Fields(a) == Fields(b);
}
bool Same(const BeamSpec& a, const BeamSpec& b) {
    return Fields(a) == Fields(b);
}
bool Same(const TorpSpec& a, const TorpSpec& b) {
    return Fields(a) == Fields(b);
}
bool Same(const EngineSpec& a, const EngineSpec& b) {
    return Fields(a) == Fields(b);
}

// An empty item counts as 0, but a sign with no digits after it is refused. Blanks are not
// skipped, so the item must come already trimmed.
std::optional<std::int16_t> HullNumberByHand(std::string_view item) {
    if (item.empty()) {
        return std::int16_t{0};
    }
    bool negative = false;
    if (item.front() == '+' || item.front() == '-') {
        negative = item.front() == '-';
        item.remove_prefix(1);
    }
    if (item.empty()) {
        return std::nullopt;
    }
    long magnitude = 0;
    for (const char c : item) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // The cap lies beyond both limits of 16 bits, so a number of any length stays out of range
        // without overflowing: 99999999 stops at 100000 and is refused. The loop still runs to the
        // end, so a later character that is not a digit is found.
        magnitude = std::min(magnitude * 10 + (c - '0'), 100000L);
    }
    // The sign goes on before the range is tested, which lets -32768 through while 32768 is
    // refused.
    const long value = negative ? -magnitude : magnitude;
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

std::vector<std::string> AllItems(const std::string& text) {
    std::istringstream in(text);
    ItemReader reader(in);
    std::vector<std::string> items;
    while (auto item = reader.Next()) {
        items.push_back(std::move(*item));
        // Every item takes at least one byte of the text, or is the one after the last
        // separator: more items than that means the reader is going round in circles.
        KORVANE_CHECK(items.size() <= text.size() + 1);
    }
    return items;
}

// Splits the text with plain index steps, without ItemReader. The line a, "b,c" x followed by a
// blank line and then d gives three items: a, then b,c with the x dropped, then d.
std::vector<std::string> ItemsByHand(std::string_view text) {
    const auto separator = [](char c) {
        return c == ',' || c == '\n' || c == '\r';
    };
    const auto blank = [](char c) {
        return c == ' ' || c == '\t';
    };
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::vector<std::string> items;
    bool lineStart = true;
    // A comma that is the very last byte ends the loop, so "a," gives one item.
    while (at < text.size()) {
        while (at < text.size() && blank(text[at])) {
            ++at;
        }
        // Only the start of a line can be a blank line. After a comma, a line end closes an empty
        // item instead: "a," and a line feed give a and an empty item.
        if (lineStart) {
            // Nothing but blanks up to a line end or the end: a blank line, no item.
            if (at == text.size()) {
                break;
            }
            if (text[at] == '\n' || text[at] == '\r') {
                at += text.substr(at).starts_with("\r\n") ? 2 : 1;
                continue;
            }
        }
        std::string item;
        if (at < text.size() && text[at] == '"') {
            const auto close = text.find('"', at + 1);
            // A quote that is never closed takes the rest of the text, commas and line ends
            // included.
            const auto end = close == std::string_view::npos ? text.size() : close;
            item = text.substr(at + 1, end - at - 1);
            // at now stands on the closing quote, which is no separator, so the loop steps over it
            // and drops whatever follows up to the next separator.
            at = end;
            while (at < text.size() && !separator(text[at])) {
                ++at;
            }
        } else {
            const auto start = at;
            while (at < text.size() && !separator(text[at])) {
                ++at;
            }
            // Only an unquoted item loses its trailing blanks; those inside quotes are kept.
            auto last = at;
            while (last > start && blank(text[last - 1])) {
                --last;
            }
            item = text.substr(start, last - start);
        }
        lineStart = false;
        if (at < text.size()) {
            const char taken = text[at++];
            if (taken == '\r' && at < text.size() && text[at] == '\n') {
                ++at;
            }
            lineStart = taken != ',';
        }
        items.push_back(std::move(item));
    }
    return items;
}

// The process id in the prefix keeps apart the directories of fuzzers that run at the same time.
ScratchDir::ScratchDir() : dir_("korvane-fuzz-" + std::to_string(::getpid()) + "-") {}

// Empties the directory but leaves it in place for the next Write; remove_all also takes
// subdirectories with their contents.
void ScratchDir::Clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(path())) {
        std::filesystem::remove_all(entry.path());
    }
}

void ScratchDir::Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    std::ofstream out(path() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing writes out what is still buffered, so it comes before the check; a write that fails
    // only then would otherwise go unnoticed.
    out.close();
    KORVANE_CHECK(out.good());
}

void ScratchDir::MakeDirectory(const std::string& name) const {
    std::filesystem::create_directory(path() / name);
}

// A regular file is listed as its name and size, such as "a.txt 12", and anything else by its name
// alone. Subdirectories are not entered, and a change of content that keeps the size does not
// show.
std::vector<std::string> ScratchDir::Listing() const {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(path())) {
        std::string line = entry.path().filename().string();
        if (entry.is_regular_file()) {
            line += " " + std::to_string(entry.file_size());
        }
        entries.push_back(std::move(line));
    }
    // Directory iteration has no set order, so without the sort two listings of the same contents
    // could differ.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace korvane::fuzz
