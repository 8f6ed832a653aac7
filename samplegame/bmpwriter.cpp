// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "samplegame/samplegame.h"

#include <cmath>

namespace korvane::sample {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

void Put32(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// A star field with a ship seen from above: a tapered hull whose length, width and
// colour follow the picture number.
Rgb Pixel(std::int16_t picture, int x, int y, int w, int h) {
    const double u = (x + 0.5) / w - 0.5; // -0.5 .. 0.5, across
    const double v = (y + 0.5) / h - 0.5; // -0.5 .. 0.5, along (bow at the top)
    const int p = picture < 0 ? -picture : picture;
    const double length = 0.30 + (p % 5) * 0.035;
    const double beam = 0.08 + (p % 7) * 0.018;
    const double along = -v / length; // 1 at the bow, -1 at the stern
    if (along > -1.0 && along < 1.0) {
        const double half = beam * std::sqrt(1.0 - along) * 0.75;
        if (std::abs(u) < half) {
            const auto shade = static_cast<std::uint8_t>(150 + 80 * (1.0 - std::abs(u) / half));
            const std::uint8_t tint = static_cast<std::uint8_t>(40 + (p * 37) % 120);
            return {shade, static_cast<std::uint8_t>((shade + tint) / 2), tint};
        }
        const double wing = half + 0.12;
        if (std::abs(u) < wing && along > -0.9 && along < -0.4) {
            return {90, 90, static_cast<std::uint8_t>(110 + (p * 13) % 100)};
        }
    }
    // Multiplied as unsigned numbers, which wrap; the same products as ints overflow.
    const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^
                          (static_cast<unsigned>(y) * 19349663u) ^
                          (static_cast<unsigned>(p) * 83492791u);
    if (hash % 97 == 0) {
        return {220, 220, 255};
    }
    return {0, 0, 24};
}

} // namespace

std::vector<std::uint8_t> HullPicture(std::int16_t picture, int width, int height) {
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> out(54 + pixelBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, 54);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(height));
    out[26] = 1;  // planes
    out[28] = 24; // bits per pixel
    Put32(out, 34, static_cast<std::uint32_t>(pixelBytes));
    Put32(out, 38, 3780); // 96 DPI
    Put32(out, 42, 3780);
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row; // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            const Rgb c = Pixel(picture, x, y, width, height);
            const std::size_t at =
                54 + static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(x) * 3;
            out[at] = c.b;
            out[at + 1] = c.g;
            out[at + 2] = c.r;
        }
    }
    return out;
}

} // namespace korvane::sample
