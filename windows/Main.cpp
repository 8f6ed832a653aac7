// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Main.h"

#include "costing/fleets.h"
#include "fleettext/copytext.h"
#include "fleettext/pastetext.h"
#include "gamedata/catalogue.h"
#include "gamedata/gamefiles.h"
#include "gamedata/roster.h"
#include "windows/controls.h"
#include "windows/words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <optional>

namespace korvane::ui {

namespace {

struct RaceButton {
    int left, top;
};

// Race buttons by index: two columns of five, the eleventh centred below.
constexpr std::array<RaceButton, kRaceCount> kRaceButtons = {{
    {480, 240},
    {2280, 240},
    {480, 840},
    {2280, 840},
    {480, 1440},
    {2280, 1440},
    {480, 2040},
    {2280, 2040},
    {480, 2640},
    {2280, 2640},
    {1440, 3360},
}};

// The fleet panels differ only in their vertical offset.
constexpr std::array<int, kFleetCount> kFleetOffset = {0, 2040, 4320};

QString FleetName(const char* base, int fleet) {
    return QString("%1%2").arg(base).arg(fleet);
}

} // namespace

Main::Main(FormHost& host, AppState& state)
    : Form(host, state, FormId::Main, kMainCaption, 9030, 6600, colour::Maroon) {
    const QFont raceFont = TableFont("Book Antiqua", 12, true);
    for (int i = 0; i < kRaceCount; ++i) {
        const auto& at = kRaceButtons[static_cast<std::size_t>(i)];
        auto* button = new CommandButton(
            this, "cmdPickRace", TwipsRect(at.left, at.top, i == 10 ? 1455 : 1575, 495),
            QString::fromUtf8(
                kRaceNames[static_cast<std::size_t>(i)].data(),
                static_cast<qsizetype>(kRaceNames[static_cast<std::size_t>(i)].size())),
            i <= 1 ? std::optional(colour::Silver) : std::nullopt);
        button->setProperty("Index", i);
        button->setFont(raceFont);
        button->setAccessibleName(tr("Show %1 hulls").arg(button->text()));
        button->setAccessibleDescription(tr("Opens the list of the hulls this race builds"));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdPickRace_Click(i); });
        cmdPickRace_[static_cast<std::size_t>(i)] = button;
    }

    lblUseHull_ =
        MakeLabel(this, "lblUseHull", TwipsRect(1560, 4080, 1335, 255), tr("Use HULL.TXT"),
                  {.fore = Qt::white, .font = TableFont("Copperplate Gothic Bold", 8.25, true)});
    lblUseHull_->setAccessibleDescription(tr("Caption of the HULL.TXT box"));
    chkUseHull_ = MakeCheckBox(this, "chkUseHull", TwipsRect(2040, 4320, 255, 255), colour::Maroon);
    chkUseHull_->setAccessibleName(tr("Use HULL.TXT"));
    chkUseHull_->setAccessibleDescription(
        tr("Take the races' hulls from HULL.TXT rather than TRUEHULL.DAT"));
    lblError_ = MakeLabel(this, "lblError", TwipsRect(480, 4920, 3375, 1575), "",
                          {.fore = colour::Yellow,
                           .align = Qt::AlignHCenter,
                           .font = TableFont("System", 9.75, true),
                           .wrap = true});
    lblError_->setAccessibleDescription(tr("Error message"));
    // Why a paste put nothing in: beside the fleets, right of fleet 2's totals, in the
    // free room between the Delete buttons of fleets 2 and 3, from just below fleet 2's
    // list to just above fleet 3's. The longest refusal needs 88 px of lines in the
    // stand-in for MS Sans Serif on Windows, which spaces its lines wider than Linux.
    lblPasteError_ = MakeLabel(this, "lblPasteError", TwipsRect(6960, 3240, 1935, 1425), "",
                               {.fore = colour::Yellow,
                                .align = Qt::AlignLeft | Qt::AlignTop,
                                .font = TableFont("MS Sans Serif", 8.25, true),
                                .wrap = true});
    lblPasteError_->setAccessibleDescription(tr("Paste error message"));
    cmdMainQuit_ = new CommandButton(this, "cmdMainQuit", TwipsRect(7920, 6120, 975, 375),
                                     tr("EXIT"), colour::Grey);
    cmdMainQuit_->setAccessibleName(tr("Exit Korvane"));
    connect(cmdMainQuit_, &QPushButton::clicked, this, &Main::cmdMainQuit_Click);

    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        MakeFleetPanel(fleet);
    }

    // Tab order: race buttons 0 to 5, EXIT, race buttons 6 to 10, the box, then the
    // fleet lists and Delete buttons interleaved.
    std::vector<QWidget*> order(cmdPickRace_.begin(), cmdPickRace_.begin() + 6);
    order.push_back(cmdMainQuit_);
    order.insert(order.end(), cmdPickRace_.begin() + 6, cmdPickRace_.end());
    order.insert(order.end(), {chkUseHull_, fleets_[0].list, fleets_[1].list, fleets_[0].remove,
                               fleets_[2].list, fleets_[1].remove, fleets_[2].remove});
    SetTabOrder(order);
    cmdPickRace_[0]->setFocus();
}

void Main::MakeFleetPanel(int fleet) {
    const int dy = kFleetOffset[static_cast<std::size_t>(fleet - 1)];
    FleetPanel& panel = fleets_[static_cast<std::size_t>(fleet - 1)];

    panel.list =
        new ListBox(this, FleetName("lstFleet", fleet), TwipsRect(4320, 360 + dy, 3375, 780),
                    colour::Midnight, colour::Cyan, TableFont("Book Antiqua", 9.75));
    panel.list->setAccessibleDescription(tr("Pick a ship to delete it from the fleet"));
    connect(panel.list, &ListBox::Click, this, [this, fleet] { lstFleet_Click(fleet); });
    // Copy on the list takes the whole fleet, in place of the list's own copy of one
    // line; the list's context menu offers the same.
    AddMenuAction(panel.list, tr("Copy Fleet %1").arg(fleet), QKeySequence::Copy,
                  Qt::WidgetShortcut, this, [this, fleet] { lstFleet_Copy(fleet); });
    // Paste appends the ships of a copied fleet or ship. There is nothing to paste into
    // until the catalogue has loaded, as the next load of Main would empty the fleets:
    // the entry, and with it its key, is enabled by Load once it has, and only then.
    panel.paste =
        AddMenuAction(panel.list, tr("Paste into Fleet %1").arg(fleet), QKeySequence::Paste,
                      Qt::WidgetShortcut, this, [this, fleet] { lstFleet_Paste(fleet); });
    panel.paste->setEnabled(false);
    // Undo and Redo take back and make again the last change of any fleet, from any
    // fleet's list; each entry names what it would do.
    panel.undo = AddMenuAction(panel.list, UndoEntryText(nullptr), QKeySequence::Undo,
                               Qt::WidgetShortcut, this, [this] { lstFleet_Undo(); });
    panel.redo = AddMenuAction(panel.list, RedoEntryText(nullptr), QKeySequence::Redo,
                               Qt::WidgetShortcut, this, [this] { lstFleet_Redo(); });

    panel.remove = new CommandButton(this, FleetName("cmdDelete", fleet),
                                     TwipsRect(7800, 600 + dy, 1095, 255), tr("Delete"));
    panel.remove->setEnabled(false);
    panel.remove->setAccessibleName(tr("Delete the picked ship from Fleet %1").arg(fleet));
    connect(panel.remove, &QPushButton::clicked, this, [this, fleet] { cmdDelete_Click(fleet); });
    // The Delete key on the list is the button: it deletes the picked ship, and does
    // nothing while no line is picked and the button is out of use.
    new QShortcut(QKeySequence(QKeySequence::Delete), panel.list, panel.remove,
                  &QAbstractButton::click, Qt::WidgetShortcut);

    panel.totals = MakeCostTotals(this, 4320, 1320 + dy, QString::number(fleet),
                                  tr("Fleet %1").arg(fleet), "0");
}

void Main::Load() {
    if (state_.UseHullTxt == -1) {
        chkUseHull_->setChecked(true);
    }
    if (!state_.CatalogueLoaded()) {
        // A load starts the fleets' history afresh, whether or not it works.
        const LoadResult result = LoadCatalogue(state_, GameDirectory());
        if (!result.ok) {
            ShowHistory();
            RefreshFleetTotals();
            lblError_->setText(LoadFaultText(result.fault));
            return;
        }
    }
    ShowHistory();
    for (FleetPanel& panel : fleets_) {
        panel.paste->setEnabled(true);
    }
    FillFleetLists();
}

void Main::FillFleetLists() {
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        for (const std::string& name : FleetListing(state_, fleet)) {
            fleets_[static_cast<std::size_t>(fleet - 1)].list->AddItem(NameText(name));
        }
    }
    RefreshFleetTotals();
}

void Main::RefreshFleetTotals() {
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        FleetPanel& panel = fleets_[static_cast<std::size_t>(fleet - 1)];
        const ShipCost total = FleetTotals(state_, fleet);
        ShowCost(panel.totals, {total.Dur, total.Tri, total.Mol, total.MC});
        // A screen reader names the fleet's size and totals with the list, as it gets
        // the focus: a list's description is not read while a line is current.
        panel.list->setAccessibleName(FleetSaid(state_, fleet));
        // Each line tells its ship's cost, as a screen reader reads the line.
        const auto ships = FleetEntries(state_, fleet);
        for (int line = 0; line < panel.list->count() && line < std::ssize(ships); ++line) {
            const FleetShip& ship = ships[static_cast<std::size_t>(line)];
            panel.list->item(line)->setData(Qt::AccessibleDescriptionRole,
                                            CostWords({ship.Dur, ship.Tri, ship.Mol, ship.MC}));
        }
    }
}

void Main::ShowHistory() {
    const FleetChange* undo = NextUndo(state_);
    const FleetChange* redo = NextRedo(state_);
    for (FleetPanel& panel : fleets_) {
        panel.undo->setText(UndoEntryText(undo));
        panel.undo->setEnabled(undo != nullptr);
        panel.redo->setText(RedoEntryText(redo));
        panel.redo->setEnabled(redo != nullptr);
    }
}

void Main::lstFleet_Copy(int fleet) {
    const std::string text =
        FleetText(fleet, FleetEntries(state_, fleet), FleetTotals(state_, fleet));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void Main::cmdPickRace_Click(int index) {
    const LoadResult result =
        LoadRaceHulls(state_, GameDirectory(), index, chkUseHull_->isChecked());
    host_.Cycle(FormId::Main, CycleMoment::RacePick);
    if (!result.ok) {
        lblError_->setText(LoadFaultText(result.fault));
        return;
    }
    host_.Show(FormId::HullList);
}

void Main::lstFleet_Click(int fleet) {
    lblPasteError_->clear();
    fleets_[static_cast<std::size_t>(fleet - 1)].remove->setEnabled(true);
}

void Main::cmdDelete_Click(int fleet) {
    FleetPanel& panel = fleets_[static_cast<std::size_t>(fleet - 1)];
    lblPasteError_->clear();
    const int line = panel.list->ListIndex();
    std::optional<std::string> deleted;
    if (line >= 0 && line < std::ssize(FleetEntries(state_, fleet))) {
        deleted = FleetEntries(state_, fleet)[static_cast<std::size_t>(line)].Name;
    }
    if (deleted && DeleteFromFleet(state_, fleet, line + 1)) {
        panel.list->RemoveItem(line);
        // The keyboard goes on from the ship that took the deleted one's place, or from
        // the new last line; nothing is picked.
        if (const int next = std::min(line, panel.list->count() - 1); next >= 0) {
            panel.list->setCurrentRow(next, QItemSelectionModel::NoUpdate);
        }
    } else {
        deleted.reset();
    }
    RefreshFleetTotals();
    // The button goes out of use: the keyboard goes back to the fleet's list, not on
    // to the next control of the Tab order, another fleet's.
    if (panel.remove->hasFocus()) {
        panel.list->setFocus();
    }
    panel.remove->setEnabled(false);
    ShowHistory();
    if (deleted) {
        Announce(this, DeletedSaid(*deleted, fleet, state_));
    }
}

void Main::lstFleet_Paste(int fleet) {
    // Only the head of a long text is converted: a text past the limit is refused
    // whatever follows, and each UTF-16 unit takes at least one byte of UTF-8.
    QString text = QGuiApplication::clipboard()->text();
    text.truncate(static_cast<qsizetype>(kPasteTextLimit) + 1);
    const PasteResult result = PasteIntoFleet(state_, fleet, PastedUtf8(text.toStdU16String()));
    if (result.refusal) {
        lblPasteError_->setText(PasteRefusalText(*result.refusal));
        Announce(this, lblPasteError_->text());
        return;
    }
    lblPasteError_->clear();
    FleetPanel& panel = fleets_[static_cast<std::size_t>(fleet - 1)];
    const std::vector<std::string> names = FleetListing(state_, fleet);
    for (auto name = names.end() - result.appended; name != names.end(); ++name) {
        panel.list->AddItem(NameText(*name));
    }
    // The last ship pasted comes into view and is the current line, so that the keyboard
    // goes on from the ships pasted; the picked line, if any, stays picked.
    panel.list->setCurrentRow(panel.list->count() - 1, QItemSelectionModel::NoUpdate);
    panel.list->scrollToItem(panel.list->currentItem());
    RefreshFleetTotals();
    ShowHistory();
    Announce(this, PastedSaid(result.appended, fleet, state_));
}

void Main::lstFleet_Undo() {
    if (const auto change = UndoFleetChange(state_)) {
        ShowFleetChange(*change, UndoneText(*change, state_));
    }
}

void Main::lstFleet_Redo() {
    if (const auto change = RedoFleetChange(state_)) {
        ShowFleetChange(*change, RedoneText(*change, state_));
    }
}

void Main::ShowFleetChange(const FleetChange& change, const QString& said) {
    FleetPanel& panel = fleets_[static_cast<std::size_t>(change.Fleet - 1)];
    lblPasteError_->clear();
    // The list is filled afresh, so its pick goes, and the Delete button with it; the
    // keyboard stays on the list, not on to the next control.
    if (panel.remove->hasFocus()) {
        panel.list->setFocus();
    }
    panel.remove->setEnabled(false);
    panel.list->Clear();
    for (const std::string& name : FleetListing(state_, change.Fleet)) {
        panel.list->AddItem(NameText(name));
    }
    // The line of the change comes into view: the ship put back, or the line after
    // those taken out.
    const int line = std::min(change.Position, panel.list->count()) - 1;
    if (line >= 0) {
        panel.list->setCurrentRow(line, QItemSelectionModel::NoUpdate);
        panel.list->scrollToItem(panel.list->item(line));
    }
    RefreshFleetTotals();
    ShowHistory();
    Announce(this, said);
}

void Main::cmdMainQuit_Click() {
    host_.End(FormId::Main);
}

} // namespace korvane::ui
