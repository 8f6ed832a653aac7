// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the windows, apart from the controls that wear it: positions in twips,
// the fonts of the window tables with their free stand-ins and how wide those set, the
// colours, and the style every window shares.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace korvane::ui {

// Twips to pixels: 15 twips a pixel, as at 96 DPI. Qt scales for other screens.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}
QRect TwipsRect(int left, int top, int width, int height);

// A font by the name and point size the window tables give. Sizes become pixels at
// 96 DPI so that text keeps its size against the controls; families the system lacks
// map to free look-alikes (InstallLook). Each distinct font is made once; later calls
// return copies of it.
QFont TableFont(const QString& family, double points, bool bold = false, bool underline = false);

// The font in which text sets within width pixels: font itself where it does, else the
// same face set smaller, a pixel at a time, until it does (at 1 px, however wide). A
// text is never cut: a number or a name too wide for its room shrinks, as a wider
// stand-in face does in TableFont.
QFont FontToFit(const QFont& font, const QString& text, int width);

// The look every window shares: the Fusion style (it draws the colours the windows
// ask for on every desktop), the fonts the windows name, where the machine lacks them,
// mapped to the nearest free faces from Debian's packages (installed, or in a folder
// "fonts" beside the program), the toolkit's default font, and a bound on the style's
// cache of drawn pictures. Call once, after the application object is made and before
// any window is.
void InstallLook();

// The style keeps the pictures it draws (button faces, frames, arrows) in Qt's pixmap
// cache, keyed by the palette's cache key among others. Qt gives a widget's palette a
// key of its own whenever it resolves it against its parent's, so each new window would
// be drawn afresh and fill the cache with pictures that never serve again. A palette
// that sets every colour of every group resolves to itself: SharedPalette returns the
// one such palette with the colours of the given one, made on first use, so that every
// control of the same colours, in every window, shows the same key.
QPalette SharedPalette(const QPalette& palette);

// Gives the window and every widget inside it, Qt's own parts of a control included,
// the shared palette of the colours it shows now: nothing on screen changes. Call once
// the window's controls are made.
void ShareLooks(QWidget* window);

// The colours of a control that stands on a ground its window table fixes: a list's
// lines on its own colour, a check box or a count bar on the window's, a button on the
// face the table gives it. The table fixes one colour of each pair there, so the other
// is fixed too, or a desktop's dark or high-contrast theme would set white on light
// grey: the palette comes back with the colours of the Fusion style's light palette, in
// which the windows were designed, in every group and every role apart from the
// window's own colour (Window), the tool tips' and the links'. WindowText is among them:
// the style draws a scroll bar's arrows in it, on the bar's light buttons. Controls the table
// leaves wholly to the desktop (its other buttons) keep the desktop's colours.
QPalette OnTableGround(QPalette palette);

// The bound InstallLook sets on Qt's pixmap cache (KiB), against Qt's 10 MiB: what a full
// set of the windows puts in it at a scale factor of 2, with room to spare
// (docs/performance.md gives the figures measured).
constexpr int kPixmapCacheKiB = 1536;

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
