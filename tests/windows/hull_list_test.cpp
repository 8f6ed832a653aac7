// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hull list: one line per roster slot up to the first empty one, and picks.
#include "driver.h"
#include "windows/words.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// The sample game with race 0's roster replaced.
sample::GameData WithRoster(std::array<std::int16_t, kRosterSlots> filled) {
    // Slots the caller's list does not fill are zero, so the roster ends after the last hull
    // given.
    sample::GameData game = sample::SampleGame();
    game.roster[0] = filled;
    return game;
}

// hull is a catalogue number from 1 upwards, one more than its place in game.hulls, and must lie
// in the catalogue. The name keeps its padding to 30, as the list's lines do.
QString Name(const sample::GameData& game, int hull) {
    return QString::fromStdString(Padded(game.hulls[static_cast<std::size_t>(hull - 1)].Name, 30));
}

} // namespace

class HullListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    void linesFollowTheRosterUpToItsFirstEmptySlot_data() {
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QList<int>>("shown");
        // A full roster has no zero to end it, so the list has to stop at the last slot.
        QTest::newRow("twenty filled")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        // Hulls 5 and 6 stand after the empty slot and must not show.
        QTest::newRow("first slot empty") << QList<int>{0, 5, 6} << QList<int>{};
        QTest::newRow("gap at slot 5") << QList<int>{9, 8, 7, 6, 0, 4} << QList<int>{9, 8, 7, 6};
        // Repeated hulls keep a line each; 105 is the last number in the catalogue, as 106 counts
        // as outside below.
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
        // The last line is picked, where a list one line off would show at once; in the row with
        // the same hull twice it is the second copy. An empty list has nothing to pick, so there
        // the way BACK is tried instead.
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
                 (QStringList{Name(game, 3), ui::MissingHullText(250), ui::MissingHullText(-4),
                              ui::MissingHullText(106), Name(game, 7)}));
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
            hull != 0 ? ui::HullFigures(game.hulls[static_cast<std::size_t>(hull - 1)]) : QString();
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

    // The keys move the current line and open nothing, so that the keyboard reaches
    // every line; Space or Return opens the current line, as a click on a line and a
    // screen reader's activation of a line do. The list opens with the keyboard on its
    // first line, nothing picked.
    void keysMoveTheLineAndSpaceOrReturnOpensIt_data() {
        QTest::addColumn<Gestures>("gestures");
        QTest::addColumn<int>("current"); // the current line once they are made, -1 the last
        QTest::addColumn<bool>("opens");  // whether the build window opens on that line
        using G = Gesture;
        QTest::newRow("Down moves") << Gestures{G::Key(Qt::Key_Down)} << 1 << false;
        QTest::newRow("Down twice and Up move")
            << Gestures{G::Key(Qt::Key_Down), G::Key(Qt::Key_Down), G::Key(Qt::Key_Up)} << 1
            << false;
        QTest::newRow("End moves to the last line") << Gestures{G::Key(Qt::Key_End)} << -1 << false;
        QTest::newRow("Home after End moves to the first line")
            << Gestures{G::Key(Qt::Key_End), G::Key(Qt::Key_Home)} << 0 << false;
        QTest::newRow("Page Down moves to the last line")
            << Gestures{G::Key(Qt::Key_PageDown)} << -1 << false;
        QTest::newRow("Page Up after End moves to the first line")
            << Gestures{G::Key(Qt::Key_End), G::Key(Qt::Key_PageUp)} << 0 << false;
        QTest::newRow("typed letters move to a name") << Gestures{G::Type(5)} << 5 << false;
        QTest::newRow("Space opens the first line") << Gestures{G::Key(Qt::Key_Space)} << 0 << true;
        QTest::newRow("Space opens the line Down moved to")
            << Gestures{G::Key(Qt::Key_Down), G::Key(Qt::Key_Space)} << 1 << true;
        QTest::newRow("Return opens the line End moved to")
            << Gestures{G::Key(Qt::Key_End), G::Key(Qt::Key_Return)} << -1 << true;
        QTest::newRow("Enter opens the line Down moved to")
            << Gestures{G::Key(Qt::Key_Down), G::Key(Qt::Key_Down), G::Key(Qt::Key_Enter)} << 2
            << true;
        QTest::newRow("a click opens its line") << Gestures{G::Click(3)} << 3 << true;
        QTest::newRow("a click opens its line after the keys moved elsewhere")
            << Gestures{G::Key(Qt::Key_Down), G::Click(4)} << 4 << true;
        QTest::newRow("assistive technology's action opens its line")
            << Gestures{G::Action(2)} << 2 << true;
    }
    void keysMoveTheLineAndSpaceOrReturnOpensIt() {
        QFETCH(Gestures, gestures);
        QFETCH(int, current);
        QFETCH(bool, opens);
        const sample::GameData game = sample::SampleGame();
        constexpr int kRace = 1;
        Session s(game);
        s.Start();
        QVERIFY(s.PickRace(kRace));
        QVERIFY(Activate(s.Window(FormId::HullList)));
        // A gesture that opens a line closes the list: a later one finds it gone.
        const QPointer<QListWidget> list = s.Control<QListWidget>(FormId::HullList, "lstHullList");
        QVERIFY(list);
        const int lines = list->count();
        QVERIFY(lines >= 6);
        if (current < 0) {
            current = lines - 1;
        }
        QVERIFY(Replay(list, gestures));
        if (!opens) {
            QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
            QCOMPARE(list->currentRow(), current);
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(s.state().SelectedHull, 0);
            return;
        }
        QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
        const std::int16_t hull = game.roster[kRace][static_cast<std::size_t>(current)];
        QCOMPARE(s.state().SelectedHull, hull);
        QCOMPARE(s.Text(FormId::BuildShip, "lblShipName"), Name(game, hull));
    }
};

QTEST_MAIN(HullListTest)
#include "hull_list_test.moc"
