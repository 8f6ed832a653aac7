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

// Qt Test runs the private slots: the slot ending in _data fills a table, and the slot of the same
// name runs once for each row. Every row builds its own Session, so no pick or fleet carries over
// from one row to the next.
class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first row, so the look is in place before a window is
    // made.
    void initTestCase() { InitLook(); }

    // Fleet 1 holds the ships of hulls 1 and 2; the gestures that could drop a pick
    // work on the first line, so that a pick put back on another line shows.
    void clickFiresForThePlayersPicksOnly_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("picked");      // the list's ListIndex afterwards
        QTest::addColumn<QList<int>>("left"); // the hulls of fleet 1's ships afterwards
        const QList<int> both = {1, 2};
        const QList<int> second = {2};
        QTest::newRow("mouse on a line") << QStringList{"click 0"} << 1 << 0 << both;
        QTest::newRow("mouse on the picked line again")
            << QStringList{"click 0", "click 0"} << 2 << 0 << both;
        QTest::newRow("mouse on another line")
            << QStringList{"click 1", "click 0"} << 2 << 0 << both;
        // Nothing is picked at the start, so a click that lands on no line leaves the index at -1.
        QTest::newRow("mouse below the last line") << QStringList{"below"} << 0 << -1 << both;
        QTest::newRow("mouse below the last line keeps the pick")
            << QStringList{"click 0", "below"} << 1 << 0 << both;
        QTest::newRow("Shift and mouse below the last line keep the pick")
            << QStringList{"click 0", "shift-below"} << 1 << 0 << both;
        QTest::newRow("a drag from the picked line to below the last keeps the pick")
            << QStringList{"click 0", "drag-below 0"} << 1 << 0 << both;
        QTest::newRow("Ctrl and mouse on the picked line keep the pick")
            << QStringList{"click 0", "ctrl-click 0"} << 2 << 0 << both;
        QTest::newRow("Ctrl and mouse on another line pick it")
            << QStringList{"click 1", "ctrl-click 0"} << 2 << 0 << both;
        QTest::newRow("Ctrl and Space on the picked line keep the pick")
            << QStringList{"click 0", "ctrl-key Space"} << 1 << 0 << both;
        QTest::newRow("Space on the picked line")
            << QStringList{"click 0", "key Space"} << 1 << 0 << both;
        QTest::newRow("Delete after Ctrl and mouse on the picked line removes it")
            << QStringList{"click 0", "ctrl-click 0", "delete"} << 2 << -1 << second;
        QTest::newRow("Delete after a click below the lines removes the pick")
            << QStringList{"click 0", "below", "delete"} << 1 << -1 << second;
        QTest::newRow("Delete after a drag below the lines removes the pick")
            << QStringList{"click 0", "drag-below 0", "delete"} << 1 << -1 << second;
        QTest::newRow("Down to the next line")
            << QStringList{"click 0", "key Down"} << 2 << 1 << both;
        QTest::newRow("Down on the last line")
            << QStringList{"click 1", "key Down"} << 1 << 1 << both;
        QTest::newRow("End to the last line")
            << QStringList{"click 0", "key End"} << 2 << 1 << both;
        QTest::newRow("Up on the first line") << QStringList{"click 0", "key Up"} << 1 << 0 << both;
        QTest::newRow("Home on the first line")
            << QStringList{"click 0", "key Home"} << 1 << 0 << both;
        QTest::newRow("the program removes the picked line")
            << QStringList{"click 0", "delete"} << 1 << -1 << second;
    }
    void clickFiresForThePlayersPicksOnly() {
        QFETCH(QStringList, steps);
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
        // The spy counts from here on, so whatever the list emitted while it was filled and its
        // window activated stays out of the count.
        QSignalSpy spy(list, &ui::ListBox::Click);

        for (const QString& step : steps) {
            // "drag-below 0" splits into "drag-below" and "0"; a step without a space, such as
            // "below", leaves the argument empty.
            const QString what = step.section(' ', 0, 0);
            const QString arg = step.section(' ', 1);
            if (what == "click") {
                QVERIFY(s.PickLine(list, arg.toInt()));
            } else if (what == "ctrl-click") {
                // visualItemRect answers in the viewport's coordinates, so the mouse events go to
                // the viewport and not to the list itself.
                const QRect line = list->visualItemRect(list->item(arg.toInt()));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  line.center());
                Session::Settle();
            } else if (what == "shift-below" || what == "drag-below") {
                const QRect last = list->visualItemRect(list->item(list->count() - 1));
                const QPoint below(last.center().x(), last.bottom() + 4);
                // The point four pixels under the last line must still lie inside the viewport, or
                // the gesture would miss the list and the row would prove nothing.
                QVERIFY(below.y() < list->viewport()->height());
                if (what == "shift-below") {
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, below);
                } else {
                    // Press, move and release are sent apart so that the button goes down on a
                    // line and comes up off it. After "click 0" such a drag must leave the count
                    // at 1.
                    const QRect from = list->visualItemRect(list->item(arg.toInt()));
                    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from.center());
                    QTest::mouseMove(list->viewport(), below);
                    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, below);
                }
                Session::Settle();
            } else if (what == "below") {
                const QRect last = list->visualItemRect(list->item(list->count() - 1));
                QVERIFY(last.bottom() + 4 < list->viewport()->height());
                // The click still gives the list the keyboard focus.
                auto* federation = s.RaceButton(0);
                QVERIFY(federation);
                // Focus is moved away first: an earlier "click 0" may have left it on the list,
                // and the check after the click would then hold whatever the click did.
                federation->setFocus();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  QPoint(last.center().x(), last.bottom() + 4));
                Session::Settle();
                QVERIFY(list->hasFocus() || NoKeyboardFocus());
            } else if (what == "key" || what == "ctrl-key") {
                const QMap<QString, Qt::Key> keys = {{"Down", Qt::Key_Down},
                                                     {"Up", Qt::Key_Up},
                                                     {"Home", Qt::Key_Home},
                                                     {"End", Qt::Key_End},
                                                     {"Space", Qt::Key_Space}};
                // A misspelt key name fails the row, rather than pressing some other key.
                QVERIFY2(keys.contains(arg), qPrintable(step));
                const Qt::Key key = keys[arg];
                if (what == "key") {
                    QVERIFY(s.Key(list, key));
                } else {
                    QTest::keyClick(list, key, Qt::ControlModifier);
                    Session::Settle();
                }
            } else {
                // The last branch takes any verb not matched above, so a misspelt one fails the
                // row here instead of being skipped.
                QCOMPARE(what, QString("delete"));
                // The removal goes through the window's own button, so a Click fired by the
                // program's change to the list would show in the count.
                QVERIFY(s.Click(FormId::Main, "cmdDelete1"));
            }
        }
        QCOMPARE(spy.count(), clicks);
        // ListIndex is -1 when no line is picked.
        QCOMPARE(list->ListIndex(), picked);
        QStringList names;
        for (const int hull : left) {
            // The hull is looked up and checked before its name is read, since Hull returns a
            // pointer that may be null.
            QVERIFY(s.state().Hull(static_cast<std::int16_t>(hull)) != nullptr);
            names << QString::fromStdString(s.state().Hull(static_cast<std::int16_t>(hull))->Name);
        }
        QStringList fleet;
        for (const std::string& name : FleetListing(s.state(), 1)) {
            fleet << QString::fromStdString(name);
        }
        // The fleet in the state and the lines on the window are each compared with the same
        // names, in order, so a removal that reached only one of them fails.
        QCOMPARE(fleet, names);
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), names);
    }
};

// The macro supplies main, which creates the application object and runs the slots. The moc file
// is included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
