// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pasting a copied fleet or ship into a fleet by the platform's Paste keys and the
// context menu, whole or not at all, and the line that says why not.
#include "clipboardfixture.h"
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/catalogue.h"
#include "windows/words.h"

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

// A fleet entry as a row of a copied fleet: the name without its padding, then the
// four costs.
QString EntryRow(const FleetShip& ship) {
    return QStringList{Trimmed(ship.Name), QString::number(ship.Dur), QString::number(ship.Tri),
                       QString::number(ship.Mol), QString::number(ship.MC)}
        .join('\t');
}

// Every fleet's entries, as rows.
QList<QStringList> FleetRows(const AppState& state) {
    QList<QStringList> fleets;
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        QStringList rows;
        for (const FleetShip& ship : FleetEntries(state, fleet)) {
            rows << EntryRow(ship);
        }
        fleets << rows;
    }
    return fleets;
}

// The fleets a paste meets: three ships in fleet 1 and one in fleet 3 (those of
// kAdded), and 48 in fleet 2, which has room for two more; nothing to take back.
[[nodiscard]] bool FillFleets(Session& s) {
    return Checked([&] {
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        for (const Added& a : kAdded) {
            s.state().SelectedHull = static_cast<std::int16_t>(a.hull);
            QVERIFY(AddToFleet(s.state(), a.fleet, a.cost).added);
        }
        s.state().SelectedHull = 5;
        for (std::int64_t i = 0; i < 48; ++i) {
            QVERIFY(AddToFleet(s.state(), 2, {i, 1, 2, 3}).added);
        }
        s.state().History = {};
    });
}

// A name as a fleet's line shows it: at full width, a control character as its picture
// (U+2400 and on, U+2421 for DEL).
QString Shown(const std::string& name) {
    QString shown;
    for (const QChar c : QString::fromStdString(name)) {
        shown += c.unicode() < 0x20    ? QChar(0x2400 + c.unicode())
                 : c.unicode() == 0x7F ? QChar(0x2421)
                                       : c;
    }
    return shown;
}

// The main window shows the fleets as they are: each list a line per entry, its name
// at full width, and each total the sum of its column.
[[nodiscard]] bool ShowsFleets(Session& s) {
    return Checked([&] {
        for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
            QStringList names;
            std::array<std::int64_t, 4> sums{};
            for (const FleetShip& ship : FleetEntries(s.state(), fleet)) {
                names << Shown(ship.Name);
                sums[0] += ship.Dur;
                sums[1] += ship.Tri;
                sums[2] += ship.Mol;
                sums[3] += ship.MC;
            }
            QCOMPARE(s.Lines(FormId::Main, QString("lstFleet%1").arg(fleet)), names);
            const QStringList totals = {"lblDur", "lblTri", "lblMol", "lblCredits"};
            for (std::size_t c = 0; c < sums.size(); ++c) {
                QCOMPARE(s.Text(FormId::Main,
                                totals[static_cast<qsizetype>(c)] + QString::number(fleet)),
                         QString::number(sums[c]));
            }
        }
    });
}

// The context menu of fleet N's list with nothing to take back; the Paste entry is
// disabled while the catalogue has not loaded.
QStringList FleetMenu(int fleet, bool catalogue) {
    return {QString("Copy Fleet %1").arg(fleet),
            QString("Paste into Fleet %1").arg(fleet) + (catalogue ? "" : " (disabled)"),
            "Undo (disabled)", "Redo (disabled)"};
}

// Puts text on the clipboard and asks for a paste into fleet N's list the given way,
// the focus on the list; by its context menu, which must offer menu, opened on its
// first line (or its top corner when empty).
[[nodiscard]] bool Paste(const Way& way, QListWidget* list, int fleet, const QString& text,
                         const QStringList& menu) {
    return Checked([&] {
        QVERIFY(list != nullptr);
        QGuiApplication::clipboard()->setText(text);
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), list);
        if (way.keys.isEmpty()) {
            const QPoint at =
                list->count() > 0 ? list->visualItemRect(list->item(0)).center() : QPoint(4, 4);
            QStringList offered;
            PickFromContextMenu(list->viewport(), at, QString("Paste into Fleet %1").arg(fleet),
                                offered);
            QCOMPARE(offered, menu);
        } else {
            QTest::keySequence(list, way.keys);
            Session::Settle();
        }
    });
}

// A screen without the paste's own line.
QStringList WithoutPasteLine(QStringList screen) {
    screen.removeIf([](const QString& line) { return line.startsWith("lblPasteError "); });
    return screen;
}

// A copied fleet of rows, with its heading and Total row (whose figures a paste
// does not read).
QString FleetOf(const QStringList& rows, const QString& heading = "Fleet 1") {
    return Row({heading, "DUR", "TRI", "MOL", "MC"}) + rows.join('\n') + "\nTotal\t0\t0\t0\t0\n";
}

// n ship rows, "Ship 1" to "Ship n".
QStringList ShipRows(int n) {
    QStringList rows;
    for (int i = 1; i <= n; ++i) {
        rows << QString("Ship %1\t%1\t0\t0\t10").arg(i);
    }
    return rows;
}

} // namespace

class PasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    void pasteIntoAFleet_data() {
        QTest::addColumn<bool>("catalogue"); // false: started without engspec.dat
        QTest::addColumn<int>("copyOf");     // the fleet copied first, or 0 for text
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fleet");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("pasted"); // rows appended (with copyOf, that fleet's)
        QTest::addColumn<QString>("refusal");    // the sentence that says why not, or empty
        const QList<Way> ways = Ways(QKeySequence::Paste);
        QVERIFY(ways.size() >= 2);
        const Way& key = ways.first();
        const auto accept = [&](const char* what, const Way& way, int copyOf, const QString& text,
                                int fleet, const QStringList& pasted) {
            QTest::addRow("%s, %s", what, qPrintable(way.name))
                << true << copyOf << text << fleet << way.name << way.keys << pasted << QString();
        };
        const auto refuse = [&](const char* what, const Way& way, const QString& text, int fleet,
                                const QString& refusal) {
            QTest::addRow("%s, %s", what, qPrintable(way.name))
                << true << 0 << text << fleet << way.name << way.keys << QStringList() << refusal;
        };
        // The refusals as the core gives them; words_test checks their words.
        const auto at = [](int line, PasteFault fault) {
            return ui::PasteRefusalText({.line = line, .fault = fault});
        };
        const QString neither = at(1, PasteFault::NotFleetOrShip);
        const QString noCharacter = at(2, PasteFault::NameCharacter);
        const QString twoShips =
            FleetOf({"Aldis Scout\t4\t5\t6\t50", "Orbital Work Dock\t-3\t0\t32767\t-32768"});
        for (const Way& way : ways) {
            accept("round trip of a copied fleet of three", way, 1, {}, 3, {});
            refuse("text that is neither form", way, "Dear ally, my fleet is ready.", 1, neither);
            QTest::addRow("catalogue not loaded, %s", qPrintable(way.name))
                << false << 0 << twoShips << 1 << way.name << way.keys << QStringList()
                << QString();
        }
        accept("a copied ship", key, 0,
               "Light Cruiser Corvale\nBeams\t5\tIon Lance\nEngines\t2\tNimbus Drive\n"
               "Tubes\t3\tComet Tube\nDUR\tTRI\tMOL\tMC\n212\t90\t310\t1420\n",
               1, {"Light Cruiser Corvale\t212\t90\t310\t1420"});
        accept("CR LF line ends", key, 0, QString(twoShips).replace("\n", "\r\n"), 3,
               {"Aldis Scout\t4\t5\t6\t50", "Orbital Work Dock\t-3\t0\t32767\t-32768"});
        accept("a heading naming another fleet", key, 0,
               FleetOf({"Estrin Frigate\t1\t2\t3\t4"}, "Fleet 3"), 1,
               {"Estrin Frigate\t1\t2\t3\t4"});
        accept("edited by hand: no heading, blanks around cells, no Total, blank lines after", key,
               0, " Gorsay Escort \t 7\t+8 \t-0\t9\n\n \t\n", 2, {"Gorsay Escort\t7\t8\t0\t9"});
        accept("a ship added below the Total row", key, 0,
               FleetOf({"Estrin Frigate\t1\t2\t3\t4"}) + "Gorsay Escort\t5\t6\t7\t8\n", 1,
               {"Estrin Frigate\t1\t2\t3\t4", "Gorsay Escort\t5\t6\t7\t8"});
        accept("blank lines before a copied fleet", key, 0, "\n \n\n" + twoShips, 3,
               {"Aldis Scout\t4\t5\t6\t50", "Orbital Work Dock\t-3\t0\t32767\t-32768"});
        accept("a byte-order mark before a ship row", key, 0,
               QChar(0xFEFF) + QString("Estrin Frigate\t1\t2\t3\t4\n"), 1,
               {"Estrin Frigate\t1\t2\t3\t4"});
        accept("no-break spaces around a cost", key, 0,
               QString::fromUtf8("Estrin Frigate\t\u00A01\u00A0\t2\t3\t4\n"), 1,
               {"Estrin Frigate\t1\t2\t3\t4"});
        accept("the last two places of fleet 2", key, 0, FleetOf(ShipRows(2)), 2, ShipRows(2));
        refuse("one ship past the room of fleet 2", key, FleetOf(ShipRows(3)), 2,
               ui::PasteRefusalText({.line = 4, .fault = PasteFault::FleetFull, .fleet = 2}));
        // Fleet 3 holds one ship: the 50th of the text is the first past its room.
        refuse("more ships than a fleet holds", key, FleetOf(ShipRows(51)), 3,
               ui::PasteRefusalText({.line = 51, .fault = PasteFault::FleetFull, .fleet = 3}));
        refuse("a heading and Total but no ship", key, FleetOf({}).replace("\n\n", "\n"), 1,
               at(1, PasteFault::NoShip));
        refuse("a row of four cells", key, FleetOf({"Scout\t1\t2\t3\t4", "Escort\t1\t2\t3"}), 1,
               ui::PasteRefusalText({.line = 3, .fault = PasteFault::RowCells, .cells = 4}));
        refuse("a row of one cell", key, FleetOf({"Scout\t1\t2\t3\t4", "Escort"}), 1,
               ui::PasteRefusalText({.line = 3, .fault = PasteFault::RowCells, .cells = 1}));
        refuse("a blank line between rows", key, FleetOf({"Scout\t1\t2\t3\t4", "", "Escort"}), 1,
               at(3, PasteFault::BlankRow));
        refuse("a cost that is not whole", key, FleetOf({"Scout\t1\t2.5\t3\t4"}), 1,
               ui::PasteRefusalText({.line = 2, .fault = PasteFault::CostNotWhole, .column = 1}));
        refuse("a cost past a fleet entry", key, FleetOf({"Scout\t1\t2\t3\t32768"}), 1,
               ui::PasteRefusalText({.line = 2, .fault = PasteFault::CostRange, .column = 3}));
        refuse("an empty name", key, FleetOf({"Scout\t1\t2\t3\t4", " \t1\t2\t3\t4"}), 3,
               at(3, PasteFault::NoName));
        refuse("a quoted name not closed", key, FleetOf({"\"Scout\t1\t2\t3\t4"}), 3,
               at(2, PasteFault::NameQuotes));
        refuse("a name of 31 characters", key, FleetOf({QString(31, 'A') + "\t1\t2\t3\t4"}), 1,
               at(2, PasteFault::NameTooLong));
        refuse("a name with a character no hull's name holds", key,
               FleetOf({QString::fromUtf8("Rocket \U0001F680\t1\t2\t3\t4")}), 1, noCharacter);
        // A lone surrogate, which a clipboard on Windows can hold: refused, not read as '?'.
        refuse("a name with a lone surrogate", key,
               FleetOf({"Sc" + QString(QChar(0xD800)) + "out\t1\t2\t3\t4"}), 1, noCharacter);
        refuse("a ship whose first line has cells", key,
               "Scout\t1\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n", 1,
               ui::PasteRefusalText({.line = 1, .fault = PasteFault::ShipNameCells, .cells = 2}));
        refuse("a ship whose cost has three cells", key, "Scout\nDUR\tTRI\tMOL\tMC\n1\t2\t3\n", 1,
               ui::PasteRefusalText({.line = 3, .fault = PasteFault::ShipCostCells, .cells = 3}));
        refuse("an empty clipboard", key, "", 2, at(1, PasteFault::Empty));
        // Control characters and a NUL.
        refuse("binary junk", key, QString::fromLatin1("\x01\x02\xff\x7f junk", 10), 1, neither);
        // 70000 characters of 100-character lines: the line running past the limit is
        // the one that holds its 65537th byte.
        refuse("a text past 64 KiB", key, QString(QString(99, 'x') + '\n').repeated(700), 1,
               at(656, PasteFault::TooLong));
    }
    void pasteIntoAFleet() {
        QFETCH(bool, catalogue);
        QFETCH(int, copyOf);
        QFETCH(QString, text);
        QFETCH(int, fleet);
        QFETCH(QString, way);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, pasted);
        QFETCH(QString, refusal);
        Session s;
        if (catalogue) {
            QVERIFY(FillFleets(s));
        } else {
            s.dir().Remove("engspec.dat");
        }
        s.Start();
        ui::Form* main = s.Window(FormId::Main);
        QVERIFY(Activate(main));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        const QString fleetList = QString("lstFleet%1").arg(fleet);
        auto* list = s.Control<QListWidget>(FormId::Main, fleetList);
        QVERIFY(list != nullptr);
        if (copyOf > 0) {
            auto* from = s.Control<QListWidget>(FormId::Main, QString("lstFleet%1").arg(copyOf));
            QVERIFY(from != nullptr);
            const QString entry = QString("Copy Fleet %1").arg(copyOf);
            QVERIFY(Copy(Ways(QKeySequence::Copy).first(), from, nullptr, {}, entry, {}));
            text = QGuiApplication::clipboard()->text();
            pasted = FleetRows(s.state())[copyOf - 1];
            QCOMPARE(pasted.size(), 3);
        }
        QList<QStringList> expected = FleetRows(s.state());
        if (refusal.isEmpty() && catalogue) {
            expected[fleet - 1] += pasted;
        }
        list->setFocus(Qt::TabFocusReason);
        const QStringList before = Screen(main);

        QVERIFY(Paste({way, keys}, list, fleet, text, FleetMenu(fleet, catalogue)));
        QCOMPARE(FleetRows(s.state()), expected);
        QVERIFY(ShowsFleets(s));
        const QString said = s.Text(FormId::Main, "lblPasteError");
        if (!catalogue) {
            // Nothing to paste into: nothing at all changes, the catalogue's sentence stays.
            QCOMPARE(Screen(main), before);
            QCOMPARE(s.Text(FormId::Main, "lblError"), kSpec);
        } else if (refusal.isEmpty()) {
            QCOMPARE(said, QString());
            // The last ship pasted shows in the list.
            QVERIFY(list->viewport()->rect().contains(
                list->visualItemRect(list->item(list->count() - 1))));
        } else {
            QCOMPARE(said, refusal);
            QCOMPARE(WithoutPasteLine(Screen(main)), WithoutPasteLine(before));
        }
    }

    // A ship copied on the build window and pasted into a fleet is the entry Add to
    // Fleet makes of it.
    void aCopiedShipPastesAsItsAdd() {
        Session s(Game());
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", kPlain - 1));
        QVERIFY(s.PickLine(FormId::BuildShip, "lstBeamList", 2));
        QVERIFY(s.PickLine(FormId::BuildShip, "lstEngineList", 4));
        QVERIFY(s.PickLine(FormId::BuildShip, "lstTorpList", 6));
        QVERIFY(s.Key(s.Control(FormId::BuildShip, "hscBeamNum"), Qt::Key_Left));
        ui::Form* build = s.Window(FormId::BuildShip);
        QVERIFY(Activate(build));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        QVERIFY(Copy(Ways(QKeySequence::Copy).first(), s.Control(FormId::BuildShip, "lstBeamList"),
                     nullptr, {}, "Copy Ship", {}));
        const QString ship = QGuiApplication::clipboard()->text();
        QVERIFY(s.Click(FormId::BuildShip, "cmdAddFleet1"));
        QVERIFY(s.Click(FormId::BuildShip, "cmdBuildQuit"));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        QVERIFY(Activate(s.Window(FormId::Main)));

        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet2");
        QVERIFY(Paste(Ways(QKeySequence::Paste).first(), list, 2, ship, {}));
        const QList<QStringList> fleets = FleetRows(s.state());
        QCOMPARE(fleets[0].size(), 1);
        QCOMPARE(fleets[1], fleets[0]);
        QCOMPARE(s.state().Fleets[1][0].Name, s.state().Fleets[0][0].Name);
        QVERIFY(ShowsFleets(s));
        QCOMPARE(s.Lines(FormId::Main, "lstFleet2"), s.Lines(FormId::Main, "lstFleet1"));
    }

    // Every name a fleet entry can hold copies and pastes back to the same entry: blank
    // (a damaged hull record), with leading blanks, the word of the Total row, with
    // quotes, with control characters.
    void everyNameCopiesAndPastesBack() {
        Session s;
        QVERIFY(LoadCatalogue(s.state(), s.dir().path()).ok);
        const auto padded = [](std::string name) {
            name.resize(30, ' ');
            return name;
        };
        const std::vector<FleetShip> odd = {
            {padded(""), 1, 2, 3, 4},
            {padded("  Leading Blanks"), 5, 6, 7, 8},
            {padded("Total"), 9, 9, 9, 9},
            {padded("\"Quoted\" Name"), 0, 0, 0, 0},
            {padded(std::string("Tab\tNUL\0", 8)), -1, -2, -3, -4},
        };
        QVERIFY(AppendToFleet(s.state(), 1, odd).appended);
        s.Start();
        ui::Form* main = s.Window(FormId::Main);
        QVERIFY(Activate(main));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* from = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        auto* to = s.Control<QListWidget>(FormId::Main, "lstFleet3");
        QVERIFY(from != nullptr && to != nullptr);
        QVERIFY(Copy(Ways(QKeySequence::Copy).first(), from, nullptr, {}, "Copy Fleet 1", {}));
        QVERIFY(Paste(Ways(QKeySequence::Paste).first(), to, 3,
                      QGuiApplication::clipboard()->text(), {}));
        QCOMPARE(s.Text(FormId::Main, "lblPasteError"), QString());
        const auto pasted = FleetEntries(s.state(), 3);
        QCOMPARE(pasted.size(), odd.size());
        for (std::size_t i = 0; i < odd.size(); ++i) {
            QCOMPARE(QString::fromStdString(pasted[i].Name), QString::fromStdString(odd[i].Name));
            QCOMPARE(EntryRow(pasted[i]), EntryRow(odd[i]));
        }
        QVERIFY(ShowsFleets(s));
    }

    // A refusal shows beside the fleets, clear of every other control and heard by a
    // screen reader, and stays until the player next works on a fleet: a paste that
    // works, a pick of a ship, a Delete. A copy or a move of the focus leaves it.
    void aRefusalStaysUntilTheFleetsChange() {
        Session s;
        QVERIFY(FillFleets(s));
        s.Start();
        ui::Form* main = s.Window(FormId::Main);
        QVERIFY(Activate(main));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* list = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        auto* label = s.Control<QLabel>(FormId::Main, "lblPasteError");
        QVERIFY(list != nullptr && label != nullptr);
        const Way key = Ways(QKeySequence::Paste).first();
        const QString junk = "not a fleet";
        const QString refusal =
            ui::PasteRefusalText({.line = 1, .fault = PasteFault::NotFleetOrShip});
        const QString ship = FleetOf({"Scout\t1\t2\t3\t4"});

        QVERIFY(Paste(key, list, 1, junk, {}));
        QCOMPARE(label->text(), refusal);
        QVERIFY(label->isVisible());
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(label);
        QVERIFY(heard != nullptr);
        QCOMPARE(heard->text(QAccessible::Name), refusal);
        QVERIFY(main->rect().contains(label->geometry()));
        for (const QWidget* other : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(other == label || !other->geometry().intersects(label->geometry()),
                     qPrintable(other->objectName()));
        }

        QVERIFY(Copy(Ways(QKeySequence::Copy).first(), list, nullptr, {}, {}, {}));
        QVERIFY(s.Key(list, Qt::Key_Tab));
        QCOMPARE(label->text(), refusal);
        QVERIFY(Paste(key, list, 1, ship, {}));
        QCOMPARE(label->text(), QString());
        QCOMPARE(s.state().FleetCount[0], 4);

        QVERIFY(Paste(key, list, 1, junk, {}));
        QCOMPARE(label->text(), refusal);
        QVERIFY(s.PickLine(list, 3));
        QCOMPARE(label->text(), QString());

        QVERIFY(Paste(key, list, 1, junk, {}));
        QCOMPARE(label->text(), refusal);
        QVERIFY(s.Click(FormId::Main, "cmdDelete1"));
        QCOMPARE(label->text(), QString());
        QCOMPARE(s.state().FleetCount[0], 3);
        QVERIFY(ShowsFleets(s));
    }
};

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
