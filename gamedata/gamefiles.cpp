#include "gamedata/gamefiles.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace korvane {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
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
    std::optional<std::string> best;
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator{}; it.increment(ec)) {
        std::string entry = it->path().filename().string();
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

} // namespace korvane
