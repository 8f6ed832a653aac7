// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cachetally.h"

#include <QHash>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

struct Tally {
    std::int64_t lookups = 0, hits = 0;
    // Inserting a key again replaces its cost, so a picture put in twice counts once, at its
    // latest size.
    QHash<QString, std::int64_t> put; // KiB by key
};

// Made on first use and never destroyed: the style looks up pictures until the very end.
Tally& Counted() {
    static auto* tally = new Tally;
    return *tally;
}

// RTLD_NEXT searches only the libraries after this one in link order, so it finds Qt's definition;
// a default search could return the function here, which would then call itself without end.
template <typename F> F QtOwn(const char* symbol) {
    void* qt = dlsym(RTLD_NEXT, symbol);
    if (qt == nullptr) {
        std::fprintf(stderr, "cachetally: Qt has no %s\n", symbol);
        std::abort();
    }
    return reinterpret_cast<F>(qt);
}

struct Report {
    // Runs when static objects are destroyed at exit; the tally is still there because it is never
    // freed.
    ~Report() {
        if (const char* on = std::getenv("KORVANE_CACHE_TALLY"); on != nullptr && *on == '1') {
            const auto t = korvane::bench::PixmapCacheTally();
            std::fprintf(stderr, "pixmap cache: lookups=%lld hits=%lld keys=%lld kib=%lld\n",
                         static_cast<long long>(t.lookups), static_cast<long long>(t.hits),
                         static_cast<long long>(t.keys), static_cast<long long>(t.kib));
        }
    }
} report;

} // namespace

bool QPixmapCache::find(const QString& key, QPixmap* pixmap) {
    using Find = bool (*)(const QString&, QPixmap*);
    // The mangled name must match this overload's signature exactly, or the first call aborts. The
    // look-up is done once.
    static const auto qtFind = QtOwn<Find>("_ZN12QPixmapCache4findERK7QStringP7QPixmap");
    const bool hit = qtFind(key, pixmap);
    ++Counted().lookups;
    Counted().hits += hit ? 1 : 0;
    return hit;
}

bool QPixmapCache::insert(const QString& key, const QPixmap& pixmap) {
    using Insert = bool (*)(const QString&, const QPixmap&);
    static const auto qtInsert = QtOwn<Insert>("_ZN12QPixmapCache6insertERK7QStringRK7QPixmap");
    const std::int64_t bits = std::int64_t{pixmap.width()} * pixmap.height() * pixmap.depth();
    // Bits to whole KiB, at least 1: 16 x 16 at 32 bits is 8192 bits, so 1; 8 x 8 gives 0, raised
    // to 1. Counted even if Qt then refuses the picture.
    Counted().put.insert(key, std::max<std::int64_t>(1, bits / (8 * 1024)));
    return qtInsert(key, pixmap);
}

namespace korvane::bench {

CacheTally PixmapCacheTally() {
    const Tally& t = Counted();
    CacheTally tally{t.lookups, t.hits, t.put.size(), 0};
    for (const std::int64_t kib : t.put) {
        tally.kib += kib;
    }
    return tally;
}

} // namespace korvane::bench
