// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: catalogue and roster failures, the "Use HULL.TXT" box, the Delete
// buttons and key of the fleets, and where the keys go on after a change of a fleet.
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"
#include "windows/words.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// A session whose catalogue is loaded and whose fleet 1 holds hulls 1, 2 and 3
// costing 1, 10 and 100 of each currency, before the main window first shows.
bool FillFleetOne(Session& s) {
    return Checked([&] {
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        const std::int64_t costs[] = {1, 10, 100};
        for (int hull = 1; hull <= 3; ++hull) {
            s.state().SelectedHull = static_cast<std::int16_t>(hull);
            const std::int64_t c = costs[hull - 1];
            QVERIFY(AddToFleet(s.state(), 1, {c, c, c, c}).added);
        }
    });
}

// Fleet 1 holding hulls 1 to 5, each costing its number; the main window open and
// active, its fleet 1 list with the focus.
[[nodiscard]] bool FiveShipsInFleetOne(Session& s) {
    return Checked([&] {
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        for (std::int16_t hull = 1; hull <= 5; ++hull) {
            s.state().SelectedHull = hull;
            QVERIFY(AddToFleet(s.state(), 1, {hull, hull, hull, hull}).added);
        }
        s.Start();
        QVERIFY(Activate(s.Window(FormId::Main)));
    });
}

QString HullName(Session& s, int hull) {
    return QString::fromStdString(s.state().HullTable[static_cast<std::size_t>(hull - 1)].Name);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    void missingSpecFileIsReportedAndRaceButtonsStillWork_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"hullspec.dat", "beamspec.dat", "torpspec.dat", "engspec.dat"}) {
            QTest::newRow(file) << QString(file);
        }
    }
    void missingSpecFileIsReportedAndRaceButtonsStillWork() {
        QFETCH(QString, file);
        Session s;
        s.dir().Remove(file.toStdString());
        s.Start();
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
        QCOMPARE(s.state().SpecLoaded, 0);

        s.PickRace(2);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        // BACK while the catalogue is still missing: the main window reads it again and
        // the hull list stays open beside it.
        s.Click(FormId::HullList, "cmdHullQuit");
        QCOMPARE(s.Open(), (QList<FormId>{FormId::Main, FormId::HullList}));
        QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
    }

    // A fleet's list is named with the fleet's size and totals, as a screen reader
    // hears them with the list, whether the catalogue loaded or not; a load that fails
    // empties the fleets, and the names say so.
    void fleetListsAreNamedWithTheirFleets_data() {
        QTest::addColumn<bool>("catalogue");
        QTest::newRow("catalogue loaded") << true;
        QTest::newRow("catalogue missing") << false;
    }
    void fleetListsAreNamedWithTheirFleets() {
        QFETCH(bool, catalogue);
        Session s;
        QVERIFY(FillFleetOne(s));
        if (!catalogue) {
            s.state().SpecLoaded = 0;
            s.dir().Remove("engspec.dat");
        }
        s.Start();
        QCOMPARE(s.Text(FormId::Main, "lblError"), catalogue ? QString() : kSpec);
        QCOMPARE(FleetEntries(s.state(), 1).size(), catalogue ? 3U : 0U);
        for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
            auto* list = s.Control(FormId::Main, QString("lstFleet%1").arg(fleet));
            QVERIFY(list != nullptr);
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
            QVERIFY(read != nullptr);
            QCOMPARE(read->text(QAccessible::Name), ui::FleetSaid(s.state(), fleet));
        }
    }

    // After a failed catalogue load two windows may be open; a pick of another race
    // shows that race's hulls, never the earlier ones.
    void racePickWhileAHullListIsOpenShowsTheNewRace() {
        const sample::GameData game = sample::SampleGame();
        Session s(game);
        s.dir().Remove("engspec.dat");
        s.Start();
        s.PickRace(0);
        s.Click(FormId::HullList, "cmdHullQuit");
        QCOMPARE(s.Open(), (QList<FormId>{FormId::Main, FormId::HullList}));

        s.PickRace(4);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        const QStringList lines = s.Lines(FormId::HullList, "lstHullList");
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(),
                 QString::fromStdString(Padded(game.hulls[game.roster[4][0] - 1].Name, 30)));
    }

    // Two windows are open after a failed catalogue load; the build window closes both,
    // so no main window is left showing fleets the build window changes.
    void aHullPickedBesideTheMainWindowClosesIt() {
        Session s;
        s.dir().Remove("beamspec.dat");
        s.Start();
        s.PickRace(7);
        s.Click(FormId::HullList, "cmdHullQuit");
        QCOMPARE(s.Open(), (QList<FormId>{FormId::Main, FormId::HullList}));
        s.PickLine(FormId::HullList, "lstHullList", 0);
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
    }

    void rosterFailureKeepsMainOpenWithItsSentence_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("truehull.dat missing") << "truehull.dat" << false << kTrueHull;
        QTest::newRow("hull.txt missing") << "hull.txt" << true << kHullTxt;
    }
    void rosterFailureKeepsMainOpenWithItsSentence() {
        QFETCH(QString, file);
        QFETCH(bool, tick);
        QFETCH(QString, sentence);
        Session s;
        s.dir().Remove(file.toStdString());
        s.Start();
        if (tick) {
            s.Click(FormId::Main, "chkUseHull");
        }
        s.PickRace(10);
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        QCOMPARE(s.Text(FormId::Main, "lblError"), sentence);
        // The other source still works.
        s.Click(FormId::Main, "chkUseHull");
        s.PickRace(10);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
    }

    void useHullTxtBoxIsKeptAcrossAVisitToTheHullList() {
        Session s;
        s.Start();
        auto* box = s.Control<QCheckBox>(FormId::Main, "chkUseHull");
        QVERIFY(box);
        s.Click(FormId::Main, "lblUseHull");
        QVERIFY2(!box->isChecked(), "a click on the caption must not tick the box");

        s.Click(box);
        s.PickRace(3);
        QCOMPARE(s.state().UseHullTxt, -1);
        s.Click(FormId::HullList, "cmdHullQuit");
        box = s.Control<QCheckBox>(FormId::Main, "chkUseHull");
        QVERIFY(box);
        QVERIFY(box->isChecked());

        s.Click(FormId::Main, "chkUseHull");
        s.PickRace(3);
        QCOMPARE(s.state().UseHullTxt, 0);
        s.Click(FormId::HullList, "cmdHullQuit");
        box = s.Control<QCheckBox>(FormId::Main, "chkUseHull");
        QVERIFY(box);
        QVERIFY(!box->isChecked());
    }

    void deleteNeedsAPickedLineAndUpdatesTheTotals() {
        Session s;
        QVERIFY(FillFleetOne(s));
        s.Start();
        const QStringList all = {HullName(s, 1), HullName(s, 2), HullName(s, 3)};
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), all);
        QCOMPARE(s.Text(FormId::Main, "lblCredits1"), QString("111"));
        auto* remove = s.Control<QPushButton>(FormId::Main, "cmdDelete1");
        auto* removeTwo = s.Control<QPushButton>(FormId::Main, "cmdDelete2");
        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        QVERIFY(remove && removeTwo && list);
        QVERIFY(!remove->isEnabled());

        s.PickLine(list, 1);
        QVERIFY(remove->isEnabled());
        QVERIFY(!removeTwo->isEnabled());
        s.Click(remove);
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), (QStringList{all[0], all[2]}));
        for (const char* total : {"lblDur1", "lblTri1", "lblMol1", "lblCredits1"}) {
            QCOMPARE(s.Text(FormId::Main, total), QString("101"));
        }
        QVERIFY(!remove->isEnabled());
        QCOMPARE(s.state().FleetCount[0], 2);

        // The last line, picked by keyboard this time.
        s.PickLine(FormId::Main, "lstFleet1", 0);
        s.Key(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        s.Click(remove);
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), QStringList{all[0]});
        QCOMPARE(s.Text(FormId::Main, "lblCredits1"), QString("1"));

        s.PickLine(FormId::Main, "lstFleet1", 0);
        s.Click(remove);
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), QStringList{});
        QCOMPARE(s.Text(FormId::Main, "lblCredits1"), QString("0"));
        QVERIFY(!remove->isEnabled());
    }

    // A Delete by keyboard takes its button out of use: the focus goes back to that
    // fleet's list, not on to the next control of the Tab order.
    void deleteByKeyboardLeavesTheFocusOnItsFleetsList_data() {
        QTest::addColumn<int>("fleet");
        QTest::newRow("fleet 1, whose Delete comes before fleet 3's list") << 1;
        QTest::newRow("fleet 2, whose Delete comes before fleet 3's Delete") << 2;
        QTest::newRow("fleet 3, whose Delete comes last") << 3;
    }
    void deleteByKeyboardLeavesTheFocusOnItsFleetsList() {
        QFETCH(int, fleet);
        Session s;
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        s.state().SelectedHull = 1;
        for (int ship = 0; ship < 2; ++ship) {
            QVERIFY(AddToFleet(s.state(), fleet, {1, 1, 1, 1}).added);
        }
        s.Start();
        QVERIFY(Activate(s.Window(FormId::Main)));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* list = s.Control<QListWidget>(FormId::Main, QString("lstFleet%1").arg(fleet));
        auto* remove = s.Control<QPushButton>(FormId::Main, QString("cmdDelete%1").arg(fleet));
        QVERIFY(list && remove);
        s.PickLine(list, 1);
        remove->setFocus(Qt::TabFocusReason);
        QVERIFY(remove->hasFocus());
        s.Key(remove, Qt::Key_Space);
        QCOMPARE(list->count(), 1);
        QVERIFY(!remove->isEnabled());
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // After a change of a fleet its list's current line is next to the change, and
    // nothing is picked: the arrows go on from there, not from the first line.
    void theArrowsGoOnFromTheChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("current"); // the current line after the change
        QTest::addColumn<int>("key");     // the arrow pressed then
        QTest::addColumn<int>("picked");  // the line it picks
        QTest::addColumn<int>("lines");
        QTest::newRow("Delete button on line 3") << "button 2" << 2 << int(Qt::Key_Down) << 3 << 4;
        QTest::newRow("Delete key on line 3") << "key 2" << 2 << int(Qt::Key_Down) << 3 << 4;
        QTest::newRow("Delete of the last line") << "button 4" << 3 << int(Qt::Key_Up) << 2 << 4;
        QTest::newRow("paste of two ships") << "paste" << 6 << int(Qt::Key_Up) << 5 << 7;
        QTest::newRow("Undo of a delete of line 3")
            << "key 2, undo" << 2 << int(Qt::Key_Down) << 3 << 5;
        QTest::newRow("Redo of that delete")
            << "key 2, undo, redo" << 2 << int(Qt::Key_Down) << 3 << 4;
        QTest::newRow("Undo of a paste") << "paste, undo" << 4 << int(Qt::Key_Up) << 3 << 5;
    }
    void theArrowsGoOnFromTheChange() {
        QFETCH(QString, change);
        QFETCH(int, current);
        QFETCH(int, key);
        QFETCH(int, picked);
        QFETCH(int, lines);
        Session s;
        QVERIFY(FiveShipsInFleetOne(s));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        QVERIFY(list != nullptr);
        for (const QString& step : change.split(", ")) {
            list->setFocus(Qt::TabFocusReason);
            if (step.startsWith("button") || step.startsWith("key")) {
                QVERIFY(s.PickLine(list, step.section(' ', 1).toInt()));
                if (step.startsWith("button")) {
                    QVERIFY(s.Click(FormId::Main, "cmdDelete1"));
                } else {
                    QVERIFY(s.Key(list, Qt::Key_Delete));
                }
            } else if (step == "paste") {
                QGuiApplication::clipboard()->setText(
                    "Fleet 2\tDUR\tTRI\tMOL\tMC\nScout\t1\t2\t3\t4\n"
                    "Tug\t5\t6\t7\t8\nTotal\t6\t8\t10\t12\n");
                QTest::keySequence(list, QKeySequence::Paste);
            } else {
                QTest::keySequence(list, step == "undo" ? QKeySequence::Undo : QKeySequence::Redo);
            }
            Session::Settle();
        }
        QCOMPARE(list->count(), lines);
        QCOMPARE(list->currentRow(), current);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{});
        QVERIFY(list->hasFocus());
        QVERIFY(s.Key(list, Qt::Key(key)));
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(picked)});
    }

    // The Delete key on a fleet's list deletes the picked ship as the button does, and
    // Undo puts it back; with nothing picked it does nothing. It reaches only the list
    // with the focus.
    void theDeleteKeyDeletesThePickedShip() {
        Announcements heard;
        Session s;
        QVERIFY(FiveShipsInFleetOne(s));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        auto* other = s.Control<QListWidget>(FormId::Main, "lstFleet2");
        QVERIFY(list && other);
        const QStringList five = s.Lines(FormId::Main, "lstFleet1");
        list->setFocus(Qt::TabFocusReason);
        QVERIFY(s.Key(list, Qt::Key_Delete));
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), five);

        QVERIFY(s.PickLine(list, 1));
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(s.Key(other, Qt::Key_Delete));
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), five);

        list->setFocus(Qt::TabFocusReason);
        heard.Take();
        QVERIFY(s.Key(list, Qt::Key_Delete));
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"),
                 (QStringList{five[0], five[2], five[3], five[4]}));
        QCOMPARE(s.Text(FormId::Main, "lblCredits1"), QString("13"));
        QCOMPARE(heard.Take().size(), 1);
        auto* remove = s.Control<QPushButton>(FormId::Main, "cmdDelete1");
        QVERIFY(remove != nullptr);
        QVERIFY(!remove->isEnabled());
        QVERIFY(list->hasFocus());
        // Out of use again: a second press deletes nothing more.
        QVERIFY(s.Key(list, Qt::Key_Delete));
        QCOMPARE(list->count(), 4);

        QTest::keySequence(list, QKeySequence::Undo);
        Session::Settle();
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), five);
        QCOMPARE(s.Text(FormId::Main, "lblCredits1"), QString("15"));
    }

    void keysReachOnlyTheFocusedButton() {
        Session s;
        s.Start();
        auto* exit = s.Control(FormId::Main, "cmdMainQuit");
        QVERIFY(exit);
        // Enter and Esc on another control do nothing; Enter on a focused button clicks.
        s.Key(s.Control(FormId::Main, "chkUseHull"), Qt::Key_Return);
        s.Key(s.Control(FormId::Main, "lstFleet1"), Qt::Key_Escape);
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        s.Key(exit, Qt::Key_Return);
        QVERIFY(s.Ended());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
