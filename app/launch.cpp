// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-launch [DIR]: what the desktop entry starts. Korvane reads its game from the
// directory it is started in and takes no command line, so this asks the player which
// game directory to open, once per start, and then becomes Korvane there. Given a
// directory, it asks nothing and opens that one.
#include "app/chooser.h"
#include "app/commandline.h"
#include "app/icon.h"
#include "app/platform.h"
#include "i18n/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef _WIN32
#include <QProcess>
#else
#include <unistd.h>
#endif

namespace {

// Windows has no manual pages and no desktop menu: there the Start menu's "Korvane"
// starts this, and README.txt lies beside it.
#ifdef _WIN32
constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "korvane::app::CommandLine",
    "Usage: korvane-launch [GAME-DIRECTORY]\n"
    "       korvane-launch --help | --version\n"
    "\n"
    "Starts korvane.exe in GAME-DIRECTORY. Without one, it asks in a folder chooser\n"
    "which game directory to open; this is what \"Korvane\" in the Start menu starts.\n"
    "\n");
// Windows has no manual pages: README.txt lies beside the program.
constexpr const char* kSeeAlso = QT_TRANSLATE_NOOP(
    "korvane::app::CommandLine",
    "Use \"--\" before a directory whose name begins with a dash. See README.txt in\n"
    "this program's folder.\n");
#else
constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "korvane::app::CommandLine",
    "Usage: korvane-launch [GAME-DIRECTORY]\n"
    "       korvane-launch --help | --version\n"
    "\n"
    "Starts korvane in GAME-DIRECTORY. Without one, it asks in a folder chooser which\n"
    "game directory to open; this is what the desktop's menu entry starts.\n"
    "\n");
constexpr const char* kSeeAlso = QT_TRANSLATE_NOOP(
    "korvane::app::CommandLine",
    "Use \"--\" before a directory whose name begins with a dash. See korvane-launch(6).\n");
#endif

constexpr korvane::app::CommandLine kCommandLine{"korvane-launch", kUsage, kSeeAlso, true};

// The context of the launcher's words in the translations.
class Launch {
    Q_DECLARE_TR_FUNCTIONS(korvane::app::Launch)
};

int Fail(const QString& message) {
    QMessageBox::critical(nullptr, "Korvane", message);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // --help, --version and refusals are answered here, before any window system,
    // in the player's language.
    const auto asked = korvane::app::ReadCommandLine(kCommandLine, argc, argv);
    if (asked.action != korvane::app::Invocation::Action::Run) {
        int coreArgc = 1;
        const QCoreApplication words(coreArgc, argv);
        korvane::i18n::InstallTranslations(*QCoreApplication::instance());
        return korvane::app::Answer(kCommandLine, asked, stdout, stderr);
    }

    // The desktop's startup notice belongs to the first window shown. The toolkit takes
    // it for this program; it goes on to Korvane when no chooser has been shown.
    const char* const notices[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};
    QList<QPair<const char*, QByteArray>> startupNotices;
    for (const char* name : notices) {
        if (qEnvironmentVariableIsSet(name)) {
            startupNotices.append({name, qgetenv(name)});
        }
    }

    // The toolkit sees no argument: a directory after "--" is not one of its options.
    int toolkitArgc = 1;
    korvane::app::PreferX11OverAnOldWaylandClient();
    QApplication app(toolkitArgc, argv);
    // No dialog of the launcher is the desktop's own, nor built on its toolkit's native
    // helper (which keeps recent files and settings in the home); the chooser says so
    // again for itself.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setApplicationName("Korvane");
    QApplication::setDesktopFileName("korvane");
    QApplication::setWindowIcon(korvane::app::WindowIcon());
    korvane::i18n::InstallTranslations(app);

    QString dir;
    if (asked.directory) {
        dir = QFile::decodeName(asked.directory->c_str());
        for (const auto& [name, value] : startupNotices) {
            qputenv(name, value);
        }
    } else {
        dir = korvane::app::ChooseDirectory(Launch::tr("Korvane: choose your game directory"),
                                            QDir::currentPath());
    }
    if (dir.isEmpty()) {
        return 0; // the player cancelled
    }
#ifdef _WIN32
    // Windows has no exec: Korvane, beside this program, starts as a process of its own
    // in the game directory, and this one ends.
    if (!QFileInfo(dir).isDir()) {
        return Fail(Launch::tr("Cannot open the directory %1: %2.")
                        .arg(QDir::toNativeSeparators(dir), std::strerror(ENOENT)));
    }
    const QString korvane = QApplication::applicationDirPath() + "/korvane.exe";
    if (!QProcess::startDetached(korvane, {}, dir)) {
        return Fail(Launch::tr("Cannot start %1.").arg(QDir::toNativeSeparators(korvane)));
    }
    return 0;
#else
    if (::chdir(QFile::encodeName(dir).constData()) != 0) {
        return Fail(
            Launch::tr("Cannot open the directory %1: %2.")
                .arg(QDir::toNativeSeparators(dir), QString::fromLocal8Bit(std::strerror(errno))));
    }

    // Korvane lies beside this program, installed or in the build tree.
    const QByteArray korvane = QFile::encodeName(QApplication::applicationDirPath() + "/korvane");
    char* const korvaneArgs[] = {const_cast<char*>("korvane"), nullptr};
    ::execv(korvane.constData(), korvaneArgs);
    return Fail(Launch::tr("Cannot start %1: %2.")
                    .arg(QFile::decodeName(korvane), QString::fromLocal8Bit(std::strerror(errno))));
#endif
}
