// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/pastetext.h"

#include "costing/fleets.h"
#include "gamedata/records.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace korvane::ui {

namespace {

constexpr std::size_t kNameWidth = layout::hull::NameWidth;
constexpr std::array<std::string_view, 4> kCostHeads = {"DUR", "TRI", "MOL", "MC"};

bool IsBlank(char c) {
    return c == ' ';
}

std::string_view Trimmed(std::string_view cell) {
    while (!cell.empty() && IsBlank(cell.front())) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && IsBlank(cell.back())) {
        cell.remove_suffix(1);
    }
    return cell;
}

// A line that holds only blanks and tabs (and the CR of a CR LF) counts as blank.
bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::size_t CellCount(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
}

// The cells of a line known to hold exactly N, each trimmed.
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

// The lines of a text one after another, each without its line end (LF, or CR LF).
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    bool Done() const { return done_; }
    int Number() const { return number_; }

    std::string_view Next() {
        const auto end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            rest_ = {};
            done_ = true;
        } else {
            rest_.remove_prefix(end + 1);
        }
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++number_;
        return line;
    }

private:
    std::string_view rest_;
    int number_ = 0;
    bool done_ = false;
};

// The characters a hull's name can hold: every Windows-1252 character but the control
// characters (which the copy texts turn into blanks). The five bytes the code page
// leaves unassigned decode to the code points of the same value, so those are kept.
bool IsNameCharacter(char32_t c) {
    static constexpr std::array<char32_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
        return true;
    }
    return std::find(kHigh.begin(), kHigh.end(), c) != kHigh.end();
}

// The next character of UTF-8 text at i, moving i past it; nothing for a byte
// sequence that is not one (cut short, overlong, a surrogate, past U+10FFFF).
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t c = lead;
    char32_t least = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07u, least = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0x80) {
        return std::nullopt;
    }
    if (text.size() - i < length) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    i += length;
    return c;
}

std::string LineWords(int line) {
    return "Nothing pasted: line " + std::to_string(line);
}

PasteRefusal Refusal(int line, std::string_view after) {
    return {line, LineWords(line) + std::string(after)};
}

// A name cell as a fleet entry holds it: trimmed, checked, padded to full width.
std::optional<PasteRefusal> ReadName(std::string_view cell, int line, std::string& name) {
    cell = Trimmed(cell);
    if (cell.empty()) {
        return Refusal(line, ": the ship has no name.");
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < cell.size(); ++characters) {
        const auto c = NextCharacter(cell, i);
        if (!c || !IsNameCharacter(*c)) {
            return Refusal(line, ": the name holds a character a hull's name cannot.");
        }
    }
    if (characters > kNameWidth) {
        return Refusal(line, ": the name is longer than 30 characters.");
    }
    name.assign(cell);
    name.append(kNameWidth - characters, ' ');
    return std::nullopt;
}

// A cost cell: an optional sign and decimal digits, within a fleet entry's 16 bits.
std::optional<PasteRefusal> ReadCost(std::string_view cell, std::string_view head, int line,
                                     std::int16_t& cost) {
    bool negative = false;
    if (!cell.empty() && (cell.front() == '-' || cell.front() == '+')) {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    }
    const bool digits = !cell.empty() && std::all_of(cell.begin(), cell.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        return Refusal(line, ": the " + std::string(head) + " cost is not a whole number.");
    }
    std::int32_t value = 0;
    for (const char c : cell) {
        value = std::min<std::int32_t>(value * 10 + (c - '0'), 100000);
    }
    value = negative ? -value : value;
    if (value < INT16_MIN || value > INT16_MAX) {
        return Refusal(line, ": the " + std::string(head) +
                                 " cost does not fit a fleet entry (-32768 to 32767).");
    }
    cost = static_cast<std::int16_t>(value);
    return std::nullopt;
}

std::optional<PasteRefusal> ReadCosts(std::span<const std::string_view, 4> cells, int line,
                                      FleetShip& ship) {
    const std::array<std::int16_t*, 4> fields = {&ship.Dur, &ship.Tri, &ship.Mol, &ship.MC};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (auto refusal = ReadCost(cells[i], kCostHeads[i], line, *fields[i])) {
            return refusal;
        }
    }
    return std::nullopt;
}

std::string CellsWords(std::size_t count) {
    return count == 1 ? " has 1 cell" : " has " + std::to_string(count) + " cells";
}

PastedShips Refused(PasteRefusal refusal) {
    PastedShips result;
    result.refusal = std::move(refusal);
    return result;
}

// A ship as the build window copies it: lines is the text's count of lines (3 or
// more), the last two being the cost heading and the figures.
PastedShips ReadShip(std::string_view text, int lines, std::string_view figures) {
    Lines reader(text);
    const std::string_view first = reader.Next();
    if (const auto count = CellCount(first); count != 1) {
        return Refused(
            Refusal(1, CellsWords(count) + "; a copied ship's first line is its name alone."));
    }
    FleetShip ship;
    if (auto refusal = ReadName(first, 1, ship.Name)) {
        return Refused(*refusal);
    }
    if (const auto count = CellCount(figures); count != 4) {
        return Refused(Refusal(lines, CellsWords(count) + "; a ship's cost is DUR, TRI, MOL, MC."));
    }
    if (auto refusal = ReadCosts(Cells<4>(figures), lines, ship)) {
        return Refused(*refusal);
    }
    PastedShips result;
    result.ships.push_back(std::move(ship));
    result.firstLine = 1;
    return result;
}

// A fleet as the main window copies it, row by row, stopping at the first fault or at
// the first ship past a fleet's room.
PastedShips ReadFleet(std::string_view text) {
    PastedShips result;
    Lines reader(text);
    while (!reader.Done()) {
        const std::string_view line = reader.Next();
        const int number = reader.Number();
        const auto count = CellCount(line);
        if (count != 5) {
            if (number == 1 && count == 1 && !IsBlankLine(line)) {
                return Refused(Refusal(1, " begins neither a copied fleet nor a copied ship."));
            }
            return Refused(
                Refusal(number, (IsBlankLine(line) ? std::string(" is blank") : CellsWords(count)) +
                                    "; a ship needs a name and DUR, TRI, MOL, MC."));
        }
        const auto cells = Cells<5>(line);
        const auto costs = std::span<const std::string_view, 5>(cells).last<4>();
        if (number == 1 && IsCostHeading(costs)) {
            continue;
        }
        if (reader.Done() && cells[0] == "Total") {
            break;
        }
        if (result.ships.size() == static_cast<std::size_t>(kFleetRoom)) {
            return Refused(Refusal(number, " would be ship " + std::to_string(kFleetRoom + 1) +
                                               "; a fleet holds " + std::to_string(kFleetRoom) +
                                               " ships."));
        }
        FleetShip ship;
        if (auto refusal = ReadName(cells[0], number, ship.Name)) {
            return Refused(*refusal);
        }
        if (auto refusal = ReadCosts(costs, number, ship)) {
            return Refused(*refusal);
        }
        if (result.ships.empty()) {
            result.firstLine = number;
        }
        result.ships.push_back(std::move(ship));
    }
    if (result.ships.empty()) {
        return Refused({1, "Nothing pasted: the fleet at line 1 holds no ship."});
    }
    return result;
}

} // namespace

PastedShips ReadPastedText(std::string_view text) {
    if (text.size() > kPasteTextLimit) {
        const auto head = text.substr(0, kPasteTextLimit);
        const int line = static_cast<int>(std::count(head.begin(), head.end(), '\n')) + 1;
        return Refused(
            Refusal(line, " runs past the " + std::to_string(kPasteTextLimit / 1024) +
                              " KiB a paste reads; a copied fleet or ship is far shorter."));
    }
    // Blank lines at the end go; the last line that is not blank is kept whole.
    const auto lastMark = text.find_last_not_of(" \t\r\n");
    if (lastMark == std::string_view::npos) {
        return Refused(Refusal(1, " is empty; there is no ship to paste."));
    }
    text = text.substr(0, text.find('\n', lastMark));

    // A ship ends with its cost heading and its figures, with at least its name before.
    const auto lastEnd = text.rfind('\n');
    if (lastEnd != std::string_view::npos && lastEnd > 0) {
        const auto headingEnd = text.rfind('\n', lastEnd - 1);
        if (headingEnd != std::string_view::npos) {
            std::string_view heading = text.substr(headingEnd + 1, lastEnd - headingEnd - 1);
            if (!heading.empty() && heading.back() == '\r') {
                heading.remove_suffix(1);
            }
            std::string_view figures = text.substr(lastEnd + 1);
            if (!figures.empty() && figures.back() == '\r') {
                figures.remove_suffix(1);
            }
            if (CellCount(heading) == 4 && IsCostHeading(Cells<4>(heading))) {
                const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
                return ReadShip(text, lines, figures);
            }
        }
    }
    return ReadFleet(text);
}

PasteResult PasteIntoFleet(AppState& state, int fleet, std::string_view text) {
    if (fleet < 1 || fleet > kFleetCount) {
        return {
            0, PasteRefusal{0, "Nothing pasted: there is no fleet " + std::to_string(fleet) + "."}};
    }
    PastedShips pasted = ReadPastedText(text);
    if (pasted.refusal) {
        return {0, std::move(pasted.refusal)};
    }
    const AppendResult appended = AppendToFleet(state, fleet, pasted.ships);
    if (!appended.appended) {
        const int line = pasted.firstLine + appended.room;
        return {0, PasteRefusal{line, LineWords(line) + " would be ship " +
                                          std::to_string(kFleetRoom + 1) + " of fleet " +
                                          std::to_string(fleet) + "; a fleet holds " +
                                          std::to_string(kFleetRoom) + " ships."}};
    }
    return {static_cast<int>(pasted.ships.size()), std::nullopt};
}

} // namespace korvane::ui
