// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's folder chooser leaves the home as it found it, whether a folder is
// typed into it or it is cancelled, in a fresh home and in one where another Qt program
// has left its own file dialog settings. The process runs in a private home, with the
// XDG base directories inside it, set before the application object is made; each row
// fills the home, takes a listing of every file and folder in it with the files'
// bytes, drives the chooser with keys, and lists the home again.
#include "app/chooser.h"
#include "driver.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVersionNumber>

namespace {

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

} // namespace

class ChooserTest : public QObject {
    Q_OBJECT

public:
    explicit ChooserTest(QString home) : home_(std::move(home)) {}

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() == "wayland" &&
            QLibraryInfo::version() < QVersionNumber(6, 5)) {
            QSKIP("Qt's Wayland client before 6.5 crashes drawing the chooser's line edit on a "
                  "seat without a keyboard (weston's headless one); with such a Qt the "
                  "launcher takes X11 where it can (app/platform.h)");
        }
    }

    void leavesTheHomeAsItWas_data() {
        QTest::addColumn<bool>("otherSettings");
        QTest::addColumn<bool>("pick");
        QTest::newRow("fresh home, a folder typed") << false << true;
        QTest::newRow("fresh home, cancelled") << false << false;
        QTest::newRow("another program's dialog settings, a folder typed") << true << true;
        QTest::newRow("another program's dialog settings, cancelled") << true << false;
    }

    void leavesTheHomeAsItWas() {
        QFETCH(bool, otherSettings);
        QFETCH(bool, pick);
        QVERIFY(QDir(home_).removeRecursively() && QDir().mkpath(home_));
        if (otherSettings) {
            QVERIFY(QDir().mkpath(home_ + "/.config"));
            QFile conf(home_ + "/.config/QtProject.conf");
            QVERIFY(conf.open(QIODevice::WriteOnly));
            QVERIFY(conf.write(kOtherProgramsSettings) > 0);
        }
        QTemporaryDir start;
        QTemporaryDir game;
        QVERIFY(start.isValid() && game.isValid());
        const auto before = Listing(home_);

        // The chooser shows modal; the keys go to it once it is the active window. A
        // Wayland compositor without a keyboard (weston's headless one) never makes it
        // active: there its own Open and Cancel are called, as the keys would.
        QString openedAt;
        QTimer driver;
        connect(&driver, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name || !dialog->isVisible()) {
                return;
            }
            driver.stop();
            openedAt = dialog->directory().absolutePath();
            const bool keys =
                QTest::qWaitForWindowActive(dialog) || !korvane::testing::NoKeyboardFocus();
            // Should the keys not close it, it closes as cancelled and the row fails.
            QTimer::singleShot(5000, dialog, &QDialog::reject);
            if (pick) {
                // Put in whole, as pasted: typed a key at a time, the chooser would pick
                // what each part names in its list as its folders come in.
                name->setText(game.path());
            }
            if (keys) {
                QTest::keyClick(pick ? static_cast<QWidget*>(name) : dialog,
                                pick ? Qt::Key_Return : Qt::Key_Escape);
            } else if (pick) {
                static_cast<QDialog*>(dialog)->accept(); // Open, as Return would
            } else {
                dialog->reject();
            }
        });
        driver.start(10);
        const QString chosen = korvane::app::ChooseDirectory("Choose", start.path());

        QCOMPARE(openedAt, QDir(start.path()).absolutePath());
        QCOMPARE(chosen, pick ? game.path() : QString());
        const QString differences = Differences(before, Listing(home_));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

private:
    QString home_;
};

int main(int argc, char** argv) {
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
    ChooserTest test(home);
    return QTest::qExec(&test, argc, argv);
}

#include "chooser_test.moc"
