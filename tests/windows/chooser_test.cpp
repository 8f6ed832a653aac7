// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's folder chooser changes nothing and writes nothing.
//
// - Its toolbar, its list's context menu and its Delete key offer no new folder, no rename
//   and no delete, and a folder in it stays as it was after the player tries them.
// - A folder that holds no catalogue is refused in the chooser with the catalogue's
//   sentence; the player then picks again or cancels.
// - It leaves the home as it found it, a game directory typed into it, cancelled, or a
//   folder refused and then cancelled, in a fresh home and in one where another Qt
//   program has left its own file dialog settings, with Qt's own look, under the GTK 3
//   platform theme and under KDE's (where each is installed). The desktop's toolkit
//   keeps its state once a process and reads the home once, so each of these rows runs
//   the chooser in a process of its own (this program, with --chooser and the row's
//   home and theme in its environment), and lists the home before and after.
//
// This program itself runs in a private home, with the XDG base directories inside it,
// set before the application object is made.
#include "app/chooser.h"
#include "driver.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVersionNumber>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <qpa/qplatformtheme.h>
#include <typeinfo>

namespace {

using korvane::testing::GameDir;

// Every file and folder under `root` by its relative path, with a file's bytes; a
// folder is marked as one.
QMap<QString, QByteArray> Listing(const QString& root) {
    QMap<QString, QByteArray> listing;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString path = QDir(root).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink()) {
            listing.insert(path, "(a folder)");
        } else {
            QFile file(it.filePath());
            listing.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)");
        }
    }
    return listing;
}

// What differs between two listings, a line per path.
QString Differences(const QMap<QString, QByteArray>& before,
                    const QMap<QString, QByteArray>& after) {
    QStringList lines;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key())) {
            lines << "made: " + it.key();
        } else if (before.value(it.key()) != it.value()) {
            lines << "changed: " + it.key();
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key())) {
            lines << "removed: " + it.key();
        }
    }
    return lines.join("; ");
}

// What another Qt program's file dialog leaves in ~/.config/QtProject.conf.
constexpr char kOtherProgramsSettings[] = "[FileDialog]\n"
                                          "history=file:///srv/elsewhere\n"
                                          "lastVisited=file:///srv/elsewhere\n"
                                          "qtVersion=6.4.2\n"
                                          "viewMode=Detail\n";

// Calls step once, from the event loop, with the first visible modal widget of type T.
template <typename T> void WhenModal(QObject* context, std::function<void(T*)> step) {
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, step] {
        auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        step(widget);
    });
    timer->start(10);
}

// Calls step with the chooser once it shows, with its folders listed.
void WhenChooserShows(QObject* context, std::function<void(QFileDialog*)> step) {
    WhenModal<QFileDialog>(context, [step](QFileDialog* dialog) {
        // Should the step not close it, it closes as cancelled and the test fails.
        QTimer::singleShot(20000, dialog, &QDialog::reject);
        step(dialog);
    });
}

// The line of the chooser's list that names the folder `name`, once its model has
// listed it; invalid when it does not come.
QModelIndex LineOf(QListView* list, const QString& name) {
    QModelIndex line;
    (void)QTest::qWaitFor([&] {
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            line = list->model()->index(row, 0, list->rootIndex());
            if (line.data().toString() == name) {
                return true;
            }
        }
        line = {};
        return false;
    });
    return line;
}

// Whether the keys of the chooser reach it: once it is the active window. A Wayland
// compositor without a keyboard (weston's headless one) never makes it active.
bool KeysReach(QWidget* dialog) {
    return QTest::qWaitForWindowActive(dialog) || !korvane::testing::NoKeyboardFocus();
}

// Puts text into the chooser's name box whole, as pasted: typed a key at a time, the
// chooser would pick what each part names in its list as its folders come in. What
// the player typed in the box stands in for a folder picked in the list before only
// while the box has the focus, as it has when the player types there.
void PutName(QFileDialog* dialog, const QString& text) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) {
        return;
    }
    name->setFocus();
    if (!name->hasFocus()) { // no keyboard (weston's headless seat): as the focus would
        if (auto* list = dialog->findChild<QListView*>("listView")) {
            list->clearSelection();
        }
    }
    name->setText(text);
}

// Presses Return in the name box, or Open where no key reaches the chooser.
void Open(QFileDialog* dialog, bool keys) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (keys && name) {
        QTest::keyClick(name, Qt::Key_Return);
    } else if (auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox")) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
    }
}

// Presses Escape, or Cancel where no key reaches the chooser.
void Cancel(QFileDialog* dialog, bool keys) {
    if (keys) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox")) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }
}

// Answers the next message box with Return, or its OK where no key reaches it, and
// keeps what it said.
void AnswerBox(QObject* context, bool keys, QString* said) {
    WhenModal<QMessageBox>(context, [keys, said](QMessageBox* box) {
        *said = box->text();
        if (keys && QTest::qWaitForWindowActive(box)) {
            // Return goes where the focus is, its OK button.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        } else {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
}

// The chooser of a row of leavesTheHomeAsItWas, in a process of its own: argv holds
// --chooser, what the player does (pick, cancel, refuse), the folder it opens at, a game
// directory and a folder that is none. It prints the platform theme in force, the
// folder the chooser opened at, what it refused, and what it returned, a line each.
int RunChooser(int argc, char** argv) {
    if (argc != 6) {
        return 2;
    }
    const QString action = argv[2];
    const QString start = QFile::decodeName(argv[3]);
    const QString game = QFile::decodeName(argv[4]);
    const QString other = QFile::decodeName(argv[5]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    std::printf("theme %s\n", theme ? typeid(*theme).name() : "none");

    QString openedAt;
    QString refused;
    WhenChooserShows(&app, [&](QFileDialog* dialog) {
        openedAt = dialog->directory().absolutePath();
        const bool keys = KeysReach(dialog);
        if (action == "refuse") {
            AnswerBox(&app, keys, &refused);
            PutName(dialog, other);
            Open(dialog, keys); // returns once the box is answered
        }
        if (action == "pick") {
            PutName(dialog, game);
            Open(dialog, keys);
        } else {
            Cancel(dialog, keys);
        }
    });
    const QString chosen = korvane::app::ChooseDirectory("Choose", start);
    std::printf("opened %s\nrefused %s\nchosen %s\n", qPrintable(openedAt), qPrintable(refused),
                qPrintable(chosen));
    return 0;
}

// The platform themes the chooser is tried under: the name QT_QPA_PLATFORMTHEME is
// given (empty for Qt's own look), the plugin that brings it, and what the class of
// the theme in force then holds in its name.
struct Theme {
    const char* name;
    const char* plugin;
    const char* className;
};
constexpr Theme kThemes[] = {
    {"", "", ""},
    {"gtk3", "libqgtk3.so", "QGtk3Theme"},
    {"kde", "KDEPlasmaPlatformTheme6.so", "KdePlatformTheme"},
};

} // namespace

class ChooserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() == "wayland" &&
            QLibraryInfo::version() < QVersionNumber(6, 5)) {
            QSKIP("Qt's Wayland client before 6.5 crashes drawing the chooser's line edit on a "
                  "seat without a keyboard (weston's headless one); with such a Qt the "
                  "launcher takes X11 where it can (app/platform.h)");
        }
    }

    // The toolbar's New Folder, the list's context menu on a folder, and the Delete key,
    // tried on a folder the chooser lists.
    void offersNoWayToChangeTheDisk() {
        QTemporaryDir start;
        QVERIFY(start.isValid() && QDir(start.path()).mkdir("Keep"));
        const auto before = Listing(start.path());
        QStringList enabled;
        bool newFolderEnabled = true;
        bool asked = false;
        bool listed = false;
        bool keysTried = false;
        WhenChooserShows(this, [&](QFileDialog* dialog) {
            auto* newFolder = dialog->findChild<QToolButton*>("newFolderButton");
            auto* list = dialog->findChild<QListView*>("listView");
            if (!newFolder || !list) {
                dialog->reject();
                return;
            }
            newFolderEnabled = newFolder->isEnabled();
            QTest::mouseClick(newFolder, Qt::LeftButton);

            const QModelIndex keep = LineOf(list, "Keep");
            listed = keep.isValid();
            if (listed) {
                list->setCurrentIndex(keep);
                // A right click on it, as the window system hands it to the list. The
                // menu runs its own loop: it is read and closed from a timer.
                auto* reader = new QTimer(dialog);
                connect(reader, &QTimer::timeout, dialog, [&enabled, reader] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (!menu || !menu->isVisible()) {
                        return;
                    }
                    reader->stop();
                    for (const QAction* action : menu->actions()) {
                        if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
                            enabled << action->objectName();
                        }
                    }
                    menu->close();
                });
                reader->start(10);
                QTimer::singleShot(5000, dialog, [reader] {
                    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                        menu->close();
                    }
                });
                const QPoint at = list->visualRect(keep).center();
                QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                        list->viewport()->mapToGlobal(at));
                QApplication::sendEvent(list->viewport(), &click);
                // Qt 6.4 runs the menu within the event, Qt 6.8 opens it and goes on.
                if (!QTest::qWaitFor([reader] { return !reader->isActive(); }, 3000)) {
                    enabled << "(no menu)";
                }
                // The menu took the focus; the player's click gives it back.
                keysTried = korvane::testing::Activate(dialog);
                if (keysTried) {
                    list->setFocus();
                    // Qt asks before it deletes: a question here is already too much.
                    WhenModal<QMessageBox>(dialog, [&](QMessageBox* box) {
                        asked = true;
                        box->reject();
                    });
                    QTest::keyClick(list, Qt::Key_Delete);
                    QTest::qWait(50);
                }
            }
            dialog->reject();
        });
        korvane::app::ChooseDirectory("Choose", start.path());

        QVERIFY(listed);
        QVERIFY2(!newFolderEnabled, "the toolbar offers a new folder");
        // Of its context menu, only Show hidden files.
        QCOMPARE(enabled.join(", "), QString("qt_show_hidden_action"));
        QVERIFY(keysTried || korvane::testing::NoKeyboardFocus());
        QVERIFY2(!asked, "Delete asked whether to delete the folder");
        const QString differences = Differences(before, Listing(start.path()));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // A folder that is no game directory, put in the name box or picked in the list, is
    // refused with the catalogue's sentence, and the chooser stays open: then the game
    // directory is taken, or Cancel ends it with nothing.
    void refusesAFolderWithoutTheCatalogue_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inTheList");
        QTest::addColumn<bool>("thenTheGame");
        QTest::newRow("an empty folder typed, then the game") << "Empty" << false << true;
        QTest::newRow("an empty folder picked in the list, then cancelled")
            << "Empty" << true << false;
        QTest::newRow("a game without engspec.dat typed, then cancelled")
            << "NoEngines" << false << false;
    }

    void refusesAFolderWithoutTheCatalogue() {
        QFETCH(QString, folder);
        QFETCH(bool, inTheList);
        QFETCH(bool, thenTheGame);
        QTemporaryDir start;
        QVERIFY(start.isValid() && QDir(start.path()).mkdir("Empty"));
        const GameDir game;
        const GameDir noEngines;
        noEngines.Remove("engspec.dat");
        QVERIFY(QFile::rename(QString::fromStdString(noEngines.path().string()),
                              start.path() + "/NoEngines"));
        const QString refusedFolder = start.path() + "/" + folder;
        const QString gamePath = QString::fromStdString(game.path().string());

        QString said;
        bool openAfter = false;
        WhenChooserShows(this, [&](QFileDialog* dialog) {
            const bool keys = KeysReach(dialog);
            AnswerBox(dialog, keys, &said);
            auto* list = dialog->findChild<QListView*>("listView");
            if (inTheList && list) {
                const QModelIndex line = LineOf(list, folder);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(line).center());
                auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
                QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
            } else {
                PutName(dialog, refusedFolder);
                Open(dialog, keys); // returns once the box is answered
            }
            openAfter = dialog->isVisible();
            if (thenTheGame) {
                PutName(dialog, gamePath);
                Open(dialog, keys);
            } else {
                Cancel(dialog, keys);
            }
        });
        const QString chosen = korvane::app::ChooseDirectory("Choose", start.path());

        QCOMPARE(said, korvane::testing::kSpec);
        QVERIFY2(openAfter, "the chooser closed on the refused folder");
        QCOMPARE(chosen, thenTheGame ? gamePath : QString());
    }

    void leavesTheHomeAsItWas_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("otherSettings");
        QTest::addColumn<QString>("action");
        for (const Theme& theme : kThemes) {
            const QString look = *theme.name ? QString(theme.name) + " theme" : "Qt's own look";
            for (const bool otherSettings : {false, true}) {
                for (const char* action : {"pick", "cancel", "refuse"}) {
                    const QString home = otherSettings ? "another program's settings" : "fresh";
                    QTest::addRow("%s, %s home, %s", qPrintable(look), qPrintable(home), action)
                        << theme.name << theme.plugin << theme.className << otherSettings << action;
                }
            }
        }
    }

    void leavesTheHomeAsItWas() {
        QFETCH(QString, theme);
        QFETCH(QString, plugin);
        QFETCH(QString, className);
        QFETCH(bool, otherSettings);
        QFETCH(QString, action);
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/";
        if (!plugin.isEmpty() && !QFile::exists(plugins + plugin)) {
            QSKIP(qPrintable("the " + theme + " platform theme is not installed (" + plugins +
                             plugin + ")"));
        }
        if (theme == "gtk3" && QGuiApplication::platformName() == "offscreen" &&
            !qEnvironmentVariableIsSet("DISPLAY") &&
            !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
            QSKIP("GTK opens a display of its own, and there is none: run on X11 or Wayland");
        }
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString home = scratch.path() + "/home";
        QVERIFY(QDir().mkpath(home));
        if (otherSettings) {
            QVERIFY(QDir().mkpath(home + "/.config"));
            QFile conf(home + "/.config/QtProject.conf");
            QVERIFY(conf.open(QIODevice::WriteOnly));
            QVERIFY(conf.write(kOtherProgramsSettings) > 0);
        }
        QTemporaryDir start;
        QTemporaryDir other;
        const GameDir game;
        QVERIFY(start.isValid() && other.isValid());
        const auto before = Listing(home);

        // A player's session: the home, the XDG base directories in it by default, and
        // no desktop named, so that only the row's theme is asked for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION", "QT_QPA_PLATFORMTHEME"}) {
            environment.remove(name);
        }
        if (!theme.isEmpty()) {
            environment.insert("QT_QPA_PLATFORMTHEME", theme);
        }
        environment.insert("QT_QPA_PLATFORM", QGuiApplication::platformName());
        QProcess chooser;
        chooser.setProcessEnvironment(environment);
        chooser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        chooser.start(QCoreApplication::applicationFilePath(),
                      {"--chooser", action, start.path(),
                       QString::fromStdString(game.path().string()), other.path()});
        QVERIFY(chooser.waitForFinished(60000));
        QCOMPARE(chooser.exitStatus(), QProcess::NormalExit);
        QCOMPARE(chooser.exitCode(), 0);
        QMap<QString, QString> said;
        for (const QString& line : QString::fromLocal8Bit(chooser.readAllStandardOutput())
                                       .split('\n', Qt::SkipEmptyParts)) {
            said.insert(line.section(' ', 0, 0), line.section(' ', 1));
        }

        if (className.isEmpty()) {
            QVERIFY2(!said["theme"].contains("Gtk") && !said["theme"].contains("Kde"),
                     qPrintable(said["theme"]));
        } else {
            QVERIFY2(said["theme"].contains(className), qPrintable(said["theme"]));
        }
        QCOMPARE(said["opened"], QDir(start.path()).absolutePath());
        QCOMPARE(said["refused"], action == "refuse" ? korvane::testing::kSpec : QString());
        QCOMPARE(said["chosen"],
                 action == "pick" ? QString::fromStdString(game.path().string()) : QString());
        const QString differences = Differences(before, Listing(home));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--chooser") {
        return RunChooser(argc, argv);
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return 1;
    }
    // Set before Qt looks up any of them.
    const QString home = scratch.path() + "/home";
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home + "/.local/state"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/.cache"));
    QDir().mkpath(home);
    QApplication app(argc, argv);
    ChooserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chooser_test.moc"
