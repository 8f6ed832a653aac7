// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list's Click, on the main window's first fleet list: a new line picked by mouse or
// key fires it, the picked line clicked again fires it again, and nothing else does:
// not a key that leaves the pick where it is, not a click beside the lines, and never
// the program's own changes to the list. No gesture takes a pick away: only another
// pick or the program's removal of the line moves it.
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"
#include "windows/controls.h"

#include <QTest>

using namespace korvane;
using namespace korvane::testing;

class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first row, so the look is in place before a window is
    // made.
    void initTestCase() { InitLook(); }

    // Fleet 1 holds the ships of hulls 1 and 2; the gestures that could drop a pick
    // work on the first line, so that a pick put back on another line shows.
    void clickFiresForThePlayersPicksOnly_data() {
        QTest::addColumn<Gestures>("gestures");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("picked");      // the list's ListIndex afterwards
        QTest::addColumn<QList<int>>("left"); // the hulls of fleet 1's ships afterwards
        const QList<int> both = {1, 2};
        const QList<int> second = {2};
        using G = Gesture;
        const Gesture remove = G::Button("cmdDelete1");
        QTest::newRow("mouse on a line") << Gestures{G::Click(0)} << 1 << 0 << both;
        QTest::newRow("mouse on the picked line again")
            << Gestures{G::Click(0), G::Click(0)} << 2 << 0 << both;
        QTest::newRow("mouse on another line")
            << Gestures{G::Click(1), G::Click(0)} << 2 << 0 << both;
        QTest::newRow("mouse below the last line") << Gestures{G::ClickBelow()} << 0 << -1 << both;
        QTest::newRow("mouse below the last line keeps the pick")
            << Gestures{G::Click(0), G::ClickBelow()} << 1 << 0 << both;
        QTest::newRow("Shift and mouse below the last line keep the pick")
            << Gestures{G::Click(0), G::ClickBelow(Qt::ShiftModifier)} << 1 << 0 << both;
        QTest::newRow("a drag from the picked line to below the last keeps the pick")
            << Gestures{G::Click(0), G::DragBelow(0)} << 1 << 0 << both;
        QTest::newRow("Ctrl and mouse on the picked line keep the pick")
            << Gestures{G::Click(0), G::Click(0, Qt::ControlModifier)} << 2 << 0 << both;
        QTest::newRow("Ctrl and mouse on another line pick it")
            << Gestures{G::Click(1), G::Click(0, Qt::ControlModifier)} << 2 << 0 << both;
        QTest::newRow("Ctrl and Space on the picked line keep the pick")
            << Gestures{G::Click(0), G::Key(Qt::Key_Space, Qt::ControlModifier)} << 1 << 0 << both;
        QTest::newRow("Space on the picked line")
            << Gestures{G::Click(0), G::Key(Qt::Key_Space)} << 1 << 0 << both;
        QTest::newRow("Delete after Ctrl and mouse on the picked line removes it")
            << Gestures{G::Click(0), G::Click(0, Qt::ControlModifier), remove} << 2 << -1 << second;
        QTest::newRow("Delete after a click below the lines removes the pick")
            << Gestures{G::Click(0), G::ClickBelow(), remove} << 1 << -1 << second;
        QTest::newRow("Delete after a drag below the lines removes the pick")
            << Gestures{G::Click(0), G::DragBelow(0), remove} << 1 << -1 << second;
        QTest::newRow("Down to the next line")
            << Gestures{G::Click(0), G::Key(Qt::Key_Down)} << 2 << 1 << both;
        QTest::newRow("Down on the last line")
            << Gestures{G::Click(1), G::Key(Qt::Key_Down)} << 1 << 1 << both;
        QTest::newRow("End to the last line")
            << Gestures{G::Click(0), G::Key(Qt::Key_End)} << 2 << 1 << both;
        QTest::newRow("Up on the first line")
            << Gestures{G::Click(0), G::Key(Qt::Key_Up)} << 1 << 0 << both;
        QTest::newRow("Home on the first line")
            << Gestures{G::Click(0), G::Key(Qt::Key_Home)} << 1 << 0 << both;
        QTest::newRow("the program removes the picked line")
            << Gestures{G::Click(0), remove} << 1 << -1 << second;
    }
    void clickFiresForThePlayersPicksOnly() {
        QFETCH(Gestures, gestures);
        QFETCH(int, clicks);
        QFETCH(int, picked);
        QFETCH(QList<int>, left);
        Session s;
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        for (std::int16_t hull = 1; hull <= 2; ++hull) {
            s.state().SelectedHull = hull;
            QVERIFY(AddToFleet(s.state(), 1, {hull, hull, hull, hull}).added);
        }
        s.Start();
        QVERIFY(Activate(s.Window(FormId::Main)));
        auto* list = s.Control<ui::ListBox>(FormId::Main, "lstFleet1");
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        QSignalSpy spy(list, &ui::ListBox::Click);
        QVERIFY(Replay(list, gestures));
        QCOMPARE(spy.count(), clicks);
        QCOMPARE(list->ListIndex(), picked);
        QStringList names;
        for (const int hull : left) {
            QVERIFY(s.state().Hull(static_cast<std::int16_t>(hull)) != nullptr);
            names << QString::fromStdString(s.state().Hull(static_cast<std::int16_t>(hull))->Name);
        }
        QStringList fleet;
        for (const std::string& name : FleetListing(s.state(), 1)) {
            fleet << QString::fromStdString(name);
        }
        QCOMPARE(fleet, names);
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), names);
    }
};

// The macro supplies main, which creates the application object and runs the slots. The moc file
// is included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
