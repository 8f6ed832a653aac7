// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/windowset.h"

#include "windows/Main.h"
#include "windows/frmBuildShip.h"
#include "windows/frmHullList.h"

namespace korvane::ui {

// Makes the window that matches the id with new and returns it as a bare pointer, handing on the
// same host and state; an id without a case gives null.
Form* MakeKorvaneWindow(FormId id, FormHost& host, AppState& state) {
    switch (id) {
    case FormId::Main:
        return new Main(host, state);
    case FormId::HullList:
        return new frmHullList(host, state);
    case FormId::BuildShip:
        return new frmBuildShip(host, state);
    }
    return nullptr;
}

} // namespace korvane::ui
