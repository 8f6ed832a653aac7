// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What goes through Qt's pixmap cache, which Qt does not report: the look-ups by key
// (the style's, an icon's), how many found their picture, and what was put in. Its
// QPixmapCache::find and insert by key stand in front of Qt's for every caller in the
// process (Qt's libraries call each other through the dynamic linker), count the call
// and pass it on to Qt's. Built into a program that exports its symbols, or preloaded
// into any Qt program with LD_PRELOAD as libkorvane-cachetally.so, where
// KORVANE_CACHE_TALLY=1 has it print the tally to standard error at the program's end.
#pragma once

#include <cstdint>

namespace korvane::bench {

struct CacheTally {
    std::int64_t lookups = 0; // find by key
    std::int64_t hits = 0;    // ... that found a picture
    std::int64_t keys = 0;    // distinct keys put in
    std::int64_t kib = 0;     // what they cost, as Qt costs a picture, each key once
};

CacheTally PixmapCacheTally();

} // namespace korvane::bench
