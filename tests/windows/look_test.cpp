// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the windows set their texts in: each family the window tables name is set
// in the face the toolkit itself takes for it through InstallLook's substitutes. CTest
// runs this with the fonts as installed and with DejaVu's core faces alone.
#include "driver.h"
#include "windows/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace korvane;

namespace {

// A font of the family as written, left to the toolkit's substitutes to resolve.
QFont AsTheToolkitPicks(const QString& family, const QFont& like) {
    QFont font(family);
    font.setPixelSize(like.pixelSize());
    font.setBold(like.bold());
    font.setUnderline(like.underline());
    return font;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::InitLook(); }

    void TableFamiliesGetTheFaceTheToolkitWouldPick_data() {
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

    void TableFamiliesGetTheFaceTheToolkitWouldPick() {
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
    }

    void TheApplicationFontIsTheDefaultTableFont() {
        const QFontInfo app(QApplication::font());
        const QFontInfo table(ui::TableFont("MS Sans Serif", 8.25));
        QCOMPARE(app.family(), table.family());
        QCOMPARE(app.styleName(), table.styleName());
        QCOMPARE(QApplication::font().pixelSize(),
                 ui::TableFont("MS Sans Serif", 8.25).pixelSize());
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
