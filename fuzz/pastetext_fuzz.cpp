// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pasted text: the first byte sets how many ships fleet 2 holds already (0..50), the
// rest is the clipboard's text, pasted into fleet 2.
//
// Every verdict of the reader is checked against a reading of the text done here by
// hand, apart from the reader's code: an accepted text's ships are exactly the rows a
// fleet (or the name and figures a ship) holds, line by line, each cell read by hand;
// a refusal's line holds the fault it names. Written back as a copied fleet (and a
// single ship as a copied ship) the ships read back the same. The paste then appends
// exactly those ships when they fit and changes nothing when they do not.
//
// The other way round, the same bytes make a fleet of up to 50 entries (30 bytes of
// name as Windows-1252, four costs of two bytes): copied as a fleet, it reads back to
// the same entries, and its first entry copied as a ship reads back to that entry.
#include "costing/fleets.h"
#include "fleettext/copytext.h"
#include "fleettext/pastetext.h"
#include "fuzz/check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace korvane;

bool Same(const FleetShip& a, const FleetShip& b) {
    return a.Name == b.Name && a.Dur == b.Dur && a.Tri == b.Tri && a.Mol == b.Mol && a.MC == b.MC;
}

bool Same(std::span<const FleetShip> a, std::span<const FleetShip> b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Same(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

// The text's lines as a player sees them, split at each LF, a CR before it dropped,
// with a byte-order mark at the very start dropped.
std::vector<std::string_view> LinesByHand(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            std::string_view line = text.substr(start, i - start);
            if (!line.empty() && line[line.size() - 1] == '\r') {
                line = line.substr(0, line.size() - 1);
            }
            lines.push_back(line);
            start = i + 1;
        }
    }
    return lines;
}

bool BlankByHand(std::string_view line) {
    for (const char c : line) {
        if (c != ' ' && c != '\t') {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> CellsByHand(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\t') {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return cells;
}

// The cell without blanks around it; with noBreak, without no-break spaces too.
std::string_view TrimByHand(std::string_view cell, bool noBreak) {
    const auto blankAtFront = [&] {
        return (!cell.empty() && cell[0] == ' ') ||
               (noBreak && cell.size() >= 2 && cell.substr(0, 2) == "\xC2\xA0");
    };
    const auto blankAtBack = [&] {
        return (!cell.empty() && cell[cell.size() - 1] == ' ') ||
               (noBreak && cell.size() >= 2 && cell.substr(cell.size() - 2) == "\xC2\xA0");
    };
    while (blankAtFront()) {
        cell.remove_prefix(cell[0] == ' ' ? 1 : 2);
    }
    while (blankAtBack()) {
        cell.remove_suffix(cell[cell.size() - 1] == ' ' ? 1 : 2);
    }
    return cell;
}

bool HeadingByHand(const std::vector<std::string_view>& cells, std::size_t from) {
    const char* heads[] = {"DUR", "TRI", "MOL", "MC"};
    if (cells.size() != from + 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (TrimByHand(cells[from + i], false) != heads[i]) {
            return false;
        }
    }
    return true;
}

bool WholeNumberByHand(std::string_view cell) {
    cell = TrimByHand(cell, true);
    if (!cell.empty() && (cell[0] == '+' || cell[0] == '-')) {
        cell.remove_prefix(1);
    }
    if (cell.empty()) {
        return false;
    }
    for (const char c : cell) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::optional<std::int16_t> CostByHand(std::string_view cell) {
    if (!WholeNumberByHand(cell)) {
        return std::nullopt;
    }
    return fuzz::HullNumberByHand(TrimByHand(cell, true));
}

// c as UTF-8, by the table of the encoding: the lead byte's marker and the count of
// six-bit groups after it, for each of the three lengths a Windows-1252 character
// takes.
void AppendUtf8ByHand(std::string& out, char32_t c) {
    const int groups = c < 0x80 ? 0 : c < 0x800 ? 1 : 2;
    const unsigned lead[] = {0x00, 0xC0, 0xE0};
    out += static_cast<char>(lead[groups] | (c >> (6 * groups)));
    for (int g = groups - 1; g >= 0; --g) {
        out += static_cast<char>(0x80 | ((c >> (6 * g)) & 0x3F));
    }
}

// Whether c is the character of a byte of Windows-1252 from 0x20 up, DEL aside.
bool PrintableWindows1252(char32_t c) {
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte != 0x7F && fuzz::Windows1252(static_cast<std::uint8_t>(byte)) == c) {
            return true;
        }
    }
    return false;
}

// A name cell read by hand: blanks around it dropped; bare, or quoted with inner
// quotes doubled; a control picture for its control character; up to 30 characters
// of Windows-1252, padded to 30 with blanks.
std::optional<std::string> NameByHand(std::string_view cell) {
    cell = TrimByHand(cell, false);
    if (cell.empty()) {
        return std::nullopt;
    }
    const auto points = fuzz::CodePoints(cell);
    if (!points) {
        return std::nullopt;
    }
    std::u32string name = *points;
    if (name[0] == U'"') {
        if (name.size() < 2 || name[name.size() - 1] != U'"') {
            return std::nullopt;
        }
        std::u32string inner;
        for (std::size_t i = 1; i + 1 < name.size(); ++i) {
            if (name[i] == U'"') {
                if (i + 2 >= name.size() || name[i + 1] != U'"') {
                    return std::nullopt;
                }
                ++i;
            }
            inner += name[i];
        }
        name = inner;
    }
    if (name.size() > 30) {
        return std::nullopt;
    }
    std::string utf8;
    for (const char32_t c : name) {
        if (c >= 0x2400 && c <= 0x241F) {
            utf8 += static_cast<char>(c - 0x2400);
        } else if (c == 0x2421) {
            utf8 += '\x7F';
        } else if (PrintableWindows1252(c)) {
            AppendUtf8ByHand(utf8, c);
        } else {
            return std::nullopt;
        }
    }
    utf8.append(30 - name.size(), ' ');
    return utf8;
}

void CheckShipByHand(const FleetShip& ship, std::string_view name,
                     const std::vector<std::string_view>& costs) {
    const auto byHand = NameByHand(name);
    KORVANE_CHECK(byHand.has_value() && *byHand == ship.Name);
    KORVANE_CHECK(costs.size() == 4);
    const std::int16_t FleetShip::*fields[] = {&FleetShip::Dur, &FleetShip::Tri, &FleetShip::Mol,
                                               &FleetShip::MC};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto cost = CostByHand(costs[i]);
        KORVANE_CHECK(cost.has_value() && *cost == ship.*fields[i]);
    }
}

// The ships an accepted text holds, read by hand line by line.
void CheckAcceptedByHand(std::string_view text, const PastedShips& read) {
    const auto lines = LinesByHand(text);
    std::size_t first = 0;
    while (BlankByHand(lines[first])) {
        ++first; // an accepted text has a line that is not blank
    }
    std::size_t last = lines.size() - 1;
    while (BlankByHand(lines[last])) {
        --last;
    }
    KORVANE_CHECK(read.ships.size() == read.lines.size());
    if (last >= first + 2 && HeadingByHand(CellsByHand(lines[last - 1]), 0)) {
        // A ship: its name alone on its first line, its figures on the last.
        KORVANE_CHECK(read.ships.size() == 1);
        KORVANE_CHECK(read.lines[0] == static_cast<int>(first) + 1);
        const auto nameCells = CellsByHand(lines[first]);
        KORVANE_CHECK(nameCells.size() == 1);
        CheckShipByHand(read.ships[0], nameCells[0], CellsByHand(lines[last]));
        return;
    }
    // A fleet: every row from the first to the last holds five cells and is the
    // heading (first row only), a Total row, or the next ship.
    std::size_t ship = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const auto cells = CellsByHand(lines[i]);
        KORVANE_CHECK(cells.size() == 5);
        if ((i == first && HeadingByHand(cells, 1)) || TrimByHand(cells[0], false) == "Total") {
            continue;
        }
        KORVANE_CHECK(ship < read.ships.size());
        KORVANE_CHECK(read.lines[ship] == static_cast<int>(i) + 1);
        CheckShipByHand(read.ships[ship], cells[0], {cells.begin() + 1, cells.end()});
        ++ship;
    }
    KORVANE_CHECK(ship == read.ships.size() && ship > 0);
}

// A refusal's line holds the fault it names, read by hand.
void CheckRefusalByHand(std::string_view text, const PasteRefusal& refusal) {
    if (refusal.fault == PasteFault::TooLong) {
        KORVANE_CHECK(text.size() > kPasteTextLimit);
        return;
    }
    KORVANE_CHECK(text.size() <= kPasteTextLimit);
    const auto lines = LinesByHand(text);
    KORVANE_CHECK(refusal.line >= 1 && static_cast<std::size_t>(refusal.line) <= lines.size());
    const std::string_view line = lines[static_cast<std::size_t>(refusal.line) - 1];
    const auto cells = CellsByHand(line);
    switch (refusal.fault) {
    case PasteFault::Empty:
        for (const std::string_view each : lines) {
            KORVANE_CHECK(BlankByHand(each));
        }
        break;
    case PasteFault::BlankRow:
        KORVANE_CHECK(BlankByHand(line));
        break;
    case PasteFault::RowCells:
    case PasteFault::ShipNameCells:
    case PasteFault::ShipCostCells:
        KORVANE_CHECK(cells.size() == static_cast<std::size_t>(refusal.cells));
        KORVANE_CHECK(!BlankByHand(line));
        break;
    case PasteFault::NoName:
    case PasteFault::NameQuotes:
    case PasteFault::NameCharacter:
    case PasteFault::NameTooLong:
        KORVANE_CHECK(!NameByHand(cells[0]).has_value());
        break;
    case PasteFault::CostNotWhole:
    case PasteFault::CostRange: {
        KORVANE_CHECK(refusal.column >= 0 && refusal.column < 4);
        KORVANE_CHECK(cells.size() == 4 || cells.size() == 5);
        const std::string_view cell =
            cells[cells.size() - 4 + static_cast<std::size_t>(refusal.column)];
        KORVANE_CHECK(!CostByHand(cell).has_value());
        KORVANE_CHECK(WholeNumberByHand(cell) == (refusal.fault == PasteFault::CostRange));
        break;
    }
    case PasteFault::NotFleetOrShip:
        KORVANE_CHECK(cells.size() == 1 && !BlankByHand(line));
        break;
    case PasteFault::NoShip:
    case PasteFault::TooLong:
        break;
    case PasteFault::FleetFull:
    case PasteFault::NoSuchFleet:
        KORVANE_CHECK(false); // a fleet's faults, not the text's
    }
}

// Fleet entries made of the bytes: 30 bytes of name as Windows-1252, then four costs
// of two bytes, up to 50 entries.
std::vector<FleetShip> EntriesOf(std::string_view bytes) {
    std::vector<FleetShip> ships;
    constexpr std::size_t kEntry = 30 + 8;
    for (std::size_t at = 0; at + kEntry <= bytes.size() && ships.size() < kFleetRoom;
         at += kEntry) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
        FleetShip ship;
        for (std::size_t i = 0; i < 30; ++i) {
            AppendUtf8ByHand(ship.Name, fuzz::Windows1252(p[i]));
        }
        ship.Dur = fuzz::Le16(p + 30);
        ship.Tri = fuzz::Le16(p + 32);
        ship.Mol = fuzz::Le16(p + 34);
        ship.MC = fuzz::Le16(p + 36);
        ships.push_back(ship);
    }
    return ships;
}

PricedShip PricedOf(const FleetShip& ship) {
    PricedShip priced;
    priced.hull = ship.Name;
    priced.cost = {ship.Dur, ship.Tri, ship.Mol, ship.MC};
    return priced;
}

// Fleets 1 and 3 hold a ship each, fleet 2 holds `held`.
AppState Fleets(int held) {
    AppState state;
    state.Fleets[0][0] = {"First", 1, 2, 3, 4};
    state.Fleets[2][0] = {"Third", -1, -2, -3, -4};
    for (int i = 0; i < held; ++i) {
        state.Fleets[1][static_cast<std::size_t>(i)] = {"Held " + std::to_string(i), 5, 6, 7, 8};
    }
    state.FleetCount = {1, static_cast<std::int16_t>(held), 1};
    return state;
}

void CheckUnchanged(const AppState& state, const AppState& before) {
    KORVANE_CHECK(state.FleetCount == before.FleetCount);
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        KORVANE_CHECK(Same(FleetEntries(state, fleet), FleetEntries(before, fleet)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int held = data[0] % (kFleetRoom + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const PastedShips read = ReadPastedText(text);
    if (read.refusal) {
        KORVANE_CHECK(read.ships.empty() && read.lines.empty());
        CheckRefusalByHand(text, *read.refusal);
    } else {
        CheckAcceptedByHand(text, read);
        const auto again = ReadPastedText(FleetText(2, read.ships, {}));
        KORVANE_CHECK(!again.refusal);
        KORVANE_CHECK(Same(again.ships, read.ships));
        if (read.ships.size() == 1) {
            const auto asShip = ReadPastedText(ShipText(PricedOf(read.ships.front())));
            KORVANE_CHECK(!asShip.refusal);
            KORVANE_CHECK(Same(asShip.ships, read.ships));
        }
    }

    // The other way round: a fleet of any entries copies and reads back the same.
    if (const auto entries = EntriesOf(text); !entries.empty()) {
        const auto copied = ReadPastedText(FleetText(1, entries, {}));
        KORVANE_CHECK(!copied.refusal);
        KORVANE_CHECK(Same(copied.ships, entries));
        const auto asShip = ReadPastedText(ShipText(PricedOf(entries.front())));
        KORVANE_CHECK(!asShip.refusal);
        KORVANE_CHECK(Same(asShip.ships, std::span(entries).first(1)));
    }

    AppState state = Fleets(held);
    const AppState before = state;
    const PasteResult pasted = PasteIntoFleet(state, 2, text);
    const bool fits = !read.refusal && held + read.ships.size() <= std::size_t{kFleetRoom};
    KORVANE_CHECK(pasted.refusal.has_value() == !fits);
    if (!fits) {
        KORVANE_CHECK(pasted.appended == 0);
        CheckUnchanged(state, before);
        if (!read.refusal) {
            // The first ship past the room, on its own line.
            const int line = read.lines[static_cast<std::size_t>(kFleetRoom - held)];
            KORVANE_CHECK(*pasted.refusal ==
                          (PasteRefusal{.line = line, .fault = PasteFault::FleetFull, .fleet = 2}));
        } else {
            KORVANE_CHECK(*pasted.refusal == *read.refusal);
        }
        return 0;
    }
    KORVANE_CHECK(pasted.appended == static_cast<int>(read.ships.size()));
    KORVANE_CHECK(state.FleetCount[0] == 1 && state.FleetCount[2] == 1);
    KORVANE_CHECK(Same(FleetEntries(state, 1), FleetEntries(before, 1)));
    KORVANE_CHECK(Same(FleetEntries(state, 3), FleetEntries(before, 3)));
    const auto entries = FleetEntries(state, 2);
    KORVANE_CHECK(entries.size() == static_cast<std::size_t>(held) + read.ships.size());
    KORVANE_CHECK(Same(entries.first(static_cast<std::size_t>(held)), FleetEntries(before, 2)));
    KORVANE_CHECK(Same(entries.subspan(static_cast<std::size_t>(held)), read.ships));
    return 0;
}
