// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's benchmarks: the catalogue load against plain reads of the same four files,
// the ship cost, adding a ship to a fleet with the fleet's totals, and refusing a paste
// of a clipboard that holds no copied fleet.
//
// Every benchmark checks what it computed and stops with an error when that is wrong;
// the program then ends with a failure, so a short run (CTest's smoke run) catches a
// broken benchmark or core without saying anything about time.
#include "costing/fleets.h"
#include "costing/shipcost.h"
#include "fleettext/pastetext.h"
#include "gamedata/catalogue.h"
#include "samplegame/samplegame.h"
#include "samplegame/tempdir.h"

#include <array>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

using namespace korvane;

constexpr std::array<const char*, 4> kCatalogueFiles = {"hullspec.dat", "beamspec.dat",
                                                        "torpspec.dat", "engspec.dat"};

// The sample game in a temporary directory of its own for the whole run.
class SampleDir {
public:
    SampleDir() { sample::WriteGame(dir_.path(), sample::SampleGame()); }

    const std::filesystem::path& path() const { return dir_.path(); }

private:
    sample::TempDir dir_{"korvane-bench-"};
};

const SampleDir& Game() {
    static const SampleDir dir;
    return dir;
}

void BM_LoadCatalogue(benchmark::State& state) {
    const auto& dir = Game().path();
    auto app = std::make_unique<AppState>();
    for (auto _ : state) {
        LoadResult result = LoadCatalogue(*app, dir);
        // Not const: Google Benchmark 1.8 deprecates DoNotOptimize on a const value.
        benchmark::DoNotOptimize(result);
        if (!result.ok) {
            state.SkipWithError("LoadCatalogue failed on the sample game");
            break;
        }
    }
    const auto game = sample::SampleGame();
    const HullSpec& last = app->HullTable.back();
    if (app->SpecLoaded != 1 || !last.Name.starts_with(game.hulls.back().Name) ||
        last.MC != game.hulls.back().MC || app->EngineTable.back().MC != game.engines.back().MC) {
        state.SkipWithError("LoadCatalogue read something other than the sample game");
    }
}
BENCHMARK(BM_LoadCatalogue);

// The floor for the catalogue load: each of its four files opened, read whole into a
// buffer and closed, with nothing decoded.
void BM_PlainReadsOfCatalogueFiles(benchmark::State& state) {
    std::array<std::string, kCatalogueFiles.size()> paths;
    std::size_t expected = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i] = (Game().path() / kCatalogueFiles[i]).string();
        expected += std::filesystem::file_size(paths[i]);
    }
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& path : paths) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                state.SkipWithError("cannot open a catalogue file");
                return;
            }
            ssize_t got = 0;
            while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
                total += static_cast<std::size_t>(got);
            }
            ::close(fd);
        }
        benchmark::DoNotOptimize(buffer.data());
        if (total != expected) {
            state.SkipWithError("the catalogue files read short");
            return;
        }
    }
}
BENCHMARK(BM_PlainReadsOfCatalogueFiles);

void BM_RecalcShipCost(benchmark::State& state) {
    const auto game = sample::SampleGame();
    // A hull with beams and launchers, fitted with parts that change every call.
    std::size_t hullIndex = 0;
    while (hullIndex < game.hulls.size() &&
           (game.hulls[hullIndex].Beams == 0 || game.hulls[hullIndex].Tubes == 0)) {
        ++hullIndex;
    }
    if (hullIndex == game.hulls.size()) {
        state.SkipWithError("the sample game has no hull with beams and launchers");
        return;
    }
    const HullSpec& hull = game.hulls[hullIndex];
    std::size_t part = 0;
    std::int64_t sum = 0;
    for (auto _ : state) {
        const FitOut fit{&game.beams[part % kBeamCount],     hull.Beams,
                         &game.torps[part % kTorpCount],     hull.Tubes,
                         &game.engines[part % kEngineCount], hull.Engines};
        ShipCost cost = RecalcShipCost(hull, fit);
        benchmark::DoNotOptimize(cost);
        sum += cost.MC;
        ++part;
    }
    // The hull's own MC is in every cost: a sum below that is certainly wrong.
    if (state.iterations() > 0 && sum < std::int64_t{hull.MC} * state.iterations()) {
        state.SkipWithError("RecalcShipCost left out the hull's own cost");
    }
}
BENCHMARK(BM_RecalcShipCost);

// One ship added to a fleet and the fleet's totals taken, as the build window and the
// main window do; a full fleet is emptied (outside the timing) and filled again.
void BM_AddToFleetAndTotals(benchmark::State& state) {
    auto app = std::make_unique<AppState>();
    if (!LoadCatalogue(*app, Game().path()).ok) {
        state.SkipWithError("LoadCatalogue failed on the sample game");
        return;
    }
    app->SelectedHull = 1;
    const ShipCost shown{10, 20, 30, 40};
    for (auto _ : state) {
        if (app->FleetCount[0] == kFleetRoom) {
            state.PauseTiming();
            app->FleetCount[0] = 0;
            state.ResumeTiming();
        }
        const AddResult added = AddToFleet(*app, 1, shown);
        ShipCost total = FleetTotals(*app, 1);
        benchmark::DoNotOptimize(total);
        if (!added.added || total.MC != 40 * app->FleetCount[0]) {
            state.SkipWithError("AddToFleet or FleetTotals went wrong");
            return;
        }
    }
}
BENCHMARK(BM_AddToFleetAndTotals);

// A clipboard refused as a paste, with every fleet left as it was: what the window
// does with text that is no copied fleet. Three kinds: many megabytes of rows, binary
// junk, and a text of 100,000 lines.
std::string ManyMegabytes() {
    std::string text;
    while (text.size() < 8 * 1024 * 1024) {
        text += "Scout Frigate\t10\t5\t2\t50\n";
    }
    return text;
}
std::string BinaryJunk() {
    std::mt19937 random(16);
    std::string text(4 * 1024 * 1024, '\0');
    for (char& c : text) {
        c = static_cast<char>(random());
    }
    return text;
}
std::string HundredThousandLines() {
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += "a\n";
    }
    return text;
}

// The longest text read whole: a ship whose 64 KiB of lines between its name and its
// cost are read for nothing, its cost one past what a fleet entry holds.
std::string ShipAtTheLimit() {
    std::string text = "Warbird\n";
    const std::string tail = "DUR\tTRI\tMOL\tMC\n1\t2\t3\t32768\n";
    while (text.size() + 8 + tail.size() <= kPasteTextLimit) {
        text += "Beams\t4\n";
    }
    return text + tail;
}

void BM_RefusePaste(benchmark::State& state, std::string (*make)()) {
    const std::string text = make();
    auto app = std::make_unique<AppState>();
    for (auto _ : state) {
        PasteResult result = PasteIntoFleet(*app, 1, text);
        benchmark::DoNotOptimize(result);
        if (!result.refusal || app->FleetCount[0] != 0) {
            state.SkipWithError("the paste was not refused");
            return;
        }
    }
}
BENCHMARK_CAPTURE(BM_RefusePaste, ManyMegabytes, ManyMegabytes);
BENCHMARK_CAPTURE(BM_RefusePaste, BinaryJunk, BinaryJunk);
BENCHMARK_CAPTURE(BM_RefusePaste, HundredThousandLines, HundredThousandLines);
BENCHMARK_CAPTURE(BM_RefusePaste, ShipAtTheLimit, ShipAtTheLimit);

// Whether a run stopped with an error: Google Benchmark 1.7 (Debian 12) says so in
// error_occurred, 1.8 and later (Debian 13) in skipped, which also tells a skip.
template <typename Run> bool StoppedWithError(const Run& run) {
    if constexpr (requires { run.skipped; }) {
        return run.skipped == std::remove_cvref_t<decltype(run.skipped)>::SkippedWithError;
    } else {
        return run.error_occurred;
    }
}

// The console report, remembering whether any benchmark stopped with an error.
class CheckingReporter : public benchmark::ConsoleReporter {
public:
    CheckingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failed_ = failed_ || StoppedWithError(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    CheckingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
