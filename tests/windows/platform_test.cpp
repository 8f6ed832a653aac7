// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window systems the programs ask Qt for, from Qt's version and the environment.
#include "app/platform.h"

#include <QTest>

using korvane::app::PreferredPlatforms;

// Checks PreferredPlatforms against a table of Qt versions and environment values, all passed in
// as arguments. Qt Test runs the slot once for each row of its _data slot, and a row's empty
// chosen stands for no preference returned.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void preferredPlatforms_data() {
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QByteArray>("named"); // QT_QPA_PLATFORM
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("chosen"); // empty: left as it is
        QTest::newRow("Qt 6.4 beside an X server")
            << QString("6.4.2") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
        // With the 6.5.0 row this pins the boundary: 6.4.99 still gets the list, 6.5.0 does not.
        QTest::newRow("Qt 6.4.99 beside an X server")
            << QString("6.4.99") << QByteArray() << QByteArray(":1") << QByteArray("xcb;wayland");
        QTest::newRow("Qt 6.5 beside an X server")
            << QString("6.5.0") << QByteArray() << QByteArray(":0") << QByteArray();
        QTest::newRow("Qt 6.8 beside an X server")
            << QString("6.8.2") << QByteArray() << QByteArray(":0") << QByteArray();
        QTest::newRow("Qt 6.4 with no X server")
            << QString("6.4.2") << QByteArray() << QByteArray() << QByteArray();
        // Differs from the first row only in named, so a platform already named must suppress the
        // list.
        QTest::newRow("Qt 6.4, a platform named by the player")
            << QString("6.4.2") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    }
    void preferredPlatforms() {
        QFETCH(QString, qt);
        QFETCH(QByteArray, named);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, chosen);
        const auto platforms = PreferredPlatforms(QVersionNumber::fromString(qt), named, display);
        QCOMPARE(platforms.value_or(QByteArray()), chosen);
        // An optional holding an empty array would pass the comparison above, since value_or also
        // gives empty for no value; this tells them apart.
        QCOMPARE(platforms.has_value(), !chosen.isEmpty());
    }
};

// No application object is created, so the test itself needs no window system.
QTEST_APPLESS_MAIN(PlatformTest)
#include "platform_test.moc"
