// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole cycle of windows, as a player goes through it.
#include "costing/shipcost.h"
#include "driver.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <iterator>
#include <vector>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Takes 64 bits, so the hull's own figures and the summed costs go through the same conversion.
QString Str(std::int64_t value) {
    return QString::number(value);
}

} // namespace

// The tests drive real windows through Session with clicks and keys, then check which windows are
// visible, what they show and whether the program has ended. Each test makes its own Session, so
// no fleet or window carries over from one to the next.
class CycleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    // Start, Lizard, a hull, a fit-out, Add to Fleet 2, BACK twice: fleet 2 lists
    // the hull and totals its cost.
    void typicalRun() {
        // The session's files are made from this same game, so the expected names and costs below
        // can be worked out from its tables.
        const sample::GameData game = sample::SampleGame();
        Session s(game);
        s.Start();
        // Open lists the visible windows in the fixed order Main, hull list, build window,
        // whatever order they were opened in. Expected lists have to follow that order.
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        QCOMPARE(s.Text(FormId::Main, "lblError"), QString());
        for (const char* total : {"lblDur2", "lblTri2", "lblMol2", "lblCredits2"}) {
            QCOMPARE(s.Text(FormId::Main, total), QString("0"));
        }

        s.PickRace(1);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        // The race button's index is also the roster's index: button 1 belongs to roster[1], the
        // second race.
        const auto& roster = game.roster[1];
        QStringList names;
        for (const std::int16_t hull : roster) {
            // A zero slot ends the roster, so the list must have no line for it or for anything
            // after it.
            if (hull == 0) {
                break;
            }
            // The list shows names padded to 30 characters, and the comparison is exact, so the
            // expected names are padded as well.
            names << QString::fromStdString(Padded(game.hulls[hull - 1].Name, 30));
        }
        QCOMPARE(s.Lines(FormId::HullList, "lstHullList"), names);

        // The first hull of the roster with beams and launchers both.
        int line = 0;
        // Two beams are the least that will do: one is taken off below, and the cost must still
        // contain a beam for the sum to test it.
        while (game.hulls[roster[line] - 1].Beams < 2 || game.hulls[roster[line] - 1].Tubes < 1) {
            ++line;
        }
        s.PickLine(FormId::HullList, "lstHullList", line);
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        const HullSpec& hull = game.hulls[roster[line] - 1];
        QCOMPARE(s.Text(FormId::BuildShip, "lblShipName"), names[line]);
        QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"), QString());
        // With no part picked yet, the price shown is that of the bare hull.
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"), Str(hull.MC));
        QCOMPARE(s.Text(FormId::BuildShip, "lblDur"), Str(hull.Dur));

        // Beam 3, one beam fewer, engine 5, torpedo system 2.
        s.PickLine(FormId::BuildShip, "lstBeamList", 2);
        s.Key(s.Control(FormId::BuildShip, "hscBeamNum"), Qt::Key_Left);
        s.PickLine(FormId::BuildShip, "lstEngineList", 4);
        s.PickLine(FormId::BuildShip, "lstTorpList", 1);
        const BeamSpec& beam = game.beams[2];
        const EngineSpec& engine = game.engines[4];
        const TorpSpec& torp = game.torps[1];
        // The single Left press took one beam off, while the launcher bar was not touched and
        // stays at the hull's full number.
        const int beams = hull.Beams - 1;
        const int launchers = hull.Tubes;
        // A hull with 4 beams, 2 launchers and 2 engines would cost its own Dur plus 3 times the
        // beam's, 2 times the torpedo system's and 2 times the engine's. The other three sums
        // follow the same pattern.
        const std::int64_t dur =
            hull.Dur + beam.Dur * beams + torp.Dur * launchers + engine.Dur * hull.Engines;
        const std::int64_t tri =
            hull.Tri + beam.Tri * beams + torp.Tri * launchers + engine.Tri * hull.Engines;
        const std::int64_t mol =
            hull.Mol + beam.Mol * beams + torp.Mol * launchers + engine.Mol * hull.Engines;
        // For the torpedo system the price per launcher is TubeMC, where the beam and the engine
        // use MC.
        const std::int64_t mc =
            hull.MC + beam.MC * beams + torp.TubeMC * launchers + engine.MC * hull.Engines;
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), Str(beams));
        QCOMPARE(s.Text(FormId::BuildShip, "lblDur"), Str(dur));
        QCOMPARE(s.Text(FormId::BuildShip, "lblTri"), Str(tri));
        QCOMPARE(s.Text(FormId::BuildShip, "lblMol"), Str(mol));
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"), Str(mc));

        s.Click(FormId::BuildShip, "cmdAddFleet2");
        // Adding a ship leaves the build window open with its fit-out as it was, so the same ship
        // could be added again.
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"), Str(mc));

        s.Click(FormId::BuildShip, "cmdBuildQuit");
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        // The hull list comes back with the same race's names, without a new race pick.
        QCOMPARE(s.Lines(FormId::HullList, "lstHullList"), names);
        s.Click(FormId::HullList, "cmdHullQuit");
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        // The ship must land in fleet 2 alone. Fleet 1 is checked for both its lines and its
        // total, in case the button's number were mixed up on the way.
        QCOMPARE(s.Lines(FormId::Main, "lstFleet2"), QStringList{names[line]});
        QCOMPARE(s.Lines(FormId::Main, "lstFleet1"), QStringList{});
        QCOMPARE(s.Text(FormId::Main, "lblDur2"), Str(dur));
        QCOMPARE(s.Text(FormId::Main, "lblTri2"), Str(tri));
        QCOMPARE(s.Text(FormId::Main, "lblMol2"), Str(mol));
        QCOMPARE(s.Text(FormId::Main, "lblCredits2"), Str(mc));
        QCOMPARE(s.Text(FormId::Main, "lblCredits1"), QString("0"));
        // Windows have come and gone by now, yet going from one to the next must not count as the
        // end of the program.
        QVERIFY(!s.Ended());
    }

    void exitEndsTheProgram() {
        Session s;
        s.Start();
        s.Click(FormId::Main, "cmdMainQuit");
        QCOMPARE(s.Open(), QList<FormId>{});
        QVERIFY(s.Ended());
    }

    void closeBoxOfAnyWindowEndsTheProgram_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("main") << int(FormId::Main);
        QTest::newRow("hull list") << int(FormId::HullList);
        QTest::newRow("build ship") << int(FormId::BuildShip);
    }
    void closeBoxOfAnyWindowEndsTheProgram() {
        QFETCH(int, window);
        Session s;
        s.Start();
        // The windows are reached in order, so both of the others need a race pick, and the build
        // window needs a hull pick after it.
        if (window != int(FormId::Main)) {
            s.PickRace(0);
        }
        if (window == int(FormId::BuildShip)) {
            s.PickLine(FormId::HullList, "lstHullList", 0);
        }
        // The window under test stands alone here, so closing it leaves none open and has to end
        // the program.
        QCOMPARE(s.Open(), QList<FormId>{FormId(window)});
        QVERIFY(!s.Ended());
        s.CloseBox(FormId(window));
        QCOMPARE(s.Open(), QList<FormId>{});
        QVERIFY(s.Ended());
    }

    // BACK from a hull list while the catalogue does not load leaves that list open
    // beside Main; a race pick that then fails unloads it, for its lines no longer
    // stand for the roster, and Main stays with its message.
    void aFailedRacePickUnloadsTheListLeftBesideMain_data() {
        QTest::addColumn<bool>("useHullTxt");
        QTest::addColumn<QString>("message");
        QTest::newRow("hull.txt ends inside the Colonial block") << true << kHullTxt;
        QTest::newRow("truehull.dat ends before the Colonials") << false << kTrueHull;
    }
    void aFailedRacePickUnloadsTheListLeftBesideMain() {
        QFETCH(bool, useHullTxt);
        QFETCH(QString, message);
        const sample::GameData game = sample::SampleGame();
        Session s(game);
        // Without this file the catalogue does not load, which is what lets the hull list stay
        // open beside Main after BACK.
        s.dir().Remove("engspec.dat");
        if (useHullTxt) {
            // The Colonial block has nineteen of its twenty numbers.
            std::string text = sample::HullTxtFile(game.roster);
            // The text is cut just before the block of race 11 and the block is written again with
            // the numbers 1 to 19, so the reader runs out of text one number short. The blocks
            // before it stay whole.
            text.resize(text.find("\"Race 11"));
            text += "\"Race 11, hulls\", 11";
            for (int n = 1; n <= 19; ++n) {
                text += ", " + std::to_string(n);
            }
            s.dir().Write("hull.txt", text + "\r\n");
        } else {
            // Ten races' rosters at two bytes a slot remain. Races 0 to 9 can still be read, and
            // race 10 starts exactly where the file ends.
            s.dir().CutTo("truehull.dat", 10 * kRosterSlots * 2);
        }
        s.Start();
        QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
        // The first pick has to succeed although the catalogue is missing, since its list is the
        // one to be left beside Main.
        s.PickRace(1);
        QVERIFY(!s.Lines(FormId::HullList, "lstHullList").isEmpty());
        s.Click(FormId::HullList, "cmdHullQuit");
        // The extra parentheses keep the comma inside the braces from being taken as one between
        // the macro's arguments.
        QCOMPARE(s.Open(), (QList<FormId>{FormId::Main, FormId::HullList}));

        // The box is clicked only now, so the first race pick above ran with the same setting in
        // both rows.
        if (useHullTxt) {
            s.Click(FormId::Main, "chkUseHull");
        }
        // Index 10 is the eleventh race, the one whose hulls both damaged files lack.
        s.PickRace(10);
        QCOMPARE(s.Text(FormId::Main, "lblError"), message);
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        // Open tells only what is visible. This check adds that the list's window is gone, not
        // merely hidden.
        QVERIFY(s.Window(FormId::HullList) == nullptr);
        s.Click(FormId::Main, "cmdMainQuit");
        QVERIFY(s.Ended());
    }

    // The catalogue files come back while the list stands: Main's load keeps the list,
    // as the catalogue had not loaded at that moment, and then loads the catalogue. The
    // two stand together until a load or a race pick parts them.
    void aCatalogueThatComesBackLeavesMainBesideTheList() {
        Session s;
        std::ifstream file(s.dir() / "engspec.dat", std::ios::binary);
        // The bytes are kept so that the very same file can be put back later. A stream buffer
        // iterator reads them raw, without skipping white space.
        const std::vector<std::uint8_t> engines{std::istreambuf_iterator<char>(file), {}};
        QVERIFY(!engines.empty());
        // Windows does not let a file be deleted while this stream holds it open.
        file.close();
        s.dir().Remove("engspec.dat");
        s.Start();
        QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
        s.PickRace(0);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        // At this point the pair is not yet allowed: the permission comes from the load that BACK
        // sets off, not from the missing file.
        QVERIFY(!s.host().MayStandTogether(FormId::Main, FormId::HullList));

        // The file has to be back before the click, for it is Main's load on BACK that must find
        // it.
        s.dir().Write("engspec.dat", engines);
        s.Click(FormId::HullList, "cmdHullQuit");
        // The catalogue is loaded and Main shows no error, and still the list has stayed, because
        // what to do with it was settled before the load.
        QCOMPARE(s.state().SpecLoaded, 1);
        QCOMPARE(s.Text(FormId::Main, "lblError"), QString());
        QCOMPARE(s.Open(), (QList<FormId>{FormId::Main, FormId::HullList}));
        QVERIFY(s.host().MayStandTogether(FormId::Main, FormId::HullList));
        // The permission holds whichever of the two is named first, and the next check shows that
        // it does not extend to the build window.
        QVERIFY(s.host().MayStandTogether(FormId::HullList, FormId::Main));
        QVERIFY(!s.host().MayStandTogether(FormId::Main, FormId::BuildShip));

        // A race pick that succeeds parts the two and takes the permission back, so the BACK after
        // it leads to Main alone, as usual.
        s.PickRace(1);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        QVERIFY(!s.host().MayStandTogether(FormId::Main, FormId::HullList));
        s.Click(FormId::HullList, "cmdHullQuit");
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
    }

    // A window made again starts from its initial state.
    // Escape on the hull list and on the build window is their BACK, wherever the focus
    // is on the window.
    void escapeIsBack_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("back"); // the window BACK opens
        // In the rows below, list is the window under test for the hull list's rows and the window
        // to return to for the build window's rows.
        const int list = int(FormId::HullList), build = int(FormId::BuildShip);
        QTest::newRow("hull list, on its list") << list << "lstHullList" << int(FormId::Main);
        QTest::newRow("hull list, on BACK") << list << "cmdHullQuit" << int(FormId::Main);
        QTest::newRow("build window, on BACK") << build << "cmdBuildQuit" << list;
        QTest::newRow("build window, on a part list") << build << "lstEngineList" << list;
        QTest::newRow("build window, on a count") << build << "hscBeamNum" << list;
        QTest::newRow("build window, on Add") << build << "cmdAddFleet2" << list;
    }
    void escapeIsBack() {
        QFETCH(int, window);
        QFETCH(QString, focus);
        QFETCH(int, back);
        Session s;
        s.Start();
        QVERIFY(s.PickRace(0));
        if (FormId(window) == FormId::BuildShip) {
            QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 0));
        }
        QVERIFY(Activate(s.Window(FormId(window))));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        QWidget* control = s.Control(FormId(window), focus);
        QVERIFY(control != nullptr);
        // The focus is put on the named control first, so the key reaches the window by way of a
        // list, a button or a count bar that could have taken it for itself.
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(s.Key(control, Qt::Key_Escape));
        QCOMPARE(s.Open(), QList<FormId>{FormId(back)});
        // Escape pressed on the Add button must go back without pushing that button, so no fleet
        // may have gained a ship.
        QCOMPARE(s.state().FleetCount, (std::array<std::int16_t, 3>{0, 0, 0}));
    }

    // BACK (or Escape) from the build window opens the hull list on the line of the
    // hull just fitted, nothing picked, so that the keys go on from there; the line,
    // not the hull's number, which may stand in two slots. A race pick starts again on
    // the first line.
    void theHullListOpensAgainOnTheHullFitted_data() {
        QTest::addColumn<Qt::Key>("back");
        // Key_unknown stands for no key at all: the test then clicks the button in place of
        // pressing a key.
        QTest::newRow("BACK") << Qt::Key_unknown;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }
    void theHullListOpensAgainOnTheHullFitted() {
        QFETCH(Qt::Key, back);
        sample::GameData game = sample::SampleGame();
        game.roster[0] = {7, 8, 7, 9, 10};
        Session s(game);
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(Activate(s.Window(FormId::HullList)));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* list = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        QVERIFY(list != nullptr);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(s.Key(list, Qt::Key_Down));
        QVERIFY(s.Key(list, Qt::Key_Down));
        QVERIFY(s.Key(list, Qt::Key_Return));
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        QCOMPARE(s.state().SelectedHull, 7);
        if (back == Qt::Key_unknown) {
            QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
        } else {
            QVERIFY(Activate(s.Window(FormId::BuildShip)));
            QVERIFY(s.Key(s.Control(FormId::BuildShip, "cmdBuildQuit"), back));
        }
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        // The hull list has been made again since, so the earlier pointer must not be used and the
        // control is looked up afresh.
        list = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        QVERIFY(list != nullptr);
        QCOMPARE(list->currentRow(), 2);
        // Current and selected are two things in Qt: the line is where the keys start from, but it
        // is not shown as picked.
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{});
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));
        QVERIFY(Activate(s.Window(FormId::HullList)));
        QVERIFY(s.Key(list, Qt::Key_Down));
        QVERIFY(s.Key(list, Qt::Key_Return));
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        QCOMPARE(s.state().SelectedHull, 9);

        QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        QVERIFY(s.PickRace(0));
        list = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        QVERIFY(list != nullptr);
        QCOMPARE(list->currentRow(), 0);
    }

    // An engine is picked and a beam taken off, then the same hull is opened a second time. Using
    // the same hull matters: any difference from its bare figures must be left over from the first
    // visit.
    void aWindowShownAgainIsMadeAfresh() {
        Session s;
        s.Start();
        s.PickRace(0);
        s.PickLine(FormId::HullList, "lstHullList", 0);
        s.PickLine(FormId::BuildShip, "lstEngineList", 3);
        s.Key(s.Control(FormId::BuildShip, "hscBeamNum"), Qt::Key_Left);
        s.Click(FormId::BuildShip, "cmdBuildQuit");
        s.PickLine(FormId::HullList, "lstHullList", 0);
        auto* engines = s.Control<QListWidget>(FormId::BuildShip, "lstEngineList");
        QVERIFY(engines);
        QCOMPARE(engines->selectedItems().size(), 0);
        QCOMPARE(s.Text(FormId::BuildShip, "lblEngCost"), QString("0"));
        // The hull is looked up by the number that the second pick put into the state, and its
        // full beam count and bare price are what a fresh window shows.
        const HullSpec& hull = *s.state().Hull(s.state().SelectedHull);
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), Str(hull.Beams));
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"), Str(hull.MC));
    }
};

// QTEST_MAIN supplies the main function that makes the application and runs the test slots. The
// include after it brings in the meta-object code, needed because the Q_OBJECT class is declared
// in this source file and not in a header.
QTEST_MAIN(CycleTest)
#include "cycle_test.moc"
