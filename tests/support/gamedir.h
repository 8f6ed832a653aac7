// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game directory of its own for one test: the sample game written into a fresh
// temporary directory, removed again when the test ends.
#pragma once

#include "samplegame/samplegame.h"
#include "samplegame/tempdir.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

class GameDir {
public:
    // Writes game into a new temporary directory; an empty one when write is false.
    explicit GameDir(const sample::GameData& game = sample::SampleGame(), bool write = true);
    GameDir(const GameDir&) = delete;
    GameDir& operator=(const GameDir&) = delete;

    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }

    void Remove(const std::string& name) const;
    // Keeps the first size bytes of the file.
    void CutTo(const std::string& name, std::uintmax_t size) const;
    void Write(const std::string& name, const std::string& text) const;
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

    // Whether the directory's file system tells upper from lower case (Linux's do,
    // Windows' do not): two names differing only in case are two files only there.
    bool TellsCase() const;

    // Every entry below the directory, with its size, for checking nothing was made.
    std::vector<std::string> Listing() const;

private:
    sample::TempDir dir_;
};

} // namespace korvane::testing

namespace korvane::testing {
// name followed by blanks up to width, as a decoded record name reads.
inline std::string Padded(const std::string& name, std::size_t width) {
    return name + std::string(width > name.size() ? width - name.size() : 0, ' ');
}
} // namespace korvane::testing
