// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmHullList.h"

#include "gamedata/roster.h"
#include "windows/controls.h"
#include "windows/words.h"

#include <QShortcut>

namespace korvane::ui {

frmHullList::frmHullList(FormHost& host, AppState& state)
    : Form(host, state, FormId::HullList, tr("Hull List"), 6690, 6360, colour::Maroon) {
    lstHullList_ =
        new ListBox(this, "lstHullList", TwipsRect(240, 120, 4935, 6060), colour::Midnight,
                    colour::Cyan, TableFont("Book Antiqua", 12), ListKeys::PickOnSpaceOrReturn);
    lstHullList_->setAccessibleName(tr("Hull to build"));
    lstHullList_->setAccessibleDescription(
        tr("The hulls this race builds; Space or Return opens the current one to fit it out"));
    connect(lstHullList_, &ListBox::Click, this, &frmHullList::lstHullList_Click);
    cmdHullQuit_ = new CommandButton(this, "cmdHullQuit", TwipsRect(5280, 5760, 975, 375),
                                     tr("BACK"), colour::Grey);
    cmdHullQuit_->setAccessibleName(tr("Back to the races"));
    connect(cmdHullQuit_, &QPushButton::clicked, this, &frmHullList::cmdHullQuit_Click);
    // Escape anywhere on the window is BACK.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, cmdHullQuit_, &QAbstractButton::click,
                  Qt::WindowShortcut);
    setTabOrder(lstHullList_, cmdHullQuit_);
    lstHullList_->setFocus();
}

void frmHullList::Load() {
    // A screen reader names the race with the list, as it gets the focus.
    if (state_.Race >= 0 && state_.Race < kRaceCount) {
        const std::string_view race = kRaceNames[static_cast<std::size_t>(state_.Race)];
        lstHullList_->setAccessibleName(
            tr("%1 hull to build")
                .arg(QString::fromUtf8(race.data(), static_cast<qsizetype>(race.size()))));
    }
    for (const std::int16_t number : state_.RaceHulls) {
        if (number == 0) {
            break;
        }
        if (const HullSpec* hull = state_.Hull(number)) {
            lstHullList_->AddItem(NameText(hull->Name));
            // The hull's figures, to read before opening it: shown on hover and told
            // by a screen reader.
            QListWidgetItem* line = lstHullList_->item(lstHullList_->count() - 1);
            const QString figures = HullFigures(*hull);
            line->setData(Qt::ToolTipRole, figures);
            line->setData(Qt::AccessibleDescriptionRole, figures);
        } else {
            // A damaged roster: the line keeps its slot but offers nothing to build.
            lstHullList_->AddItem(MissingHullText(number));
        }
    }
    // The keyboard starts, nothing picked, on the line of the hull fitted last when the
    // build window led back here, else on the first line; from the start, not only once
    // the window system has activated the window, which it does in its own time.
    const int fitted = state_.SelectedSlot - 1;
    const int current = fitted >= 0 && fitted < lstHullList_->count() ? fitted : 0;
    if (lstHullList_->count() > 0) {
        lstHullList_->setCurrentRow(current, QItemSelectionModel::NoUpdate);
        lstHullList_->scrollToItem(lstHullList_->item(current));
    }
}

void frmHullList::lstHullList_Click() {
    const int line = lstHullList_->ListIndex();
    if (line < 0 || line >= kRosterSlots ||
        state_.Hull(state_.RaceHulls[static_cast<std::size_t>(line)]) == nullptr) {
        return;
    }
    state_.SelectedHull = state_.RaceHulls[static_cast<std::size_t>(line)];
    state_.SelectedSlot = static_cast<std::int16_t>(line + 1);
    host_.Show(FormId::BuildShip);
}

void frmHullList::cmdHullQuit_Click() {
    host_.Show(FormId::Main);
}

} // namespace korvane::ui
