// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-soak-bench [-v] [--cache-limit KIB] [CYCLES]: a long session on the sample
// game, played by the window tests' driver as a player goes round the windows through
// a turn. Each cycle: a race (the eleven in turn), the first hull of its list, a line
// of each part list the hull can use, Add to Fleet 1 and to Fleet 2, BACK, BACK, then on
// the main window fleet 2's first ship deleted, and that Delete undone and redone by
// their keys; every window and list is painted before the next step, as on a screen.
// Fleet 1 fills to its 50 ships; fleet 2 ends each cycle empty, and the history of
// changes grows by three a cycle until it holds all it keeps. CYCLES (200) of them; the
// first 20 are the warm-up, the first minute of play.
//
// Prints one line of KEY=VALUE: the resident memory (KiB) after the warm-up and at the
// end, the growth per cycle after the warm-up, the peak resident memory at both points;
// the changes the history holds at both points, and the ships in them at the end;
// the look-ups in Qt's pixmap cache per cycle after the warm-up and the share of them
// that found their picture (%); what was put in the cache (KiB, each key counted once,
// cachetally.h), and the cache's limit. With -v every cycle's figures go to standard error.
// --cache-limit sets the cache's limit after the program's own look is in place: with a large one,
// nothing is dropped, and what was put in is what the windows need. Every step is
// checked for doing what it should; a wrong one ends the run with a failure.
#include "cachetally.h"
#include "driver.h"
#include "gamedata/appstate.h"
#include "paintwatcher.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using korvane::testing::FormId;
using korvane::testing::Session;

constexpr int kWarmUp = 20;

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "korvane-soak-bench: %s\n", qPrintable(what));
    std::exit(1);
}

// Runs action, then the event loop until target() has been painted.
void Painted(PaintWatcher& paint, const QString& step, const std::function<void()>& action,
             const std::function<QWidget*()>& target) {
    paint.Reset();
    action();
    QWidget* widget = target();
    if (widget == nullptr) {
        Fail(step + ": nothing to paint");
    }
    bool late = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { late = true; });
    guard.start(5000);
    while (!paint.Saw(widget)) {
        if (late) {
            Fail(step + ": not painted within 5 s");
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The process's resident memory and its peak so far, in KiB, from /proc/self/status.
struct Memory {
    long rss = 0, peak = 0;
};

Memory Resident() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail("cannot read /proc/self/status");
    }
    Memory m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kib = [&] {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        };
        if (line.startsWith("VmRSS:")) {
            m.rss = kib();
        } else if (line.startsWith("VmHWM:")) {
            m.peak = kib();
        }
    }
    return m;
}

// One cycle; cycle picks the race and the lines.
void Cycle(Session& s, PaintWatcher& paint, int cycle) {
    const int race = cycle % korvane::kRaceCount;
    Painted(
        paint, "race pick", [&] { s.PickRace(race); }, [&] { return s.Window(FormId::HullList); });
    if (s.Open() != QList<FormId>{FormId::HullList}) {
        Fail(QString("race %1 did not lead to its hull list").arg(race));
    }
    Painted(
        paint, "hull pick", [&] { s.PickLine(FormId::HullList, "lstHullList", 0); },
        [&] { return s.Window(FormId::BuildShip); });
    if (s.Open() != QList<FormId>{FormId::BuildShip} ||
        s.state().SelectedHull != s.state().RaceHulls[0]) {
        Fail(QString("the first hull of race %1 did not open its build window").arg(race));
    }
    for (const char* name : {"lstBeamList", "lstEngineList", "lstTorpList"}) {
        auto* list = s.Control<QListWidget>(FormId::BuildShip, name);
        if (list == nullptr) {
            Fail(QString("no %1").arg(name));
        }
        if (!list->isEnabled() || list->count() == 0) {
            continue; // the hull mounts none of these
        }
        const int row = cycle % list->count();
        Painted(
            paint, name, [&] { s.PickLine(list, row); }, [&] { return list->viewport(); });
        if (list->currentRow() != row) {
            Fail(QString("%1: line %2 not picked").arg(name).arg(row));
        }
    }
    const int ships = s.state().FleetCount[0];
    auto* add = s.Control(FormId::BuildShip, "cmdAddFleet1");
    Painted(
        paint, "Add to Fleet 1", [&] { s.Click(add); }, [&] { return add; });
    if (s.state().FleetCount[0] != std::min(ships + 1, korvane::kFleetRoom)) {
        Fail("Add to Fleet 1 did not add the ship");
    }
    auto* addTwo = s.Control(FormId::BuildShip, "cmdAddFleet2");
    Painted(
        paint, "Add to Fleet 2", [&] { s.Click(addTwo); }, [&] { return addTwo; });
    if (s.state().FleetCount[1] != 1) {
        Fail("Add to Fleet 2 did not add the ship");
    }
    Painted(
        paint, "BACK to the hull list", [&] { s.Click(FormId::BuildShip, "cmdBuildQuit"); },
        [&] { return s.Window(FormId::HullList); });
    Painted(
        paint, "BACK to the main window", [&] { s.Click(FormId::HullList, "cmdHullQuit"); },
        [&] { return s.Window(FormId::Main); });
    if (s.Open() != QList<FormId>{FormId::Main}) {
        Fail("BACK, BACK did not lead to the main window alone");
    }
    auto* fleet = s.Control<QListWidget>(FormId::Main, "lstFleet2");
    if (fleet == nullptr || !korvane::testing::Activate(s.Window(FormId::Main))) {
        Fail("the main window did not take the keyboard");
    }
    Painted(
        paint, "pick in fleet 2", [&] { s.PickLine(fleet, 0); }, [&] { return fleet->viewport(); });
    Painted(
        paint, "Delete", [&] { s.Click(FormId::Main, "cmdDelete2"); },
        [&] { return fleet->viewport(); });
    const auto keys = [&](QKeySequence::StandardKey key) {
        fleet->setFocus(Qt::OtherFocusReason);
        QTest::keySequence(fleet, key);
        Session::Settle();
    };
    Painted(
        paint, "Undo", [&] { keys(QKeySequence::Undo); }, [&] { return fleet->viewport(); });
    if (s.state().FleetCount[1] != 1) {
        Fail("Undo did not put the deleted ship back");
    }
    Painted(
        paint, "Redo", [&] { keys(QKeySequence::Redo); }, [&] { return fleet->viewport(); });
    if (s.state().FleetCount[1] != 0) {
        Fail("Redo did not delete the ship again");
    }
}

// What the history of changes holds: the changes, and the ships in them.
std::pair<std::size_t, std::size_t> History(const korvane::AppState& state) {
    std::size_t changes = 0, ships = 0;
    for (const auto* kept : {&state.History.Done, &state.History.Undone}) {
        changes += kept->size();
        for (const korvane::FleetChange& change : *kept) {
            ships += change.Ships.size();
        }
    }
    return {changes, ships};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvane::testing::InitLook();
    bool verbose = false;
    int cycles = 200;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0) {
            verbose = true;
        } else if (std::strcmp(argv[i], "--cache-limit") == 0 && i + 1 < argc) {
            QPixmapCache::setCacheLimit(std::atoi(argv[++i]));
        } else {
            cycles = std::atoi(argv[i]);
        }
    }
    if (cycles <= kWarmUp) {
        Fail(QString("CYCLES must be more than the %1 of the warm-up").arg(kWarmUp));
    }

    PaintWatcher paint;
    Session s;
    Painted(
        paint, "start", [&] { s.Start(); }, [&] { return s.Window(FormId::Main); });
    if (s.state().SpecLoaded != 1) {
        Fail("the main window did not load the sample game");
    }
    Memory warm, end;
    std::size_t historyWarm = 0;
    korvane::bench::CacheTally atWarm;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        Cycle(s, paint, cycle);
        Session::Settle();
        end = Resident();
        const auto tally = korvane::bench::PixmapCacheTally();
        if (verbose) {
            std::fprintf(stderr, "%d\trss=%ld\tpeak=%ld\tlookups=%lld\thits=%lld\tput=%lld\n",
                         cycle + 1, end.rss, end.peak, static_cast<long long>(tally.lookups),
                         static_cast<long long>(tally.hits), static_cast<long long>(tally.kib));
        }
        if (cycle + 1 == kWarmUp) {
            warm = end;
            atWarm = tally;
            historyWarm = History(s.state()).first;
        }
    }
    const auto tally = korvane::bench::PixmapCacheTally();
    const int counted = cycles - kWarmUp;
    const auto lookups = static_cast<double>(tally.lookups - atWarm.lookups);
    const auto hits = static_cast<double>(tally.hits - atWarm.hits);
    const auto [historyEnd, historyShips] = History(s.state());
    std::printf("cycles=%d warmup=%d rss_warm=%ld rss_end=%ld growth=%.1f peak_warm=%ld "
                "peak_end=%ld history_warm=%zu history_end=%zu history_ships=%zu lookups=%.1f "
                "hits=%.1f put=%lld cache_limit=%d\n",
                cycles, kWarmUp, warm.rss, end.rss,
                static_cast<double>(end.rss - warm.rss) / counted, warm.peak, end.peak, historyWarm,
                historyEnd, historyShips, lookups / counted,
                lookups == 0 ? 100.0 : 100.0 * hits / lookups, static_cast<long long>(tally.kib),
                QPixmapCache::cacheLimit());
    return 0;
}
