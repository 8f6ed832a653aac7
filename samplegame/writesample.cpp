// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-sample DIR: writes the invented sample game directory into DIR.
#include "samplegame/samplegame.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: korvane-sample DIR\n";
        return 2;
    }
    try {
        korvane::sample::WriteGame(argv[1], korvane::sample::SampleGame());
    } catch (const std::exception& e) {
        std::cerr << "korvane-sample: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
