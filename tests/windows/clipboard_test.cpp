// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying a fleet from the main window and a priced ship from the build window, by
// the platform's Copy keys and by the context menu, and that a copy changes nothing
// on screen.
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace korvane;
using namespace korvane::testing;

namespace {

// A way of asking for a copy: one of the platform's Copy key sequences, or the
// context menu's entry when keys is empty.
struct Way {
    QString name;
    QKeySequence keys;
};

QList<Way> Ways() {
    QList<Way> ways;
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Copy)) {
        ways.push_back({keys.toString(), keys});
    }
    ways.push_back({"context menu", {}});
    return ways;
}

QString Trimmed(const std::string& name) {
    QString text = QString::fromStdString(name);
    while (text.endsWith(' ')) {
        text.chop(1);
    }
    return text;
}

QString Row(const QStringList& cells) {
    return cells.join('\t') + '\n';
}

// Everything a player sees of a window: each label's text, each list's lines, picked
// line and current line, each button's and scroll bar's state, and the focus.
QStringList Screen(QWidget* window) {
    QStringList seen;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        seen << QString("%1 '%2' %3")
                    .arg(label->objectName(), label->text())
                    .arg(label->isVisible());
    }
    for (const QListWidget* list : window->findChildren<QListWidget*>()) {
        QStringList lines;
        for (int row = 0; row < list->count(); ++row) {
            lines << list->item(row)->text() + (list->item(row)->isSelected() ? " [picked]" : "");
        }
        seen << QString("%1 current %2 enabled %3: %4")
                    .arg(list->objectName())
                    .arg(list->currentRow())
                    .arg(list->isEnabled())
                    .arg(lines.join(" | "));
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        seen << QString("%1 enabled %2 checked %3")
                    .arg(button->objectName())
                    .arg(button->isEnabled())
                    .arg(button->isChecked());
    }
    for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
        seen << QString("%1 %2 of %3").arg(bar->objectName()).arg(bar->value()).arg(bar->maximum());
    }
    // The window's own focus: a menu that has just closed may leave the window
    // inactive on a platform without a window manager.
    const QWidget* focus = window->focusWidget();
    seen << "focus " + (focus != nullptr ? focus->objectName() : QString("none"));
    return seen;
}

// Opens target's context menu at pos as a right click there does, and picks the entry
// named entry; offered receives the entries the menu showed (none when none opened).
void PickFromContextMenu(QWidget* target, QPoint pos, const QString& entry, QStringList& offered) {
    QTimer::singleShot(0, target, [&offered, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        QAction* wanted = nullptr;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (action->text() == entry) {
                wanted = action;
            }
        }
        // Picked by keyboard, Down to the entry and Return, as a player may; a mouse click
        // sent this soon after the menu opens is ignored by some Qt versions.
        for (qsizetype step = 0;
             wanted != nullptr && menu->activeAction() != wanted && step < menu->actions().size();
             ++step) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (wanted != nullptr && menu->activeAction() == wanted) {
            QTest::keyClick(menu, Qt::Key_Return);
        }
        menu->close();
    });
    QTest::mousePress(target, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    QTest::mouseRelease(target, Qt::RightButton, {}, pos);
    Session::Settle();
}

// Asks for a copy the given way with the focus on focus, or by the context menu of
// menuTarget at menuAt; the clipboard is emptied first. Fails the test when the menu
// lacks entry or the focus cannot be put on focus.
[[nodiscard]] bool Copy(const Way& way, QWidget* focus, QWidget* menuTarget, QPoint menuAt,
                        const QString& entry) {
    return Checked([&] {
        QGuiApplication::clipboard()->clear();
        if (way.keys.isEmpty()) {
            QVERIFY(menuTarget != nullptr);
            QStringList offered;
            PickFromContextMenu(menuTarget, menuAt, entry, offered);
            QCOMPARE(offered, QStringList{entry});
        } else {
            QVERIFY(focus != nullptr);
            focus->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), focus);
            QTest::keySequence(focus, way.keys);
            Session::Settle();
        }
    });
}

// Makes window the active one, as a player's click on it would.
[[nodiscard]] bool Activate(QWidget* window) {
    return Checked([&] {
        QVERIFY(window != nullptr);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    });
}

// The ships put in the fleets before the main window first shows.
struct Added {
    int fleet;
    int hull;
    ShipCost cost;
};
const Added kAdded[] = {{1, 3, {1, 2, 3, 40}},
                        {1, 7, {250, -3, 0, 32767}},
                        {1, 3, {10, 10, 10, 10}},
                        {3, 12, {4, 5, 6, 7}}};

// The fleet's text, written out from the ships added to it.
QString FleetExpected(const AppState& state, int fleet) {
    QString text = Row({QString("Fleet %1").arg(fleet), "DUR", "TRI", "MOL", "MC"});
    ShipCost sum;
    for (const Added& a : kAdded) {
        if (a.fleet != fleet) {
            continue;
        }
        const ShipCost& c = a.cost;
        text += Row({Trimmed(state.HullTable[static_cast<std::size_t>(a.hull - 1)].Name),
                     QString::number(c.Dur), QString::number(c.Tri), QString::number(c.Mol),
                     QString::number(c.MC)});
        sum = {sum.Dur + c.Dur, sum.Tri + c.Tri, sum.Mol + c.Mol, sum.MC + c.MC};
    }
    return text + Row({"Total", QString::number(sum.Dur), QString::number(sum.Tri),
                       QString::number(sum.Mol), QString::number(sum.MC)});
}

constexpr int kPlain = 1, kCarrier = 2;

// The sample game with a plain hull and a carrier at the head of race 0's roster.
sample::GameData Game() {
    sample::GameData game = sample::SampleGame();
    HullSpec& plain = game.hulls[kPlain - 1];
    plain.Beams = 5;
    plain.Tubes = 4;
    plain.Bays = 0;
    plain.Engines = 2;
    HullSpec& carrier = game.hulls[kCarrier - 1];
    carrier.Beams = 3;
    carrier.Tubes = 0;
    carrier.Bays = 8;
    carrier.Engines = 3;
    game.roster[0] = {kPlain, kCarrier};
    return game;
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    void copyAFleet_data() {
        QTest::addColumn<int>("fleet");
        QTest::addColumn<int>("picked"); // the line picked before the copy, or -1
        QTest::addColumn<QString>("way");
        QTest::addColumn<QKeySequence>("keys");
        const QList<Way> ways = Ways();
        QVERIFY(ways.size() >= 2);
        for (const Way& way : ways) {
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
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        for (const Added& a : kAdded) {
            s.state().SelectedHull = static_cast<std::int16_t>(a.hull);
            QVERIFY(AddToFleet(s.state(), a.fleet, a.cost).added);
        }
        s.Start();
        ui::Form* main = s.Window(FormId::Main);
        QVERIFY(Activate(main));
        auto* list = s.Control<QListWidget>(FormId::Main, QString("lstFleet%1").arg(fleet));
        QVERIFY(list != nullptr);
        if (picked >= 0) {
            QVERIFY(s.PickLine(list, picked));
            auto* remove = s.Control(FormId::Main, QString("cmdDelete%1").arg(fleet));
            QVERIFY(remove != nullptr);
            QVERIFY(remove->isEnabled());
        }
        list->setFocus(Qt::TabFocusReason);
        const QStringList before = Screen(main);
        // The right click lands on the picked line, or on the first one.
        const QPoint at = list->count() > 0
                              ? list->visualItemRect(list->item(std::max(picked, 0))).center()
                              : QPoint(4, 4);
        QVERIFY(Copy({way, keys}, list, list->viewport(), at, QString("Copy Fleet %1").arg(fleet)));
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
        const HullSpec& h = game.hulls[static_cast<std::size_t>(hull - 1)];
        Session s(game);
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", hull - 1));
        ui::Form* build = s.Window(FormId::BuildShip);
        QVERIFY(Activate(build));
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
            expected += Row({"Engines", QString::number(h.Engines),
                             Trimmed(game.engines[static_cast<std::size_t>(engine)].Name)});
        }
        if (h.Bays > 0) {
            expected += Row({"Bays", QString::number(h.Bays)});
        }
        if (torp >= 0) {
            expected += Row({"Tubes", QString::number(h.Tubes - fewerTubes),
                             Trimmed(game.torps[static_cast<std::size_t>(torp)].Name)});
        }
        expected += Row({"DUR", "TRI", "MOL", "MC"});
        expected +=
            Row({s.Text(FormId::BuildShip, "lblDur"), s.Text(FormId::BuildShip, "lblTri"),
                 s.Text(FormId::BuildShip, "lblMol"), s.Text(FormId::BuildShip, "lblCredits")});

        // Wherever the focus is: the opening button, a list, a count bar; and the menu
        // of the window's background, opened with the focus on each of them.
        const QStringList focusPlaces = {"cmdBuildQuit", "lstEngineList", "hscBeamNum",
                                         "lstTorpList"};
        const QPoint background(2, 2);
        QCOMPARE(build->childAt(background), nullptr);
        for (const Way& way : Ways()) {
            for (const QString& place : focusPlaces) {
                QWidget* focus = s.Control(FormId::BuildShip, place);
                QVERIFY(focus != nullptr);
                if (!focus->isEnabled()) {
                    continue;
                }
                focus->setFocus(Qt::TabFocusReason);
                const QStringList before = Screen(build);
                QVERIFY(Copy(way, focus, build, background, "Copy Ship"));
                QCOMPARE(QGuiApplication::clipboard()->text(), expected);
                QCOMPARE(Screen(build), before);
            }
        }
    }
};

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
