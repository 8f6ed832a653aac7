// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-fuzz-seeds DIR: writes the seed inputs of every fuzz target into
// DIR/<target>/, all made from the invented sample game and variations of it.
#include "fleettext/copytext.h"
#include "fuzz/gamepack.h"
#include "samplegame/samplegame.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace korvane;
using Bytes = std::vector<std::uint8_t>;

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(std::min(bytes.size(), size));
    return bytes;
}

// A roster in which race r, slot s holds r x 20 + s.
sample::Roster Counting() {
    sample::Roster roster{};
    for (std::size_t r = 0; r < roster.size(); ++r) {
        for (std::size_t s = 0; s < roster[r].size(); ++s) {
            roster[r][s] = static_cast<std::int16_t>(r * 20 + s + 1);
        }
    }
    return roster;
}

class Seeds {
public:
    explicit Seeds(std::filesystem::path dir) : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
    }
    void Add(const std::string& name, const Bytes& bytes) const {
        sample::WriteFile(dir_ / name, bytes);
    }

private:
    std::filesystem::path dir_;
};

void RecordSeeds(const Seeds& seeds, const sample::GameData& game) {
    // Single records keep the inputs short; the decoders see one record at a time.
    seeds.Add("hull-1", sample::EncodeHull(game.hulls[0]));
    seeds.Add("hull-105", sample::EncodeHull(game.hulls[104]));
    seeds.Add("beam-1", sample::EncodeBeam(game.beams[0]));
    seeds.Add("torp-10", sample::EncodeTorp(game.torps[9]));
    seeds.Add("engine-9", sample::EncodeEngine(game.engines[8]));
    seeds.Add("hulls-1-to-3", Cut(sample::HullSpecFile(game), 3 * layout::hull::Length));
    // A hull whose name runs through the bytes Windows-1252 maps out of Latin-1, the
    // unassigned ones among them, and on to the top of the byte range.
    Bytes accents = sample::EncodeHull(game.hulls[104]);
    for (std::size_t i = 0; i < layout::hull::NameWidth; ++i) {
        accents[i] = static_cast<std::uint8_t>(i < 26 ? 0x80 + i : 0xFC + (i - 26));
    }
    seeds.Add("hull-windows-1252-name", accents);
    seeds.Add("all-ff", Bytes(layout::engine::Length, 0xFF));
}

void TrueHullSeeds(const Seeds& seeds, const sample::GameData& game) {
    const Bytes sample = sample::TrueHullFile(game.roster);
    seeds.Add("sample", sample);
    seeds.Add("counting", sample::TrueHullFile(Counting()));
    seeds.Add("short-of-the-last-slot", Cut(sample, sample.size() - 1));
    seeds.Add("first-race-only", Cut(sample, kRosterSlots * 2));
}

void HullTxtSeeds(const Seeds& seeds, const sample::GameData& game) {
    const std::string sample = sample::HullTxtFile(game.roster);
    seeds.Add("sample-crlf", FromText(sample));
    seeds.Add("sample-lf", FromText(Replaced(sample, "\r\n", "\n")));
    seeds.Add("sample-cr", FromText(Replaced(sample, "\r\n", "\r")));
    seeds.Add("counting-bom", FromText("\xEF\xBB\xBF" + sample::HullTxtFile(Counting())));
    seeds.Add("items", FromText("\"Federation, the\" , 1\r\n\t+7 ,-32768,32767,,007, \"a\"b ,"
                                "\"unterminated\r\n"));
    seeds.Add("bad-number", FromText("a,b,1,2,12a,4\n"));
    // Blocks parted by blank lines, as players write them.
    seeds.Add("blank-lines", FromText(Replaced(sample, "\r\n\"Race", "\r\n\r\n \t\r\n\"Race")));
}

void GameDirSeeds(const Seeds& seeds, const sample::GameData& game) {
    const std::string text = sample::HullTxtFile(game.roster);
    const std::vector<std::pair<char, Bytes>> whole = {
        {'a', sample::HullSpecFile(game)},        {'b', sample::BeamSpecFile(game)},
        {'c', sample::TorpSpecFile(game)},        {'d', sample::EngSpecFile(game)},
        {'e', sample::TrueHullFile(game.roster)}, {'f', FromText(text)},
    };
    seeds.Add("sample", fuzz::Pack(whole));

    // The same files under names in other cases.
    auto otherCase = whole;
    for (auto& [letter, bytes] : otherCase) {
        letter = static_cast<char>(letter + 6);
    }
    seeds.Add("sample-other-case", fuzz::Pack(otherCase));

    auto shortHulls = whole;
    shortHulls[0].second = Cut(shortHulls[0].second, 3 * layout::hull::Length + 10);
    seeds.Add("hullspec-cut-short", fuzz::Pack(shortHulls));

    // Two other-case names for each file, one whole and one cut short: the name that
    // comes first in byte order decides whether the file is read.
    auto twoCases = otherCase;
    for (const auto& [letter, bytes] : whole) {
        twoCases.emplace_back(static_cast<char>(letter + 12), Cut(bytes, bytes.size() / 2));
    }
    seeds.Add("sample-two-other-cases", fuzz::Pack(twoCases));

    auto torpDirectory = whole;
    torpDirectory[2] = {'t', {}};
    seeds.Add("torpspec-is-a-directory", fuzz::Pack(torpDirectory));

    seeds.Add("rosters-only", fuzz::Pack({whole[4], whole[5]}));
}

// The text pasted, after a first byte that says how many ships the fleet pasted into
// holds already.
void PasteTextSeeds(const Seeds& seeds, const sample::GameData& game) {
    const auto add = [&seeds](const std::string& name, char held, const std::string& text) {
        seeds.Add(name, FromText(std::string(1, held) + text));
    };
    std::vector<FleetShip> ships;
    for (std::size_t i = 0; i < 12; ++i) {
        const HullSpec& hull = game.hulls[i * 8];
        ships.push_back({hull.Name, hull.Dur, hull.Tri, hull.Mol, hull.MC});
    }
    const std::string fleet = FleetText(1, ships, {1, 2, 3, 4});
    add("fleet", 0, fleet);
    add("fleet-crlf-into-a-full-fleet", 45, Replaced(fleet, "\n", "\r\n"));
    add("fleet-rows-in-blanks", 3, Replaced(fleet, "\t", " \t "));

    PricedShip ship;
    ship.hull = game.hulls[104].Name;
    ship.beams = ShipPart{game.beams[9].Name, 4};
    ship.engines = ShipPart{game.engines[8].Name, 2};
    ship.tubes = ShipPart{game.torps[9].Name, 3};
    ship.cost = {32767, -32768, 0, 1500};
    add("ship", 50, ShipText(ship));
    add("ship-crlf", 7, Replaced(ShipText(ship), "\n", "\r\n"));
    add("name-in-windows-1252", 1, "\xC5\x92uvre \xE2\x82\xAC\xC2\x81\t1\t-2\t+3\t007\n");
    add("bad-rows", 1, "Scout\t1\t2\t3\nScout\t1\t2\t3\t32768\n\tx\t1\t1\t1\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: korvane-fuzz-seeds DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        const sample::GameData game = sample::SampleGame();
        RecordSeeds(Seeds(dir / "records"), game);
        TrueHullSeeds(Seeds(dir / "truehull"), game);
        HullTxtSeeds(Seeds(dir / "hulltxt"), game);
        GameDirSeeds(Seeds(dir / "gamedir"), game);
        PasteTextSeeds(Seeds(dir / "pastetext"), game);
    } catch (const std::exception& e) {
        std::cerr << "korvane-fuzz-seeds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
