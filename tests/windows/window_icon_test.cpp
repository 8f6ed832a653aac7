// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon both programs set: the PNGs rendered at build time, each size a
// window manager takes, read without loading any image format plugin (the SVG one
// brings Qt SVG).
#include "app/icon.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <algorithm>

namespace {

// The image format plugins this process has loaded, from its memory map.
QStringList LoadedImagePlugins() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) {
        return {"cannot read /proc/self/maps"};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (path.contains("/imageformats/") && !plugins.contains(path)) {
            plugins.append(path);
        }
    }
    return plugins;
}

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowSizesAreThereAndNoImagePluginIsLoaded() {
        const QIcon icon = korvane::app::WindowIcon();
        const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}};
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, expected);
        for (const QSize& size : expected) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            // Drawn, not blank: the icon's middle is opaque.
            QVERIFY2(qAlpha(image.pixel(size.width() / 2, size.height() / 2)) > 0,
                     qPrintable(QString("the %1-pixel icon is blank").arg(size.width())));
        }
        QCOMPARE(LoadedImagePlugins(), QStringList());
    }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
