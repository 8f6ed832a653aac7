// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying a fleet from the main window and a priced ship from the build window, by the
// platform's Copy keys and by the context menu, and that a copy changes nothing on
// screen.
#include "clipboardfixture.h"
#include "costing/fitout.h"
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// The fleet's text, written out from the ships added to it.
QString FleetExpected(const AppState& state, int fleet) {
    // Each row has five cells, so the fleet's name heads the column of ship names and the four
    // cost headings stand over their figures. Row ends every line with a newline, the last one
    // too.
    QString text = Row({QString("Fleet %1").arg(fleet), "DUR", "TRI", "MOL", "MC"});
    ShipCost sum;
    // Rows keep the order of kAdded. A fleet with no entry there skips the whole loop and is left
    // with the heading and the Total row.
    for (const Added& a : kAdded) {
        if (a.fleet != fleet) {
            continue;
        }
        const ShipCost& c = a.cost;
        // Hull numbers count from 1 and the table from 0, so hull 1 reads HullTable[0]. Trimmed
        // takes off the spaces that pad a name.
        text += Row({Trimmed(state.HullTable[static_cast<std::size_t>(a.hull - 1)].Name),
                     QString::number(c.Dur), QString::number(c.Tri), QString::number(c.Mol),
                     QString::number(c.MC)});
        // The total is summed here from the costs handed to AddToFleet, not read from the main
        // window's labels, so a wrong total in the copied text cannot also slip into the expected
        // one.
        sum = {sum.Dur + c.Dur, sum.Tri + c.Tri, sum.Mol + c.Mol, sum.MC + c.MC};
    }
    return text + Row({"Total", QString::number(sum.Dur), QString::number(sum.Tri),
                       QString::number(sum.Mol), QString::number(sum.MC)});
}

} // namespace

// Each test brings a window to a known state, builds the expected text apart from the code that
// copies, and takes a Screen snapshot before and after Copy. The text must match the clipboard and
// the two snapshots must be equal.
class CopyTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test, so translations and look are in place
    // when the first window is made.
    void initTestCase() { InitLook(); }

    void copyAFleet_data() {
        QTest::addColumn<int>("fleet");
        QTest::addColumn<int>("picked"); // the line picked before the copy, or -1
        QTest::addColumn<QString>("way");
        QTest::addColumn<QKeySequence>("keys");
        const QList<Way> ways = Ways(QKeySequence::Copy);
        // Ways adds the context menu after the platform's key bindings, so two entries mean that
        // at least one key binding is tried too.
        QVERIFY(ways.size() >= 2);
        for (const Way& way : ways) {
            // The way's name is part of the row's name, which keeps the rows apart: with two key
            // bindings there are three ways, and the four cases below become twelve rows.
            const auto row = [&](const char* what, int fleet, int picked) {
                QTest::addRow("%s, %s", what, qPrintable(way.name))
                    << fleet << picked << way.name << way.keys;
            };
            row("empty fleet", 2, -1);
            row("three ships", 1, -1);
            row("three ships, the second picked", 1, 1);
            row("one ship, picked", 3, 0);
        }
    }
    void copyAFleet() {
        QFETCH(int, fleet);
        QFETCH(int, picked);
        QFETCH(QString, way);
        QFETCH(QKeySequence, keys);
        Session s;
        // The catalogue and the fleets go into the state before Start makes the main window, so
        // that window opens with the fleets already there. FleetExpected also needs the loaded
        // HullTable for its names.
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        for (const Added& a : kAdded) {
            // AddToFleet is given a fleet and a cost but no hull; the hull has to be selected in
            // the state first.
            s.state().SelectedHull = static_cast<std::int16_t>(a.hull);
            QVERIFY(AddToFleet(s.state(), a.fleet, a.cost).added);
        }
        // The fleets as a session left them, with nothing left to take back.
        s.state().History = {};
        s.Start();
        ui::Form* main = s.Window(FormId::Main);
        QVERIFY(Activate(main));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* list = s.Control<QListWidget>(FormId::Main, QString("lstFleet%1").arg(fleet));
        QVERIFY(list != nullptr);
        if (picked >= 0) {
            QVERIFY(s.PickLine(list, picked));
            auto* remove = s.Control(FormId::Main, QString("cmdDelete%1").arg(fleet));
            QVERIFY(remove != nullptr);
            QVERIFY(remove->isEnabled());
        }
        // The focus is set before the snapshot because Screen records the focus widget and Copy
        // sets the focus itself. Taken earlier, the snapshot could differ for that reason alone.
        list->setFocus(Qt::TabFocusReason);
        const QStringList before = Screen(main);
        // The right click lands on the picked line, or on the first one.
        const QPoint at = list->count() > 0
                              ? list->visualItemRect(list->item(std::max(picked, 0))).center()
                              : QPoint(4, 4);
        const QString entry = QString("Copy Fleet %1").arg(fleet);
        // Empty keys make Copy go through the context menu, and then the entries offered must
        // match this list in text, order and state. Undo and Redo are disabled because the history
        // was emptied above.
        QVERIFY(Copy({way, keys}, list, list->viewport(), at, entry,
                     {entry, QString("Paste into Fleet %1").arg(fleet), "Undo (disabled)",
                      "Redo (disabled)"}));
        // Copy clears the clipboard first, so text left there by an earlier row cannot satisfy
        // this check.
        QCOMPARE(QGuiApplication::clipboard()->text(), FleetExpected(s.state(), fleet));
        QCOMPARE(Screen(main), before);
    }

    void copyAShip_data() {
        QTest::addColumn<int>("hull");
        QTest::addColumn<int>("beam"); // lines picked, -1 for none
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("torp");
        QTest::addColumn<int>("fewerBeams"); // Left presses on the beam count
        QTest::addColumn<int>("fewerTubes");
        QTest::newRow("nothing picked") << kPlain << -1 << -1 << -1 << 0 << 0;
        QTest::newRow("every part, counts lowered") << kPlain << 2 << 4 << 6 << 2 << 1;
        QTest::newRow("every part, no launchers left") << kPlain << 9 << 0 << 0 << 0 << 4;
        QTest::newRow("engine only") << kPlain << -1 << 8 << -1 << 0 << 0;
        QTest::newRow("carrier") << kCarrier << 1 << 3 << -1 << 1 << 0;
        QTest::newRow("carrier, nothing picked") << kCarrier << -1 << -1 << -1 << 0 << 0;
    }
    void copyAShip() {
        QFETCH(int, hull);
        QFETCH(int, beam);
        QFETCH(int, engine);
        QFETCH(int, torp);
        QFETCH(int, fewerBeams);
        QFETCH(int, fewerTubes);
        const sample::GameData game = Game();
        // The hull's number serves twice less one: as index into the game's hulls here, and as
        // line of the hull list below. That holds as long as the first race's roster lists its
        // hulls in number order from 1.
        const HullSpec& h = game.hulls[static_cast<std::size_t>(hull - 1)];
        Session s(game);
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", hull - 1));
        ui::Form* build = s.Window(FormId::BuildShip);
        QVERIFY(Activate(build));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        const QStringList lists = {"lstBeamList", "lstEngineList", "lstTorpList"};
        const int picks[] = {beam, engine, torp};
        for (int i = 0; i < 3; ++i) {
            if (picks[i] >= 0) {
                QVERIFY(s.PickLine(FormId::BuildShip, lists[i], picks[i]));
            }
        }
        auto* beamBar = s.Control(FormId::BuildShip, "hscBeamNum");
        auto* tubeBar = s.Control(FormId::BuildShip, "hscTubeNum");
        QVERIFY(beamBar != nullptr && tubeBar != nullptr);
        // Each press must lower the count by exactly one, for the expected text subtracts the
        // number of presses from the hull's own count.
        for (int i = 0; i < fewerBeams; ++i) {
            QVERIFY(s.Key(beamBar, Qt::Key_Left));
        }
        for (int i = 0; i < fewerTubes; ++i) {
            QVERIFY(s.Key(tubeBar, Qt::Key_Left));
        }

        QString expected = Trimmed(h.Name) + '\n';
        if (beam >= 0) {
            expected += Row({"Beams", QString::number(h.Beams - fewerBeams),
                             Trimmed(game.beams[static_cast<std::size_t>(beam)].Name)});
        }
        if (engine >= 0) {
            expected += Row({"Engines", QString::number(EnginesOf(h)),
                             Trimmed(game.engines[static_cast<std::size_t>(engine)].Name)});
        }
        // The bays depend on the hull alone, so a carrier has this row even with nothing picked,
        // while the other part rows need a pick.
        if (IsCarrier(h)) {
            expected += Row({"Bays", QString::number(BaysOf(h))});
        }
        // The pick decides whether the row is there, not the count: with a torpedo system picked,
        // the row is expected even once the presses have brought the launchers to 0.
        if (torp >= 0) {
            expected += Row({"Tubes", QString::number(h.Tubes - fewerTubes),
                             Trimmed(game.torps[static_cast<std::size_t>(torp)].Name)});
        }
        expected += Row({"DUR", "TRI", "MOL", "MC"});
        // The costs are read from the labels after all picks and presses. This checks that the
        // copy agrees with the window, not that the window's sums are right.
        expected +=
            Row({s.Text(FormId::BuildShip, "lblDur"), s.Text(FormId::BuildShip, "lblTri"),
                 s.Text(FormId::BuildShip, "lblMol"), s.Text(FormId::BuildShip, "lblCredits")});

        // Wherever the focus is: the opening button, a list, a count bar; and the menu
        // of the window's background, opened with the focus on each of them.
        const QStringList focusPlaces = {"cmdBuildQuit", "lstEngineList", "hscBeamNum",
                                         "lstTorpList"};
        const QPoint background(2, 2);
        // A null child means that no control covers this point, so the menu opened there is that
        // of the window itself.
        QCOMPARE(build->childAt(background), nullptr);
        for (const Way& way : Ways(QKeySequence::Copy)) {
            for (const QString& place : focusPlaces) {
                QWidget* focus = s.Control(FormId::BuildShip, place);
                QVERIFY(focus != nullptr);
                // A disabled control cannot take the focus, and Copy would fail on its own focus
                // check.
                if (!focus->isEnabled()) {
                    continue;
                }
                focus->setFocus(Qt::TabFocusReason);
                const QStringList before = Screen(build);
                QVERIFY(Copy(way, focus, build, background, "Copy Ship",
                             {"Copy Ship", "Undo (disabled)", "Redo (disabled)"}));
                // The expected text is built once, before the loops: no copy may change the ship,
                // so every way and every focus must yield the same text.
                QCOMPARE(QGuiApplication::clipboard()->text(), expected);
                QCOMPARE(Screen(build), before);
            }
        }
    }

    // Each row pastes a text into a fleet (or, with copyOf, what Copy put on the
    // clipboard for that fleet) and says the ships appended, or the line refused.
};

QTEST_MAIN(CopyTest)
#include "copy_test.moc"
