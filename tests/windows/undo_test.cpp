// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and Redo of the fleets' changes, by the platform's keys and by the context menus
// of the main window's fleet lists and of the build window: what each change leaves in
// the fleets and on screen, what the entries say, and what a screen reader hears, in
// English and in German.
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"
#include "windows/words.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// A change as the checks expect it, for the words of its entries and of what is heard
// (words.*, checked in words_test): what it did, to which fleet, and the ships.
FleetChange Change(FleetChange::Kind kind, int fleet, int position, std::vector<FleetShip> ships) {
    return {kind, fleet, position, std::move(ships)};
}

// The entry of owner's menu that the key sequence asks for, as the menu names it.
QString EntryFor(QWidget* owner, QKeySequence::StandardKey keys) {
    if (owner != nullptr) {
        for (const QAction* action : owner->actions()) {
            if (action->shortcut() == QKeySequence(keys)) {
                return action->text();
            }
        }
    }
    Fail("no menu entry for the keys");
    return {};
}

// Every fleet's entries as rows of name and costs.
QStringList Fleets(const AppState& state) {
    QStringList rows;
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        for (const FleetShip& ship : FleetEntries(state, fleet)) {
            rows << QString("%1: %2 %3 %4 %5 %6")
                        .arg(fleet)
                        .arg(Trimmed(ship.Name))
                        .arg(ship.Dur)
                        .arg(ship.Tri)
                        .arg(ship.Mol)
                        .arg(ship.MC);
        }
    }
    return rows;
}

// What the main window shows of the fleets: each list's lines, each total, and which
// Delete buttons may be pressed.
QStringList Shown(Session& s) {
    QStringList shown;
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        const QString n = QString::number(fleet);
        shown << s.Lines(FormId::Main, "lstFleet" + n).join(" | ");
        for (const char* total : {"lblDur", "lblTri", "lblMol", "lblCredits"}) {
            shown << s.Text(FormId::Main, total + n);
        }
        if (auto* remove = s.Control(FormId::Main, "cmdDelete" + n)) {
            shown << QString("delete %1").arg(remove->isEnabled());
        }
    }
    return shown;
}

// The entries of a control's menu as a player reads them, a disabled one marked.
QStringList Menu(QWidget* owner) {
    QStringList entries;
    if (owner == nullptr) {
        Fail("no control for the menu");
        return entries;
    }
    for (const QAction* action : owner->actions()) {
        entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
    }
    return entries;
}

// A way of asking for Undo or Redo: one of the platform's key sequences for it, or the
// context menu.
struct UndoWay {
    QString name;
    QKeySequence undo, redo; // empty: the context menu
};

QList<UndoWay> Ways() {
    QList<UndoWay> ways;
    const auto undo = QKeySequence::keyBindings(QKeySequence::Undo);
    const auto redo = QKeySequence::keyBindings(QKeySequence::Redo);
    for (qsizetype i = 0; i < std::max(undo.size(), redo.size()); ++i) {
        const QKeySequence u = undo.value(std::min(i, undo.size() - 1));
        const QKeySequence r = redo.value(std::min(i, redo.size() - 1));
        ways.push_back({u.toString() + " and " + r.toString(), u, r});
    }
    ways.push_back({"context menu", {}, {}});
    return ways;
}

// Asks for Undo (or Redo) the given way with the focus on focus, or by the context menu
// of menuOwner opened at its point at, picking the entry that names the change.
[[nodiscard]] bool Ask(const UndoWay& way, bool undo, QWidget* focus, QWidget* menuOwner, QPoint at,
                       const QString& entry) {
    return Checked([&] {
        QVERIFY(focus != nullptr);
        const QKeySequence& keys = undo ? way.undo : way.redo;
        if (keys.isEmpty()) {
            QStringList offered;
            PickFromContextMenu(menuOwner, at, entry, offered);
            QVERIFY2(offered.contains(entry), qPrintable(offered.join(", ")));
        } else {
            focus->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), focus);
            QTest::keySequence(focus, keys);
            Session::Settle();
        }
    });
}

// The sample game's catalogue in the fleets: three ships in fleet 1, none in the others,
// with nothing to take back.
[[nodiscard]] bool FillFleetOne(Session& s) {
    return Checked([&] {
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        const int hulls[] = {3, 7, 12};
        for (int i = 0; i < 3; ++i) {
            s.state().SelectedHull = static_cast<std::int16_t>(hulls[i]);
            const std::int64_t c = 10 * (i + 1);
            QVERIFY(AddToFleet(s.state(), 1, {c, c + 1, c + 2, c + 3}).added);
        }
        s.state().History = {};
    });
}

} // namespace

Q_DECLARE_METATYPE(UndoWay)

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    // A Delete, a paste and an add made on the build window, each taken back and made
    // again from a fleet list of the main window, another fleet's list than its own
    // among them: the fleets, the lists and totals, the entries and what is heard.
    void undoAndRedoOnTheMainWindow_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("from");
        QTest::addColumn<UndoWay>("way");
        for (const UndoWay& way : Ways()) {
            for (const auto& [change, from] :
                 {std::pair{"delete", 1}, {"paste", 2}, {"paste of one", 3}, {"add", 1}}) {
                QTest::addRow("%s, from fleet %d, %s", change, from, qPrintable(way.name))
                    << QString(change) << from << way;
            }
        }
    }
    void undoAndRedoOnTheMainWindow() {
        QFETCH(QString, change);
        QFETCH(int, from);
        QFETCH(UndoWay, way);
        Announcements heard;
        Session s;
        QVERIFY(FillFleetOne(s));
        s.Start();
        QVERIFY(Activate(s.Window(FormId::Main)));
        // The menus serve where no window takes the keyboard, but the clipboard, which
        // only a window with the focus may set there, does not.
        if (NoKeyboardFocus() && (!way.undo.isEmpty() || change.startsWith("paste"))) {
            QSKIP(kNoKeyboardFocus);
        }
        const QStringList fleetsBefore = Fleets(s.state());
        const QStringList shownBefore = Shown(s);
        int fleet = 1;
        FleetChange made;
        if (change == "delete") {
            const FleetShip ship = FleetEntries(s.state(), 1)[1];
            QVERIFY(s.PickLine(FormId::Main, "lstFleet1", 1));
            QVERIFY(s.Click(FormId::Main, "cmdDelete1"));
            made = Change(FleetChange::Kind::Delete, 1, 2, {ship});
        } else if (change.startsWith("paste")) {
            fleet = 2;
            const bool one = change == "paste of one";
            const FleetShip scout{"Scout", 1, 2, 3, 4};
            const FleetShip tug{"Tug", 5, 6, 7, 8};
            QGuiApplication::clipboard()->setText(
                one ? "Scout\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n"
                    : "Fleet 9\tDUR\tTRI\tMOL\tMC\nScout\t1\t2\t3\t4\nTug\t5\t6\t7\t8\nTotal\t6\t8"
                      "\t10\t12\n");
            auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet2");
            QVERIFY(list != nullptr);
            // Pasted as the row asks for Undo: by keys, or by the list's menu.
            list->setFocus(Qt::TabFocusReason);
            if (way.undo.isEmpty()) {
                QStringList offered;
                PickFromContextMenu(list->viewport(), {4, 4}, EntryFor(list, QKeySequence::Paste),
                                    offered);
            } else {
                QTest::keySequence(list, QKeySequence::Paste);
                Session::Settle();
            }
            QCOMPARE(list->count(), one ? 1 : 2);
            made = one ? Change(FleetChange::Kind::Paste, 2, 1, {scout})
                       : Change(FleetChange::Kind::Paste, 2, 1, {scout, tug});
        } else {
            fleet = 3;
            QVERIFY(s.PickRace(0));
            QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 0));
            QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet3"));
            made = Change(FleetChange::Kind::Add, 3, 1,
                          {FleetShip{s.state().Hull(s.state().SelectedHull)->Name}});
            QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
            QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
            QVERIFY(Activate(s.Window(FormId::Main)));
        }
        const QStringList fleetsAfter = Fleets(s.state());
        const QStringList shownAfter = Shown(s);
        QVERIFY(fleetsAfter != fleetsBefore);
        heard.Take();

        auto* list = s.Control<QListWidget>(FormId::Main, QString("lstFleet%1").arg(from));
        QVERIFY(list != nullptr);
        const QString undoEntry = ui::UndoEntryText(&made);
        const QString redoEntry = ui::RedoEntryText(&made);
        const QString noUndo = ui::UndoEntryText(nullptr) + " (disabled)";
        const QString noRedo = ui::RedoEntryText(nullptr) + " (disabled)";
        QCOMPARE(Menu(list).mid(2), (QStringList{undoEntry, noRedo}));
        QVERIFY(Ask(way, true, list, list->viewport(), {4, 4}, undoEntry));
        QCOMPARE(Fleets(s.state()), fleetsBefore);
        // The lists and totals are as before; a Delete button goes out of use, as
        // its list is filled afresh.
        QCOMPARE(Shown(s), shownBefore);
        QCOMPARE(made.Fleet, fleet);
        QCOMPARE(heard.Take(), QStringList{ui::UndoneText(made, s.state())});
        QCOMPARE(Menu(list).mid(2), (QStringList{noUndo, redoEntry}));
        // The line of the change is the list's current one.
        if (change == "delete") {
            QCOMPARE(s.Control<QListWidget>(FormId::Main, "lstFleet1")->currentRow(), 1);
        }

        QVERIFY(Ask(way, false, list, list->viewport(), {4, 4}, redoEntry));
        QCOMPARE(Fleets(s.state()), fleetsAfter);
        QCOMPARE(Shown(s), shownAfter);
        QCOMPARE(heard.Take(), QStringList{ui::RedoneText(made, s.state())});
        QCOMPARE(Menu(list).mid(2), (QStringList{undoEntry, noRedo}));
    }

    // Adds on the build window, taken back and made again there by keys, wherever the
    // focus is, and by the window's background menu; a new add ends what could be made
    // again. The fleet message says what was taken back.
    void undoAndRedoOnTheBuildWindow_data() {
        QTest::addColumn<UndoWay>("way");
        for (const UndoWay& way : Ways()) {
            QTest::newRow(qPrintable(way.name)) << way;
        }
    }
    void undoAndRedoOnTheBuildWindow() {
        QFETCH(UndoWay, way);
        Announcements heard;
        Session s;
        QVERIFY(FillFleetOne(s));
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 0));
        ui::Form* build = s.Window(FormId::BuildShip);
        QVERIFY(Activate(build));
        if (NoKeyboardFocus() && !way.undo.isEmpty()) {
            QSKIP(kNoKeyboardFocus);
        }
        const QString noUndo = ui::UndoEntryText(nullptr) + " (disabled)";
        const QString noRedo = ui::RedoEntryText(nullptr) + " (disabled)";
        QCOMPARE(Menu(build).mid(1), (QStringList{noUndo, noRedo}));
        const QStringList before = Fleets(s.state());
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet1"));
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet2"));
        const QStringList added = Fleets(s.state());
        const FleetShip ship{s.state().Hull(s.state().SelectedHull)->Name};
        const FleetChange second = Change(FleetChange::Kind::Add, 2, 1, {ship});
        const FleetChange first = Change(FleetChange::Kind::Add, 1, 4, {ship});
        const FleetChange third = Change(FleetChange::Kind::Add, 3, 1, {ship});
        heard.Take();

        QWidget* focus = s.Control(FormId::BuildShip, "lstEngineList");
        const QPoint background(2, 2);
        QVERIFY(Ask(way, true, focus, build, background, ui::UndoEntryText(&second)));
        // The message shows the change just taken back, the next to make again.
        QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"), ui::UndoneShown(*NextRedo(s.state())));
        QVERIFY(Ask(way, true, focus, build, background, ui::UndoEntryText(&first)));
        QCOMPARE(Fleets(s.state()), before);
        QCOMPARE(heard.Take(), (QStringList{ui::UndoneText(second, s.state()),
                                            ui::UndoneText(first, s.state())}));
        QCOMPARE(Menu(build).mid(1), (QStringList{noUndo, ui::RedoEntryText(&first)}));

        QVERIFY(Ask(way, false, focus, build, background, ui::RedoEntryText(&first)));
        QVERIFY(Ask(way, false, focus, build, background, ui::RedoEntryText(&second)));
        QCOMPARE(Fleets(s.state()), added);
        QCOMPARE(heard.Take().size(), 2);
        QVERIFY(Ask(way, true, focus, build, background, ui::UndoEntryText(&second)));
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet3"));
        QCOMPARE(Menu(build).mid(1), (QStringList{ui::UndoEntryText(&third), noRedo}));

        // The history outlives the window: the main window takes back the last add.
        QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        QCOMPARE(s.Lines(FormId::Main, "lstFleet3").size(), 1);
        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        QVERIFY(list != nullptr);
        QVERIFY(Activate(s.Window(FormId::Main)));
        QVERIFY(Ask(way, true, list, list->viewport(), {4, 4}, ui::UndoEntryText(&third)));
        QCOMPARE(s.Lines(FormId::Main, "lstFleet3"), QStringList{});
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1").size(), 4);
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
