// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up baseline: what any Qt Widgets program pays to show a window. One empty
// window of the main window's size (9030 x 6600 twips, 602 x 440 pixels) with one text
// label, in the style and application font korvane sets up (Fusion; the face its
// "MS Sans Serif" maps to, at 11 pixels), built with the same compiler, flags and Qt.
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QFont font("Nimbus Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle("Baseline");
    window.setFixedSize(602, 440);
    QLabel label("Korvane v" KORVANE_VERSION, &window);
    label.setGeometry(32, 16, 200, 33);
    window.show();
    return QApplication::exec();
}
