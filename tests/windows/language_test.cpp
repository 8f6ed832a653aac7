// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows in the player's language: which of the desktop's languages is spoken, and
// that every text a player reads or hears on the windows is translated, shown once in
// English and once in German, Russian or Polish, place by place.
#include "costing/fitout.h"
#include "driver.h"
#include "i18n/language.h"
#include "windows/Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Every text of a window by where it shows: "scene/control/what" -> text.
using Texts = QMap<QString, QString>;

void Put(Texts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        texts.insert(where, text);
    }
}

// What the windows announce while the play goes on.
Announcements* listening = nullptr;

// The texts a player reads or hears on window, now: captions, labels, list lines and
// their descriptions, accessible names and descriptions, tooltips, menu entries, and
// what a screen reader was told since the last scene.
void Collect(Texts& texts, const QString& scene, ui::Form* window) {
    if (listening != nullptr) {
        const QStringList heard = listening->Take();
        for (qsizetype i = 0; i < heard.size(); ++i) {
            Put(texts, scene + QString("/heard %1").arg(i), heard[i]);
        }
    }
    if (window == nullptr) {
        Fail(scene + ": no window");
        return;
    }
    Put(texts, scene + "/title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString at = scene + "/" + w->objectName() + "/";
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Put(texts, at + "text", label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Put(texts, at + "text", button->text());
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int row = 0; row < list->count(); ++row) {
                const QString line = at + QString("line %1 ").arg(row);
                Put(texts, line + "text", list->item(row)->text());
                Put(texts, line + "description",
                    list->item(row)->data(Qt::AccessibleDescriptionRole).toString());
            }
        }
        Put(texts, at + "name", w->accessibleName());
        Put(texts, at + "description", w->accessibleDescription());
        Put(texts, at + "tooltip", w->toolTip());
        const QList<QAction*> menu = w->actions();
        for (int entry = 0; entry < menu.size(); ++entry) {
            Put(texts, at + QString("menu %1").arg(entry), menu[entry]->text());
        }
    }
}

// Plays the windows through, collecting their texts at each step: every window, every
// message the main and build windows can show, and what a screen reader is told.
void Play(Texts& texts) {
    Announcements heard;
    listening = &heard;
    const auto stop = qScopeGuard([] { listening = nullptr; });
    {
        Session s;
        s.Start();
        Collect(texts, "main", s.Window(FormId::Main));
        auto* fleet = s.Control<QListWidget>(FormId::Main, "lstFleet1");
        // The Paste keys reach a window only once it is active: on X11 the window
        // manager makes it so in its own time.
        if (fleet == nullptr || !Activate(s.Window(FormId::Main))) {
            return;
        }
        for (const QString refused : {"Dear ally, my fleet is ready.", "Scout\t1\t2\t3\n"}) {
            QGuiApplication::clipboard()->setText(refused);
            fleet->setFocus();
            QTest::keySequence(fleet, QKeySequence::Paste);
            Session::Settle();
            Collect(texts, "refused paste " + refused, s.Window(FormId::Main));
        }
        s.PickRace(0);
        Collect(texts, "hull list", s.Window(FormId::HullList));
        s.PickLine(FormId::HullList, "lstHullList", 0);
        Collect(texts, "build", s.Window(FormId::BuildShip));
        for (int i = 0; i <= kFleetRoom; ++i) {
            s.Click(FormId::BuildShip, "cmdAddFleet1");
        }
        Collect(texts, "full fleet", s.Window(FormId::BuildShip));
        for (const char* list : {"lstBeamList", "lstEngineList", "lstTorpList"}) {
            s.PickLine(FormId::BuildShip, list, 0);
            Collect(texts, QString("picked ") + list, s.Window(FormId::BuildShip));
        }
        // A carrier: the launchers' column names its bays.
        s.Click(FormId::BuildShip, "cmdBuildQuit");
        bool carrier = false;
        for (int race = 0; race < kRaceCount && !carrier; ++race) {
            s.Click(FormId::HullList, "cmdHullQuit");
            s.PickRace(race);
            for (int line = 0; line < kRosterSlots && !carrier; ++line) {
                const HullSpec* hull =
                    s.state().Hull(s.state().RaceHulls[static_cast<std::size_t>(line)]);
                if (hull != nullptr && IsCarrier(*hull)) {
                    carrier = s.PickLine(FormId::HullList, "lstHullList", line);
                }
            }
        }
        QVERIFY(carrier);
        Collect(texts, "carrier", s.Window(FormId::BuildShip));
        s.Click(FormId::BuildShip, "cmdBuildQuit");
        s.Click(FormId::HullList, "cmdHullQuit");
        s.PickLine(FormId::Main, "lstFleet1", 0);
        s.Click(FormId::Main, "cmdDelete1");
        Collect(texts, "deleted", s.Window(FormId::Main));
    }
    // The files the windows report missing.
    for (const char* missing : {"hullspec.dat", "truehull.dat", "hull.txt"}) {
        Session s;
        s.dir().Remove(missing);
        s.Start();
        if (std::string(missing) == "hull.txt") {
            s.Click(FormId::Main, "chkUseHull");
        }
        if (std::string(missing) != "hullspec.dat") {
            s.PickRace(0);
        }
        Collect(texts, QString("missing ") + missing, s.Window(FormId::Main));
    }
    {
        Session s;
        s.Start();
        QVERIFY(OpenHullWithoutPicture(s));
        Collect(texts, "missing picture", s.Window(FormId::BuildShip));
    }
}

// The contexts of the windows' words in the translations.
const char* const kContexts[] = {"korvane::ui::Main", "korvane::ui::Words",
                                 "korvane::ui::frmBuildShip", "korvane::ui::frmHullList"};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLook(); }

    void choosesTheFirstLanguageSpoken_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("as the desktop writes it") << QStringList{"de_AT.UTF-8"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA", "en-CA"} << "fr";
        QTest::newRow("Spanish before German") << QStringList{"es-MX", "de"} << "es";
        QTest::newRow("Russian") << QStringList{"ru_RU.UTF-8"} << "ru";
        QTest::newRow("Polish before English") << QStringList{"pl-PL", "en-US"} << "pl";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("one not spoken, then German") << QStringList{"pt-BR", "de-CH"} << "de";
        QTest::newRow("none spoken") << QStringList{"nl", "sv"} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
        QTest::newRow("the C locale first") << QStringList{"C.UTF-8", "de"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
    }
    void choosesTheFirstLanguageSpoken() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(i18n::ChooseLanguage(preferred), chosen);
    }

    // A text left out of the translations shows the same in both languages; only the
    // game's own words (names, numbers, DUR, TRI, MOL, MC), the program's caption and
    // texts the language writes as English does may. German through the program's own
    // InstallTranslations; Russian and Polish, whose letters are other than English's
    // too, through a translator installed here and removed after, over the English.
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << "ru";
        QTest::newRow("Polish") << "pl";
        // Last: the program's own installing of a language cannot be taken back.
        QTest::newRow("German") << "de";
    }
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        Texts english;
        Play(english);
        QVERIFY(!QTest::currentTestFailed());
        QTranslator translation;
        QVERIFY(translation.load("korvane_" + language, ":/i18n"));
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translation); });
        if (language == "de") {
            QCOMPARE(i18n::InstallTranslations(*QCoreApplication::instance(), {"de-DE"}),
                     QString("de"));
        } else {
            QVERIFY(QCoreApplication::installTranslator(&translation));
        }
        Texts translated;
        Play(translated);
        QVERIFY(!QTest::currentTestFailed());
        // Both plays must have come to the same places, and heard as much.
        QStringList onlyOne;
        for (const auto& [one, other, name] :
             {std::tuple{&english, &translated, QString("English")},
              {&translated, &english, language}}) {
            for (auto at = one->cbegin(); at != one->cend(); ++at) {
                if (!other->contains(at.key())) {
                    onlyOne << QString("only in %1: %2: %3").arg(name, at.key(), at.value());
                }
            }
        }
        QVERIFY2(onlyOne.isEmpty(), qPrintable(onlyOne.join("\n")));

        const auto sameTranslated = [&](const QString& text) {
            for (const char* context : kContexts) {
                if (translation.translate(context, text.toUtf8().constData()) == text) {
                    return true;
                }
            }
            return false;
        };
        // Numbers and costs, with the game's names of its currencies.
        const QRegularExpression figures("^(DUR|TRI|MOL|MC|[-0-9,:;. ])*$");
        // Controls that show the game's names: races, hulls, parts, fleet entries.
        const QRegularExpression gameNames(
            "/(cmdPickRace|lblShipName)/text$|/lst(HullList|BeamList|EngineList|TorpList|Fleet"
            "[123])/line [0-9]+ text$");
        QStringList untranslated;
        for (auto at = english.cbegin(); at != english.cend(); ++at) {
            const QString& text = at.value();
            if (translated.value(at.key()) == text && !figures.match(text).hasMatch() &&
                !gameNames.match(at.key()).hasMatch() && text != ui::kMainCaption &&
                !sameTranslated(text)) {
                untranslated << at.key() + ": " + text;
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("\n")));
        // What the comparison saw, what a screen reader hears among it.
        QVERIFY(english.size() > 300);
        const QStringList keys = english.keys();
        QVERIFY(std::count_if(keys.begin(), keys.end(),
                              [](const QString& key) { return key.contains("/heard "); }) > 10);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
