// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedata/gamefiles.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <type_traits>

namespace korvane {

namespace {

// Whether a directory entry's name, in the system's own string (wide on Windows), is
// name ignoring ASCII case. The game's file names are ASCII; an entry holding anything
// else never matches, and no entry's name is converted, so none can fail to convert.
bool SameIgnoringCase(const std::filesystem::path::string_type& entry, std::string_view name) {
    using Unit = std::make_unsigned_t<std::filesystem::path::value_type>;
    const auto lower = [](std::uint32_t c) {
        return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
    };
    return entry.size() == name.size() &&
           std::equal(entry.begin(), entry.end(), name.begin(), [&](auto x, char y) {
               return lower(static_cast<Unit>(x)) == lower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::filesystem::path GameDirectory() {
    std::error_code ec;
    auto dir = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path{} : dir;
}

std::optional<std::filesystem::path> FindGameFile(const std::filesystem::path& dir,
                                                  std::string_view name) {
    if (dir.empty() || name.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    auto exact = dir / name;
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) {
        return exact;
    }
    std::optional<std::filesystem::path::string_type> best;
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator{}; it.increment(ec)) {
        auto entry = it->path().filename().native();
        if (SameIgnoringCase(entry, name) && (!best || entry < *best)) {
            best = std::move(entry);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return dir / *best;
}

std::optional<std::filesystem::path> FindHullPicture(const std::filesystem::path& dir,
                                                     std::int16_t picture) {
    auto folder = FindGameFile(dir, "BMP");
    if (!folder) {
        return std::nullopt;
    }
    return FindGameFile(*folder, "VPL" + std::to_string(picture) + ".BMP");
}

bool BmpIsWhole(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, 34> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < 2 || header[0] != 'B' || header[1] != 'M') {
        return true;
    }
    if (got < header.size()) {
        return false;
    }
    const auto u16 = [&](std::size_t at) -> std::uint64_t {
        return header[at] | (header[at + 1] << 8);
    };
    const auto u32 = [&](std::size_t at) -> std::uint64_t {
        return u16(at) | (u16(at + 2) << 16);
    };
    const auto i32 = [&](std::size_t at) -> std::uint64_t {
        return static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(u32(at))));
    };
    std::uint64_t width = 0, height = 0, bits = 0;
    if (u32(14) == 12) { // the old OS/2 header: 16-bit sizes, never compressed
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else {
        constexpr std::uint64_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
        const std::uint64_t compression = u32(30);
        if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
            return true;
        }
        width = i32(18);
        height = i32(22);
        bits = u16(28);
    }
    // At most 2^31 wide at 2^16 bits a pixel: the stride fits 64 bits, and a picture
    // too large for them is certainly not in the file.
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    if (height != 0 && stride > (UINTMAX_MAX - u32(10)) / height) {
        return false;
    }
    return size >= u32(10) + stride * height;
}

} // namespace korvane
