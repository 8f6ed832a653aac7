// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keyboard and a screen reader find in each window: the control each window
// opens on, the Tab order, and what QAccessible tells assistive technology about each
// control: its role, its name, its description and the value it shows.
#include "costing/fleets.h"
#include "driver.h"
#include "fleettext/copytext.h"
#include "gamedata/catalogue.h"
#include "gamedata/roster.h"
#include "version.h"
#include "windows/words.h"

#include <QAccessible>
#include <QCheckBox>
#include <QScrollBar>
#include <QTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// A control as the tables below name it: its object name, and for the race buttons,
// which share one name, its index ("cmdPickRace3").
QString Id(const QWidget* w) {
    if (w == nullptr) {
        return "<none>";
    }
    const QVariant index = w->property("Index");
    return index.isValid() ? w->objectName() + QString::number(index.toInt()) : w->objectName();
}

QWidget* Find(Session& s, FormId id, const QString& control) {
    if (control.startsWith("cmdPickRace")) {
        return s.RaceButton(control.mid(QString("cmdPickRace").size()).toInt());
    }
    return s.Control(id, control);
}

// The roster line of the first Lizard hull with two beams or more and a launcher.
int ArmedHullLine(const sample::GameData& game) {
    const auto& roster = game.roster[1];
    for (std::size_t line = 0; line < roster.size() && roster[line] != 0; ++line) {
        const HullSpec& h = game.hulls[static_cast<std::size_t>(roster[line] - 1)];
        if (h.Beams >= 2 && h.Tubes >= 1) {
            return static_cast<int>(line);
        }
    }
    return -1;
}

// The hull the build window shows, as the program read it.
const HullSpec& ShownHull(Session& s) {
    static const HullSpec none;
    const HullSpec* hull = s.state().Hull(s.state().SelectedHull);
    return hull != nullptr ? *hull : none;
}

// Opens window id with every control it has in use: the main window with a ship in
// each fleet and each fleet's ship picked (so every Delete button is enabled); the
// hull list of the Lizards; the build window on an armed Lizard hull, a part picked
// in each list.
bool Reach(Session& s, FormId id) {
    return Checked([&] {
        if (id == FormId::Main) {
            QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
            s.state().SelectedHull = 1;
            for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
                QVERIFY(AddToFleet(s.state(), fleet, {1, 2, 3, 4}).added);
            }
        }
        s.Start();
        if (id != FormId::Main) {
            s.PickRace(1);
        }
        if (id == FormId::BuildShip) {
            const int line = ArmedHullLine(sample::SampleGame());
            QVERIFY(line >= 0);
            s.PickLine(FormId::HullList, "lstHullList", line);
        }
        QCOMPARE(s.Open(), QList<FormId>{id});
    });
}

// Picks the first line of each list that keeps its window open.
void PickEveryList(Session& s, FormId id) {
    QStringList lists;
    if (id == FormId::Main) {
        lists = QStringList{"lstFleet1", "lstFleet2", "lstFleet3"};
    } else if (id == FormId::BuildShip) {
        lists = QStringList{"lstBeamList", "lstEngineList", "lstTorpList"};
    }
    for (const QString& list : lists) {
        s.PickLine(id, list, 0);
    }
}

QString Text(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface == nullptr ? QString("<no interface>") : iface->text(t);
}

QStringList RaceButtons(int from, int to) {
    QStringList ids;
    for (int i = from; i <= to; ++i) {
        ids << QString("cmdPickRace%1").arg(i);
    }
    return ids;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    // Each window opens with the focus on its first control, Tab walks every control
    // in the window's order and comes back round to the first, and Shift+Tab walks the
    // same way backwards.
    void tabWalksTheWindowInItsOrder_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main") << FormId::Main
                              << RaceButtons(0, 5) + QStringList{"cmdMainQuit"} +
                                     RaceButtons(6, 10) +
                                     QStringList{"chkUseHull", "lstFleet1", "lstFleet2",
                                                 "cmdDelete1", "lstFleet3", "cmdDelete2",
                                                 "cmdDelete3"};
        QTest::newRow("hull list") << FormId::HullList << QStringList{"lstHullList", "cmdHullQuit"};
        QTest::newRow("build ship")
            << FormId::BuildShip << QStringList{"cmdBuildQuit", "lstBeamList",  "lstEngineList",
                                                "lstTorpList",  "hscBeamNum",   "hscTubeNum",
                                                "cmdAddFleet1", "cmdAddFleet2", "cmdAddFleet3"};
    }
    void tabWalksTheWindowInItsOrder() {
        QFETCH(FormId, window);
        QFETCH(QStringList, order);
        Session s;
        QVERIFY(Reach(s, window));
        ui::Form* form = s.Window(window);
        QVERIFY(form != nullptr);
        // The window a player works in has the keyboard: a window manager that keeps it
        // where the player last typed (openbox does, for a window opened by simulated
        // events) gives it on a click, as activating the window does.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        QCOMPARE(Id(QApplication::focusWidget()), order.first());

        PickEveryList(s, window);
        QCOMPARE(s.Open(), QList<FormId>{window});
        Find(s, window, order.first())->setFocus(Qt::OtherFocusReason);

        QStringList forward;
        for (int i = 0; i < order.size(); ++i) {
            s.Key(QApplication::focusWidget(), Qt::Key_Tab);
            forward << Id(QApplication::focusWidget());
        }
        QCOMPARE(forward, order.mid(1) + order.mid(0, 1));

        QStringList backward;
        for (int i = 0; i < order.size(); ++i) {
            s.Key(QApplication::focusWidget(), Qt::Key_Backtab);
            backward << Id(QApplication::focusWidget());
        }
        // From the first control back to the last, and on round to the first.
        QCOMPARE(backward, QStringList(order.rbegin(), order.rend()));
        QCOMPARE(s.Open(), QList<FormId>{window});
    }

    // Controls that do something are named for what they do; labels are named by the
    // text they show, with what that text means in their description.
    void controlsTellWhatTheyAreAndDo_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        const auto main = [](const QString& control, QAccessible::Role role, const QString& name,
                             const QString& description) {
            QTest::addRow("main %s", qPrintable(control))
                << FormId::Main << control << role << name << description;
        };
        for (int i = 0; i < kRaceCount; ++i) {
            const auto& race = kRaceNames[static_cast<std::size_t>(i)];
            main(QString("cmdPickRace%1").arg(i), QAccessible::Button,
                 QString("Show %1 hulls").arg(QLatin1String(race.data(), race.size())),
                 "Opens the list of the hulls this race builds");
        }
        main("cmdMainQuit", QAccessible::Button, "Exit Korvane", "");
        main("chkUseHull", QAccessible::CheckBox, "Use HULL.TXT",
             "Take the races' hulls from HULL.TXT rather than TRUEHULL.DAT");
        main("lblUseHull", QAccessible::StaticText, "Use HULL.TXT", "Caption of the HULL.TXT box");
        main("lblError", QAccessible::StaticText, "", "Error message");
        main("lblPasteError", QAccessible::StaticText, "", "Paste error message");
        // The sentences of words.* as words_test checks them: each fleet holds one ship of
        // DUR 1, TRI 2, MOL 3, MC 4.
        AppState oneShipEach;
        for (int f = 1; f <= kFleetCount; ++f) {
            oneShipEach.Fleets[static_cast<std::size_t>(f - 1)][0] = {"Ship", 1, 2, 3, 4};
            oneShipEach.FleetCount[static_cast<std::size_t>(f - 1)] = 1;
        }
        const auto totals = [](int fleet) {
            return ui::CostTotalsWords(QString("Fleet %1").arg(fleet));
        };
        for (int f = 1; f <= kFleetCount; ++f) {
            // Named with the fleet's size and totals.
            main(QString("lstFleet%1").arg(f), QAccessible::List, ui::FleetSaid(oneShipEach, f),
                 "Pick a ship to delete it from the fleet");
            main(QString("cmdDelete%1").arg(f), QAccessible::Button,
                 QString("Delete the picked ship from Fleet %1").arg(f), "");
            main(QString("lblTotalCost%1").arg(f), QAccessible::StaticText, totals(f).heading,
                 totals(f).headingMeaning);
        }
        main("lblHead2MOL", QAccessible::StaticText, "MOL", totals(2).headMeaning[2]);
        main("lblDur1", QAccessible::StaticText, "1", totals(1).totalMeaning[0]);
        main("lblTri2", QAccessible::StaticText, "2", totals(2).totalMeaning[1]);
        main("lblMol3", QAccessible::StaticText, "3", totals(3).totalMeaning[2]);
        main("lblCredits3", QAccessible::StaticText, "4", totals(3).totalMeaning[3]);

        QTest::newRow("hull list lstHullList")
            << FormId::HullList << "lstHullList" << QAccessible::List << "Lizard hull to build"
            << "The hulls this race builds; Space or Return opens the current one to fit it out";
        QTest::newRow("hull list cmdHullQuit")
            << FormId::HullList << "cmdHullQuit" << QAccessible::Button << "Back to the races"
            << "";

        const auto build = [](const QString& control, QAccessible::Role role, const QString& name,
                              const QString& description) {
            QTest::addRow("build ship %s", qPrintable(control))
                << FormId::BuildShip << control << role << name << description;
        };
        build("cmdBuildQuit", QAccessible::Button, "Back to the hull list", "");
        build("lstBeamList", QAccessible::List, "Beam to fit",
              "Pick the beam weapon the ship mounts");
        build("lstEngineList", QAccessible::List, "Engine to fit",
              "Pick the engine the ship mounts");
        build("lstTorpList", QAccessible::List, "Torpedo system to fit",
              "Pick the torpedo system the launchers fire");
        build("hscBeamNum", QAccessible::ScrollBar, "Beam count",
              "Sets how many beams the ship mounts");
        build("hscTubeNum", QAccessible::ScrollBar, "Launcher count",
              "Sets how many torpedo launchers the ship mounts");
        for (int f = 1; f <= kFleetCount; ++f) {
            build(QString("cmdAddFleet%1").arg(f), QAccessible::Button,
                  QString("Add to Fleet %1").arg(f),
                  QString("Adds the ship as priced to Fleet %1").arg(f));
        }
        build("lblBeamHeading", QAccessible::StaticText, "BEAMS", "Beam column heading");
        build("lblEngHeading", QAccessible::StaticText, "ENGINES", "Engine column heading");
        build("lblTubeHeading", QAccessible::StaticText, "TUBES", "Launcher column heading");
        build("lblEngTriCaption", QAccessible::StaticText, "TRI:", "Engine TRI cost");
        build("lblTubeCostCaption", QAccessible::StaticText, "MC:", "Launcher MC cost");
        build("lblBeamKillCaption", QAccessible::StaticText, "Kill:", "Beam kill power");
        build("lblTorpDestroyCaption", QAccessible::StaticText,
              "Destroy:", "Torpedo destroy power");
        build("lblTorpCTxt", QAccessible::StaticText, "Torps cost", "Torpedo cost in MC");
        build("lblTechCaption", QAccessible::StaticText, "Tech", "Hull tech level");
        build("lblCargoCaption", QAccessible::StaticText, "Cargo", "Hull cargo");
        build("lblHeadMC", QAccessible::StaticText, "MC",
              ui::CostTotalsWords("Ship").headMeaning[3]);
        build("lblTotalCost", QAccessible::StaticText, ui::CostTotalsWords("Ship").heading,
              ui::CostTotalsWords("Ship").headingMeaning);
        build("Image1", QAccessible::Graphic, "Hull picture",
              "Picture of the hull from the game directory");
        build("lblPictureError", QAccessible::StaticText, "", "Hull picture error message");
        build("lblAddMessage", QAccessible::StaticText, "", "Fleet message");
    }
    void controlsTellWhatTheyAreAndDo() {
        QFETCH(FormId, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Session s;
        QVERIFY(Reach(s, window));
        QWidget* w = Find(s, window, control);
        QVERIFY2(w != nullptr, qPrintable("no control " + control));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
    }

    // Each window is a window to a screen reader, named by its caption; the build
    // window's name adds its hull's.
    void windowsAreNamedWindows_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("main") << FormId::Main << QString("Korvane v" KORVANE_VERSION);
        QTest::newRow("hull list") << FormId::HullList << "Hull List";
        QTest::newRow("build ship") << FormId::BuildShip << "Build Ship";
    }
    void windowsAreNamedWindows() {
        QFETCH(FormId, window);
        QFETCH(QString, caption);
        Session s;
        QVERIFY(Reach(s, window));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(s.Window(window));
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(s.Window(window)->windowTitle(), caption);
        const QString hull = QString::fromStdString(ShownHull(s).Name).trimmed();
        QCOMPARE(iface->text(QAccessible::Name),
                 window == FormId::BuildShip ? caption + ": " + hull : caption);
        // Its controls are its children, for a screen reader to find.
        QVERIFY(iface->childCount() > 0);
        QCOMPARE(iface->child(0)->parent()->object(), s.Window(window));
    }

    // Every label of every window, whatever it shows, is heard as its text and says
    // what it means; and every control Tab reaches has a name.
    void everyLabelAndControlIsDescribed_data() {
        QTest::addColumn<FormId>("window");
        QTest::newRow("main") << FormId::Main;
        QTest::newRow("hull list") << FormId::HullList;
        QTest::newRow("build ship") << FormId::BuildShip;
    }
    void everyLabelAndControlIsDescribed() {
        QFETCH(FormId, window);
        Session s;
        QVERIFY(Reach(s, window));
        PickEveryList(s, window);
        ui::Form* form = s.Window(window);
        QVERIFY(form != nullptr);
        for (QLabel* label : form->findChildren<QLabel*>()) {
            const QString id = Id(label);
            if (id != "Image1") { // the picture, named for what it shows
                QCOMPARE(Text(label, QAccessible::Name), label->text());
            }
            QVERIFY2(!Text(label, QAccessible::Description).isEmpty(),
                     qPrintable(id + " has no description"));
        }
        int controls = 0;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->parentWidget() != form) {
                continue;
            }
            QVERIFY2(!Text(w, QAccessible::Name).isEmpty(), qPrintable(Id(w) + " has no name"));
            ++controls;
        }
        QVERIFY(controls > 0);
    }

    // A label's name follows the text it shows as the window changes it, while its
    // description stays what the text means.
    void labelsAreHeardWithWhatTheyShowNow() {
        Session s;
        QVERIFY(Reach(s, FormId::BuildShip));
        const HullSpec& hull = ShownHull(s);
        QVERIFY(hull.Beams >= 2);
        QWidget* count = s.Control(FormId::BuildShip, "lblBeamNum");
        QVERIFY(count);
        QCOMPARE(Text(count, QAccessible::Name), QString::number(hull.Beams));
        s.Key(s.Control(FormId::BuildShip, "hscBeamNum"), Qt::Key_Left);
        QCOMPARE(Text(count, QAccessible::Name), QString::number(hull.Beams - 1));
        QCOMPARE(Text(count, QAccessible::Description), QString("Beam count"));

        s.PickLine(FormId::BuildShip, "lstBeamList", 3);
        const BeamSpec& beam = s.state().BeamTable[3];
        QWidget* kill = s.Control(FormId::BuildShip, "lblBeamKill");
        QVERIFY(kill);
        QCOMPARE(Text(kill, QAccessible::Name), QString::number(beam.Kill));
        QCOMPARE(Text(kill, QAccessible::Description), QString("Beam kill power"));
        QCOMPARE(Text(s.Control(FormId::BuildShip, "lblShipName"), QAccessible::Name),
                 QString::fromStdString(hull.Name));
    }

    // A fleet's line tells its ship's cost, also once a Delete has moved it up.
    void fleetLinesTellTheirShipsCost() {
        Session s;
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        s.state().SelectedHull = 1;
        QVERIFY(AddToFleet(s.state(), 2, {1, 2, 3, 4}).added);
        QVERIFY(AddToFleet(s.state(), 2, {-5, 60, 700, 8000}).added);
        s.Start();
        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet2");
        QVERIFY(list != nullptr);
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(list);
        QVERIFY(lines != nullptr && lines->childCount() == 2);
        QCOMPARE(lines->child(0)->text(QAccessible::Description),
                 QString("DUR 1, TRI 2, MOL 3, MC 4"));
        QCOMPARE(lines->child(1)->text(QAccessible::Description),
                 QString("DUR -5, TRI 60, MOL 700, MC 8000"));
        s.PickLine(list, 0);
        s.Click(FormId::Main, "cmdDelete2");
        // QAccessible keeps the lines it has handed out until the desktop's bridge tells
        // it of the change: the line is read from the list.
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
                 QString("DUR -5, TRI 60, MOL 700, MC 8000"));
    }

    // A hull name holding control characters is heard as the screen shows it, each as
    // its picture, as a copied fleet writes it: a NUL cut what a screen reader was
    // handed to the letters before it.
    void aNameWithControlCharactersIsHeardWhole() {
        sample::GameData game = sample::SampleGame();
        HullSpec& hull = game.hulls[static_cast<std::size_t>(game.roster[0][0] - 1)];
        hull.Name = std::string("Nul\0Tail\tCruiser", 16);
        const QString shown = QString::fromUtf8(u8"Nul\u2400Tail\u2409Cruiser");
        QCOMPARE(QString::fromStdString(CopiedName(hull.Name)), shown);
        Session s(game);
        s.Start();
        QVERIFY(s.PickRace(0));
        auto* hulls = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        QVERIFY(hulls != nullptr);
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(hulls);
        QVERIFY(lines != nullptr && lines->childCount() > 0);
        QCOMPARE(hulls->item(0)->text().trimmed(), shown);
        QCOMPARE(lines->child(0)->text(QAccessible::Name).trimmed(), shown);

        QVERIFY(s.PickLine(hulls, 0));
        QCOMPARE(s.Text(FormId::BuildShip, "lblShipName").trimmed(), shown);
        QCOMPARE(Text(s.Control(FormId::BuildShip, "lblShipName"), QAccessible::Name).trimmed(),
                 shown);
        QCOMPARE(Text(s.Window(FormId::BuildShip), QAccessible::Name), "Build Ship: " + shown);
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet1"));
        QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        auto* fleet = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        QVERIFY(fleet != nullptr && fleet->count() == 1);
        QCOMPARE(fleet->item(0)->text().trimmed(), shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(fleet)
                     ->child(0)
                     ->text(QAccessible::Name)
                     .trimmed(),
                 shown);
    }

    // A scroll bar reports its value and range; a list reports its lines and the one
    // picked.
    void scrollBarsAndListsReportTheirValues() {
        Session s;
        QVERIFY(Reach(s, FormId::BuildShip));
        const HullSpec& hull = ShownHull(s);
        QVERIFY(hull.Beams >= 2);
        auto* bar = s.Control<QScrollBar>(FormId::BuildShip, "hscBeamNum");
        QVERIFY(bar != nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(iface != nullptr && iface->valueInterface() != nullptr);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), int(hull.Beams));
        QCOMPARE(iface->valueInterface()->maximumValue().toInt(), int(hull.Beams));
        QCOMPARE(iface->valueInterface()->minimumValue().toInt(), 0);
        s.Key(bar, Qt::Key_Left);
        s.Key(bar, Qt::Key_Left);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), hull.Beams - 2);
        QCOMPARE(iface->text(QAccessible::Value), QString::number(hull.Beams - 2));

        auto* list = s.Control<QListWidget>(FormId::BuildShip, "lstEngineList");
        QVERIFY(list != nullptr);
        QAccessibleInterface* listIface = QAccessible::queryAccessibleInterface(list);
        QVERIFY(listIface != nullptr && listIface->tableInterface() != nullptr);
        QAccessibleTableInterface* table = listIface->tableInterface();
        QCOMPARE(table->rowCount(), list->count());
        QCOMPARE(table->selectedCellCount(), 0);
        s.PickLine(FormId::BuildShip, "lstEngineList", 4);
        s.Key(list, Qt::Key_Down);
        const QList<QAccessibleInterface*> picked = table->selectedCells();
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first()->text(QAccessible::Name), list->item(5)->text());
        QVERIFY(picked.first()->state().selected);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
