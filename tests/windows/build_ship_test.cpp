// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The build window: hull figures and picture, part lists, counts, costs and adds.
#include "costing/fitout.h"
#include "driver.h"
#include "fleettext/copytext.h"
#include "windows/words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

constexpr int kCarrier = 1, kGunless = 2, kMissingPicture = 3, kDamaged = 4, kDear = 5,
              kOddCost = 6;

// The sample game with six hulls of interest at the head of race 0's roster.
sample::GameData Game() {
    // Works on a local copy and returns it by value, so a test may keep one as its source of
    // expected figures, or change it further before giving it to a Session.
    sample::GameData game = sample::SampleGame();
    HullSpec& carrier = game.hulls[kCarrier - 1];
    carrier.Bays = 6;
    carrier.Tubes = 0;
    carrier.Beams = 4;
    HullSpec& gunless = game.hulls[kGunless - 1];
    gunless.Beams = 0;
    gunless.Tubes = 3;
    gunless.Bays = 0;
    game.hulls[kMissingPicture - 1].Picture = 13;
    game.missingPictures = {13};
    HullSpec& damaged = game.hulls[kDamaged - 1];
    // Negative maxima stand for damaged data. damagedMaximaMountNothing expects them to act as 0
    // and not to lower the price.
    damaged.Beams = -3;
    damaged.Tubes = -2;
    damaged.Bays = 0;
    HullSpec& dear = game.hulls[kDear - 1];
    // Leaves 267 below the fleet entry limit of 32767. With two engines, a price of 133 each still
    // fits (32766) and 134 each does not (32768), so one hull serves both the refused and the
    // accepted add.
    dear.MC = 32500;
    dear.Engines = 2;
    dear.Beams = 0;
    HullSpec& odd = game.hulls[kOddCost - 1];
    // One negative, one zero and one small figure, so that the sign and the bare "0" are seen on
    // screen. The four engines multiply the engine price that numbersShowAsPlainDecimal sets.
    odd.Dur = -45;
    odd.Tri = 0;
    odd.Mol = 7;
    odd.MC = 30000;
    odd.Engines = 4;
    game.roster[0] = {kCarrier, kGunless, kMissingPicture, kDamaged, kDear, kOddCost};
    return game;
}

// Opens the build window on the hull at the given line of race 0's roster.
bool OpenHull(Session& s, int line) {
    // On failure QCOMPARE leaves the enclosing function with a plain return, which a function
    // returning bool cannot hold. The lambda gives it a void function to leave, and callers wrap
    // OpenHull in QVERIFY so that the test itself stops as well.
    return Checked([&] {
        s.Start();
        s.PickRace(0);
        // Lines are counted from 1 by the caller and from 0 by PickLine.
        s.PickLine(FormId::HullList, "lstHullList", line - 1);
        // Compares the whole list of open windows, so a second window left open fails here as well
        // as a build window that did not appear.
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
    });
}

// Reads the labels and not the model, so comparisons cover the text the user sees. The order Dur,
// Tri, Mol, MC is relied on by index: oneBeam follows it, and shown[3] is taken as the MC.
QStringList Totals(Session& s) {
    return {s.Text(FormId::BuildShip, "lblDur"), s.Text(FormId::BuildShip, "lblTri"),
            s.Text(FormId::BuildShip, "lblMol"), s.Text(FormId::BuildShip, "lblCredits")};
}

// Finds the slider's rectangle in the bar's own coordinates, which is what the mouse calls of
// QTest expect. QScrollBar::initStyleOption is protected, so the style option is filled by hand
// from the public getters.
QRect Thumb(QScrollBar* bar) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    // Position and value are separate: during a drag without tracking the position moves while the
    // value stays.
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider,
                                        bar);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The tests build their own Session, so fleet counts
// start anew, and expected figures are mostly taken from the game data given to it.
class BuildShipTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test.
    void initTestCase() { InitLook(); }

    void hullWithBaysAndNoTubes() {
        Session s(Game());
        QVERIFY(OpenHull(s, kCarrier));
        QCOMPARE(s.Text(FormId::BuildShip, "lblTubeHeading"), QString("BAYS"));
        QCOMPARE(s.Text(FormId::BuildShip, "lblTubeNum"), QString("6"));
        auto* tubeBar = s.Control(FormId::BuildShip, "hscTubeNum");
        auto* torps = s.Control<QListWidget>(FormId::BuildShip, "lstTorpList");
        auto* beamBar = s.Control(FormId::BuildShip, "hscBeamNum");
        QVERIFY(tubeBar && torps && beamBar);
        // isHidden() tells that the widget itself was hidden, while isVisible() also needs its
        // parents to be shown. That is why absence is checked with the one and presence, further
        // down, with the other.
        QVERIFY(tubeBar->isHidden());
        QVERIFY(!torps->isEnabled());
        const QStringList bare = Totals(s);
        // Tries to pick from the disabled list. Neither the selection nor the totals may react, as
        // a hull with bays and no tubes has nowhere to put a torpedo system.
        s.PickLine(torps, 3);
        QCOMPARE(torps->selectedItems().size(), 0);
        QCOMPARE(Totals(s), bare);
        // The count opens at the hull's maximum, 4 here, and not at 0.
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), QString("4"));
        QVERIFY(beamBar->isVisible());
    }

    void hullWithNoBeams() {
        const sample::GameData game = Game();
        Session s(game);
        QVERIFY(OpenHull(s, kGunless));
        QCOMPARE(s.Text(FormId::BuildShip, "lblTubeHeading"), QString("TUBES"));
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), QString("0"));
        auto* beamBar = s.Control(FormId::BuildShip, "hscBeamNum");
        auto* beams = s.Control(FormId::BuildShip, "lstBeamList");
        QVERIFY(beamBar && beams);
        QVERIFY(beamBar->isHidden());
        QVERIFY(!beams->isEnabled());
        QCOMPARE(s.Text(FormId::BuildShip, "lblTubeNum"), QString("3"));
        // The beam list is disabled, so this pick must leave the price at that of the bare hull.
        s.PickLine(FormId::BuildShip, "lstBeamList", 9);
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"),
                 QString::number(game.hulls[kGunless - 1].MC));
    }

    void hullFiguresAndPicture() {
        const sample::GameData game = Game();
        Session s(game);
        QVERIFY(OpenHull(s, kGunless));
        const HullSpec& h = game.hulls[kGunless - 1];
        // Runs parallel to the values below: entry i here is compared with entry i there. A label
        // added to one list needs its value at the same place in the other, since the loop takes
        // its length from this one.
        const QStringList figures = {"lblMass", "lblCrew",  "lblFuel",
                                     "lblTech", "lblCargo", "lblEngineNum"};
        const QList<int> values = {h.Mass, h.Crew, h.Fuel, h.Tech, h.Cargo, h.Engines};
        for (int i = 0; i < figures.size(); ++i) {
            QCOMPARE(s.Text(FormId::BuildShip, figures[i]), QString::number(values[i]));
        }
        auto* image = s.Control<QLabel>(FormId::BuildShip, "Image1");
        QVERIFY(image);
        QVERIFY(!image->pixmap().isNull());
        QVERIFY(image->hasScaledContents());
        QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"), QString());
    }

    // The rows cover a file that is absent, one with no bytes, one whose bytes are no picture, and
    // a real picture that ends early. All four must end in the same message and an empty image.
    void pictureThatCannotBeShown_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("not a picture") << "text";
        QTest::newRow("cut short") << "cut";
    }
    void pictureThatCannotBeShown() {
        QFETCH(QString, damage);
        const sample::GameData game = Game();
        Session s(game);
        // The file name comes from the hull's Picture number, so the damage hits the file of the
        // hull opened below and not another.
        const std::string picture =
            "BMP/VPL" + std::to_string(game.hulls[kGunless - 1].Picture) + ".BMP";
        if (damage == "missing") {
            s.dir().Remove(picture);
        } else if (damage == "empty") {
            s.dir().Write(picture, std::string());
        } else if (damage == "text") {
            s.dir().Write(picture, std::string("a hull picture, but written in words"));
        } else {
            s.dir().CutTo(picture, 40);
        }
        // The damage is done before the window opens, because the checks that follow look at the
        // picture as it was loaded on opening.
        QVERIFY(OpenHull(s, kGunless));
        QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"), QString("BMP not found"));
        auto* image = s.Control<QLabel>(FormId::BuildShip, "Image1");
        QVERIFY(image);
        QVERIFY(image->pixmap().isNull());
        // Everything else goes on working.
        s.PickLine(FormId::BuildShip, "lstEngineList", 0);
        // The engine label shows the price of one engine, while the credits total takes that price
        // times the hull's engine count on top of the hull.
        QCOMPARE(s.Text(FormId::BuildShip, "lblEngCost"), QString::number(game.engines[0].MC));
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"),
                 QString::number(game.hulls[kGunless - 1].MC +
                                 game.engines[0].MC * game.hulls[kGunless - 1].Engines));
    }

    void pictureIsFoundWhateverTheCaseOfItsPath() {
        const sample::GameData game = Game();
        Session s(game);
        const std::string name = std::to_string(game.hulls[kGunless - 1].Picture);
        // The file is renamed before its directory. The other way round, the path through "BMP"
        // would no longer resolve on a file system that minds case, and such a system is also
        // where this test proves something.
        std::filesystem::rename(s.dir() / ("BMP/VPL" + name + ".BMP"),
                                s.dir() / ("BMP/vpl" + name + ".bmp"));
        std::filesystem::rename(s.dir() / "BMP", s.dir() / "bmp");
        QVERIFY(OpenHull(s, kGunless));
        QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"), QString());
        auto* image = s.Control<QLabel>(FormId::BuildShip, "Image1");
        QVERIFY(image);
        QVERIFY(!image->pixmap().isNull());
    }

    // A game directory named with letters outside ASCII opens, and so do its hull
    // pictures: on Windows only a path's own, wide string reaches such a name. The
    // picture is there alone, not in the session's own directory above it.
    void gameDirectoryNamedOutsideAscii() {
        const sample::GameData game = Game();
        Session s(game);
        const std::string picture =
            "BMP/VPL" + std::to_string(game.hulls[kGunless - 1].Picture) + ".BMP";
        s.dir().Remove(picture);
        // The u8 literal makes path decode the name as UTF-8 and turn it into the system's own
        // form, whatever the narrow encoding in use.
        const std::filesystem::path dir =
            s.dir().path() / std::filesystem::path(u8"Spiel Größe Ωμέγα");
        sample::WriteGame(dir, game);
        // Must come before OpenHull, which starts the session. The working directory belongs to
        // the whole process, not to this Session.
        std::filesystem::current_path(dir);
        QVERIFY(OpenHull(s, kGunless));
        QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"), QString());
        auto* image = s.Control<QLabel>(FormId::BuildShip, "Image1");
        QVERIFY(image);
        QVERIFY(!image->pixmap().isNull());
    }

    void missingPictureNumberFromTheSampleGame() {
        Session s(Game());
        // Nothing on disk is changed by this test: picture 13 is missing because Game() names it
        // in missingPictures.
        QVERIFY(OpenHull(s, kMissingPicture));
        QCOMPARE(s.Text(FormId::BuildShip, "lblPictureError"), QString("BMP not found"));
    }

    void oneBeamFewerLowersEachTotalByOneBeam() {
        const sample::GameData game = Game();
        Session s(game);
        QVERIFY(OpenHull(s, kCarrier));
        // The count stands at its maximum of 4, so this one pick adds the cost of four beams to
        // the totals.
        s.PickLine(FormId::BuildShip, "lstBeamList", 1);
        const BeamSpec& beam = game.beams[1];
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamCost"), QString::number(beam.MC));
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamKill"), QString::number(beam.Kill));
        const QStringList four = Totals(s);

        // A click on the left arrow of the scroll bar.
        auto* bar = s.Control<QScrollBar>(FormId::BuildShip, "hscBeamNum");
        QVERIFY(bar);
        // Three pixels from the left edge at half height falls on the arrow, so the click is one
        // single step, from 4 to 3. On the thumb or the groove it would be another gesture.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, bar->height() / 2));
        Session::Settle();
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), QString("3"));
        const QStringList three = Totals(s);
        const QList<int> oneBeam = {beam.Dur, beam.Tri, beam.Mol, beam.MC};
        // Only the difference is checked, so the hull's own costs drop out. With a beam at 10 MC,
        // the credits would have to fall by exactly 10 when the count goes from 4 to 3.
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(three[c].toInt(), four[c].toInt() - oneBeam[c]);
        }

        // Down to 0 by keyboard: the same as no beam at all.
        for (int i = 0; i < 5; ++i) {
            // Three presses take the count from 3 to 0, and the other two push against the
            // minimum, where it must stay at 0 and not turn negative.
            s.Key(bar, Qt::Key_Left);
        }
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), QString("0"));
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"),
                 QString::number(game.hulls[kCarrier - 1].MC));
    }

    // A gesture that Qt would take as dropping a list's pick leaves the part in the
    // ship: its figures, the cost after the next change of a count, the fleet entry
    // and the copied ship all still hold it.
    void aPickOutlivesEveryGesture_data() {
        QTest::addColumn<int>("hull");
        QTest::addColumn<QString>("list");
        QTest::addColumn<Gesture>("gesture");
        // Must equal the kLine of the test function below: the gestures aim at this line, and the
        // test picks and checks that one.
        constexpr int kLine = 2;
        QTest::newRow("engine, then a click below the lines")
            << kCarrier << "lstEngineList" << Gesture::ClickBelow();
        QTest::newRow("beam, then Ctrl and a click on it")
            << kCarrier << "lstBeamList" << Gesture::Click(kLine, Qt::ControlModifier);
        // Uses the gunless hull because the carrier mounts no tubes and its torpedo list is
        // disabled.
        QTest::newRow("torpedo system, then Ctrl and Space on it")
            << kGunless << "lstTorpList" << Gesture::Key(Qt::Key_Space, Qt::ControlModifier);
    }
    void aPickOutlivesEveryGesture() {
        QFETCH(int, hull);
        QFETCH(QString, list);
        QFETCH(Gesture, gesture);
        const sample::GameData game = Game();
        Session s(game);
        QVERIFY(OpenHull(s, hull));
        // Key presses need an active window to reach the list, so this comes before the gesture is
        // replayed.
        QVERIFY(Activate(s.Window(FormId::BuildShip)));
        auto* parts = s.Control<QListWidget>(FormId::BuildShip, list);
        QVERIFY(parts);
        constexpr int kLine = 2;
        QVERIFY(s.PickLine(parts, kLine));
        QVERIFY(Replay(parts, {gesture}));
        QCOMPARE(parts->selectedItems(), QList<QListWidgetItem*>{parts->item(kLine)});

        // The next change of a count prices the ship with the part still in it.
        const QString barName = hull == kGunless ? "hscTubeNum" : "hscBeamNum";
        auto* bar = s.Control<QScrollBar>(FormId::BuildShip, barName);
        QVERIFY(bar);
        QVERIFY(s.Key(bar, Qt::Key_Left));
        const HullSpec& h = game.hulls[static_cast<std::size_t>(hull - 1)];
        // Two expectations are built side by side: fit goes to RecalcShipCost for the price, and
        // ship goes to ShipText for the copied text. Just the one part under test is entered in
        // them.
        FitOut fit;
        PricedShip ship;
        ship.hull = h.Name;
        if (IsCarrier(h)) {
            ship.bays = BaysOf(h);
        }
        QString figure;
        QString shown;
        if (list == "lstEngineList") {
            fit.engine = &game.engines[kLine];
            // The engine count is fixed by the hull. Beam and tube counts are read from the bar
            // instead, after the key press, so they are already one lower: 3 beams or 2 tubes.
            fit.engineCount = EnginesOf(h);
            ship.engines = ShipPart{fit.engine->Name, fit.engineCount};
            figure = "lblEngCost";
            shown = QString::number(fit.engine->MC);
        } else if (list == "lstBeamList") {
            fit.beam = &game.beams[kLine];
            fit.beamCount = bar->value();
            ship.beams = ShipPart{fit.beam->Name, fit.beamCount};
            figure = "lblBeamCost";
            shown = QString::number(fit.beam->MC);
        } else {
            fit.torp = &game.torps[kLine];
            fit.tubeCount = bar->value();
            ship.tubes = ShipPart{fit.torp->Name, fit.tubeCount};
            figure = "lblTubeCost";
            shown = QString::number(fit.torp->TubeMC);
        }
        ship.cost = RecalcShipCost(h, fit);
        QCOMPARE(s.Text(FormId::BuildShip, figure), shown);
        QCOMPARE(Totals(s),
                 (QStringList{QString::number(ship.cost.Dur), QString::number(ship.cost.Tri),
                              QString::number(ship.cost.Mol), QString::number(ship.cost.MC)}));

        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet1"));
        QCOMPARE(s.state().FleetCount[0], 1);
        const FleetShip& added = s.state().Fleets[0][0];
        // Both sides are brought to std::int64_t, so the arrays compare by value whatever integer
        // types the two structures use.
        QCOMPARE((std::array<std::int64_t, 4>{added.Dur, added.Tri, added.Mol, added.MC}),
                 (std::array<std::int64_t, 4>{ship.cost.Dur, ship.cost.Tri, ship.cost.Mol,
                                              ship.cost.MC}));

        QVERIFY(Activate(s.Window(FormId::BuildShip)));
        // Without keyboard focus the copy shortcut cannot be tried. The skip stands this late so
        // that the checks on selection, price and fleet entry have already run.
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        // Cleared first, so that text left by an earlier row cannot pass for this copy.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(parts, QKeySequence::Copy);
        Session::Settle();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(ShipText(ship)));
    }

    void countFollowsADragOnlyWhenItEnds() {
        Session s(Game());
        QVERIFY(OpenHull(s, kCarrier));
        // A beam must be picked, or the totals would not depend on the count and the last check
        // could not hold.
        s.PickLine(FormId::BuildShip, "lstBeamList", 4);
        auto* bar = s.Control<QScrollBar>(FormId::BuildShip, "hscBeamNum");
        QVERIFY(bar);
        const QStringList before = Totals(s);
        // With the value at its maximum the thumb sits at the right end, so moving to x = 2 drags
        // it towards 0.
        const QPoint grab = Thumb(bar).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(bar, QPoint(2, grab.y()));
        Session::Settle();
        // Proves that the drag took hold. Without it, the two checks for unchanged text would also
        // pass if the bar had never been grabbed.
        QVERIFY(bar->sliderPosition() < 4);
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), QString("4"));
        QCOMPARE(Totals(s), before);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2, grab.y()));
        Session::Settle();
        // Where the thumb lands depends on the bar's size and style, so the label is compared with
        // the bar's own value and not with a fixed number. The next check makes sure that it did
        // change.
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), QString::number(bar->value()));
        QVERIFY(Totals(s) != before);
    }

    void partsPickedByKeyboardShowTheirFigures() {
        const sample::GameData game = Game();
        Session s(game);
        QVERIFY(OpenHull(s, kGunless));
        auto* engines = s.Control<QListWidget>(FormId::BuildShip, "lstEngineList");
        QVERIFY(engines);
        s.PickLine(FormId::BuildShip, "lstEngineList", 0);
        s.Key(engines, Qt::Key_Down);
        s.Key(engines, Qt::Key_Down);
        QCOMPARE(s.Text(FormId::BuildShip, "lblEngCost"), QString::number(game.engines[2].MC));
        QCOMPARE(s.Text(FormId::BuildShip, "lblEngMol"), QString::number(game.engines[2].Mol));

        s.PickLine(FormId::BuildShip, "lstTorpList", 6);
        const TorpSpec& torp = game.torps[6];
        // A torpedo system has two prices, one for the tube and one for a torpedo, and this pair
        // of checks catches the labels being swapped.
        QCOMPARE(s.Text(FormId::BuildShip, "lblTubeCost"), QString::number(torp.TubeMC));
        QCOMPARE(s.Text(FormId::BuildShip, "lblTorpCost"), QString::number(torp.TorpMC));
        QCOMPARE(s.Text(FormId::BuildShip, "lblTorpDestroy"), QString::number(torp.Destroy));
    }

    void damagedMaximaMountNothing() {
        const sample::GameData game = Game();
        Session s(game);
        QVERIFY(OpenHull(s, kDamaged));
        const QStringList controls = {"hscBeamNum", "hscTubeNum", "lstBeamList", "lstTorpList"};
        for (const QString& name : controls) {
            QWidget* control = s.Control(FormId::BuildShip, name);
            QVERIFY(control);
            // The name decides the test: the "hsc" scroll bars must be hidden, while the lists
            // stay in view but disabled.
            QVERIFY2(name.startsWith("hsc") ? control->isHidden() : !control->isEnabled(),
                     qPrintable(name));
        }
        // A maximum of -3 has to read "0", and the credits must equal the hull price alone.
        QCOMPARE(s.Text(FormId::BuildShip, "lblBeamNum"), QString("0"));
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"),
                 QString::number(game.hulls[kDamaged - 1].MC));
    }

    void aFullFleetRefusesTheShipAndSaysWhy() {
        Session s(Game());
        QVERIFY(OpenHull(s, kCarrier));
        // Fifty adds fill the fleet exactly. The message is still that of a successful add here,
        // so the limit is shown to refuse the 51st ship and not the 50th.
        for (int i = 0; i < 50; ++i) {
            s.Click(FormId::BuildShip, "cmdAddFleet1");
        }
        QCOMPARE(s.state().FleetCount[0], 50);
        QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"), ui::AddedShown(1, s.state()));
        s.Click(FormId::BuildShip, "cmdAddFleet1");
        QCOMPARE(s.state().FleetCount[0], 50);
        QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"),
                 ui::AddRefusalText(AddRefusal::FleetFull, 1));
        QWidget* message = s.Control(FormId::BuildShip, "lblAddMessage");
        QWidget* image = s.Control(FormId::BuildShip, "Image1");
        QVERIFY(message && image);
        // geometry() is relative to the parent widget, so this comparison has meaning only while
        // both share one parent.
        QVERIFY(!message->geometry().intersects(image->geometry()));
        // Another fleet still takes it, and the next change clears the message.
        s.Click(FormId::BuildShip, "cmdAddFleet3");
        // Fleet numbers on the buttons run from 1 and the state's arrays from 0, so Fleet 3 is
        // entry 2.
        QCOMPARE(s.state().FleetCount[2], 1);
        // Puts a refusal back in place of the success message, so that the pick below is seen to
        // clear a refusal.
        s.Click(FormId::BuildShip, "cmdAddFleet1");
        s.PickLine(FormId::BuildShip, "lstEngineList", 1);
        QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"), QString());
    }

    // Numbers show as plain decimal text, "-" before a negative one, and an add takes
    // the cost exactly as it shows.
    void numbersShowAsPlainDecimal_data() {
        QTest::addColumn<int>("engineMC"); // engine 9's MC; the engine is picked unless 0
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("bare hull") << 0 << QStringList{"-45", "0", "7", "30000"};
        // 30000 for the hull and 4 engines at 23364 make 30000 + 93456 = 123456.
        QTest::newRow("six digits") << 23364 << QStringList{"-45", "0", "7", "123456"};
    }
    void numbersShowAsPlainDecimal() {
        QFETCH(int, engineMC);
        QFETCH(QStringList, shown);
        sample::GameData game = Game();
        EngineSpec& engine = game.engines[8];
        engine.MC = static_cast<std::int16_t>(engineMC);
        // With these at 0 the engine changes nothing but the MC, so both rows can expect the
        // hull's own -45, 0 and 7.
        engine.Dur = engine.Tri = engine.Mol = 0;
        Session s(game);
        QVERIFY(OpenHull(s, kOddCost));
        if (engineMC != 0) {
            s.PickLine(FormId::BuildShip, "lstEngineList", 8);
            QCOMPARE(s.Text(FormId::BuildShip, "lblEngCost"), QString::number(engineMC));
        }
        QCOMPARE(Totals(s), shown);
        s.Click(FormId::BuildShip, "cmdAddFleet1");
        // A fleet entry takes an MC up to 32767. The bare hull's 30000 goes in, while 123456 shows
        // in full on screen but adds no ship.
        const bool fits = shown[3].toInt() <= 32767;
        QCOMPARE(s.state().FleetCount[0], fits ? 1 : 0);
        if (fits) {
            const FleetShip& ship = s.state().Fleets[0][0];
            QCOMPARE((QStringList{QString::number(ship.Dur), QString::number(ship.Tri),
                                  QString::number(ship.Mol), QString::number(ship.MC)}),
                     shown);
        }
    }

    void aCostTooLargeForAFleetEntryIsRefused() {
        const sample::GameData game = Game();
        Session s(game);
        QVERIFY(OpenHull(s, kDear));
        s.PickLine(FormId::BuildShip, "lstEngineList", 8);
        // The factor 2 is the engine count that Game() gives this hull.
        const int mc = game.hulls[kDear - 1].MC + 2 * game.engines[8].MC;
        // Guards the premise: if the sample price of engine 9 fell to 133 or less, the sum would
        // fit and no refusal could be expected.
        QVERIFY(mc > 32767);
        QCOMPARE(s.Text(FormId::BuildShip, "lblCredits"), QString::number(mc));
        s.Click(FormId::BuildShip, "cmdAddFleet2");
        QCOMPARE(s.state().FleetCount[1], 0);
        QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"),
                 ui::AddRefusalText(AddRefusal::CostRange, 2));
        // The same hull with a cheaper engine goes in, so the refusal came from the price and left
        // nothing behind that blocks later adds.
        s.PickLine(FormId::BuildShip, "lstEngineList", 0);
        s.Click(FormId::BuildShip, "cmdAddFleet2");
        QCOMPARE(s.state().FleetCount[1], 1);
        QCOMPARE(s.Text(FormId::BuildShip, "lblAddMessage"), ui::AddedShown(2, s.state()));
    }

    // Add, Undo and Redo each show in the fleet message what a screen reader hears of
    // them, in short: the fleet and its size after an add, the change taken back or made
    // again. The next repricing clears it, as it clears a refusal.
    void theFleetMessageSaysWhatWasDone() {
        Session s(Game());
        QVERIFY(OpenHull(s, kCarrier));
        ui::Form* build = s.Window(FormId::BuildShip);
        QVERIFY(build != nullptr);
        const QString name = Trimmed(s.state().Hull(kCarrier)->Name);
        // Reads the label anew at each call, as its text changes with every step below.
        const auto message = [&] {
            return s.Text(FormId::BuildShip, "lblAddMessage");
        };
        // The add to Fleet 3 stands between two adds to Fleet 2. Undo must therefore take back the
        // latest add, going from {0, 2, 1} to {0, 1, 1}, with Fleet 3 untouched.
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet2"));
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet3"));
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet2"));
        QCOMPARE(s.state().FleetCount, (std::array<std::int16_t, 3>{0, 2, 1}));
        // English counts its ships by the forms of its translation where there is one.
        QVERIFY2(message().startsWith("Added to Fleet 2: 2 ship"), qPrintable(message()));
        QCOMPARE(message(), ui::AddedShown(2, s.state()));

        QStringList offered;
        // The menu entry names the hull, while the message after it leaves the name out and reads
        // just "Add to Fleet 2".
        const QString add = QString("Add %1 to Fleet 2").arg(name);
        PickFromContextMenu(build, {2, 2}, "Undo " + add, offered);
        Session::Settle();
        QCOMPARE(s.state().FleetCount, (std::array<std::int16_t, 3>{0, 1, 1}));
        QCOMPARE(message(), QString("Undone: Add to Fleet 2"));
        PickFromContextMenu(build, {2, 2}, "Redo " + add, offered);
        Session::Settle();
        QCOMPARE(s.state().FleetCount, (std::array<std::int16_t, 3>{0, 2, 1}));
        QCOMPARE(message(), QString("Redone: Add to Fleet 2"));

        QVERIFY(s.PickLine(FormId::BuildShip, "lstEngineList", 1));
        QCOMPARE(message(), QString());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class, for its meta-object code to be compiled.
QTEST_MAIN(BuildShipTest)
#include "build_ship_test.moc"
