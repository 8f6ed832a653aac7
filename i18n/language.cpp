// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace korvane::i18n {

namespace {

constexpr const char* kEnglish = "en";

// Loads file (a translation's name without ".qm") from the first folder that holds it
// and installs it into app.
bool Install(QCoreApplication& app, const QString& file, const QStringList& folders) {
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

} // namespace

QStringList Languages() {
    // The build names them, as it compiles their translations.
    return QString(KORVANE_LANGUAGES).split(',');
}

QString ChooseLanguage(const QStringList& preferred) {
    const QStringList spoken = Languages();
    for (const QString& name : preferred) {
        // The C locale, the desktop's way of saying no language, speaks English.
        const QString bare = name.section('.', 0, 0).section('@', 0, 0);
        if (bare == "C" || bare == "POSIX") {
            return kEnglish;
        }
        const QLocale locale(bare);
        if (locale.language() == QLocale::English) {
            return kEnglish;
        }
        // A language Korvane does not speak gives way to the player's next one.
        const QString code = QLocale::languageToCode(locale.language());
        if (spoken.contains(code)) {
            return code;
        }
    }
    return kEnglish;
}

QString InstallTranslations(QCoreApplication& app, const QStringList& preferred) {
    const QString language = ChooseLanguage(preferred);
    Install(app, "korvane_" + language, {":/i18n"});
    // English needs no more: its translation holds only the counted sentences' forms.
    if (language == kEnglish) {
        return language;
    }
    // Qt's standard texts (a context menu's entries, a message box's buttons, the
    // file dialog): beside the program, as the Windows package has them, or where Qt
    // keeps its translations.
    Install(app, "qtbase_" + language,
            {QCoreApplication::applicationDirPath() + "/translations",
             QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return language;
}

} // namespace korvane::i18n
