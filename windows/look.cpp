// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/look.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPixmapCache>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace korvane::ui {

QRect TwipsRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

namespace {

// Texts like those the windows show, and how wide they set per pixel of font size in the
// look-alikes InstallLook puts first (P052, Nimbus Sans, URW Gothic): the room the
// window tables give a text is the room it takes in these.
const QString kWidthSample =
    "0123456789 Destroy: Kill: ENGINES BEAMS TUBES Torps cost Mass Cargo Delete";
struct FaceWidth {
    const char* family;
    const char* designed; // the look-alike the widths were measured in
    double regular, bold;
};
constexpr FaceWidth kFaceWidths[] = {{"Book Antiqua", "P052", 0.4877, 0.5089},
                                     {"MS Sans Serif", "Nimbus Sans", 0.5054, 0.5271},
                                     {"System", "Nimbus Sans", 0.5054, 0.5271},
                                     {"Copperplate Gothic Bold", "URW Gothic", 0.4985, 0.5013}};

// The face standing in for each family the window tables name and the machine lacks:
// the first of its substitutes that is installed, as the toolkit would pick it. Found once by
// InstallLook, so that no window asks the font system for a family it lacks.
QHash<QString, QString>& StandIns() {
    static QHash<QString, QString> standIns;
    return standIns;
}

// How wide a face sets per pixel of font size, measured once for each family and
// weight: the fonts installed do not change while the program runs.
QHash<QPair<QString, bool>, double>& Widths() {
    static QHash<QPair<QString, bool>, double> widths;
    return widths;
}

double MeasuredWidth(const QFont& font) {
    auto& measured = Widths();
    const QPair<QString, bool> key(font.family(), font.bold());
    if (const auto it = measured.constFind(key); it != measured.cend()) {
        return *it;
    }
    QFont probe = font;
    probe.setPixelSize(100);
    const double width =
        QFontMetricsF(probe).horizontalAdvance(kWidthSample) / 100.0 / kWidthSample.size();
    measured.insert(key, width);
    return width;
}

// The fonts TableFont has made, by family, size, weight and underline.
QHash<QString, QFont>& Fonts() {
    static QHash<QString, QFont> fonts;
    return fonts;
}

QFont MakeTableFont(const QString& family, double points, bool bold, bool underline) {
    const QString standIn = StandIns().value(family);
    QFont font(standIn.isEmpty() ? family : standIn);
    const int size = static_cast<int>(std::lround(points * 96.0 / 72.0));
    font.setPixelSize(size);
    font.setBold(bold);
    font.setUnderline(underline);
    // Where none of the look-alikes is installed, a wider face stands in (DejaVu): it
    // is set smaller, so that texts keep to the room the tables give them. The
    // look-alike the widths were measured in needs no measuring.
    for (const FaceWidth& face : kFaceWidths) {
        if (family == face.family && standIn.compare(face.designed, Qt::CaseInsensitive) != 0) {
            const double width = MeasuredWidth(font);
            const double designed = bold ? face.bold : face.regular;
            if (width > designed * 1.02) {
                font.setPixelSize(std::max(1, static_cast<int>(size * designed / width)));
            }
        }
    }
    return font;
}

// The palettes SharedPalette has made, by a hash of their colours.
QMultiHash<std::size_t, QPalette>& Palettes() {
    static QMultiHash<std::size_t, QPalette> palettes;
    return palettes;
}

// Their cache keys: a palette with one of these is a shared one.
QSet<qint64>& SharedKeys() {
    static QSet<qint64> keys;
    return keys;
}

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Disabled,
                                            QPalette::Inactive};

// A hash of the palette's brushes in the active group, role by role: their kind and
// colour. Palettes of the same hash, such as those that differ only when disabled, are
// told apart by comparing them whole.
std::size_t ColourHash(const QPalette& palette) {
    std::size_t hash = 0;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush =
            palette.brush(QPalette::Active, static_cast<QPalette::ColorRole>(role));
        hash = qHashMulti(hash, static_cast<int>(brush.style()),
                          static_cast<quint64>(brush.color().rgba64()));
    }
    return hash;
}

} // namespace

QPalette SharedPalette(const QPalette& palette) {
    if (SharedKeys().contains(palette.cacheKey())) {
        return palette;
    }
    auto& palettes = Palettes();
    const std::size_t hash = ColourHash(palette);
    for (auto it = palettes.constFind(hash); it != palettes.cend() && it.key() == hash; ++it) {
        if (*it == palette) {
            return *it;
        }
    }
    // Every colour set, each of its own: resolved against any other palette, this one
    // stays itself.
    QPalette shared = palette;
    for (const QPalette::ColorGroup group : kGroups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            shared.setBrush(group, r, shared.brush(group, r));
        }
    }
    SharedKeys().insert(shared.cacheKey());
    return *palettes.insert(hash, shared);
}

QPalette OnTableGround(QPalette palette) {
    struct Role {
        QPalette::ColorRole role;
        QRgb enabled, disabled;
    };
    // Fusion's light palette, as Qt draws it on a desktop that gives no colours.
    constexpr Role kLight[] = {
        {QPalette::WindowText, 0x000000, 0xbebebe}, {QPalette::Button, 0xefefef, 0xefefef},
        {QPalette::Light, 0xffffff, 0xffffff},      {QPalette::Midlight, 0xcacaca, 0xcacaca},
        {QPalette::Dark, 0x9f9f9f, 0xbebebe},       {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
        {QPalette::Shadow, 0x767676, 0xb1b1b1},     {QPalette::Text, 0x000000, 0xbebebe},
        {QPalette::BrightText, 0xffffff, 0xffffff}, {QPalette::ButtonText, 0x000000, 0xbebebe},
        {QPalette::Base, 0xffffff, 0xefefef},       {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7},
        {QPalette::Highlight, 0x308cc6, 0x919191},  {QPalette::HighlightedText, 0xffffff, 0xffffff},
    };
    for (const QPalette::ColorGroup group : kGroups) {
        for (const Role& r : kLight) {
            palette.setColor(group, r.role,
                             QColor::fromRgb(group == QPalette::Disabled ? r.disabled : r.enabled));
        }
    }
    return palette;
}

void ShareLooks(QWidget* window) {
    // Parents before their children: a palette set on a parent resolves its children's
    // palettes anew, which then get theirs. A widget made with a shared palette keeps it.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!SharedKeys().contains(widget->palette().cacheKey())) {
            widget->setPalette(SharedPalette(widget->palette()));
        }
    }
}

QFont TableFont(const QString& family, double points, bool bold, bool underline) {
    const QString key = QString("%1/%2/%3%4")
                            .arg(family)
                            .arg(points)
                            .arg(bold ? 'b' : '-')
                            .arg(underline ? 'u' : '-');
    auto& fonts = Fonts();
    if (const auto it = fonts.constFind(key); it != fonts.cend()) {
        return *it;
    }
    return *fonts.insert(key, MakeTableFont(family, points, bold, underline));
}

QFont FontToFit(const QFont& font, const QString& text, int width) {
    // The room a line of text takes as it is drawn, its advance rounded out to whole
    // pixels.
    const auto wide = [&text](const QFont& f) {
        const QFontMetrics fm(f);
        return std::max(fm.horizontalAdvance(text),
                        fm.boundingRect(QRect(0, 0, 1, 1), Qt::TextSingleLine, text).width());
    };
    if (wide(font) <= width) {
        return font;
    }
    QFont fitted = font;
    if (fitted.pixelSize() <= 0) {
        fitted.setPixelSize(QFontInfo(font).pixelSize());
    }
    while (fitted.pixelSize() > 1 && wide(fitted) > width) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    return fitted;
}

namespace {

// The fonts that come with the program, in a folder "fonts" beside it (as on Windows,
// where the free look-alikes are not installed), made known to this run only.
void AddFontsBesideTheProgram() {
    const QDir fonts(QApplication::applicationDirPath() + "/fonts");
    for (const QString& file : fonts.entryList({"*.otf", "*.ttf"}, QDir::Files)) {
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    }
}

} // namespace

void InstallLook() {
    QApplication::setStyle("Fusion");
    AddFontsBesideTheProgram();
    // Palatino-style for Book Antiqua; a plain sans for the Windows system faces; a
    // wide geometric face for Copperplate Gothic. Each list falls back in order.
    QFont::insertSubstitutions("Book Antiqua",
                               {"P052", "TeX Gyre Pagella", "Palatino", "DejaVu Serif"});
    QFont::insertSubstitutions("System", {"Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Copperplate Gothic Bold",
                               {"URW Gothic", "Nimbus Sans", "DejaVu Sans"});
    // The installed families by their names in any case, without the foundry Qt adds
    // to a family that several make.
    QHash<QString, QString> installed;
    for (QString name : QFontDatabase::families()) {
        if (const auto foundry = name.indexOf(" ["); foundry > 0) {
            name.truncate(foundry);
        }
        installed.insert(name.toCaseFolded(), name);
    }
    StandIns().clear();
    Widths().clear(); // measured, if at all, before the substitutes were in place
    Fonts().clear();
    Palettes().clear();
    SharedKeys().clear();
    for (const FaceWidth& face : kFaceWidths) {
        // A family the machine has is its own face, as on Windows with Book Antiqua.
        if (installed.contains(QString(face.family).toCaseFolded())) {
            continue;
        }
        for (const QString& substitute : QFont::substitutes(face.family)) {
            if (const auto it = installed.constFind(substitute.toCaseFolded());
                it != installed.cend()) {
                StandIns().insert(face.family, *it);
                break;
            }
        }
    }
    QApplication::setFont(TableFont("MS Sans Serif", 8.25));
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
}

} // namespace korvane::ui
