# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Playing Korvane on an X server as a player would, with xdotool's keys, and pictures of
# its windows (ImageMagick's import): for scripts/xshots on Linux and scripts/windows
# under Wine. Sourced, not run.
[ -n "${KORVANE_LIB_PLAY:-}" ] && return 0
KORVANE_LIB_PLAY=1
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"

KORVANE_PLAY_PACKAGES=(xdotool imagemagick)

# How long the keys wait, in seconds: after each key, and after the last one.
# Korvane under Wine is slower to answer than on Linux.
korvane_key_pause=0.15
korvane_keys_pause=0.3

# korvane_window TITLE: the id of the visible window of that title once it shows, or
# nothing after a minute.
korvane_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true
}

# korvane_focus TITLE: gives the window of that title the keyboard, as a click on it does.
korvane_focus() {
    local id
    id="$(korvane_window "$1")"
    [ -n "$id" ] || { echo "No window \"$1\" showed" >&2; return 1; }
    xdotool windowfocus --sync "$id"
}

# korvane_keys KEY...: typed into the window that has the focus.
korvane_keys() {
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep "$korvane_key_pause"
    done
    sleep "$korvane_keys_pause"
}

# korvane_shot TITLE FILE: focuses the window and saves a picture of it.
korvane_shot() {
    local id
    id="$(korvane_window "$1")"
    [ -n "$id" ] || { echo "No window \"$1\" showed" >&2; return 1; }
    xdotool windowfocus --sync "$id"
    sleep "$korvane_keys_pause"
    import -window "$id" "$2"
}

# korvane_walkthrough PREFIX: plays the sample game from the main window, by keyboard,
# and saves a picture of each window on the way: PREFIXhull-list.png,
# PREFIXbuild-ship.png, PREFIXmain.png. Ends on the main window, with ships in fleets 1
# and 2.
korvane_walkthrough() {
    local prefix="$1"
    # The main window opens on Federation: Tab past the first six races and EXIT to the
    # Crystallines, and pick them.
    korvane_focus "$KORVANE_CAPTION" || return 1
    korvane_keys Tab Tab Tab Tab Tab Tab Tab Return
    # The hull list opens on its list, its first line current: Space picks it, a heavy
    # cruiser.
    korvane_shot "Hull List" "${prefix}hull-list.png" || return 1
    korvane_keys space
    # The build window opens on BACK: a beam, an engine, a torpedo system, one beam
    # fewer, then the ship into fleets 1 and 2 (twice).
    korvane_focus "Build Ship" || return 1
    korvane_keys Tab Down Down Down Down Tab Down Down Down Down Down Down Tab Down Down Down \
        Tab Left Tab Tab Return Tab Return Return
    korvane_shot "Build Ship" "${prefix}build-ship.png" || return 1
    # Tab round to BACK, back to the hull list, and BACK again to the main window.
    korvane_keys Tab Tab Return
    korvane_focus "Hull List" || return 1
    korvane_keys Tab Return
    korvane_shot "$KORVANE_CAPTION" "${prefix}main.png"
}

# korvane_dejavu_only_conf BUILD: the fontconfig configuration that the build BUILD
# writes for its tests (tests/windows/CMakeLists.txt), which finds the faces of
# fonts-dejavu-core alone: as on a machine without the URW faces that the windows' fonts
# are substituted by.
korvane_dejavu_only_conf() {
    local conf="$1/tests/windows/dejavu-core/fonts.conf"
    [ -f "$conf" ] || { echo "No $conf: is $1 built?" >&2; return 1; }
    echo "$conf"
}
