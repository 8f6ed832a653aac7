// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's language: Korvane follows the desktop's (on Linux LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG; on Windows the user's display language) and keeps no setting
// of its own. Its translations are built into the program; Qt's own come from Qt's
// translations folder, or from a folder "translations" beside the program.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace korvane::i18n {

// The languages Korvane speaks besides English, by their codes ("de", ...).
QStringList Languages();

// The first of the player's languages, in their order of preference (as
// QLocale::uiLanguages gives them: "de-DE", "fr", "C"...), that Korvane speaks: one of
// Languages(), or "en" where English (or the C locale) comes first or none is spoken.
QString ChooseLanguage(const QStringList& preferred);

// Installs into app the translations of ChooseLanguage(preferred): Korvane's own and,
// where found, Qt's own for its standard texts. Returns the language chosen. For English,
// whose texts are the program's own, only Korvane's English translation, which gives its
// counted sentences their singular and plural ("1 ship", "2 ships").
QString InstallTranslations(QCoreApplication& app,
                            const QStringList& preferred = QLocale::system().uiLanguages());

} // namespace korvane::i18n
