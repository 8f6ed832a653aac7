# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Wine, to run what is built for Windows here: a prefix of our own for each build, and
# its server. For scripts/test (the core's tests) and scripts/windows (the windows'
# tests, the installer). Sourced, not run.
[ -n "${KORVANE_LIB_WINE:-}" ] && return 0
KORVANE_LIB_WINE=1
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"

# korvane_wineserver: the path of Wine's server. Debian's wine package puts none on
# PATH; the 64-bit one is in its library folder, the 32-bit one only with wine32.
korvane_wineserver() {
    local candidate
    for candidate in "$(command -v wineserver || true)" /usr/lib/wine/wineserver64 \
        /usr/lib/wine/wineserver; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            echo "$candidate"
            return 0
        fi
    done
    candidate="$(find /usr/lib -name 'wineserver*' -type f -perm -u+x 2>/dev/null | head -n 1 || true)"
    if [ -n "$candidate" ]; then
        echo "$candidate"
        return 0
    fi
    echo "No wineserver found: is Debian's wine package installed?" >&2
    return 1
}

# korvane_wine_start PREFIX [--persistent]: a private 64-bit Wine in the prefix PREFIX,
# made on first use: no question about Mono or Gecko, no menu entries made on this
# machine for Windows shortcuts, no debugging chatter. Exports WINEPREFIX and the rest
# for the wine commands that follow, and sets wineserver to the server's path; returns
# once the prefix is booted. With --persistent the server stays up until
# korvane_wine_stop, where else each program waits for the prefix's services to let go
# of its output as it ends.
korvane_wine_start() {
    export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineserver="$(korvane_wineserver)" || return 1
    # The server of a prefix starts only where the prefix's folder is there.
    mkdir -p "$WINEPREFIX"
    if [ "${2:-}" = --persistent ]; then
        "$wineserver" -p >/dev/null 2>&1 </dev/null
    fi
    wine wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1 </dev/null
    [ "${2:-}" = --persistent ] || "$wineserver" --wait
}

# korvane_wine_stop: ends every program of the prefix and its server, and waits for
# them; safe to call when none runs.
korvane_wine_stop() {
    [ -n "${wineserver:-}" ] && [ -n "${WINEPREFIX:-}" ] || return 0
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w 2>/dev/null
    return 0
}

# korvane_test_mingw [CTEST OPTION...]: the tests of the core's Windows build under
# Wine, headless, in a Wine prefix of the build's own whose server stays up between
# tests and is stopped however they end.
korvane_test_mingw() {
    (
        unset DISPLAY WAYLAND_DISPLAY
        trap korvane_wine_stop EXIT
        korvane_wine_start "$KORVANE_MINGW_BUILD/wine" --persistent
        cd "$KORVANE_MINGW_BUILD" && ctest --output-on-failure "$@"
    )
}
