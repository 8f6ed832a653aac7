// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A directory of its own for a test, a benchmark or a fuzzing run.
#pragma once

#include <filesystem>
#include <string>

namespace korvane::sample {

// A new empty directory under the system's temporary directory, named prefix followed
// by a random number, and removed with everything in it when the object goes away.
class TempDir {
public:
    explicit TempDir(const std::string& prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace korvane::sample
