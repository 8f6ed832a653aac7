// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon: the PNGs rendered from the SVG at build time, one for each size, in
// the programs' resources under :/korvane/icons/SIZE/korvane.png.
#pragma once

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace korvane::app {

// Window managers take a window's icon at 16 to 48 pixels; menus, docks and larger
// views take the desktop's own icon from the theme. Each PNG up to 48 pixels is read
// now (18 KiB of pixels in all): reading the 64 to 256 ones too would hold 0.35 MiB.
inline constexpr int kLargestWindowIcon = 48;

inline QIcon WindowIcon() {
    QIcon icon;
    const QDir sizes(":/korvane/icons");
    for (const QString& folder : sizes.entryList(QDir::Dirs)) {
        if (folder.toInt() > kLargestWindowIcon) {
            continue;
        }
        // Read as PNG, which Qt reads itself: a reader left to find the format (as
        // QIcon::addFile's is) first loads every image format plugin installed to ask
        // each whether it reads the file, the SVG one and Qt SVG with it.
        QImageReader reader(sizes.filePath(folder + "/korvane.png"), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace korvane::app
