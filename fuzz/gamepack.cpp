// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/gamepack.h"

namespace korvane::fuzz {

// Converts between one flat fuzz input and a map of game files and directories: Unpack walks from
// marker to marker, and Pack writes that layout from letters and bytes.
std::map<std::string, GameEntry> Unpack(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, GameEntry> entries;
    auto at = input.find(kPackMarker);
    while (at != std::string_view::npos) {
        const auto start = at + kPackMarker.size();
        const auto next = input.find(kPackMarker, start);
        // A marker right before another one, or at the very end, names nothing.
        if (start < input.size() && next != start) {
            const auto letter = static_cast<unsigned char>(input[start]);
            // The cast wraps a byte below 'a' into 0..255 before the modulo: 'A' gives -32, then
            // 224, then index 8.
            const PackEntry& entry =
                kPackEntries[static_cast<unsigned char>(letter - 'a') % kPackEntries.size()];
            const auto end = next == std::string_view::npos ? input.size() : next;
            GameEntry game;
            game.directory = entry.directory;
            if (!entry.directory) {
                // The end is at least start + 1 here, so a lone letter gives an empty file.
                game.bytes.assign(data + start + 1, data + end);
            }
            // With 'a' and then 's', hullspec.dat ends up a directory without bytes.
            entries[entry.name] = std::move(game);
        }
        at = next;
    }
    return entries;
}

// Bytes are copied unescaped, so a marker inside them starts another entry in Unpack.
std::vector<std::uint8_t>
Pack(const std::vector<std::pair<char, std::vector<std::uint8_t>>>& entries) {
    std::vector<std::uint8_t> out;
    for (const auto& [letter, bytes] : entries) {
        out.insert(out.end(), kPackMarker.begin(), kPackMarker.end());
        out.push_back(static_cast<std::uint8_t>(letter));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

} // namespace korvane::fuzz
