// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text stays inside its control, with whatever fonts this machine has: CTest runs
// this once with the fonts as installed (the substitutes of InstallLook) and once with
// DejaVu's core faces alone, and in each language Korvane speaks (LANGUAGE). Every letter
// of a text is in the face its control asks for: a letter the face lacks would be drawn
// from another face, of other widths, which the measures here would not see. Each window is checked
// with the texts the sample game puts in it: every race's hull list, every hull on the build
// window, every part picked.
#include "costing/fleets.h"
#include "driver.h"
#include "gamedata/roster.h"
#include "windows/words.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

using namespace korvane;
using namespace korvane::testing;

namespace {

QString Id(const QWidget* w) {
    return w->objectName();
}

// Why a one-line text does not fit room when drawn with the alignment given, or
// nothing: its advance must stay inside room from side to side, and its ink (not the
// font's whole line height, whose accents and descents few texts reach) from top to
// bottom.
QString LineMisfit(const QFontMetrics& fm, const QRect& room, Qt::Alignment align,
                   const QString& text) {
    const QRect line = fm.boundingRect(room, int(align | Qt::TextSingleLine), text);
    const QRect ink = fm.tightBoundingRect(text).translated(line.left(), line.top() + fm.ascent());
    if (line.left() < room.left() || line.right() > room.right() || ink.top() < room.top() ||
        ink.bottom() > room.bottom()) {
        return QString("\"%1\" takes %2 px across and %3 px of ink down, room %4x%5")
            .arg(text)
            .arg(line.width())
            .arg(ink.height())
            .arg(room.width())
            .arg(room.height());
    }
    return {};
}

// The lines text wraps into at width, as a label lays them out.
QStringList Wrapped(const QFont& font, int width, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The letters of text that font's own face lacks, which the toolkit would draw from
// another face; empty when it has them all.
QString Borrowed(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    QString borrowed;
    for (const QChar c : text) {
        if (!c.isSpace() && !face.supportsCharacter(c) && !borrowed.contains(c)) {
            borrowed += c;
        }
    }
    return borrowed;
}

// The texts a control shows.
QStringList Shown(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return {label->text()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return {button->text()};
    }
    QStringList lines;
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int row = 0; row < list->count(); ++row) {
            lines << list->item(row)->text();
        }
    }
    return lines;
}

// Why a control's text does not fit it, or nothing.
QString Misfit(QWidget* w) {
    if (!w->isVisible()) {
        return {};
    }
    for (const QString& text : Shown(w)) {
        if (const QString borrowed = Borrowed(w->font(), text); !borrowed.isEmpty()) {
            return QString("\"%1\": the face lacks \"%2\"").arg(text, borrowed);
        }
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty()) {
            return {};
        }
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        if (!label->wordWrap() && !text.contains('\n')) {
            return LineMisfit(fm, room, label->alignment(), text);
        }
        if (!label->wordWrap()) {
            // Lines apart by line feeds, each whole.
            const QRect lines = fm.boundingRect(room, int(label->alignment()), text);
            if (lines.left() < room.left() || lines.right() > room.right() ||
                lines.top() < room.top() || lines.bottom() > room.bottom()) {
                return QString("\"%1\" takes %2x%3 px, room %4x%5")
                    .arg(text)
                    .arg(lines.width())
                    .arg(lines.height())
                    .arg(room.width())
                    .arg(room.height());
            }
            return {};
        }
        static const QRegularExpression blanks("\\s+");
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) {
            if (fm.horizontalAdvance(word) > room.width()) {
                return QString("word \"%1\" is %2 px wide, room %3")
                    .arg(word)
                    .arg(fm.horizontalAdvance(word))
                    .arg(room.width());
            }
        }
        // The lines from the top; the last one's descent may go unused.
        const QRect lines = fm.boundingRect(room, int(Qt::TextWordWrap | label->alignment()), text);
        const int unusedDescent = fm.descent() - fm.tightBoundingRect(text).bottom();
        if (lines.height() - std::max(unusedDescent, 0) > room.height()) {
            return QString("\"%1\" takes %2 px of lines, room %3: \"%4\"")
                .arg(text)
                .arg(lines.height())
                .arg(room.height())
                .arg(Wrapped(label->font(), room.width(), text).join("\" / \""));
        }
        return {};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) {
            return {};
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return LineMisfit(QFontMetrics(button->font()), room, Qt::AlignCenter, button->text());
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // A line's text stands the style's margin in from either side of the line.
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int room = list->viewport()->width() - 2 * margin;
        for (int row = 0; row < list->count(); ++row) {
            // Names keep the blanks that pad them in the game's records: those may run
            // past the edge unseen.
            const QString text = list->item(row)->text().trimmed();
            const QVariant font = list->item(row)->data(Qt::FontRole);
            const int width = QFontMetrics(font.isValid() ? font.value<QFont>() : list->font())
                                  .horizontalAdvance(text);
            if (width > room) {
                return QString("line \"%1\" needs %2 px, room %3").arg(text).arg(width).arg(room);
            }
        }
        return {};
    }
    return {};
}

// Labels of a row, left to right, whose texts touch: each text's advance, where the
// label draws it, must end a pixel or more before the next one begins.
QStringList Touching(const QList<QLabel*>& row) {
    QStringList touching;
    const auto span = [](QLabel* label) {
        const QRect room = label->contentsRect();
        const QRect line =
            QFontMetrics(label->font())
                .boundingRect(room, int(label->alignment() | Qt::TextSingleLine), label->text());
        return line.translated(label->mapTo(label->window(), QPoint(0, 0)));
    };
    for (qsizetype i = 1; i < row.size(); ++i) {
        const QRect left = span(row[i - 1]), right = span(row[i]);
        if (left.right() + 1 >= right.left()) {
            touching << QString("%1 \"%2\" ends at %3, %4 \"%5\" begins at %6")
                            .arg(Id(row[i - 1]), row[i - 1]->text())
                            .arg(left.right())
                            .arg(Id(row[i]), row[i]->text())
                            .arg(right.left());
        }
    }
    return touching;
}

QStringList Misfits(ui::Form* form) {
    QStringList misfits;
    if (form == nullptr) {
        return {"no window"};
    }
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->parentWidget() != form) {
            continue;
        }
        if (const QString why = Misfit(w); !why.isEmpty()) {
            misfits << QString("%1 (%2): %3").arg(Id(w), QFontInfo(w->font()).family(), why);
        }
    }
    return misfits;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The language asked for is the one the windows speak (under Wine too, where
        // Windows' own display language stands for the desktop's).
        const QString language = InitLook();
        if (!qEnvironmentVariableIsEmpty("LANGUAGE")) {
            QCOMPARE(language, qEnvironmentVariable("LANGUAGE"));
        }
    }

    // The main window, its error line showing the longest message it can, its paste
    // line each refusal, and fleets that hold ships.
    void mainWindow() {
        Session s;
        s.Start();
        s.PickRace(6);
        s.PickLine(FormId::HullList, "lstHullList", 0);
        for (const char* add : {"cmdAddFleet1", "cmdAddFleet2", "cmdAddFleet2", "cmdAddFleet3"}) {
            s.Click(FormId::BuildShip, add);
        }
        s.Click(FormId::BuildShip, "cmdBuildQuit");
        s.Click(FormId::HullList, "cmdHullQuit");
        QCOMPARE(s.Open(), QList<FormId>{FormId::Main});
        QVERIFY2(Misfits(s.Window(FormId::Main)).isEmpty(),
                 qPrintable(Misfits(s.Window(FormId::Main)).join("\n")));

        // The paste's refusals, the longest of each kind, beside the fleets.
        QVERIFY(Activate(s.Window(FormId::Main)));
        if (NoKeyboardFocus()) {
            QSKIP(kNoKeyboardFocus);
        }
        auto* fleet = s.Control<QListWidget>(FormId::Main, "lstFleet2");
        QVERIFY(fleet != nullptr);
        const QString heading = "Fleet 2\tDUR\tTRI\tMOL\tMC\n";
        const QString ship = "Battlecruiser Falkirr\t420\t150\t520\t610\n";
        const QStringList refused = {
            QString("x\n").repeated(40000),
            heading + ship.repeated(48) + "Scout\t1\t2\t3\t32768\n",
            heading + ship.repeated(48) + "Scout\t1\t2\t3\n",
            heading + ship.repeated(49) + QString(31, 'W') + "\t1\t2\t3\t4\n",
            heading + ship.repeated(49) + "Rocket \u2603\t1\t2\t3\t4\n",
            heading + ship.repeated(49),
            "Scout\t1\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n",
            "Dear ally, my fleet is ready.",
        };
        for (const QString& text : refused) {
            QGuiApplication::clipboard()->setText(text);
            fleet->setFocus();
            QTest::keySequence(fleet, QKeySequence::Paste);
            Session::Settle();
            QVERIFY(!s.Text(FormId::Main, "lblPasteError").isEmpty());
            QVERIFY2(Misfits(s.Window(FormId::Main)).isEmpty(),
                     qPrintable(Misfits(s.Window(FormId::Main)).join("\n")));
        }

        s.dir().Remove("truehull.dat");
        s.PickRace(0);
        QCOMPARE(s.Text(FormId::Main, "lblError"), ui::LoadFaultText(LoadFault::TrueHull));
        QVERIFY2(Misfits(s.Window(FormId::Main)).isEmpty(),
                 qPrintable(Misfits(s.Window(FormId::Main)).join("\n")));
    }

    // Every sentence the message lines can show, with the widest numbers each can hold:
    // those the play above does not reach are put in as the windows word them.
    void everyMessage() {
        Session s;
        s.Start();
        // The first hull's picture is missing: the build window says so.
        QVERIFY(OpenHullWithoutPicture(s));
        QVERIFY(!s.Text(FormId::BuildShip, "lblPictureError").isEmpty());
        QStringList misfits = Misfits(s.Window(FormId::BuildShip));
        auto* added = s.Control<QLabel>(FormId::BuildShip, "lblAddMessage");
        QVERIFY(added != nullptr);
        for (const AddRefusal refusal :
             {AddRefusal::FleetFull, AddRefusal::CostRange, AddRefusal::NoCatalogue}) {
            added->setText(ui::AddRefusalText(refusal, 3));
            misfits << Misfits(s.Window(FormId::BuildShip));
        }
        added->setText(ui::CopyRefusalText());
        misfits << Misfits(s.Window(FormId::BuildShip));
        // What an add, an Undo and a Redo show: a full fleet, and each kind of change of
        // the fleets, a paste of a whole fleet's ships among them.
        AppState full;
        full.FleetCount = {kFleetRoom, kFleetRoom, kFleetRoom};
        for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
            added->setText(ui::AddedShown(fleet, full));
            misfits << Misfits(s.Window(FormId::BuildShip));
        }
        const FleetShip ship{s.state().HullTable[0].Name};
        using enum FleetChange::Kind;
        for (const FleetChange& change :
             {FleetChange{Add, 3, 1, {ship}}, FleetChange{Delete, 3, 1, {ship}},
              FleetChange{Paste, 3, 1, std::vector<FleetShip>(kFleetRoom, ship)}}) {
            for (const QString& line : {ui::UndoneShown(change), ui::RedoneShown(change)}) {
                added->setText(line);
                misfits << Misfits(s.Window(FormId::BuildShip));
            }
        }
        s.Click(FormId::BuildShip, "cmdBuildQuit");
        s.Click(FormId::HullList, "cmdHullQuit");

        auto* error = s.Control<QLabel>(FormId::Main, "lblError");
        auto* pasteError = s.Control<QLabel>(FormId::Main, "lblPasteError");
        QVERIFY(error != nullptr && pasteError != nullptr);
        for (const LoadFault fault : {LoadFault::Spec, LoadFault::TrueHull, LoadFault::HullTxt}) {
            error->setText(ui::LoadFaultText(fault));
            misfits << Misfits(s.Window(FormId::Main));
        }
        using enum PasteFault;
        for (const PasteFault fault :
             {Empty, NotFleetOrShip, NoShip, BlankRow, RowCells, ShipNameCells, ShipCostCells,
              NoName, NameQuotes, NameCharacter, NameTooLong, CostNotWhole, CostRange, TooLong,
              FleetFull, NoSuchFleet}) {
            // A paste reads at most 64 KiB: no line number passes five digits.
            pasteError->setText(ui::PasteRefusalText(
                {.line = 65536, .fault = fault, .cells = 99, .column = 0, .fleet = 3}));
            misfits << Misfits(s.Window(FormId::Main));
        }
        misfits.removeDuplicates();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }

    // The question before an end, with the widest counts it can name: every fleet full.
    // Its texts fit, and it fits the screen.
    void endQuestion() {
        Session s;
        s.Start();
        const FleetShip ship{.Name = std::string(kShipNameWidth, 'W'), .MC = 1};
        const std::vector<FleetShip> full(kFleetRoom, ship);
        for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
            QVERIFY(AppendToFleet(s.state(), fleet, full).appended);
        }
        s.Click(FormId::Main, "cmdMainQuit");
        ui::EndQuestion* question = s.Question();
        QVERIFY(question != nullptr);
        QStringList misfits;
        for (QWidget* w : question->findChildren<QWidget*>()) {
            if (const QString why = Misfit(w); !why.isEmpty()) {
                misfits << QString("%1 (%2): %3").arg(Id(w), QFontInfo(w->font()).family(), why);
            }
        }
        const QRect screen = question->screen()->availableGeometry();
        if (question->width() > screen.width() || question->height() > screen.height()) {
            misfits << QString("the question is %1x%2, the screen %3x%4")
                           .arg(question->width())
                           .arg(question->height())
                           .arg(screen.width())
                           .arg(screen.height());
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
        QVERIFY(s.AnswerQuestion(Qt::Key_Escape));
        QVERIFY(s.Question() == nullptr);
    }

    // The widest totals a fleet can hold, 50 entries at either limit of a cost, and
    // fleets beside them: each whole, sign and all, and clear of its neighbours.
    void widestTotals() {
        Session s;
        s.Start();
        const auto fleetOf = [](std::int16_t cost) {
            return std::vector<FleetShip>(kFleetRoom, FleetShip{.Name = "Brennock Battlecruiser",
                                                                .Dur = cost,
                                                                .Tri = cost,
                                                                .Mol = cost,
                                                                .MC = cost});
        };
        QVERIFY(AppendToFleet(s.state(), 1, fleetOf(kCostMin)).appended);
        QVERIFY(AppendToFleet(s.state(), 2, fleetOf(kCostMax)).appended);
        std::vector<FleetShip> mixed = fleetOf(kCostMin);
        std::fill(mixed.begin() + 25, mixed.end(),
                  FleetShip{.Name = "Aldis", .Dur = 9999, .Tri = 9999, .Mol = 9999, .MC = 9999});
        QVERIFY(AppendToFleet(s.state(), 3, mixed).appended);
        // A fresh main window shows them.
        QVERIFY(s.PickRace(0));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        const QStringList expected[] = {{"-1638400", "-1638400", "-1638400", "-1638400"},
                                        {"1638350", "1638350", "1638350", "1638350"},
                                        {"-569225", "-569225", "-569225", "-569225"}};
        QStringList misfits = Misfits(s.Window(FormId::Main));
        for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
            QList<QLabel*> row;
            for (const char* name : {"lblDur", "lblTri", "lblMol", "lblCredits"}) {
                row << s.Control<QLabel>(FormId::Main, name + QString::number(fleet));
                QVERIFY(row.last() != nullptr);
                QCOMPARE(row.last()->text(), expected[fleet - 1][row.size() - 1]);
            }
            misfits << Touching(row);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));

        // A later total that fits takes the labels' own face back.
        const QFont own = s.Control<QLabel>(FormId::Main, "lblTotalCost1")->font();
        QVERIFY(DeleteFromFleet(s.state(), 1, 1));
        for (int i = 0; i < kFleetRoom - 2; ++i) {
            QVERIFY(DeleteFromFleet(s.state(), 1, 1));
        }
        QVERIFY(s.PickRace(0));
        QVERIFY(s.Click(FormId::HullList, "cmdHullQuit"));
        QCOMPARE(s.Text(FormId::Main, "lblDur1"), "-32768");
        QCOMPARE(s.Control<QLabel>(FormId::Main, "lblDur1")->font(), own);
    }

    // The build window with every figure of a hull and its parts at the 16-bit limit
    // (a damaged catalogue), and a ship's cost far past what a fleet entry holds.
    void widestShipCost() {
        sample::GameData game = sample::SampleGame();
        HullSpec& hull = game.hulls[static_cast<std::size_t>(game.roster[0][0] - 1)];
        hull.Beams = 20;
        hull.Tubes = 20;
        hull.Dur = hull.Tri = hull.Mol = hull.MC = -32768;
        hull.Mass = hull.Crew = hull.Fuel = hull.Cargo = hull.Tech = hull.Engines = -32768;
        for (BeamSpec& beam : game.beams) {
            beam.Dur = beam.Tri = beam.Mol = beam.MC = beam.Kill = beam.Destroy = -32768;
        }
        for (TorpSpec& torp : game.torps) {
            torp.Dur = torp.Tri = torp.Mol = torp.TubeMC = torp.TorpMC = torp.Kill = torp.Destroy =
                -32768;
        }
        for (EngineSpec& engine : game.engines) {
            engine.Dur = engine.Tri = engine.Mol = engine.MC = -32768;
        }
        Session s(game);
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 0));
        for (const char* list : {"lstBeamList", "lstEngineList", "lstTorpList"}) {
            QVERIFY(s.PickLine(FormId::BuildShip, list, 0));
        }
        // Wider than any total a fleet holds.
        for (const char* total : {"lblDur", "lblTri", "lblMol", "lblCredits"}) {
            QVERIFY2(s.Text(FormId::BuildShip, total).size() > 8, total);
        }
        QList<QLabel*> row;
        for (const char* name : {"lblDur", "lblTri", "lblMol", "lblCredits"}) {
            row << s.Control<QLabel>(FormId::BuildShip, name);
            QVERIFY(row.last() != nullptr);
        }
        QStringList misfits = Misfits(s.Window(FormId::BuildShip)) + Touching(row);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }

    // Part names of the full 20 characters, the widest letters too, whole in their lists.
    void widestPartNames() {
        sample::GameData game = sample::SampleGame();
        game.beams[0].Name = "Twenty Char Beam Max";
        game.beams[1].Name = std::string(20, 'W');
        game.engines[0].Name = "Twenty Char Drive Mk";
        game.torps[0].Name = std::string(20, 'M');
        Session s(game);
        s.Start();
        QVERIFY(s.PickRace(0));
        QVERIFY(s.PickLine(FormId::HullList, "lstHullList", 0));
        QCOMPARE(s.Lines(FormId::BuildShip, "lstBeamList").first().trimmed(),
                 "Twenty Char Beam Max");
        const QStringList misfits = Misfits(s.Window(FormId::BuildShip));
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }

    // Each race's hull list.
    void hullLists() {
        Session s;
        s.Start();
        for (int race = 0; race < kRaceCount; ++race) {
            s.PickRace(race);
            QCOMPARE(s.Open(), QList<FormId>{FormId::HullList});
            QVERIFY2(Misfits(s.Window(FormId::HullList)).isEmpty(),
                     qPrintable(QString("race %1: ").arg(race) +
                                Misfits(s.Window(FormId::HullList)).join("; ")));
            s.Click(FormId::HullList, "cmdHullQuit");
        }
    }

    // The build window on every hull of the sample game's rosters, with the last part
    // of each list picked (the longest names and the largest figures).
    void buildWindowOnEveryHull() {
        Session s;
        s.Start();
        QStringList misfits;
        for (int race = 0; race < kRaceCount; ++race) {
            s.PickRace(race);
            const int lines = s.Lines(FormId::HullList, "lstHullList").size();
            for (int line = 0; line < lines; ++line) {
                s.PickLine(FormId::HullList, "lstHullList", line);
                QCOMPARE(s.Open(), QList<FormId>{FormId::BuildShip});
                for (const char* list : {"lstBeamList", "lstEngineList", "lstTorpList"}) {
                    auto* l = s.Control<QListWidget>(FormId::BuildShip, list);
                    if (l != nullptr && l->isEnabled()) {
                        s.PickLine(FormId::BuildShip, list, l->count() - 1);
                    }
                }
                s.Click(FormId::BuildShip, "cmdAddFleet1");
                for (const QString& m : Misfits(s.Window(FormId::BuildShip))) {
                    misfits << s.Text(FormId::BuildShip, "lblShipName") + ": " + m;
                }
                s.Click(FormId::BuildShip, "cmdBuildQuit");
            }
            s.Click(FormId::HullList, "cmdHullQuit");
        }
        misfits.removeDuplicates();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
