// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the game's files in the game directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace korvane {

// The directory Korvane was started in, or an empty path when the system cannot
// tell it (the directory was removed, say): every file then counts as missing.
std::filesystem::path GameDirectory();

// The entry of dir named name. The name as written comes first; on a file system
// that tells upper from lower case, the entry matching it ignoring (ASCII) case is
// taken instead, the first in byte order if several do. Only dir itself is searched.
// Nothing when no entry matches.
std::optional<std::filesystem::path> FindGameFile(const std::filesystem::path& dir,
                                                  std::string_view name);

// The hull picture with the given number: dir, then BMP, then VPL<number>.BMP, each
// part matched as FindGameFile does. Nothing when any part is missing.
std::optional<std::filesystem::path> FindHullPicture(const std::filesystem::path& dir,
                                                     std::int16_t picture);

// Whether a BMP file holds every pixel row its header promises. A file cut short (by
// a copy, say) or claiming more rows than it has is not whole; its picture would show
// rows that are not in the file. Files that are not uncompressed BMPs are left to the
// picture reader and count as whole.
bool BmpIsWhole(const std::filesystem::path& path);

} // namespace korvane
