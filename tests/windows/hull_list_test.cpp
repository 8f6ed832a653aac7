// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hull list: one line per roster slot up to the first empty one, and picks.
#include "driver.h"

#include <QAccessible>
#include <QTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// The sample game with race 0's roster replaced.
sample::GameData WithRoster(std::array<std::int16_t, kRosterSlots> filled) {
    sample::GameData game = sample::SampleGame();
    game.roster[0] = filled;
    return game;
}

QString Name(const sample::GameData& game, int hull) {
    return QString::fromStdString(Padded(game.hulls[static_cast<std::size_t>(hull - 1)].Name, 30));
}

// A hull's figures in words, as its line carries them.
QString Figures(const HullSpec& h) {
    const QString launchers =
        h.Bays > 0 ? QString("Bays %1").arg(h.Bays) : QString("Tubes %1").arg(h.Tubes);
    return QString("Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8; "
                   "DUR %9, TRI %10, MOL %11, MC %12")
        .arg(h.Tech)
        .arg(h.Mass)
        .arg(h.Crew)
        .arg(h.Fuel)
        .arg(h.Cargo)
        .arg(h.Engines)
        .arg(h.Beams)
        .arg(launchers)
        .arg(h.Dur)
        .arg(h.Tri)
        .arg(h.Mol)
        .arg(h.MC);
}

} // namespace

class HullListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    void linesFollowTheRosterUpToItsFirstEmptySlot_data() {
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("twenty filled")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        QTest::newRow("first slot empty") << QList<int>{0, 5, 6} << QList<int>{};
        QTest::newRow("gap at slot 5") << QList<int>{9, 8, 7, 6, 0, 4} << QList<int>{9, 8, 7, 6};
        QTest::newRow("same hull twice") << QList<int>{105, 105} << QList<int>{105, 105};
    }
    void linesFollowTheRosterUpToItsFirstEmptySlot() {
        QFETCH(QList<int>, filled);
        QFETCH(QList<int>, shown);
        std::array<std::int16_t, kRosterSlots> roster{};
        for (int i = 0; i < filled.size(); ++i) {
            roster[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(filled[i]);
        }
        const sample::GameData game = WithRoster(roster);
        Session s(game);
        s.Start();
        s.PickRace(0);
        QStringList expected;
        for (const int hull : shown) {
            expected << Name(game, hull);
        }
        QCOMPARE(s.Lines(FormId::HullList, "lstHullList"), expected);
        if (!shown.isEmpty()) {
            s.PickLine(FormId::HullList, "lstHullList", shown.size() - 1);
            QCOMPARE(s.state().SelectedHull, shown.last());
            QCOMPARE(s.Text(FormId::BuildShip, "lblShipName"), expected.last());
        } else {
            s.Click(FormId::HullList, "cmdHullQuit");
            QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        }
    }

    // A slot holding a number outside the catalogue keeps its line (line k is slot
    // k + 1), says so, and opens nothing.
    void hullOutsideTheCatalogueShowsAsSuchAndOpensNothing() {
        const sample::GameData game = WithRoster({3, 250, -4, 106, 7});
        Session s(game);
        s.Start();
        s.PickRace(0);
        QCOMPARE(s.Lines(FormId::HullList, "lstHullList"),
                 (QStringList{Name(game, 3), "Hull 250 is not in the catalogue",
                              "Hull -4 is not in the catalogue", "Hull 106 is not in the catalogue",
                              Name(game, 7)}));
        s.PickLine(FormId::HullList, "lstHullList", 1);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        QCOMPARE(s.state().SelectedHull, 0);
        s.PickLine(FormId::HullList, "lstHullList", 4);
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        QCOMPARE(s.state().SelectedHull, 7);
    }

    // Each line's tooltip and its description to a screen reader give the hull's
    // figures; a line for a number outside the catalogue gives none.
    void linesCarryTheirHullsFigures_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("hull"); // 0: outside the catalogue
        QTest::newRow("plain hull") << 0 << 9;
        QTest::newRow("carrier") << 1 << 40;
        QTest::newRow("outside the catalogue") << 2 << 0;
        QTest::newRow("plain hull after it") << 3 << 104;
    }
    void linesCarryTheirHullsFigures() {
        QFETCH(int, line);
        QFETCH(int, hull);
        sample::GameData game = WithRoster({9, 40, 300, 104});
        HullSpec& plain = game.hulls[9 - 1];
        plain.Bays = 0;
        plain.Tubes = 5;
        HullSpec& carrier = game.hulls[40 - 1];
        carrier.Bays = 7;
        carrier.Tubes = 0;
        Session s(game);
        s.Start();
        s.PickRace(0);
        auto* list = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        QVERIFY(list != nullptr);
        QCOMPARE(list->count(), 4);
        const QString figures =
            hull != 0 ? Figures(game.hulls[static_cast<std::size_t>(hull - 1)]) : QString();
        const QListWidgetItem* item = list->item(line);
        QCOMPARE(item->toolTip(), figures);
        QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), figures);
        // As the desktop's accessibility bridge reads the line.
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(list);
        QVERIFY(lines != nullptr);
        QAccessibleInterface* read = lines->child(line);
        QVERIFY(read != nullptr);
        QCOMPARE(read->text(QAccessible::Name), item->text());
        QCOMPARE(read->text(QAccessible::Description), figures);
    }

    // The list opens with the keyboard on its first line, nothing picked: Down picks the
    // second line, and the build window opens on that line's hull.
    void aLinePickedByKeyboardOpensTheBuildWindow() {
        const sample::GameData game = sample::SampleGame();
        Session s(game);
        s.Start();
        s.PickRace(5);
        auto* list = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        QVERIFY(list);
        s.Key(list, Qt::Key_Down);
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        const std::int16_t second = game.roster[5][1];
        QVERIFY(second != 0);
        QCOMPARE(s.state().SelectedHull, second);
        QCOMPARE(s.Text(FormId::BuildShip, "lblShipName"), Name(game, second));
    }
};

QTEST_MAIN(HullListTest)
#include "hull_list_test.moc"
