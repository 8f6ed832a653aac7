// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvane: started in the game's directory, it opens the main window on the one
// AppState of the run and ends when no window is left. It takes no arguments; --help
// and --version answer without a window.
#include "app/commandline.h"
#include "app/icon.h"
#include "app/platform.h"
#include "gamedata/appstate.h"
#include "i18n/language.h"
#include "version.h"
#include "windows/controls.h"
#include "windows/form.h"
#include "windows/windowset.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "korvane::app::CommandLine",
    "Usage: korvane\n"
    "       korvane --help | --version\n"
    "\n"
    "Prices ships for a space strategy game. Start it, without arguments, in the game's\n"
    "directory: it reads the game's catalogue (hullspec.dat, beamspec.dat, torpspec.dat,\n"
    "engspec.dat), its hull roster (truehull.dat, or hull.txt) and the hull pictures\n"
    "(BMP/VPL<number>.BMP) from there, and writes nothing.\n"
    "\n");
#ifdef _WIN32
// Windows has no manual pages: README.txt lies beside the program.
constexpr const char* kSeeAlso =
    QT_TRANSLATE_NOOP("korvane::app::CommandLine", "korvane-launch asks for the game directory "
                                                   "first. See README.txt in this\n"
                                                   "program's folder.\n");
#else
constexpr const char* kSeeAlso =
    QT_TRANSLATE_NOOP("korvane::app::CommandLine",
                      "korvane-launch asks for the game directory first. See korvane(6).\n");
#endif

constexpr korvane::app::CommandLine kCommandLine{"korvane", kUsage, kSeeAlso, false};

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        // --help, --version and refusals are answered here, before any window system,
        // in the player's language.
        const auto asked = korvane::app::ReadCommandLine(kCommandLine, argc, argv);
        if (asked.action != korvane::app::Invocation::Action::Run) {
            int coreArgc = 1;
            const QCoreApplication words(coreArgc, argv);
            korvane::i18n::InstallTranslations(*QCoreApplication::instance());
            return korvane::app::Answer(kCommandLine, asked, stdout, stderr);
        }
    }

    // A start with only "--" is a plain start; the toolkit sees no argument.
    korvane::app::PreferX11OverAnOldWaylandClient();
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QApplication::setApplicationName("Korvane");
    QApplication::setApplicationVersion(KORVANE_VERSION);
    QApplication::setDesktopFileName("korvane");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(korvane::app::WindowIcon());
    korvane::i18n::InstallTranslations(app);
    korvane::ui::InstallLook();

    // Big enough (tables and fleets) to live on the heap rather than the stack.
    auto state = std::make_unique<korvane::AppState>();
    korvane::ui::FormHost host(*state, korvane::ui::MakeKorvaneWindow);
    QObject::connect(&host, &korvane::ui::FormHost::AllUnloaded, &app, &QApplication::quit);
    host.Show(korvane::ui::FormId::Main);
    return QApplication::exec();
}
