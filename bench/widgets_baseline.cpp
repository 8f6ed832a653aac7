// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widgets baseline: what the main window's controls cost Qt alone. The same kinds
// of widget at the same places (9030 x 6600 twips, 602 x 440 pixels), with the same
// texts, faces and colours as korvane's main window on a machine with the free
// look-alikes installed (the race buttons in P052 Bold, the HULL.TXT caption in URW
// Gothic, everything else in Nimbus Sans), in the Fusion style, built with the same
// compiler, flags and Qt, with the same paint probe. None of korvane's own work: no
// game files, no look worked out from the font database, no window icon, no
// translations, no focus ring, no accessible texts, no menus or keys. Korvane's
// start-up against this one is what korvane adds to the widgets its window tables ask
// for; this one against the empty baseline is what those widgets cost.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace {

// Twips to pixels, 15 a pixel.
QRect Twips(int left, int top, int width, int height) {
    const auto px = [](int twips) {
        return (twips + 7) / 15;
    };
    return {px(left), px(top), px(width), px(height)};
}

QFont Face(const char* family, int pixels, bool bold = false, bool underline = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLabel* Label(QWidget* window, const QRect& rect, const QString& text, const QColor& fore,
              const QColor* back, Qt::Alignment align, const QFont& font, bool wrap = false) {
    auto* label = new QLabel(text, window);
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(wrap);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, fore);
    if (back != nullptr) {
        p.setColor(QPalette::Window, *back);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    label->setFont(font);
    return label;
}

QPushButton* Button(QWidget* window, const QRect& rect, const QString& text, const QColor* face) {
    auto* button = new QPushButton(text, window);
    button->setGeometry(rect);
    button->setAutoDefault(false);
    if (face != nullptr) {
        QPalette p = button->palette();
        p.setColor(QPalette::Button, *face);
        button->setPalette(p);
    }
    return button;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    const QFont sans = Face("Nimbus Sans", 11);
    QApplication::setFont(sans);

    const QColor maroon(0x80, 0x00, 0x00), midnight(0x00, 0x00, 0x40), silver(0xC0, 0xC0, 0xC0),
        grey(0x80, 0x80, 0x80), black(Qt::black), cyan(0x00, 0xFF, 0xFF), yellow(0xFF, 0xFF, 0x00);

    QWidget window;
    window.setWindowTitle("Widgets baseline");
    window.setFixedSize(602, 440);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, maroon);
    window.setPalette(ground);
    window.setAutoFillBackground(true);

    // The race buttons: two columns of five, the eleventh centred below.
    constexpr std::array<const char*, 11> races = {"Federation", "Lizard", "Bird Man",    "Fascist",
                                                   "Privateer",  "Cyborg", "Crystalline", "Empire",
                                                   "Robotic",    "Rebel",  "Colonial"};
    const QFont raceFace = Face("P052", 16, true);
    for (int i = 0; i < 11; ++i) {
        const int left = i == 10 ? 1440 : (i % 2 == 0 ? 480 : 2280);
        const int top = i == 10 ? 3360 : 240 + 600 * (i / 2);
        Button(&window, Twips(left, top, i == 10 ? 1455 : 1575, 495), races[i],
               i <= 1 ? &silver : nullptr)
            ->setFont(raceFace);
    }
    Label(&window, Twips(1560, 4080, 1335, 255), "Use HULL.TXT", Qt::white, nullptr, Qt::AlignLeft,
          Face("URW Gothic", 11, true));
    auto* box = new QCheckBox(&window);
    box->setGeometry(Twips(2040, 4320, 255, 255));
    box->setAutoFillBackground(true);
    Label(&window, Twips(480, 4920, 3375, 1575), "", yellow, nullptr, Qt::AlignHCenter,
          Face("Nimbus Sans", 13, true), true);
    Label(&window, Twips(6960, 3240, 1935, 1425), "", yellow, nullptr, Qt::AlignLeft | Qt::AlignTop,
          Face("Nimbus Sans", 11, true), true);
    Button(&window, Twips(7920, 6120, 975, 375), "EXIT", &grey);

    // The three fleets: a list, its Delete button and its totals.
    const QFont listFace = Face("P052", 13);
    const QFont headFace = Face("Nimbus Sans", 11, false, true);
    for (const int dy : {0, 2040, 4320}) {
        auto* list = new QListWidget(&window);
        list->setGeometry(Twips(4320, 360 + dy, 3375, 780));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setUniformItemSizes(true);
        QPalette p = list->palette();
        p.setColor(QPalette::Base, midnight);
        p.setColor(QPalette::Text, cyan);
        list->setPalette(p);
        list->setFont(listFace);
        Button(&window, Twips(7800, 600 + dy, 1095, 255), "Delete", nullptr)->setEnabled(false);
        const int top = 1320 + dy;
        Label(&window, Twips(4320, top, 2535, 255), "Total Cost", yellow, &black, Qt::AlignHCenter,
              sans);
        struct Column {
            const char* head;
            int offset, headWidth, valueWidth;
        };
        constexpr Column columns[] = {{"DUR", 0, 630, 615},
                                      {"TRI", 600, 615, 615},
                                      {"MOL", 1200, 630, 615},
                                      {"MC", 1800, 735, 735}};
        for (const Column& c : columns) {
            Label(&window, Twips(4320 + c.offset, top + 240, c.headWidth, 375), c.head, yellow,
                  &black, Qt::AlignHCenter, headFace);
            Label(&window, Twips(4320 + c.offset, top + 600, c.valueWidth, 255), "0", yellow,
                  &midnight, Qt::AlignHCenter, sans);
        }
    }
    window.show();
    return QApplication::exec();
}
