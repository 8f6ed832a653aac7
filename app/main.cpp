// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane: started in the game's directory, it opens the main window on the one
// AppState of the run and ends when no window is left.
#include "gamedata/appstate.h"
#include "windows/controls.h"
#include "windows/form.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvane");
    QApplication::setApplicationVersion("3.0");
    QApplication::setDesktopFileName("korvane");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(":/korvane/korvane.svg"));
    korvane::ui::InstallLook();

    // Big enough (tables and fleets) to live on the heap rather than the stack.
    auto state = std::make_unique<korvane::AppState>();
    korvane::ui::FormHost host(*state);
    QObject::connect(&host, &korvane::ui::FormHost::AllUnloaded, &app, &QApplication::quit);
    host.Show(korvane::ui::FormId::Main);
    return QApplication::exec();
}
