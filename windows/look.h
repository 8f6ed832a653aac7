// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the windows, apart from the controls that wear it: positions in twips,
// the fonts of the window tables with their free stand-ins and how wide those set, the
// colours, and the style every window shares.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

namespace korvane::ui {

// Twips to pixels: 15 twips a pixel, as at 96 DPI. Qt scales for other screens.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}
QRect TwipsRect(int left, int top, int width, int height);

// A font by the name and point size the window tables give. Sizes become pixels at
// 96 DPI so that text keeps its size against the controls; families the system lacks
// map to free look-alikes (InstallLook).
QFont TableFont(const QString& family, double points, bool bold = false, bool underline = false);

// The look every window shares: the Fusion style (it draws the colours the windows
// ask for on every desktop), the fonts the windows name mapped to the nearest free
// faces from Debian's packages, and the toolkit's default font. Call once, after the
// application object is made and before any window is.
void InstallLook();

namespace colour {
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Midnight{0x00, 0x00, 0x40};
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Grey{0x80, 0x80, 0x80};
inline const QColor Silver{0xC0, 0xC0, 0xC0};
} // namespace colour

// How a label looks: its text colour, a background or none, where its text sits, and
// its font.
struct LabelStyle {
    QColor fore = Qt::black;
    std::optional<QColor> back; // none: transparent
    Qt::Alignment align = Qt::AlignLeft;
    std::optional<QFont> font; // none: the toolkit's default font
    bool wrap = false;
};

} // namespace korvane::ui
