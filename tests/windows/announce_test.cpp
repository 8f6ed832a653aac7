// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told as a player acts, without one: each action of the table,
// played on the real windows, and the sentences announced, in English and in German.
// The Orca check (scripts/orca-check) shows that a real screen reader speaks them.
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Set once by initTestCase, before the first row runs. whatIsAnnounced uses it to choose the
// expected sentences, and the Copy Ship row to find the menu entry by its label.
bool german = false;

// The sample game with the figures the rows spell out: the first race's first hull
// costs DUR 80, TRI 100, MOL 50, MC 210 and mounts 6 beams; beam 2 is a Pin Laser of
// DUR 2, TRI 1, MOL 2, MC 3, kill 9, destroy 7.
sample::GameData Game() {
    sample::GameData game = sample::SampleGame();
    HullSpec& hull = game.hulls[0];
    hull.Name = "Aldis Test Cruiser";
    hull.Dur = 80;
    hull.Tri = 100;
    hull.Mol = 50;
    hull.MC = 210;
    hull.Beams = 6;
    game.roster[0] = {1};
    BeamSpec& beam = game.beams[1];
    beam.Name = "Pin Laser";
    beam.Dur = 2;
    beam.Tri = 1;
    beam.Mol = 2;
    beam.MC = 3;
    beam.Kill = 9;
    beam.Destroy = 7;
    return game;
}

// The build window on that hull.
[[nodiscard]] bool OpenBuild(Session& s) {
    // QVERIFY and QCOMPARE leave a function with a bare return, so the steps stand in a void
    // lambda and Checked yields the bool that a row's setup needs.
    return Checked([&] {
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 0));
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
    });
}

// Fleet 1 holding two ships (DUR 1, 2, 3, 4 each), on the main window.
[[nodiscard]] bool MainWithFleet(Session& s) {
    return Checked([&] {
        // The catalogue is loaded and a hull selected before AddToFleet is called. Since the fleet
        // is filled before Start, the main window opens with both ships in it, and HullName later
        // reads the same SelectedHull.
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        s.state().SelectedHull = 1;
        QVERIFY(AddToFleet(s.state(), 1, {1, 2, 3, 4}).added);
        QVERIFY(AddToFleet(s.state(), 1, {1, 2, 3, 4}).added);
        s.Start();
    });
}

[[nodiscard]] bool Paste(Session& s, const QString& text) {
    return Checked([&] {
        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet2");
        QVERIFY(list != nullptr);
        QVERIFY(Activate(s.Window(FormId::Main)));
        QGuiApplication::clipboard()->setText(text);
        // The list with the focus is the target, whatever the text says: the paste row's text is
        // headed Fleet 1, yet its ships are expected in Fleet 2.
        list->setFocus();
        QTest::keySequence(list, QKeySequence::Paste);
        Session::Settle();
    });
}

// Called for each expected sentence, even one without %1, so every row must end with a
// SelectedHull that Hull can find.
QString HullName(Session& s) {
    return QString::fromStdString(s.state().Hull(s.state().SelectedHull)->Name).trimmed();
}

using Setup = std::function<bool(Session&)>;
using Act = std::function<bool(Session&)>;

struct Action {
    const char* name;
    Setup setup;
    Act act;
    // Each string is one whole announcement, and the list is compared in order: an act that speaks
    // twice needs two entries.
    QStringList english, german; // %1: the hull's name
    // Whether the act needs a window with the keyboard: a paste, which asks for the
    // clipboard with it, or a key that a window's shortcut answers.
    bool needsKeyboard = false;
};

QList<Action> Actions() {
    // The bare hull's cost, which is also the fleet total after one add with no beam picked.
    // Picking the Pin Laser mounts all 6: DUR 80 + 6 x 2 = 92, TRI 100 + 6 x 1 = 106, MOL 50 + 6 x
    // 2 = 62, MC 210 + 6 x 3 = 228.
    const QString cost = "DUR 80, TRI 100, MOL 50, MC 210";
    return {
        {"a beam picked",
         OpenBuild,
         [](Session& s) { return s.PickLine(FormId::BuildShip, "lstBeamList", 1); },
         {"Pin Laser: DUR 2, TRI 1, MOL 2, MC 3, kill 9, destroy 7. Ship cost DUR 92, TRI 106, "
          "MOL 62, MC 228"},
         {"Pin Laser: DUR 2, TRI 1, MOL 2, MC 3, Kill 9, Schaden 7. Schiffskosten DUR 92, TRI "
          "106, MOL 62, MC 228"}},
        {"one beam fewer",
         OpenBuild,
         [](Session& s) {
             // The pick is part of the act, so its sentence is expected too. The Left key then
             // takes one beam off: with 5, DUR is 80 + 5 x 2 = 90 and MC 210 + 5 x 3 = 225.
             return s.PickLine(FormId::BuildShip, "lstBeamList", 1) &&
                    s.Key(s.Control(FormId::BuildShip, "hscBeamNum"), Qt::Key_Left);
         },
         {"Pin Laser: DUR 2, TRI 1, MOL 2, MC 3, kill 9, destroy 7. Ship cost DUR 92, TRI 106, "
          "MOL 62, MC 228",
          "Beams 5. Ship cost DUR 90, TRI 105, MOL 60, MC 225"},
         {"Pin Laser: DUR 2, TRI 1, MOL 2, MC 3, Kill 9, Schaden 7. Schiffskosten DUR 92, TRI "
          "106, MOL 62, MC 228",
          "Strahler 5. Schiffskosten DUR 90, TRI 105, MOL 60, MC 225"}},
        {"an add",
         OpenBuild,
         [](Session& s) { return s.Click(FormId::BuildShip, "cmdAddFleet2"); },
         {"Added %1 to Fleet 2. Fleet 2 ships: 1, total " + cost},
         {"%1 zu Flotte 2 hinzugefügt. Flotte 2, Schiffe: 1, Summe " + cost}},
        {"an add refused",
         [](Session& s) {
             // The fleet is filled through the state, after OpenBuild has selected a hull, so that
             // the click in the act is the first add past kFleetRoom.
             return OpenBuild(s) && Checked([&] {
                        for (int i = 0; i < kFleetRoom; ++i) {
                            QVERIFY(AddToFleet(s.state(), 3, {0, 0, 0, 0}).added);
                        }
                    });
         },
         [](Session& s) { return s.Click(FormId::BuildShip, "cmdAddFleet3"); },
         {"Not added: fleet 3 already holds 50 ships."},
         {"Nicht hinzugefügt: Flotte 3 hat schon 50 Schiffe."}},
        {"an add refused without the catalogue",
         [](Session& s) {
             // The file must go before OpenBuild, whose Start loads the catalogue; the race and
             // hull windows still lead to the build window without it.
             s.dir().Remove("beamspec.dat");
             return OpenBuild(s);
         },
         [](Session& s) { return s.Click(FormId::BuildShip, "cmdAddFleet1"); },
         {"Not added: the SPEC files did not load."},
         {"Nicht hinzugefügt: SPEC-Dateien nicht geladen."}},
        {"Copy Ship refused without the catalogue",
         [](Session& s) {
             s.dir().Remove("beamspec.dat");
             return OpenBuild(s);
         },
         [](Session& s) {
             QStringList offered;
             PickFromContextMenu(s.Window(FormId::BuildShip), {2, 2},
                                 german ? "Schiff kopieren" : "Copy Ship", offered);
             Session::Settle();
             // Only shows that a menu came up; the refusal itself is proved by the announced
             // sentence.
             return !offered.isEmpty();
         },
         {"Not copied: the SPEC files did not load."},
         {"Nicht kopiert: SPEC-Dateien nicht geladen."}},
        {"a delete",
         MainWithFleet,
         [](Session& s) {
             return s.PickLine(FormId::Main, "lstFleet1", 1) && s.Click(FormId::Main, "cmdDelete1");
         },
         {"Deleted %1 from Fleet 1. Fleet 1 ships: 1, total DUR 1, TRI 2, MOL 3, MC 4"},
         {"%1 aus Flotte 1 gelöscht. Flotte 1, Schiffe: 1, Summe DUR 1, TRI 2, MOL 3, MC 4"}},
        {"a delete by the Delete key",
         MainWithFleet,
         [](Session& s) {
             auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet1");
             // setFocus returns nothing, so the comma operator fits it into the chain, after the
             // line is picked and before the key is sent.
             return list != nullptr && Activate(s.Window(FormId::Main)) && s.PickLine(list, 0) &&
                    (list->setFocus(), s.Key(list, Qt::Key_Delete));
         },
         {"Deleted %1 from Fleet 1. Fleet 1 ships: 1, total DUR 1, TRI 2, MOL 3, MC 4"},
         {"%1 aus Flotte 1 gelöscht. Flotte 1, Schiffe: 1, Summe DUR 1, TRI 2, MOL 3, MC 4"},
         true},
        {"a paste",
         MainWithFleet,
         [](Session& s) {
             // The heading and Total lines are not counted as ships. Scout and Tug add up to DUR 1
             // + 5 = 6, TRI 2 + 6 = 8, MOL 3 + 7 = 10, MC 4 + 8 = 12.
             return Paste(s, "Fleet 1\tDUR\tTRI\tMOL\tMC\nScout\t1\t2\t3\t4\nTug\t5\t6\t7\t8\n"
                             "Total\t6\t8\t10\t12\n");
         },
         {"Pasted 2 ships into Fleet 2. Fleet 2 ships: 2, total DUR 6, TRI 8, MOL 10, MC 12"},
         {"2 Schiffe in Flotte 2 eingefügt. Flotte 2, Schiffe: 2, Summe DUR 6, TRI 8, MOL 10, "
          "MC 12"},
         true},
        {"a paste refused",
         MainWithFleet,
         [](Session& s) { return Paste(s, "Scout\t1\t2\t3\n"); },
         {"Nothing pasted: line 1 has 4 cells; a ship needs a name and DUR, TRI, MOL, MC."},
         {"Nichts eingefügt: Zeile 1 hat 4 Zellen; ein Schiff braucht einen Namen und DUR, TRI, "
          "MOL, MC."},
         true},
    };
}

} // namespace

class AnnounceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { german = InitLook() == "de"; }

    void whatIsAnnounced_data() {
        QTest::addColumn<int>("row");
        // The rows pass only an index, as a column's type must be known to Qt's meta-type system.
        // whatIsAnnounced builds the table again, so Actions must give the same order on each
        // call.
        const QList<Action> rows = Actions();
        for (int i = 0; i < rows.size(); ++i) {
            QTest::newRow(rows[i].name) << i;
        }
    }
    void whatIsAnnounced() {
        QFETCH(int, row);
        const Action r = Actions()[row];
        // Declared before the session, so it listens from the session's start and is destroyed
        // after it.
        Announcements heard;
        Session s(Game());
        QVERIFY(r.setup(s));
        if (r.needsKeyboard && NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        // Drops what the setup made the windows say, leaving only the act's own sentences for the
        // comparison.
        heard.Take();
        QVERIFY(r.act(s));
        QStringList expected = german ? r.german : r.english;
        for (QString& said : expected) {
            said.replace("%1", HullName(s));
        }
        // Compares the whole list, so an extra, missing or repeated announcement fails the row as
        // surely as a wrong word.
        QCOMPARE(heard.Take(), expected);
    }
};

QTEST_MAIN(AnnounceTest)
#include "announce_test.moc"
