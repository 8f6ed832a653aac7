// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question asked before an end of the program that would drop the ships of the
// fleets, which Korvane keeps nowhere: how many ships in which fleets will be gone, and
// how Copy Fleet keeps a fleet. Cancel, the default, which Escape and the question's own
// close box also give, keeps everything as it was; the other answer ends Korvane.
#pragma once

#include "gamedata/appstate.h"

#include <QMessageBox>
#include <QPushButton>

namespace korvane::ui {

class EndQuestion : public QMessageBox {
    Q_OBJECT

public:
    // Over window, which it blocks while it stands; it does not show itself.
    EndQuestion(QWidget* window, const AppState& state);

    QPushButton* Cancel() const { return cancel_; }
    QPushButton* EndKorvane() const { return end_; }
    // Whether the player's answer was to end Korvane; false before an answer.
    bool Ends() const {
        return end_ != nullptr && clickedButton() == static_cast<QAbstractButton*>(end_);
    }

private:
    QPushButton* cancel_ = nullptr;
    QPushButton* end_ = nullptr;
};

} // namespace korvane::ui
