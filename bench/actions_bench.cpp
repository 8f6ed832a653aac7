// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-actions-bench [-v] [COUNT]: each player action on the live windows, on the sample
// game, timed from the simulated click or key to the moment every part of the screen
// it changes has been painted: race pick to a painted hull list, hull pick to a
// painted build window, a list pick or scroll bar change to the updated totals, Add to
// Fleet, BACK from either window, Delete. COUNT (100) of each, played by the window
// tests' driver as a player would, with the first of each counted too.
//
// Prints one line an action: name, median ms, worst ms, count, tab-separated; with -v,
// every timing goes to standard error as well, in the order played. Every
// action is checked for doing what it should; a wrong one ends the run with a failure.
#include "driver.h"
#include "gamedata/appstate.h"
#include "paintwatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using korvane::testing::FormId;
using korvane::testing::Session;

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "korvane-actions-bench: %s\n", qPrintable(what));
    std::exit(1);
}

struct Timings {
    QString name;
    std::vector<double> ms;
};

class Bench {
public:
    // Times action: from its start until every widget targets() names has been painted
    // and the event that painted it has finished.
    void Time(Timings& into, const std::function<void()>& action,
              const std::function<QList<QWidget*>()>& targets) {
        watcher_.Reset();
        QElapsedTimer clock;
        clock.start();
        action();
        const QList<QWidget*> wanted = targets();
        bool late = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] { late = true; });
        guard.start(5000);
        while (!std::all_of(wanted.begin(), wanted.end(),
                            [&](const QWidget* w) { return watcher_.Saw(w); })) {
            if (late) {
                Fail(into.name + ": the screen was not painted within 5 s");
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        into.ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (verbose_) {
            std::fprintf(stderr, "%s\t%zu\t%.3f\n", qPrintable(into.name), into.ms.size(),
                         into.ms.back());
        }
    }

    bool verbose_ = false;

private:
    PaintWatcher watcher_;
};

QWidget* Require(QWidget* widget, const QString& what) {
    if (widget == nullptr) {
        Fail("no " + what);
    }
    return widget;
}

// The labels among these whose text is no longer what it was.
struct Texts {
    explicit Texts(const QList<QLabel*>& labels) : labels_(labels) {
        for (const QLabel* label : labels) {
            before_.push_back(label->text());
        }
    }
    QList<QWidget*> Changed() const {
        QList<QWidget*> changed;
        for (qsizetype i = 0; i < labels_.size(); ++i) {
            if (labels_[i]->text() != before_[i]) {
                changed.push_back(labels_[i]);
            }
        }
        return changed;
    }

private:
    QList<QLabel*> labels_;
    QStringList before_;
};

QList<QLabel*> ShipTotals(Session& s) {
    QList<QLabel*> labels;
    for (const char* name : {"lblDur", "lblTri", "lblMol", "lblCredits", "lblAddMessage"}) {
        labels.push_back(s.Control<QLabel>(FormId::BuildShip, name));
    }
    return labels;
}

QList<QLabel*> FleetTotals(Session& s, int fleet) {
    QList<QLabel*> labels;
    for (const char* name : {"lblDur", "lblTri", "lblMol", "lblCredits"}) {
        labels.push_back(s.Control<QLabel>(FormId::Main, QString("%1%2").arg(name).arg(fleet)));
    }
    return labels;
}

// The first race and roster line whose hull has beams and launchers.
std::pair<int, int> ArmedHull(Session& s) {
    for (int race = 0; race < korvane::kRaceCount; ++race) {
        s.PickRace(race);
        const auto& roster = s.state().RaceHulls;
        for (int line = 0; line < korvane::kRosterSlots && roster[line] != 0; ++line) {
            const auto* hull = s.state().Hull(roster[line]);
            if (hull != nullptr && hull->Beams > 0 && hull->Tubes > 0) {
                s.Click(FormId::HullList, "cmdHullQuit");
                return {race, line};
            }
        }
        s.Click(FormId::HullList, "cmdHullQuit");
    }
    Fail("the sample game has no hull with beams and launchers");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvane::testing::InitLook();
    Bench bench;
    int count = 100;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0) {
            bench.verbose_ = true;
        } else {
            count = std::atoi(argv[i]);
        }
    }
    if (count < 1) {
        Fail("COUNT must be at least 1");
    }

    Timings racePick{"race pick to a painted hull list", {}};
    Timings hullBack{"BACK from the hull list to the main window", {}};
    Timings hullPick{"hull pick to a painted build window", {}};
    Timings buildBack{"BACK from the build window to the hull list", {}};
    Timings listPick{"list pick to updated totals", {}};
    Timings scroll{"scroll bar change to updated totals", {}};
    Timings add{"Add to Fleet", {}};
    Timings remove{"Delete", {}};

    Session s;
    s.Start();
    if (s.Window(FormId::Main) == nullptr || s.state().SpecLoaded != 1) {
        Fail("the main window did not load the sample game");
    }

    // Race picks, and BACK to the main window from each hull list.
    for (int i = 0; i < count; ++i) {
        const int race = i % korvane::kRaceCount;
        bench.Time(
            racePick, [&] { s.PickRace(race); },
            [&] { return QList<QWidget*>{Require(s.Window(FormId::HullList), "hull list")}; });
        if (s.Open() != QList<FormId>{FormId::HullList}) {
            Fail("a race pick did not lead to the hull list alone");
        }
        bench.Time(
            hullBack, [&] { s.Click(FormId::HullList, "cmdHullQuit"); },
            [&] { return QList<QWidget*>{Require(s.Window(FormId::Main), "main window")}; });
        if (s.Open() != QList<FormId>{FormId::Main}) {
            Fail("BACK did not lead to the main window alone");
        }
    }

    // Hull picks over a whole roster, and BACK to the hull list from each build window.
    const auto [race, armedLine] = ArmedHull(s);
    s.PickRace(race);
    int lines = 0;
    while (lines < korvane::kRosterSlots && s.state().RaceHulls[lines] != 0 &&
           s.state().Hull(s.state().RaceHulls[lines]) != nullptr) {
        ++lines;
    }
    for (int i = 0; i < count; ++i) {
        const int line = i % lines;
        bench.Time(
            hullPick, [&] { s.PickLine(FormId::HullList, "lstHullList", line); },
            [&] { return QList<QWidget*>{Require(s.Window(FormId::BuildShip), "build window")}; });
        if (s.Open() != QList<FormId>{FormId::BuildShip} ||
            s.state().SelectedHull != s.state().RaceHulls[line]) {
            Fail("a hull pick did not lead to that hull's build window");
        }
        bench.Time(
            buildBack, [&] { s.Click(FormId::BuildShip, "cmdBuildQuit"); },
            [&] { return QList<QWidget*>{Require(s.Window(FormId::HullList), "hull list")}; });
        if (s.Open() != QList<FormId>{FormId::HullList}) {
            Fail("BACK did not lead to the hull list alone");
        }
    }

    // A hull with beams and launchers: picks in its three lists and the beam count.
    s.PickLine(FormId::HullList, "lstHullList", armedLine);
    const QList<QListWidget*> lists = {s.Control<QListWidget>(FormId::BuildShip, "lstBeamList"),
                                       s.Control<QListWidget>(FormId::BuildShip, "lstEngineList"),
                                       s.Control<QListWidget>(FormId::BuildShip, "lstTorpList")};
    for (int i = 0; i < count; ++i) {
        QListWidget* list = lists[i % 3];
        const int row = (i / 3) % list->count();
        const Texts totals(ShipTotals(s));
        bench.Time(
            listPick, [&] { s.PickLine(list, row); },
            [&] { return totals.Changed() + QList<QWidget*>{list->viewport()}; });
        if (list->currentRow() != row) {
            Fail("a list pick did not select its line");
        }
    }
    auto* bar = s.Control<QScrollBar>(FormId::BuildShip, "hscBeamNum");
    Require(bar, "beam count scroll bar");
    for (int i = 0; i < count; ++i) {
        const int before = bar->value();
        const Texts totals(ShipTotals(s));
        const Qt::Key key = i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right;
        bench.Time(
            scroll, [&] { s.Key(bar, key); },
            [&] { return totals.Changed() + QList<QWidget*>{bar}; });
        if (bar->value() != before + (key == Qt::Key_Left ? -1 : 1) || totals.Changed().isEmpty()) {
            Fail("a scroll bar change did not change the beam count and the totals");
        }
    }

    // Add to Fleet, the three fleets in turn; the ships then go again with Delete.
    for (int i = 0; i < count; ++i) {
        const int fleet = i % korvane::kFleetCount + 1;
        const int ships = s.state().FleetCount[fleet - 1];
        auto* button = Require(s.Control(FormId::BuildShip, QString("cmdAddFleet%1").arg(fleet)),
                               "Add to Fleet button");
        const Texts message(ShipTotals(s));
        bench.Time(
            add, [&] { s.Click(button); },
            [&] { return message.Changed() + QList<QWidget*>{button}; });
        const bool room = ships < korvane::kFleetRoom;
        if (s.state().FleetCount[fleet - 1] != (room ? ships + 1 : ships)) {
            Fail("Add to Fleet did not add the ship");
        }
    }
    s.Click(FormId::BuildShip, "cmdBuildQuit");
    s.Click(FormId::HullList, "cmdHullQuit");
    for (int i = 0; i < count; ++i) {
        int fleet = 1;
        while (fleet <= korvane::kFleetCount && s.state().FleetCount[fleet - 1] == 0) {
            ++fleet;
        }
        if (fleet > korvane::kFleetCount) {
            break; // fewer ships than deletes: every fleet is empty
        }
        const int ships = s.state().FleetCount[fleet - 1];
        auto* list = s.Control<QListWidget>(FormId::Main, QString("lstFleet%1").arg(fleet));
        Require(list, "fleet list");
        s.PickLine(list, 0);
        const Texts totals(FleetTotals(s, fleet));
        bench.Time(
            remove, [&] { s.Click(FormId::Main, QString("cmdDelete%1").arg(fleet)); },
            [&] { return totals.Changed() + QList<QWidget*>{list->viewport()}; });
        if (s.state().FleetCount[fleet - 1] != ships - 1 || list->count() != ships - 1) {
            Fail("Delete did not remove the ship");
        }
    }

    for (const Timings* t :
         {&racePick, &hullPick, &listPick, &scroll, &add, &buildBack, &hullBack, &remove}) {
        std::vector<double> sorted = t->ms;
        if (sorted.empty()) {
            continue;
        }
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        const double median =
            n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
        std::printf("%s\t%.3f\t%.3f\t%zu\n", qPrintable(t->name), median, sorted.back(), n);
    }
    return 0;
}
