// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "samplegame/tempdir.h"

#include <random>

namespace korvane::sample {

// Draws random suffixes until create_directory reports that it made a new directory, so an
// existing one is not taken over; the destructor removes the tree.
TempDir::TempDir(const std::string& prefix) {
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / (prefix + std::to_string(seed()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace korvane::sample
