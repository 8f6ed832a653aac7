// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Seeded random player actions on the live windows, 12,000 in six rows: clicks on any
// enabled control, list picks by mouse and keyboard, scroll bar moves, Tab and arrow
// keys, Escape, the Delete key, Undo and Redo by their keys; ends (EXIT, the close box,
// the window manager's close) with ships in the fleets, which must ask and are answered
// Cancel, and an end answered to end only at the last. After every action the fleets, the
// fleet lists and totals, the ship's cost and the open windows must agree, and the fleets
// must have changed exactly as the action says: an add by the ship as shown (or not at
// all, the build window saying why), a delete by the picked line, an Undo or Redo as a
// model of the fleets after each change says, an end answered Cancel not at all.
//
// A failure names its row and step; run `monkey_test randomPlay:<row>` to replay it.
#include "costing/fleets.h"
#include "driver.h"
#include "support/snapshots.h"
#include "windows/frmBuildShip.h"
#include "windows/words.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

using namespace korvane;
using namespace korvane::testing;

namespace {

constexpr int kActionsPerRow = 2000;

QString Str(std::int64_t value) {
    return QString::number(value);
}

template <typename T> T Pick(std::mt19937& random, const QList<T>& from) {
    return from[static_cast<qsizetype>(random() % static_cast<unsigned>(from.size()))];
}

// One fleet entry, as the state holds it.
struct Entry {
    std::string name;
    std::array<std::int64_t, 4> cost{};
    friend bool operator==(const Entry&, const Entry&) = default;
};
using Fleets = std::array<QList<Entry>, kFleetCount>;

Fleets FleetsOf(const AppState& state) {
    Fleets fleets;
    for (std::size_t f = 0; f < fleets.size(); ++f) {
        for (int i = 0; i < state.FleetCount[f]; ++i) {
            const FleetShip& ship = state.Fleets[f][static_cast<std::size_t>(i)];
            fleets[f].push_back({ship.Name, {ship.Dur, ship.Tri, ship.Mol, ship.MC}});
        }
    }
    return fleets;
}

// What a player sees before an action, and so what its effect on the fleets must be.
struct Before {
    Fleets fleets;
    const QWidget* main = nullptr;
    std::array<const QWidget*, 3> windows{}; // each window open, by FormId
    bool racePicked = false;                 // set after the action: a race button pressed
    bool catalogue = false;
    std::optional<Entry> shown;            // the ship on the build window
    std::array<int, kFleetCount> picked{}; // the picked line of each fleet list, or -1

    explicit Before(Session& s)
        : fleets(FleetsOf(s.state())), main(s.Window(FormId::Main)),
          catalogue(s.state().SpecLoaded == 1) {
        for (const FormId id : {FormId::Main, FormId::HullList, FormId::BuildShip}) {
            windows[static_cast<std::size_t>(id)] = s.Window(id);
        }
        picked.fill(-1);
        if (s.Open().contains(FormId::BuildShip)) {
            Entry ship;
            if (const HullSpec* hull = s.state().Hull(s.state().SelectedHull)) {
                ship.name = hull->Name;
            }
            const char* labels[] = {"lblDur", "lblTri", "lblMol", "lblCredits"};
            for (std::size_t c = 0; c < 4; ++c) {
                ship.cost[c] = s.Text(FormId::BuildShip, labels[c]).toLongLong();
            }
            shown = ship;
        }
        if (s.Open().contains(FormId::Main)) {
            for (int f = 1; f <= kFleetCount; ++f) {
                if (auto* list = s.Control<QListWidget>(FormId::Main, QString("lstFleet%1").arg(f));
                    list != nullptr && !list->selectedItems().isEmpty()) {
                    picked[static_cast<std::size_t>(f - 1)] = list->row(list->selectedItems()[0]);
                }
            }
        }
    }
};

// The fleets as the action pressed must have left them, and the fleet message the
// build window must show after an add (its beginning, for an add made); reloaded tells whether a
// new Main ran the catalogue load, which starts the history afresh.
Fleets Expected(const Before& before, Session& s, const QString& pressed, QString& message,
                bool& reloaded) {
    reloaded = false;
    Fleets fleets = before.fleets;
    const int fleet = pressed.right(1).toInt();
    const auto f = static_cast<std::size_t>(fleet - 1);
    if (pressed.startsWith("cmdAddFleet") && before.shown) {
        const auto fits = [](std::int64_t v) {
            return v >= -32768 && v <= 32767;
        };
        if (!before.catalogue) {
            message = ui::AddRefusalText(AddRefusal::NoCatalogue, fleet);
        } else if (fleets[f].size() >= kFleetRoom) {
            message = ui::AddRefusalText(AddRefusal::FleetFull, fleet);
        } else if (!std::all_of(before.shown->cost.begin(), before.shown->cost.end(), fits)) {
            message = ui::AddRefusalText(AddRefusal::CostRange, fleet);
        } else {
            fleets[f].push_back(*before.shown);
            // The fleet and its size now; English counts its ships by the forms of its
            // translation where there is one.
            message = QString("Added to Fleet %1: %2 ship").arg(fleet).arg(fleets[f].size());
        }
    } else if (pressed.startsWith("cmdDelete")) {
        if (const int line = before.picked[f]; line >= 0 && line < fleets[f].size()) {
            fleets[f].removeAt(line);
        }
    } else if (s.Window(FormId::Main) != nullptr && s.Window(FormId::Main) != before.main &&
               !before.catalogue) {
        // A new Main runs the catalogue load again, which empties the fleets.
        fleets = {};
        reloaded = true;
    }
    return fleets;
}

// An end of the program by EXIT, the close box or the window manager's close, where
// the player has ships and one window stands, so that the end must ask: answered
// Cancel, by Escape or a click. Sets pressed to "end", or "end unasked" when no question
// came up.
QString EndAnsweredCancel(Session& s, std::mt19937& random, QString& pressed) {
    const FormId id = s.Open().first();
    const unsigned how = random() % 3;
    QString what;
    if (how == 0 && id == FormId::Main) {
        s.Click(FormId::Main, "cmdMainQuit");
        what = "EXIT";
    } else if (how == 1) {
        s.WindowManagerClose(id);
        what = "the window manager's close";
    } else {
        s.CloseBox(id);
        what = "the close box";
    }
    if (s.Question() == nullptr) {
        pressed = "end unasked";
        return what;
    }
    pressed = "end";
    if (random() % 2 == 0) {
        s.AnswerQuestion(Qt::Key_Escape);
        return what + " answered by Escape";
    }
    s.Click(s.Question()->Cancel());
    return what + " answered Cancel";
}

// One random action; returns what was done, for the failure message, and sets
// pressed to the name of the button it pressed, if any.
QString Act(Session& s, std::mt19937& random, QString& pressed) {
    pressed.clear();
    // Now and then an end, where it must ask: the fleets hold ships and no other window
    // would be left.
    const Fleets fleets = FleetsOf(s.state());
    if (random() % 40 == 0 && s.Open().size() == 1 &&
        std::any_of(fleets.begin(), fleets.end(), [](const auto& f) { return !f.isEmpty(); })) {
        return EndAnsweredCancel(s, random, pressed);
    }
    QList<QWidget*> controls;
    for (const FormId id : s.Open()) {
        for (QWidget* w : s.Window(id)->findChildren<QWidget*>()) {
            const bool kind = qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                              qobject_cast<QListWidget*>(w) || qobject_cast<QScrollBar*>(w);
            if (kind && w->isVisible() && w->isEnabled() && w->objectName() != "cmdMainQuit" &&
                w->objectName() != "qt_scrollarea_vcontainer") {
                controls << w;
            }
        }
    }
    if (controls.isEmpty()) {
        return "nothing to do";
    }
    // Undo or Redo by the platform's keys, from a fleet list of the main window or from
    // anywhere on the build window, where the keyboard reaches a window.
    if (random() % 12 == 0 && !NoKeyboardFocus()) {
        QList<QWidget*> places;
        for (QWidget* w : controls) {
            if (w->objectName().startsWith("lstFleet") ||
                w->window() == s.Window(FormId::BuildShip)) {
                places << w;
            }
        }
        if (!places.isEmpty()) {
            QWidget* w = Pick(random, places);
            const bool undo = random() % 3 != 0;
            pressed = undo ? "Undo" : "Redo";
            if (Activate(w->window())) {
                w->setFocus(Qt::OtherFocusReason);
                QTest::keySequence(w, undo ? QKeySequence::Undo : QKeySequence::Redo);
                Session::Settle();
            }
            return pressed + " on " + w->objectName();
        }
    }
    QWidget* w = Pick(random, controls);
    const QString name = w->objectName();
    const unsigned roll = random() % 10;
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (roll < 6 && list->count() > 0) {
            const int row = static_cast<int>(random() % static_cast<unsigned>(list->count()));
            s.PickLine(list, row);
            return QString("click line %1 of %2").arg(row).arg(name);
        }
        const Qt::Key key =
            Pick(random, QList<Qt::Key>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                        Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Escape});
        // The Delete key and Escape are shortcuts of the window, which only the active
        // window takes; the Delete key on a fleet's list is its Delete button.
        if (key == Qt::Key_Delete || key == Qt::Key_Escape) {
            if (NoKeyboardFocus() || !Activate(list->window())) {
                return "no keyboard for " + name;
            }
            list->setFocus(Qt::OtherFocusReason);
            if (key == Qt::Key_Delete && name.startsWith("lstFleet")) {
                pressed = "cmdDelete" + name.right(1);
            }
        }
        s.Key(list, key);
        return QString("key %1 on %2").arg(int(key), 0, 16).arg(name);
    }
    if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        if (roll < 5) {
            const int x = static_cast<int>(random() % static_cast<unsigned>(bar->width()));
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
            Session::Settle();
            return QString("click %1 at x %2").arg(name).arg(x);
        }
        const Qt::Key key =
            Pick(random, QList<Qt::Key>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab});
        s.Key(bar, key);
        return QString("key %1 on %2").arg(int(key), 0, 16).arg(name);
    }
    // The action may close the window, and the control with it.
    const QString what = name + " " + qobject_cast<QAbstractButton*>(w)->text();
    if (roll == 0) {
        s.Key(w, Qt::Key_Tab);
        return "Tab from " + what;
    }
    if (qobject_cast<QPushButton*>(w)) {
        pressed = name;
    }
    if (roll == 1) {
        const Qt::Key key =
            Pick(random, QList<Qt::Key>{Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape});
        // Escape presses no button but the window's BACK, as its shortcut.
        if (key == Qt::Key_Escape) {
            pressed.clear();
            if (NoKeyboardFocus() || !Activate(w->window())) {
                return "no keyboard for " + what;
            }
            w->setFocus(Qt::OtherFocusReason);
        }
        s.Key(w, key);
        return QString("key %1 on %2").arg(int(key), 0, 16).arg(what);
    }
    s.Click(w);
    return "click " + what;
}

// Two windows the window cycle lets stand open together, as worked out from its table
// and the actions, apart from what the form layer records.
struct KeptPair {
    const QWidget* window = nullptr;
    const QWidget* kept = nullptr;
};

// The pair kept open after an action, from the one before: a window loaded afresh by
// the action keeps open what its table rule keeps without a catalogue, if that window
// was open before and the catalogue had not loaded then; a race pick drops what its
// rule unloads; a pair ends with either window.
std::optional<KeptPair> KeptAfter(std::optional<KeptPair> pair, const Before& before, Session& s) {
    const auto now = [&](FormId id) -> const QWidget* {
        return s.Window(id);
    };
    const auto was = [&](FormId id) {
        return before.windows[static_cast<std::size_t>(id)];
    };
    for (const ui::CycleRule& rule : ui::kWindowCycle) {
        if (rule.when == ui::CycleMoment::Load && rule.keptWithoutCatalogue && !before.catalogue &&
            now(rule.window) != nullptr && now(rule.window) != was(rule.window) &&
            was(rule.unloads) != nullptr) {
            pair = KeptPair{now(rule.window), was(rule.unloads)};
        }
        if (rule.when == ui::CycleMoment::RacePick && before.racePicked && pair &&
            (pair->kept == was(rule.unloads) || pair->window == was(rule.unloads))) {
            pair.reset();
        }
    }
    if (pair) {
        const QList<FormId> open = s.Open();
        const auto isOpen = [&](const QWidget* w) {
            return std::any_of(open.begin(), open.end(), [&](FormId id) { return now(id) == w; });
        };
        if (!isOpen(pair->window) || !isOpen(pair->kept)) {
            pair.reset();
        }
    }
    return pair;
}

// Every rule that must hold between two actions; the first one broken, or empty.
QString Broken(Session& s, const std::optional<KeptPair>& kept) {
    const AppState& state = s.state();
    for (int f = 1; f <= kFleetCount; ++f) {
        if (state.FleetCount[static_cast<std::size_t>(f - 1)] < 0 ||
            state.FleetCount[static_cast<std::size_t>(f - 1)] > kFleetRoom) {
            return QString("fleet %1 count %2").arg(f).arg(state.FleetCount[f - 1]);
        }
    }
    // Only an end asks, and each end here is answered.
    if (s.Question() != nullptr) {
        return "a question stands";
    }
    const QList<FormId> open = s.Open();
    // One window at a time, or a pair the window cycle keeps together.
    const auto both = [&](const QWidget* a, const QWidget* b) {
        return (s.Window(open[0]) == a && s.Window(open[1]) == b) ||
               (s.Window(open[0]) == b && s.Window(open[1]) == a);
    };
    const bool allowed =
        open.size() == 1 || (open.size() == 2 && kept && both(kept->window, kept->kept));
    if (!allowed) {
        return QString("open windows: %1").arg(open.size());
    }
    if (open.contains(FormId::Main)) {
        for (int f = 1; f <= kFleetCount; ++f) {
            QStringList names;
            for (const auto& name : FleetListing(state, f)) {
                names << QString::fromStdString(name);
            }
            if (s.Lines(FormId::Main, QString("lstFleet%1").arg(f)) != names) {
                return QString("fleet %1 list differs from the fleet").arg(f);
            }
            const ShipCost total = FleetTotals(state, f);
            const QStringList shown = {s.Text(FormId::Main, QString("lblDur%1").arg(f)),
                                       s.Text(FormId::Main, QString("lblTri%1").arg(f)),
                                       s.Text(FormId::Main, QString("lblMol%1").arg(f)),
                                       s.Text(FormId::Main, QString("lblCredits%1").arg(f))};
            if (shown !=
                QStringList{Str(total.Dur), Str(total.Tri), Str(total.Mol), Str(total.MC)}) {
                return QString("fleet %1 totals %2").arg(f).arg(shown.join(' '));
            }
        }
    }
    if (open.contains(FormId::BuildShip)) {
        const HullSpec* hull = state.Hull(state.SelectedHull);
        if (hull == nullptr) {
            return "build window without a catalogue hull";
        }
        const auto selected = [&](const char* name) {
            auto* list = s.Control<QListWidget>(FormId::BuildShip, name);
            return list == nullptr || list->selectedItems().isEmpty()
                       ? -1
                       : list->row(list->selectedItems()[0]);
        };
        auto* beamBar = s.Control<QScrollBar>(FormId::BuildShip, "hscBeamNum");
        auto* tubeBar = s.Control<QScrollBar>(FormId::BuildShip, "hscTubeNum");
        if (beamBar == nullptr || tubeBar == nullptr) {
            return "no count scroll bars";
        }
        // The counts as the scroll bars set them; a hidden bar stays at 0.
        FitOut parts;
        if (const int b = selected("lstBeamList"); b >= 0) {
            parts.beam = &state.BeamTable[static_cast<std::size_t>(b)];
            parts.beamCount = beamBar->value();
        }
        if (const int t = selected("lstTorpList"); t >= 0) {
            parts.torp = &state.TorpTable[static_cast<std::size_t>(t)];
            parts.tubeCount = tubeBar->value();
        }
        if (const int e = selected("lstEngineList"); e >= 0) {
            parts.engine = &state.EngineTable[static_cast<std::size_t>(e)];
            parts.engineCount = EnginesOf(*hull);
        }
        const ShipCost cost = RecalcShipCost(*hull, parts);
        const QStringList shown = {
            s.Text(FormId::BuildShip, "lblDur"), s.Text(FormId::BuildShip, "lblTri"),
            s.Text(FormId::BuildShip, "lblMol"), s.Text(FormId::BuildShip, "lblCredits")};
        if (shown != QStringList{Str(cost.Dur), Str(cost.Tri), Str(cost.Mol), Str(cost.MC)}) {
            return "ship cost " + shown.join(' ');
        }
        // What the window keeps is what it shows.
        const auto* window = qobject_cast<const ui::frmBuildShip*>(s.Window(FormId::BuildShip));
        if (window == nullptr) {
            return "no build window";
        }
        const ShipFit fit{.hull = state.SelectedHull,
                          .beam = selected("lstBeamList") + 1,
                          .engine = selected("lstEngineList") + 1,
                          .torp = selected("lstTorpList") + 1,
                          .beamCount = beamBar->value(),
                          .tubeCount = tubeBar->value()};
        if (window->Fit() != fit) {
            return "the window's fit-out differs from its lists and scroll bars";
        }
        const ShipCost kept = window->Cost();
        if (QStringList{Str(kept.Dur), Str(kept.Tri), Str(kept.Mol), Str(kept.MC)} != shown) {
            return "the window keeps a cost it does not show";
        }
        if (beamBar->isVisible() &&
            s.Text(FormId::BuildShip, "lblBeamNum") != Str(beamBar->value())) {
            return "beam count does not follow its scroll bar";
        }
        if (tubeBar->isVisible() &&
            s.Text(FormId::BuildShip, "lblTubeNum") != Str(tubeBar->value())) {
            return "launcher count does not follow its scroll bar";
        }
    }
    return {};
}

sample::GameData Variant(const QString& variant) {
    sample::GameData game = sample::SampleGame();
    if (variant == "damaged roster") {
        game.roster[0] = {3, 250, -4, 106, 7, 104, 105};
        game.hulls[6].Beams = -3;
        game.hulls[6].Tubes = -1;
        for (auto& race : game.roster) {
            race[0] = 105; // the ten-engine carrier, dear enough to refuse some fleets
        }
    }
    return game;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Qt's Wayland client before 6.5 (Debian 12 has 6.4) destroys a window's frame
        // callback on the main thread when the window hides, while its frame thread may be
        // handling the same callback: now and then it aborts in libwayland ("proxy->refcount
        // > 0"). Qt 6.5 takes a lock on both sides. Thousands of hides make it likely here;
        // X11 and offscreen run these rows everywhere, Wayland with a newer Qt.
        if (QGuiApplication::platformName() == "wayland" &&
            QLibraryInfo::version() < QVersionNumber(6, 5)) {
            QSKIP("Qt's Wayland client before 6.5 may abort when a window hides");
        }
        InitLook();
    }

    void randomPlay_data() {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("sample 1") << "sample" << 1u;
        QTest::newRow("sample 2") << "sample" << 2u;
        QTest::newRow("sample 3") << "sample" << 3u;
        QTest::newRow("damaged roster 4") << "damaged roster" << 4u;
        QTest::newRow("engspec missing 5") << "engspec missing" << 5u;
        QTest::newRow("engspec comes back 6") << "engspec comes back" << 6u;
    }

    void randomPlay() {
        QFETCH(QString, variant);
        QFETCH(unsigned, seed);
        Session s(Variant(variant));
        std::vector<std::uint8_t> engines;
        if (variant.startsWith("engspec")) {
            std::ifstream file(s.dir() / "engspec.dat", std::ios::binary);
            engines.assign(std::istreambuf_iterator<char>(file), {});
            file.close();
            s.dir().Remove("engspec.dat");
        }
        s.Start();
        std::mt19937 random(seed);
        std::optional<KeptPair> kept;
        Snapshots<Fleets> history(FleetsOf(s.state()), kHistoryDepth);
        for (int step = 1; step <= kActionsPerRow; ++step) {
            if (variant == "engspec comes back" && step == kActionsPerRow / 4) {
                // The player puts the file back while the program runs; the next load
                // of Main finds the catalogue whole.
                s.dir().Write("engspec.dat", engines);
            }
            Before before(s);
            QString pressed;
            const QString done = Act(s, random, pressed);
            before.racePicked = pressed.startsWith("cmdPickRace");
            kept = KeptAfter(kept, before, s);
            if (QTest::currentTestFailed()) {
                QFAIL(qPrintable(
                    QString("seed %1 step %2: %3 failed").arg(seed).arg(step).arg(done)));
            }
            if (pressed.startsWith("end")) {
                QVERIFY2(pressed == "end", qPrintable(QString("seed %1 step %2: %3 ended Korvane "
                                                              "with ships in the fleets unasked")
                                                          .arg(seed)
                                                          .arg(step)
                                                          .arg(done)));
                for (const FormId id : {FormId::Main, FormId::HullList, FormId::BuildShip}) {
                    QVERIFY2(s.Window(id) == before.windows[static_cast<std::size_t>(id)],
                             qPrintable(QString("seed %1 step %2: %3 changed the windows")
                                            .arg(seed)
                                            .arg(step)
                                            .arg(done)));
                }
            }
            QString message;
            bool reloaded = false;
            Fleets expected = Expected(before, s, pressed, message, reloaded);
            if (pressed == "Undo" || pressed == "Redo") {
                const bool changed = pressed == "Undo" ? history.Undo() : history.Redo();
                expected = changed ? history.Now() : before.fleets;
            } else if (reloaded) {
                history.Reset(expected);
            } else if (expected != before.fleets) {
                history.Change(expected);
            }
            QVERIFY2(FleetsOf(s.state()) == expected,
                     qPrintable(QString("seed %1 step %2 after %3: the fleets did not change as it "
                                        "says")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(done)));
            if (pressed.startsWith("cmdAddFleet") && before.shown) {
                const QString said = s.Text(FormId::BuildShip, "lblAddMessage");
                const bool added = message.startsWith("Added");
                QVERIFY2(added ? said.startsWith(message) : said == message,
                         qPrintable(QString("seed %1 step %2 after %3: \"%4\"")
                                        .arg(seed)
                                        .arg(step)
                                        .arg(done, said)));
            }
            const QString broken = Broken(s, kept);
            QVERIFY2(
                broken.isEmpty(),
                qPrintable(
                    QString("seed %1 step %2 after %3: %4").arg(seed).arg(step).arg(done, broken)));
        }
        // The end: close whatever is open, by EXIT or by the close box, answering the
        // question to end where one comes up.
        QVERIFY(s.EndKorvane((seed % 2) == 0));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
