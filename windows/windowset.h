// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane's three windows, made for the form layer, which knows none of them: the
// program and the window tests hand this to their FormHost.
#pragma once

#include "windows/form.h"

namespace korvane::ui {

// A new window of the given kind, not yet loaded: Main, frmHullList or frmBuildShip.
Form* MakeKorvaneWindow(FormId id, FormHost& host, AppState& state);

} // namespace korvane::ui
