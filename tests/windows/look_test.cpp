// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the windows. The faces they set their texts in: each family the window
// tables name is set in the face the toolkit itself takes for it through InstallLook's
// substitutes; CTest runs this with the fonts as installed and with DejaVu's core faces
// alone. Their colours: controls of the same colours share one palette, in one window
// and from one window to the next of its kind, so that the style's cache of drawn
// pictures serves them all.
#include "driver.h"
#include "windows/look.h"

#include <QApplication>
#include <QDir>
#include <QFocusFrame>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QPixmapCache>
#include <QPointer>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace korvane;
using korvane::testing::FormId;
using korvane::testing::Session;

namespace {

// Letters of each language Korvane speaks beyond English's, with their quotation marks.
const QString kLetters = QString::fromUtf8("ÄÖÜäöüß„“ ÀÂÇÉÈÊËÎÏÔÙÛŒàâçéèêëîïôùûœ«» ÁÍÑÓÚáíñóú¿¡ "
                                           "ĄĆĘŁŃŚŹŻąćęłńśźż” АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                           "абвгдеёжзийклмнопрстуфхцчшщъыьэюя№");

// The letters of kLetters that font's own face lacks, which the toolkit would draw
// from another face, of other widths.
QString Lacking(const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    QString lacking;
    for (const QChar c : kLetters) {
        if (c != ' ' && !face.supportsCharacter(c)) {
            lacking += c;
        }
    }
    return lacking;
}

// A font of the family as written, left to the toolkit's substitutes to resolve.
QFont AsTheToolkitPicks(const QString& family, const QFont& like) {
    QFont font(family);
    font.setPixelSize(like.pixelSize());
    font.setBold(like.bold());
    font.setUnderline(like.underline());
    return font;
}

// Every widget of a window, by the object names and classes on its way from the window
// (Qt's own parts of a control have no name: their place among their siblings tells
// them apart), with its palette's cache key. The focus ring goes by its name alone: it
// rises above its siblings, and so changes its place among them, when the window first
// gets the focus, which the window system gives in its own time.
QMap<QString, qint64> PaletteKeys(QWidget* window) {
    QMap<QString, qint64> keys;
    const std::function<void(QWidget*, const QString&)> walk = [&](QWidget* widget,
                                                                   const QString& path) {
        keys.insert(path, widget->palette().cacheKey());
        int place = 0;
        for (QObject* child : widget->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr) {
                continue;
            }
            QString name =
                QString("%1/%2:%3").arg(path, w->objectName(), w->metaObject()->className());
            if (qobject_cast<QFocusFrame*>(w) == nullptr) {
                name += QString("#%1").arg(place++);
            }
            walk(w, name);
        }
    };
    walk(window, window->objectName());
    return keys;
}

// The ways to a window of each kind, from the main window of a started session, and
// back to the main window, so that the next way there makes the window afresh.
struct Way {
    std::function<void(Session&)> there, back;
};

Way WayTo(FormId id) {
    switch (id) {
    case FormId::Main:
        return {[](Session&) {},
                [](Session& s) {
                    s.PickRace(0);
                    s.Click(FormId::HullList, "cmdHullQuit");
                }};
    case FormId::HullList:
        return {[](Session& s) { s.PickRace(2); },
                [](Session& s) {
                    s.Click(FormId::HullList, "cmdHullQuit");
                }};
    case FormId::BuildShip:
        return {[](Session& s) {
                    s.PickRace(2);
                    s.PickLine(FormId::HullList, "lstHullList", 0);
                },
                [](Session& s) {
                    s.Click(FormId::BuildShip, "cmdBuildQuit");
                    s.Click(FormId::HullList, "cmdHullQuit");
                }};
    }
    return {};
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::InitLook(); }

    void tableFamiliesGetTheFaceTheToolkitWouldPick_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        // Every family, size and weight the windows ask for.
        QTest::newRow("race buttons") << "Book Antiqua" << 12.0 << true << false;
        QTest::newRow("lists") << "Book Antiqua" << 9.75 << false << false;
        QTest::newRow("hull list") << "Book Antiqua" << 12.0 << false << false;
        QTest::newRow("column heads") << "Book Antiqua" << 15.75 << false << false;
        QTest::newRow("default") << "MS Sans Serif" << 8.25 << false << false;
        QTest::newRow("cost heads") << "MS Sans Serif" << 8.25 << false << true;
        QTest::newRow("messages") << "System" << 9.75 << true << false;
        QTest::newRow("HULL.TXT caption") << "Copperplate Gothic Bold" << 8.25 << true << false;
    }

    void tableFamiliesGetTheFaceTheToolkitWouldPick() {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        const QFont font = ui::TableFont(family, points, bold, underline);
        const QFontInfo got(font);
        const QFontInfo toolkit(AsTheToolkitPicks(family, font));
        QCOMPARE(got.family(), toolkit.family());
        QCOMPARE(got.styleName(), toolkit.styleName());
        QCOMPARE(got.bold(), bold);
        QCOMPARE(got.underline(), underline);
        // The stand-in is a face the machine has: a family not installed would leave the
        // toolkit to guess again on every window.
        QVERIFY2(QFontDatabase::hasFamily(font.family()), qPrintable(font.family()));
        // It writes every language Korvane speaks.
        QVERIFY2(Lacking(font).isEmpty(), qPrintable(got.family() + " lacks " + Lacking(font)));
    }

    void controlsOfTheSameColoursShareOnePalette_data() {
        QTest::addColumn<FormId>("id");
        QTest::newRow("main window") << FormId::Main;
        QTest::newRow("hull list") << FormId::HullList;
        QTest::newRow("build window") << FormId::BuildShip;
    }

    // Two windows of the same kind, made one after the other: every widget, Qt's own
    // parts of the controls too, has the same palette cache key in both, and within one
    // window, widgets of the same colours have the same key and others another.
    void controlsOfTheSameColoursShareOnePalette() {
        QFETCH(FormId, id);
        Session s;
        s.Start();
        const Way way = WayTo(id);
        way.there(s);
        QPointer<QWidget> first = s.Window(id);
        QVERIFY(first != nullptr);
        const QMap<QString, qint64> firstKeys = PaletteKeys(first);
        QList<QWidget*> widgets = first->findChildren<QWidget*>();
        widgets.prepend(first);
        for (const QWidget* a : widgets) {
            for (const QWidget* b : widgets) {
                QVERIFY2((a->palette() == b->palette()) ==
                             (a->palette().cacheKey() == b->palette().cacheKey()),
                         qPrintable(a->objectName() + " and " + b->objectName()));
            }
        }

        way.back(s);
        QVERIFY(first.isNull());
        way.there(s);
        QWidget* second = s.Window(id);
        QVERIFY(second != nullptr);
        QCOMPARE(PaletteKeys(second), firstKeys);
    }

    void windowsKeepTheirSizeWhenAskedToMaximize_data() {
        QTest::addColumn<FormId>("id");
        QTest::newRow("main window") << FormId::Main;
        QTest::newRow("hull list") << FormId::HullList;
        QTest::newRow("build window") << FormId::BuildShip;
    }

    // Every window has the fixed size of its table and offers no maximize button; a
    // maximize asked all the same (Qt's own title bar on Wayland draws the button, and
    // a double click on a title bar asks it too) changes neither state nor size, on
    // whichever platform the test runs.
    void windowsKeepTheirSizeWhenAskedToMaximize() {
        QFETCH(FormId, id);
        Session s;
        s.Start();
        WayTo(id).there(s);
        ui::Form* form = s.Window(id);
        QVERIFY(form != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QSize size = form->size();
        QCOMPARE(form->minimumSize(), size);
        QCOMPARE(form->maximumSize(), size);
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        QSignalSpy reported(form->windowHandle(), &QWindow::windowStateChanged);
        form->setWindowState(Qt::WindowMaximized);
        QVERIFY(!form->windowState().testFlag(Qt::WindowMaximized));
        // Whatever the window system answers is taken back too: wait until the last
        // state it reported is not maximized and the window has its size again.
        const auto standsAsItShould = [&] {
            const bool lastNotMaximized =
                reported.isEmpty() ||
                reported.last().at(0).value<Qt::WindowState>() != Qt::WindowMaximized;
            return lastNotMaximized && !form->windowState().testFlag(Qt::WindowMaximized) &&
                   !form->windowHandle()->windowStates().testFlag(Qt::WindowMaximized) &&
                   form->size() == size;
        };
        QTRY_VERIFY(standsAsItShould());
        QCOMPARE(form->size(), size);
    }

    // A palette given to a control under a parent of other colours, and the same colours
    // made apart, come out as one palette of the colours given.
    void sharedPaletteKeepsItsColoursAndKey_data() {
        QTest::addColumn<QPalette>("palette");
        const QPalette app = QApplication::palette();
        QPalette text = app;
        text.setColor(QPalette::WindowText, ui::colour::Yellow);
        QPalette back = text;
        back.setColor(QPalette::Window, ui::colour::Midnight);
        QPalette disabled = app;
        disabled.setColor(QPalette::Base, ui::colour::Navy);
        disabled.setColor(QPalette::Disabled, QPalette::Text, ui::colour::Grey);
        QTest::newRow("the application's") << app;
        QTest::newRow("a text colour") << text;
        QTest::newRow("text and background") << back;
        QTest::newRow("a disabled colour") << disabled;
        // The same active colours as the application's: told apart all the same.
        QPalette disabledOnly = app;
        disabledOnly.setColor(QPalette::Disabled, QPalette::Text, ui::colour::Grey);
        QTest::newRow("a disabled colour alone") << disabledOnly;
    }

    void sharedPaletteKeepsItsColoursAndKey() {
        QFETCH(QPalette, palette);
        const QPalette shared = ui::SharedPalette(palette);
        QCOMPARE(shared, palette);
        QPalette apart = QApplication::palette();
        for (const auto group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = static_cast<QPalette::ColorRole>(role);
                apart.setBrush(group, r, palette.brush(group, r));
            }
        }
        QCOMPARE(ui::SharedPalette(apart).cacheKey(), shared.cacheKey());

        QWidget parent;
        QPalette maroon = parent.palette();
        maroon.setColor(QPalette::Window, ui::colour::Maroon);
        parent.setPalette(maroon);
        auto* label = new QLabel(&parent);
        label->setPalette(shared);
        parent.setPalette(ui::SharedPalette(maroon));
        QCOMPARE(label->palette(), palette);
        QCOMPARE(label->palette().cacheKey(), shared.cacheKey());
    }

    void installLookBoundsThePixmapCache() {
        QCOMPARE(QPixmapCache::cacheLimit(), ui::kPixmapCacheKiB);
    }

    void theApplicationFontIsTheDefaultTableFont() {
        const QFontInfo app(QApplication::font());
        const QFontInfo table(ui::TableFont("MS Sans Serif", 8.25));
        QCOMPARE(app.family(), table.family());
        QCOMPARE(app.styleName(), table.styleName());
        QCOMPARE(QApplication::font().pixelSize(),
                 ui::TableFont("MS Sans Serif", 8.25).pixelSize());
    }

    // Faces in a folder "fonts" beside the program stand in where the machine has neither
    // the family nor an installed look-alike, as on Windows: CTest runs a copy of this
    // test with P052 and URW Gothic beside it and DejaVu's faces alone installed.
    void fontsBesideTheProgramStandIn_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("face");
        QTest::newRow("Book Antiqua") << "Book Antiqua" << false << "P052";
        QTest::newRow("Book Antiqua bold") << "Book Antiqua" << true << "P052";
        QTest::newRow("Copperplate Gothic Bold")
            << "Copperplate Gothic Bold" << true << "URW Gothic";
    }

    void fontsBesideTheProgramStandIn() {
        if (!QDir(QApplication::applicationDirPath() + "/fonts").exists()) {
            QSKIP("no folder of fonts beside this program");
        }
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, face);
        const QFontInfo got(ui::TableFont(family, 12, bold));
        QCOMPARE(got.family(), face);
        QCOMPARE(got.bold(), bold);
        QVERIFY2(Lacking(ui::TableFont(family, 12, bold)).isEmpty(),
                 qPrintable(face + " lacks " + Lacking(ui::TableFont(family, 12, bold))));
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
