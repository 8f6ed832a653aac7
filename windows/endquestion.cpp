// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/endquestion.h"

#include "windows/look.h"
#include "windows/words.h"

#include <QApplication>
#include <QPushButton>

namespace korvane::ui {

EndQuestion::EndQuestion(QWidget* window, const AppState& state) : QMessageBox(window) {
    setObjectName("EndQuestion");
    // The desktop's own colours, not the maroon ground of the window it stands over.
    setPalette(SharedPalette(QApplication::palette()));
    setIcon(QMessageBox::Warning);
    setWindowTitle(tr("Exit Korvane?"));
    setTextFormat(Qt::PlainText);
    setText(EndQuestionText(state));
    setInformativeText(EndQuestionNote());
    end_ = addButton(tr("Exit Korvane"), QMessageBox::DestructiveRole);
    end_->setObjectName("cmdEndKorvane");
    end_->setAccessibleDescription(EndKorvaneMeaning(state));
    cancel_ = addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel_->setObjectName("cmdEndCancel");
    cancel_->setAccessibleDescription(EndCancelMeaning(state));
    setDefaultButton(cancel_);
    setEscapeButton(cancel_);
    setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace korvane::ui
