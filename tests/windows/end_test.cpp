// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ends of the program: EXIT, the close box of each window and the window manager's
// close. With ships in the fleets, which Korvane keeps nowhere, an end asks first, and
// only the answer to end ends; every other answer leaves the windows, the fleets and
// their history as they were. With every fleet empty, every end is at once.
#include "costing/fleets.h"
#include "driver.h"
#include "windows/words.h"

#include <QAccessible>
#include <QTest>
#include <fstream>
#include <iterator>
#include <utility>

using namespace korvane;
using namespace korvane::testing;

namespace {

enum class EndBy { Exit, CloseBox, WindowManager };

// What an answer other than the end must leave as it was.
struct Kept {
    std::array<std::vector<FleetShip>, kFleetCount> fleets;
    std::vector<FleetChange> done, undone;
    QList<FormId> open;
    QStringList screen;
};

Kept KeptOf(Session& s, FormId window) {
    Kept kept;
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        const auto ships = FleetEntries(s.state(), fleet);
        kept.fleets[static_cast<std::size_t>(fleet - 1)].assign(ships.begin(), ships.end());
    }
    kept.done = s.state().History.Done;
    kept.undone = s.state().History.Undone;
    kept.open = s.Open();
    kept.screen = Screen(s.Window(window));
    return kept;
}

// Two ships in fleet 1 and one in fleet 3, added on the build window; then the player
// goes back to window.
[[nodiscard]] bool ShipsThenGoTo(Session& s, FormId window) {
    return Checked([&] {
        s.Start();
        s.PickRace(1);
        s.PickLine(FormId::HullList, "lstHullList", 0);
        for (const char* add : {"cmdAddFleet1", "cmdAddFleet1", "cmdAddFleet3"}) {
            s.Click(FormId::BuildShip, add);
        }
        QCOMPARE(FleetEntries(s.state(), 1).size(), 2u);
        QCOMPARE(FleetEntries(s.state(), 3).size(), 1u);
        if (window != FormId::BuildShip) {
            s.Click(FormId::BuildShip, "cmdBuildQuit");
        }
        if (window == FormId::Main) {
            s.Click(FormId::HullList, "cmdHullQuit");
        }
        QCOMPARE(s.Open(), QList<FormId>{window});
        QVERIFY(s.Question() == nullptr);
    });
}

// Everything as it was: the fleets, their history, the windows open and what the
// window shows.
[[nodiscard]] bool Same(const Kept& now, const Kept& before) {
    return Checked([&] {
        QVERIFY2(now.fleets == before.fleets, "the fleets changed");
        QVERIFY2(now.done == before.done && now.undone == before.undone, "the history changed");
        QCOMPARE(now.open, before.open);
        QStringList changed;
        for (qsizetype line = 0; line < std::max(now.screen.size(), before.screen.size()); ++line) {
            const QString was = before.screen.value(line), is = now.screen.value(line);
            if (was != is) {
                changed << QString("\"%1\" is now \"%2\"").arg(was, is);
            }
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join("; ")));
    });
}

[[nodiscard]] bool EndWindow(Session& s, FormId window, EndBy by) {
    switch (by) {
    case EndBy::Exit:
        return s.Click(FormId::Main, "cmdMainQuit");
    case EndBy::CloseBox:
        return s.CloseBox(window);
    case EndBy::WindowManager:
        return s.WindowManagerClose(window);
    }
    return false;
}

// The question stands over window, modal, says what the end drops and how to keep a
// fleet, and offers Cancel first.
[[nodiscard]] bool Asked(Session& s, FormId window) {
    return Checked([&] {
        ui::EndQuestion* question = s.Question();
        QVERIFY2(question != nullptr, "no question came up");
        QCOMPARE(question->parentWidget(), s.Window(window));
        QVERIFY(question->isModal());
        QCOMPARE(question->text(), ui::EndQuestionText(s.state()));
        QCOMPARE(question->informativeText(), ui::EndQuestionNote());
        QCOMPARE(question->defaultButton(), question->Cancel());
        QCOMPARE(question->escapeButton(), static_cast<QAbstractButton*>(question->Cancel()));
        QVERIFY(question->Cancel()->isVisible() && question->EndKorvane()->isVisible());
        // A screen reader meets a question, named by its caption, whose text it reads.
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(question);
        QVERIFY(said != nullptr);
        QVERIFY2(said->role() == QAccessible::AlertMessage || said->role() == QAccessible::Dialog,
                 qPrintable(QString::number(said->role(), 16)));
        QCOMPARE(said->text(QAccessible::Name), question->windowTitle());
        QVERIFY(!question->windowTitle().isEmpty());
        // Each answer says what it does, with the count, after its name: the focus lands
        // on Cancel, and a screen reader that cut the question short still says that.
        for (auto [answer, meaning] :
             {std::pair{static_cast<QWidget*>(question->Cancel()), ui::EndCancelMeaning(s.state())},
              std::pair{static_cast<QWidget*>(question->EndKorvane()),
                        ui::EndKorvaneMeaning(s.state())}}) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(answer);
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(QAccessible::Description), meaning);
        }
        QCOMPARE(s.Open(), QList<FormId>{window});
        QVERIFY(s.Window(window)->isVisible());
        QVERIFY(!s.Ended());
    });
}

// Every way of ending Korvane: EXIT, and each window's close box and window manager's
// close.
struct End {
    const char* name;
    FormId window;
    EndBy by;
};
constexpr End kEnds[] = {
    {"EXIT", FormId::Main, EndBy::Exit},
    {"Main's close box", FormId::Main, EndBy::CloseBox},
    {"hull list's close box", FormId::HullList, EndBy::CloseBox},
    {"build window's close box", FormId::BuildShip, EndBy::CloseBox},
    {"window manager closes Main", FormId::Main, EndBy::WindowManager},
    {"window manager closes the hull list", FormId::HullList, EndBy::WindowManager},
    {"window manager closes the build window", FormId::BuildShip, EndBy::WindowManager},
};

void EndsTable() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("by");
    for (const End& end : kEnds) {
        QTest::newRow(end.name) << int(end.window) << int(end.by);
    }
}

} // namespace

class EndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    // With every fleet empty the end is at once, whatever ends it.
    void withEveryFleetEmptyAnEndIsAtOnce_data() { EndsTable(); }
    void withEveryFleetEmptyAnEndIsAtOnce() {
        QFETCH(int, window);
        QFETCH(int, by);
        Session s;
        s.Start();
        // A ship added and deleted again: the fleets are empty, their history is not.
        s.PickRace(0);
        s.PickLine(FormId::HullList, "lstHullList", 0);
        s.Click(FormId::BuildShip, "cmdAddFleet2");
        s.Click(FormId::BuildShip, "cmdBuildQuit");
        s.Click(FormId::HullList, "cmdHullQuit");
        s.PickLine(FormId::Main, "lstFleet2", 0);
        s.Click(FormId::Main, "cmdDelete2");
        QVERIFY(FleetEntries(s.state(), 2).empty());
        if (FormId(window) != FormId::Main) {
            s.PickRace(0);
        }
        if (FormId(window) == FormId::BuildShip) {
            s.PickLine(FormId::HullList, "lstHullList", 0);
        }
        QCOMPARE(s.Open(), QList<FormId>{FormId(window)});
        QVERIFY(EndWindow(s, FormId(window), EndBy(by)));
        QVERIFY(s.Question() == nullptr);
        QCOMPARE(s.Open(), QList<FormId>{});
        QVERIFY(s.Ended());
    }

    // With ships, each end asks; Escape and Cancel keep everything as it was, and the
    // next end asks again; the answer to end ends.
    void withShipsAnEndAsksFirst_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("answer");
        for (const End& end : kEnds) {
            for (const char* answer : {"Escape", "Cancel", "Exit Korvane"}) {
                QTest::addRow("%s, %s", end.name, answer)
                    << int(end.window) << int(end.by) << QString(answer);
            }
        }
    }
    void withShipsAnEndAsksFirst() {
        QFETCH(int, window);
        QFETCH(int, by);
        QFETCH(QString, answer);
        Session s;
        QVERIFY(ShipsThenGoTo(s, FormId(window)));
        if (EndBy(by) == EndBy::Exit) {
            // A click on EXIT gives it the focus, where Cancel leaves it.
            s.Control(FormId::Main, "cmdMainQuit")->setFocus();
        }
        const Kept before = KeptOf(s, FormId(window));
        QVERIFY(EndWindow(s, FormId(window), EndBy(by)));
        QVERIFY(Asked(s, FormId(window)));
        // The window stays as it was under the question.
        QCOMPARE(KeptOf(s, FormId(window)).fleets, before.fleets);
        QCOMPARE(KeptOf(s, FormId(window)).open, before.open);

        if (answer == "Escape") {
            QVERIFY(s.AnswerQuestion(Qt::Key_Escape));
        } else if (answer == "Cancel") {
            QVERIFY(s.Click(s.Question()->Cancel()));
        } else {
            QVERIFY(s.Click(s.Question()->EndKorvane()));
            QVERIFY(s.Question() == nullptr);
            QCOMPARE(s.Open(), QList<FormId>{});
            QVERIFY(s.Ended());
            return;
        }
        QVERIFY(s.Question() == nullptr);
        QVERIFY(s.host().Question() == nullptr);
        QVERIFY(!s.Ended());
        QVERIFY(Same(KeptOf(s, FormId(window)), before));
        // Nothing was left to end the program later.
        QTest::qWait(50);
        QVERIFY(!s.Ended());
        QCOMPARE(s.Open(), QList<FormId>{FormId(window)});

        // The next end asks again.
        QVERIFY(EndWindow(s, FormId(window), EndBy(by)));
        QVERIFY(Asked(s, FormId(window)));
        QVERIFY(s.AnswerQuestion(Qt::Key_Escape));
        QVERIFY(Same(KeptOf(s, FormId(window)), before));
    }

    // The other ways a player answers: Return on the default, the question's own close
    // box, the keyboard to its end answer; and a second end while it stands asks
    // nothing more.
    void theQuestionByKeyboardAndItsCloseBox() {
        Session s;
        QVERIFY(ShipsThenGoTo(s, FormId::Main));
        s.Control(FormId::Main, "cmdMainQuit")->setFocus();
        const Kept before = KeptOf(s, FormId::Main);

        s.Click(FormId::Main, "cmdMainQuit");
        QVERIFY(Asked(s, FormId::Main));
        ui::EndQuestion* first = s.Question();
        QVERIFY(s.CloseBox(FormId::Main));
        QVERIFY(s.WindowManagerClose(FormId::Main));
        QCOMPARE(s.Question(), first);
        QCOMPARE(s.Window(FormId::Main)->findChildren<ui::EndQuestion*>().size(), 1);
        QVERIFY(!s.Ended());
        QVERIFY(s.AnswerQuestion(Qt::Key_Return));
        QVERIFY(s.Question() == nullptr);
        QVERIFY(Same(KeptOf(s, FormId::Main), before));

        s.CloseBox(FormId::Main);
        QVERIFY(Asked(s, FormId::Main));
        s.Question()->close();
        Session::Settle();
        QVERIFY(s.Question() == nullptr);
        QVERIFY(Same(KeptOf(s, FormId::Main), before));
        QVERIFY(!s.Ended());

        // Tab from Cancel to the end answer, and Space on it.
        s.Click(FormId::Main, "cmdMainQuit");
        QVERIFY(Asked(s, FormId::Main));
        ui::EndQuestion* question = s.Question();
        QVERIFY(Activate(question));
        if (NoKeyboardFocus()) {
            QVERIFY(s.Click(question->EndKorvane()));
        } else {
            QCOMPARE(question->focusWidget(), question->Cancel());
            for (int tab = 0; tab < 3 && question->focusWidget() != question->EndKorvane(); ++tab) {
                s.AnswerQuestion(Qt::Key_Tab);
            }
            QCOMPARE(question->focusWidget(), question->EndKorvane());
            QVERIFY(s.AnswerQuestion(Qt::Key_Space));
        }
        QVERIFY(s.Ended());
        QCOMPARE(s.Open(), QList<FormId>{});
    }

    // A window unloaded by another's load is no end: the cycle goes on with ships in
    // the fleets and never asks.
    void theCycleAsksNothing() {
        Session s;
        QVERIFY(ShipsThenGoTo(s, FormId::Main));
        s.PickRace(4);
        QVERIFY(s.Question() == nullptr);
        s.PickLine(FormId::HullList, "lstHullList", 0);
        QVERIFY(s.Question() == nullptr);
        s.Click(FormId::BuildShip, "cmdBuildQuit");
        QVERIFY(s.Question() == nullptr);
        s.Click(FormId::HullList, "cmdHullQuit");
        QVERIFY(s.Question() == nullptr);
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        QVERIFY(!s.Ended());
    }

    // Main beside the hull list left open while the catalogue did not load: closing
    // either of the two leaves the other, so only the second close is an end and asks.
    void ofTwoWindowsOnlyTheLastAsks() {
        const sample::GameData game = sample::SampleGame();
        Session s(game);
        std::ifstream file(s.dir() / "engspec.dat", std::ios::binary);
        const std::vector<std::uint8_t> engines{std::istreambuf_iterator<char>(file), {}};
        file.close();
        s.dir().Remove("engspec.dat");
        s.Start();
        s.PickRace(0);
        s.dir().Write("engspec.dat", engines);
        s.Click(FormId::HullList, "cmdHullQuit");
        QCOMPARE(s.Open(), (QList<FormId>{FormId::Main, FormId::HullList}));
        const FleetShip ship{.Name = game.hulls[0].Name, .Dur = 1, .Tri = 2, .Mol = 3, .MC = 4};
        QVERIFY(AppendToFleet(s.state(), 2, std::span(&ship, 1)).appended);

        s.Click(FormId::Main, "cmdMainQuit");
        QVERIFY(s.Question() == nullptr);
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        s.CloseBox(FormId::HullList);
        QVERIFY(Asked(s, FormId::HullList));
        QVERIFY(s.AnswerQuestion(Qt::Key_Escape));
        QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
        QCOMPARE(FleetEntries(s.state(), 2).size(), 1u);
        QVERIFY(s.EndKorvane());
    }
};

QTEST_MAIN(EndTest)
#include "end_test.moc"
