// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "samplegame/samplegame.h"

#include <fstream>
#include <stdexcept>

namespace korvane::sample {

namespace {

// Hull roles, from the smallest freighter to the largest carrier. Each role sets the
// shape of a hull; the class name in front of it and a small per-hull step vary the
// figures so that no two hulls are quite alike.
struct Role {
    // Follows a class name and a blank in the hull's name; the whole should fit the 30 characters
    // of a hull record, since PutName cuts off the rest.
    const char* name;
    // The rows of kRoles are filled in by position, so the order of these members and of the tri
    // to tech group below must match the table's columns.
    std::int16_t mass, cargo, fuel, crew, engines, beams, tubes, bays;
    std::int16_t tri, dur, mol, mc, tech;
};

// A row's position decides which hull numbers get the role, so moving or adding a row changes the
// hulls the rosters refer to. Fifteen roles times seven classes cover hull numbers 1 to 105.
constexpr Role kRoles[] = {
    {"Small Freighter", 30, 70, 200, 2, 1, 0, 0, 0, 2, 3, 2, 10, 1},
    {"Medium Freighter", 60, 200, 250, 6, 1, 0, 0, 0, 6, 8, 4, 20, 2},
    {"Large Freighter", 150, 1200, 600, 12, 2, 0, 0, 0, 12, 40, 8, 60, 4},
    {"Scout", 40, 10, 90, 10, 1, 1, 0, 0, 10, 8, 4, 40, 1},
    {"Escort", 75, 20, 160, 60, 1, 2, 1, 0, 28, 14, 10, 70, 2},
    {"Torpedo Boat", 55, 15, 120, 40, 1, 0, 2, 0, 24, 10, 12, 60, 3},
    {"Frigate", 110, 40, 210, 120, 2, 3, 2, 0, 40, 30, 18, 100, 3},
    {"Destroyer", 150, 50, 250, 180, 2, 4, 2, 0, 60, 40, 30, 130, 4},
    {"Light Cruiser", 210, 80, 300, 260, 2, 5, 3, 0, 80, 50, 40, 160, 5},
    {"Heavy Cruiser", 300, 120, 420, 400, 3, 6, 4, 0, 100, 80, 50, 210, 6},
    {"Battlecruiser", 420, 150, 520, 610, 4, 8, 4, 0, 160, 120, 80, 300, 7},
    {"Battleship", 560, 200, 700, 900, 6, 10, 6, 0, 240, 160, 120, 420, 8},
    {"Minelayer", 180, 90, 260, 150, 2, 2, 6, 0, 70, 40, 40, 150, 5},
    {"Light Carrier", 300, 100, 500, 350, 3, 4, 0, 4, 100, 80, 70, 240, 6},
    {"Fleet Carrier", 600, 250, 800, 1200, 8, 8, 0, 8, 280, 200, 160, 520, 9},
};
constexpr std::size_t kRoleCount = std::size(kRoles);

// Indexed by MakeHull without a check: a hull number above 105 would need an eighth name.
constexpr const char* kClasses[] = {
    "Aldis", "Brennock", "Corvale", "Dunmere", "Estrin", "Falkirr", "Gorsay",
};

// This and the two tables below are indexed by the component counts in SampleGame, so each needs
// at least that many names, of at most 20 characters.
constexpr const char* kBeamNames[] = {
    "Glow Lamp",  "Pin Laser",  "Arc Needle", "Ion Lance",  "Flux Ray",
    "Shard Beam", "Plasma Fan", "Volt Spear", "Quasar Arc", "Sunfire Beam",
};
constexpr const char* kTorpNames[] = {
    "Dart Launcher", "Sting Tube",    "Ember Rack", "Comet Tube",  "Hornet Rack",
    "Pulse Tube",    "Mako Launcher", "Nova Rack",  "Wraith Tube", "Tempest Launcher",
};
constexpr const char* kEngineNames[] = {
    "Puffer Drive",  "Ember Drive",    "Kestrel Drive", "Nimbus Drive", "Falcon Drive",
    "Torrent Drive", "Meridian Drive", "Zenith Drive",  "Helion Warp",
};

// Narrows without a range check; the formulas that use it have to stay within 16 bits.
std::int16_t I16(int v) {
    return static_cast<std::int16_t>(v);
}

// The counterpart of ReadInt16: low byte first, so -2 is stored as FE FF. The vector must already
// reach offset + 1, as nothing is appended.
void Put16(std::vector<std::uint8_t>& out, std::size_t offset, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    out[offset] = static_cast<std::uint8_t>(u & 0xFF);
    out[offset + 1] = static_cast<std::uint8_t>(u >> 8);
}

// Pads a short name with blanks and cuts a long one at width. Bytes are copied without conversion
// while DecodeName reads Windows-1252, so names should be plain ASCII to read back the same.
void PutName(std::vector<std::uint8_t>& out, std::size_t offset, std::size_t width,
             const std::string& name) {
    for (std::size_t i = 0; i < width; ++i) {
        out[offset + i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ';
    }
}

// Joins the encoded records with nothing between them, so element 0 of the table becomes record 1
// of the file. Each encoder must return a full-length record, or all later records would shift.
template <typename Table, typename Encode>
std::vector<std::uint8_t> Concat(const Table& table, Encode encode) {
    std::vector<std::uint8_t> out;
    for (const auto& record : table) {
        const auto bytes = encode(record);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

// Numbers count from 1; the role changes with every hull and the class after each full round of
// roles. Hull 17 is role 1 of class 1, "Brennock Medium Freighter", with step 3: Tri 6 + 3 = 9,
// Dur 8 + 6 = 14, Mol 4 + 3 = 7.
HullSpec MakeHull(int number) {
    const Role& r = kRoles[static_cast<std::size_t>(number - 1) % kRoleCount];
    const int cls = (number - 1) / static_cast<int>(kRoleCount);
    const int step = cls * 3;
    HullSpec h;
    h.Name = std::string(kClasses[cls]) + " " + r.name;
    // Picture numbers run from 1 to 40 and start again, so hulls 1 and 41 share picture 1.
    h.Picture = I16((number - 1) % 40 + 1);
    h.Tri = I16(r.tri + step);
    h.Dur = I16(r.dur + step * 2);
    h.Mol = I16(r.mol + step);
    h.Fuel = I16(r.fuel + cls * 10);
    h.Crew = I16(r.crew + cls * 5);
    h.Engines = r.engines;
    h.Mass = I16(r.mass + cls * 8);
    // The cap matters for the last class of Fleet Carrier, where 9 + 6 / 3 would give 11.
    h.Tech = I16(std::min(10, r.tech + cls / 3));
    h.Cargo = I16(r.cargo + cls * 6);
    // A role with none of a fitting keeps none in every class; otherwise a freighter of a later
    // class would gain bays, tubes or beams.
    h.Bays = r.bays > 0 ? I16(r.bays + cls / 2) : I16(0);
    h.Tubes = r.tubes > 0 ? I16(r.tubes + cls / 3) : I16(0);
    h.Beams = r.beams > 0 ? I16(r.beams + cls / 3) : I16(0);
    h.MC = I16(r.mc + cls * 15);
    return h;
}

} // namespace

// Everything comes from tables and arithmetic, with no randomness, so each call gives the same
// game.
GameData SampleGame() {
    GameData g;
    for (int n = 1; n <= kHullCount; ++n) {
        g.hulls[static_cast<std::size_t>(n - 1)] = MakeHull(n);
    }
    // A few hulls out of the common run: an engineless orbital dock and a huge
    // ten-engine carrier.
    HullSpec& dock = g.hulls[104 - 1];
    // These changes must follow the loop, which made hull 104 a Gorsay Light Carrier. Figures not
    // set here, such as cargo and crew, remain that carrier's.
    dock.Name = "Orbital Work Dock";
    dock.Engines = 0;
    dock.Beams = 2;
    dock.Tubes = 0;
    dock.Bays = 0;
    HullSpec& ark = g.hulls[105 - 1];
    ark.Name = "Leviathan Star Carrier";
    ark.Engines = 10;
    ark.Bays = 14;
    ark.Beams = 12;
    ark.Tubes = 0;
    ark.Mass = 980;

    // Price grows with the square of i, while Kill and Destroy grow evenly: at i = 9, MC is 163,
    // Kill 57 and Destroy 47.
    for (int i = 0; i < kBeamCount; ++i) {
        auto& b = g.beams[static_cast<std::size_t>(i)];
        b.Name = kBeamNames[i];
        b.MC = I16(1 + i * i * 2);
        b.Tri = I16(i == 0 ? 0 : 1 + i / 2);
        b.Dur = I16(1 + i);
        b.Mol = I16(i * 2);
        b.Kill = I16(3 + i * 6);
        b.Destroy = I16(2 + i * 5);
    }
    // One torpedo's price rises evenly and the launcher's with the square: at i = 9, TorpMC is 56
    // and TubeMC 164.
    for (int i = 0; i < kTorpCount; ++i) {
        auto& t = g.torps[static_cast<std::size_t>(i)];
        t.Name = kTorpNames[i];
        t.TorpMC = I16(2 + i * 6);
        t.TubeMC = I16(2 + i * i * 2);
        t.Tri = I16(1 + i / 2);
        t.Dur = I16(1 + i);
        t.Mol = I16(i / 3);
        t.Kill = I16(6 + i * 8);
        t.Destroy = I16(4 + i * 7);
    }
    for (int i = 0; i < kEngineCount; ++i) {
        auto& e = g.engines[static_cast<std::size_t>(i)];
        e.Name = kEngineNames[i];
        e.MC = I16(1 + i * i * 5);
        e.Tri = I16(1 + i * 2);
        e.Dur = I16(1 + i * 3);
        e.Mol = I16(i * 4);
    }
    // Rosters of different lengths: race r builds 8..20 hulls, an empty slot ends it.
    for (int race = 0; race < kRaceCount; ++race) {
        // Race 1 gets 8 + 5 = 13 hulls. Race 6 is set apart to have a full roster; the formula
        // would give it 12.
        const int length = race == 6 ? kRosterSlots : 8 + (race * 5) % 13;
        for (int slot = 0; slot < length; ++slot) {
            // The remainder keeps the number within 1..kHullCount. Race 1 starts with hulls 10, 18
            // and 26.
            g.roster[static_cast<std::size_t>(race)][static_cast<std::size_t>(slot)] =
                I16((race * 9 + slot * 8) % kHullCount + 1);
        }
    }
    // Hulls 13 and 29 use these picture numbers, so the written game has hulls whose picture file
    // WriteGame leaves out.
    g.missingPictures = {13, 29};
    return g;
}

// Writes through the same layout constants as DecodeHull, so both sides move together when an
// offset changes. Bytes 32 and 33 have no field and stay zero.
std::vector<std::uint8_t> EncodeHull(const HullSpec& h) {
    namespace at = layout::hull;
    std::vector<std::uint8_t> out(at::Length, 0);
    PutName(out, at::Name, at::NameWidth, h.Name);
    Put16(out, at::Picture, h.Picture);
    Put16(out, at::Tri, h.Tri);
    Put16(out, at::Dur, h.Dur);
    Put16(out, at::Mol, h.Mol);
    Put16(out, at::Fuel, h.Fuel);
    Put16(out, at::Crew, h.Crew);
    Put16(out, at::Engines, h.Engines);
    Put16(out, at::Mass, h.Mass);
    Put16(out, at::Tech, h.Tech);
    Put16(out, at::Cargo, h.Cargo);
    Put16(out, at::Bays, h.Bays);
    Put16(out, at::Tubes, h.Tubes);
    Put16(out, at::Beams, h.Beams);
    Put16(out, at::MC, h.MC);
    return out;
}

std::vector<std::uint8_t> EncodeBeam(const BeamSpec& b) {
    namespace at = layout::beam;
    std::vector<std::uint8_t> out(at::Length, 0);
    PutName(out, at::Name, at::NameWidth, b.Name);
    Put16(out, at::MC, b.MC);
    Put16(out, at::Tri, b.Tri);
    Put16(out, at::Dur, b.Dur);
    Put16(out, at::Mol, b.Mol);
    // Offsets 28 and 30 are the gap between Mol and Kill, which layout::beam leaves unnamed.
    Put16(out, 28, I16(b.Kill / 2)); // unread fields, filled so the record looks lived-in
    Put16(out, 30, I16(b.Destroy / 2));
    Put16(out, at::Kill, b.Kill);
    Put16(out, at::Destroy, b.Destroy);
    return out;
}

std::vector<std::uint8_t> EncodeTorp(const TorpSpec& t) {
    namespace at = layout::torp;
    std::vector<std::uint8_t> out(at::Length, 0);
    PutName(out, at::Name, at::NameWidth, t.Name);
    Put16(out, at::TorpMC, t.TorpMC);
    Put16(out, at::TubeMC, t.TubeMC);
    Put16(out, at::Tri, t.Tri);
    Put16(out, at::Dur, t.Dur);
    Put16(out, at::Mol, t.Mol);
    // The same kind of filler, in the torpedo record's gap at bytes 30 to 33; Kill 14 puts 4 here.
    Put16(out, 30, I16(t.Kill / 3));
    Put16(out, 32, I16(t.Destroy / 3));
    Put16(out, at::Kill, t.Kill);
    Put16(out, at::Destroy, t.Destroy);
    return out;
}

std::vector<std::uint8_t> EncodeEngine(const EngineSpec& e) {
    namespace at = layout::engine;
    std::vector<std::uint8_t> out(at::Length, 0);
    PutName(out, at::Name, at::NameWidth, e.Name);
    Put16(out, at::MC, e.MC);
    Put16(out, at::Tri, e.Tri);
    Put16(out, at::Dur, e.Dur);
    Put16(out, at::Mol, e.Mol);
    // Filler between Mol and the fuel table, from 1 to 7 for a price that is not negative: MC 6
    // gives 7, MC 21 gives 1.
    Put16(out, 28, I16(e.MC % 7 + 1));
    // Nine 4-byte fuel figures, one per warp factor; never read by Korvane.
    for (std::size_t warp = 0; warp < 9; ++warp) {
        // Grows with the square of the warp factor, and the bracket stays positive because the
        // remainder is below 60. MC 1 at warp 9 gives 81 x 89 = 7209.
        const auto fuel = static_cast<std::uint32_t>((warp + 1) * (warp + 1) * (90 - e.MC % 60));
        for (std::size_t b = 0; b < 4; ++b) {
            // Low byte first; the last one written is 30 + 32 + 3 = 65, the final byte of the
            // record.
            out[30 + warp * 4 + b] = static_cast<std::uint8_t>(fuel >> (8 * b));
        }
    }
    return out;
}

std::vector<std::uint8_t> HullSpecFile(const GameData& g) {
    return Concat(g.hulls, EncodeHull);
}
std::vector<std::uint8_t> BeamSpecFile(const GameData& g) {
    return Concat(g.beams, EncodeBeam);
}
std::vector<std::uint8_t> TorpSpecFile(const GameData& g) {
    return Concat(g.torps, EncodeTorp);
}
std::vector<std::uint8_t> EngSpecFile(const GameData& g) {
    return Concat(g.engines, EncodeEngine);
}

// Race by race and slot by slot, the order in which ReadBinaryRoster computes its record numbers.
// Empty slots are written too, since leaving them out would shift every later race.
std::vector<std::uint8_t> TrueHullFile(const Roster& roster) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kRaceCount * kRosterSlots * 2), 0);
    std::size_t offset = 0;
    for (const auto& race : roster) {
        for (const std::int16_t slot : race) {
            Put16(out, offset, slot);
            offset += 2;
        }
    }
    return out;
}

std::string HullTxtFile(const Roster& roster) {
    std::string text;
    for (std::size_t race = 0; race < roster.size(); ++race) {
        // The two items the reader ignores. The heading holds a comma, so without its quotes it
        // would count as two items and put every number one place off.
        text += "\"Race " + std::to_string(race + 1) + ", hulls\", " + std::to_string(race + 1);
        for (std::size_t slot = 0; slot < roster[race].size(); ++slot) {
            // A line end separates items by itself, so it replaces the comma; both together would
            // add an empty item. Slots 0 and 10 start new lines, which makes two lines of ten.
            text += (slot % 10 == 0) ? "\r\n" : ", ";
            text += std::to_string(roster[race][slot]);
        }
        text += "\r\n";
    }
    return text;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may reach the disk only now; a failure to
    // open, write or flush then shows in the same check.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Making BMP also makes dir itself where needed, and has to come first, as opening a file for
// writing creates no folders. A failed write throws and leaves the files written before it.
void WriteGame(const std::filesystem::path& dir, const GameData& g) {
    std::filesystem::create_directories(dir / "BMP");
    WriteFile(dir / "hullspec.dat", HullSpecFile(g));
    WriteFile(dir / "beamspec.dat", BeamSpecFile(g));
    WriteFile(dir / "torpspec.dat", TorpSpecFile(g));
    WriteFile(dir / "engspec.dat", EngSpecFile(g));
    WriteFile(dir / "truehull.dat", TrueHullFile(g.roster));
    const std::string text = HullTxtFile(g.roster);
    WriteFile(dir / "hull.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    // Several hulls share a picture number; the set has each picture drawn and written once.
    std::set<std::int16_t> pictures;
    for (const auto& h : g.hulls) {
        pictures.insert(h.Picture);
    }
    for (const std::int16_t p : pictures) {
        if (!g.missingPictures.contains(p)) {
            WriteFile(dir / "BMP" / ("VPL" + std::to_string(p) + ".BMP"), HullPicture(p));
        }
    }
}

} // namespace korvane::sample
