// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fleettext/pastetext.h"

#include "costing/fleets.h"
#include "fleettext/copytext.h"
#include "gamedata/records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace korvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The cell without the blanks around it, and without no-break spaces too when
// noBreak is set (around a number, where either kind is a blank to the eye).
std::string_view Trimmed(std::string_view cell, bool noBreak = false) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        if (!cell.empty() && cell.front() == ' ') {
            cell.remove_prefix(1), trimmed = true;
        }
        if (!cell.empty() && cell.back() == ' ') {
            cell.remove_suffix(1), trimmed = true;
        }
        if (noBreak && cell.starts_with(kNoBreakSpace)) {
            cell.remove_prefix(kNoBreakSpace.size()), trimmed = true;
        }
        if (noBreak && cell.ends_with(kNoBreakSpace)) {
            cell.remove_suffix(kNoBreakSpace.size()), trimmed = true;
        }
    }
    return cell;
}

// A line that holds only blanks and tabs counts as blank.
bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

int CellCount(std::string_view line) {
    return static_cast<int>(std::count(line.begin(), line.end(), '\t')) + 1;
}

// The cells of a line known to hold exactly N, each trimmed of its blanks.
template <std::size_t N> std::array<std::string_view, N> Cells(std::string_view line) {
    std::array<std::string_view, N> cells;
    for (std::size_t i = 0; i < N; ++i) {
        const auto tab = line.find('\t');
        cells[i] = Trimmed(line.substr(0, tab));
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return cells;
}

bool IsCostHeading(std::span<const std::string_view, 4> cells) {
    return std::equal(cells.begin(), cells.end(), kCostHeads.begin());
}

// The lines of a text, each without its line end (LF, or CR LF).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (bool more = true; more;) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        more = end != std::string_view::npos;
        text.remove_prefix(more ? end + 1 : text.size());
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

// The next character of UTF-8 text at i, moving i past it; nothing for a byte
// sequence that is not one (cut short, overlong, a surrogate, past U+10FFFF). A lead
// byte's leading ones count the bytes of its sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& i) {
    static constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : std::countl_one(lead);
    if (length < 2 && lead >= 0x80) {
        return std::nullopt; // a byte that continues a sequence, standing first
    }
    if (length > 4 || text.size() - i < static_cast<std::size_t>(length)) {
        return std::nullopt;
    }
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < kLeast[static_cast<std::size_t>(length)] || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    i += static_cast<std::size_t>(length);
    return c;
}

PasteRefusal Refusal(int line, PasteFault fault) {
    return {.line = line, .fault = fault};
}

// The control character whose picture c is (U+2400 to U+241F, U+2421 for DEL).
std::optional<char> PictureOf(char32_t c) {
    if (c >= 0x2400 && c <= 0x241F) {
        return static_cast<char>(c - 0x2400);
    }
    if (c == 0x2421) {
        return '\x7F';
    }
    return std::nullopt;
}

// A name cell as a fleet entry holds it: unquoted, checked, padded to full width.
std::optional<PasteRefusal> ReadName(std::string_view cell, int line, std::string& name) {
    cell = Trimmed(cell);
    if (cell.empty()) {
        return Refusal(line, PasteFault::NoName);
    }
    const bool quoted = cell.front() == '"';
    if (quoted) {
        if (cell.size() < 2 || cell.back() != '"') {
            return Refusal(line, PasteFault::NameQuotes);
        }
        cell = cell.substr(1, cell.size() - 2);
    }
    name.clear();
    std::size_t characters = 0;
    for (std::size_t i = 0; i < cell.size(); ++characters) {
        const std::size_t at = i;
        const auto c = NextCharacter(cell, i);
        if (!c) {
            return Refusal(line, PasteFault::NameCharacter);
        }
        if (*c == '"' && quoted) {
            // A quote inside a quoted name stands doubled.
            if (i == cell.size() || cell[i] != '"') {
                return Refusal(line, PasteFault::NameQuotes);
            }
            ++i;
        }
        if (const auto control = PictureOf(*c)) {
            name += *control;
        } else if (*c < 0x20 || *c == 0x7F || !IsWindows1252Character(*c)) {
            return Refusal(line, PasteFault::NameCharacter);
        } else {
            name += cell.substr(at, *c == '"' ? 1 : i - at);
        }
    }
    if (characters > kShipNameWidth) {
        return Refusal(line, PasteFault::NameTooLong);
    }
    name.append(kShipNameWidth - characters, ' ');
    return std::nullopt;
}

// A cost cell: an optional sign and decimal digits, within a fleet entry's 16 bits.
std::optional<PasteRefusal> ReadCost(std::string_view cell, int column, int line,
                                     std::int16_t& value) {
    cell = Trimmed(cell, true);
    bool negative = false;
    if (!cell.empty() && (cell.front() == '-' || cell.front() == '+')) {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    }
    const bool digits = !cell.empty() && std::all_of(cell.begin(), cell.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        return PasteRefusal{.line = line, .fault = PasteFault::CostNotWhole, .column = column};
    }
    std::int32_t number = 0;
    for (const char c : cell) {
        number = std::min<std::int32_t>(number * 10 + (c - '0'), 100000);
    }
    number = negative ? -number : number;
    if (number < kCostMin || number > kCostMax) {
        return PasteRefusal{.line = line, .fault = PasteFault::CostRange, .column = column};
    }
    value = static_cast<std::int16_t>(number);
    return std::nullopt;
}

std::optional<PasteRefusal> ReadCosts(std::span<const std::string_view, 4> cells, int line,
                                      FleetShip& ship) {
    const std::array<std::int16_t*, 4> fields = {&ship.Dur, &ship.Tri, &ship.Mol, &ship.MC};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (auto refusal = ReadCost(cells[i], static_cast<int>(i), line, *fields[i])) {
            return refusal;
        }
    }
    return std::nullopt;
}

PastedShips Refused(PasteRefusal refusal) {
    PastedShips result;
    result.refusal = refusal;
    return result;
}

PasteRefusal CellsRefusal(int line, PasteFault fault, int cells) {
    return {.line = line, .fault = fault, .cells = cells};
}

// The lines of a text from its first line that is not blank to its last, each known by
// its number in the whole text.
struct Rows {
    const std::vector<std::string_view>& lines;
    std::size_t first;
    std::size_t last;
    static int Number(std::size_t index) { return static_cast<int>(index) + 1; }
};

// A ship as the build window copies it: its name on the first row, the cost heading
// and the figures on the last two.
PastedShips ReadShip(const Rows& rows) {
    const std::string_view first = rows.lines[rows.first];
    const int nameLine = Rows::Number(rows.first);
    if (const int count = CellCount(first); count != 1) {
        return Refused(CellsRefusal(nameLine, PasteFault::ShipNameCells, count));
    }
    FleetShip ship;
    if (auto refusal = ReadName(first, nameLine, ship.Name)) {
        return Refused(*refusal);
    }
    const std::string_view figures = rows.lines[rows.last];
    const int figuresLine = Rows::Number(rows.last);
    if (const int count = CellCount(figures); count != 4) {
        return Refused(CellsRefusal(figuresLine, PasteFault::ShipCostCells, count));
    }
    if (auto refusal = ReadCosts(Cells<4>(figures), figuresLine, ship)) {
        return Refused(*refusal);
    }
    PastedShips result;
    result.ships.push_back(std::move(ship));
    result.lines.push_back(nameLine);
    return result;
}

// A fleet as the main window copies it, row by row, stopping at the first fault.
PastedShips ReadFleet(const Rows& rows) {
    PastedShips result;
    for (std::size_t i = rows.first; i <= rows.last; ++i) {
        const std::string_view line = rows.lines[i];
        const int number = Rows::Number(i);
        const int count = CellCount(line);
        if (count != 5) {
            if (i == rows.first && count == 1) {
                return Refused(Refusal(number, PasteFault::NotFleetOrShip));
            }
            return Refused(IsBlankLine(line) ? Refusal(number, PasteFault::BlankRow)
                                             : CellsRefusal(number, PasteFault::RowCells, count));
        }
        const auto cells = Cells<5>(line);
        const auto costs = std::span<const std::string_view, 5>(cells).last<4>();
        if ((i == rows.first && IsCostHeading(costs)) || cells[0] == kTotalWord) {
            continue;
        }
        FleetShip ship;
        if (auto refusal = ReadName(cells[0], number, ship.Name)) {
            return Refused(*refusal);
        }
        if (auto refusal = ReadCosts(costs, number, ship)) {
            return Refused(*refusal);
        }
        result.ships.push_back(std::move(ship));
        result.lines.push_back(number);
    }
    if (result.ships.empty()) {
        return Refused(Refusal(Rows::Number(rows.first), PasteFault::NoShip));
    }
    return result;
}

} // namespace

PastedShips ReadPastedText(std::string_view text) {
    if (text.size() > kPasteTextLimit) {
        const auto head = text.substr(0, kPasteTextLimit);
        const int line = static_cast<int>(std::count(head.begin(), head.end(), '\n')) + 1;
        return Refused(Refusal(line, PasteFault::TooLong));
    }
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<std::string_view> lines = SplitLines(text);
    const auto first = std::find_if_not(lines.begin(), lines.end(), IsBlankLine);
    if (first == lines.end()) {
        return Refused(Refusal(1, PasteFault::Empty));
    }
    const auto last = std::find_if_not(lines.rbegin(), lines.rend(), IsBlankLine).base() - 1;
    const Rows rows{lines, static_cast<std::size_t>(first - lines.begin()),
                    static_cast<std::size_t>(last - lines.begin())};

    // A ship ends with its cost heading and its figures, with at least its name before.
    if (rows.last >= rows.first + 2) {
        const std::string_view heading = lines[rows.last - 1];
        if (CellCount(heading) == 4 && IsCostHeading(Cells<4>(heading))) {
            return ReadShip(rows);
        }
    }
    return ReadFleet(rows);
}

std::string PastedUtf8(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(utf8, c);
    }
    return utf8;
}

PasteResult PasteIntoFleet(AppState& state, int fleet, std::string_view text) {
    if (!IsFleet(fleet)) {
        return {0, PasteRefusal{.line = 0, .fault = PasteFault::NoSuchFleet, .fleet = fleet}};
    }
    const PastedShips pasted = ReadPastedText(text);
    if (pasted.refusal) {
        return {0, pasted.refusal};
    }
    const AppendResult appended = AppendToFleet(state, fleet, pasted.ships);
    if (!appended.appended) {
        const int line = pasted.lines[static_cast<std::size_t>(appended.room)];
        return {0, PasteRefusal{.line = line, .fault = PasteFault::FleetFull, .fleet = fleet}};
    }
    return {static_cast<int>(pasted.ships.size()), std::nullopt};
}

} // namespace korvane
