// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/gamedir.h"

#include <algorithm>

namespace korvane::testing {

// dir_ is made before the body runs, so path() already names an existing directory here. With
// write false, game is ignored.
GameDir::GameDir(const sample::GameData& game, bool write) : dir_("korvane-test-") {
    if (write) {
        sample::WriteGame(path(), game);
    }
}

void GameDir::Remove(const std::string& name) const {
    // Takes a directory with its contents as well as a file; a name that isn't there is no error.
    std::filesystem::remove_all(path() / name);
}

void GameDir::CutTo(const std::string& name, std::uintmax_t size) const {
    // Throws if the file is missing, and a size above the present one lengthens the file with
    // zeros instead of cutting it.
    std::filesystem::resize_file(path() / name, size);
}

void GameDir::Write(const std::string& name, const std::string& text) const {
    Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void GameDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    sample::WriteFile(path() / name, bytes);
}

bool GameDir::TellsCase() const {
    const auto probe = path() / "case-probe";
    sample::WriteFile(probe, {});
    const bool tells = !std::filesystem::exists(path() / "CASE-PROBE");
    // Removed again so that the probe doesn't appear in a later Listing.
    std::filesystem::remove(probe);
    return tells;
}

std::vector<std::string> GameDir::Listing() const {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path())) {
        std::string line = entry.path().lexically_relative(path()).string();
        // Only regular files get a size, so a change of content that keeps the length doesn't
        // show.
        if (entry.is_regular_file()) {
            line += " " + std::to_string(entry.file_size());
        }
        entries.push_back(line);
    }
    // Directory iteration has no fixed order; sorting lets two listings be compared directly.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace korvane::testing
