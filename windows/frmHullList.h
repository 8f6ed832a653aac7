// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hull list: the hulls the picked race may build, in roster order. Line k
// stands for roster slot k + 1; a pick opens the build window for that hull.
#pragma once

#include "windows/form.h"

namespace korvane::ui {

class CommandButton;
class ListBox;

class frmHullList : public Form {
    Q_OBJECT

public:
    frmHullList(FormHost& host, AppState& state);

    void Load() override;

private:
    void lstHullList_Click();
    void cmdHullQuit_Click();

    ListBox* lstHullList_ = nullptr;
    CommandButton* cmdHullQuit_ = nullptr;
};

} // namespace korvane::ui
