# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every script shares: where the tree is, the project's version and the main
# window's caption, and installing what is missing from Debian's packages.
# Sourced, not run; sourcing it twice does nothing the second time.
[ -n "${KORVANE_LIB_BASE:-}" ] && return 0
KORVANE_LIB_BASE=1

KORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KORVANE_LIB="$KORVANE_ROOT/scripts/lib"

# The project's version, written in VERSION alone, and the main window's caption, which
# the scripts look for on screen: the program's name and that version.
KORVANE_VERSION="$(head -n 1 "$KORVANE_ROOT/VERSION")"
KORVANE_CAPTION="Korvane v$KORVANE_VERSION"

# korvane_install_missing PACKAGE...: installs those of the packages that are not
# installed, in one apt-get run; as root, or through sudo. The same names serve
# Debian 12 and 13.
korvane_install_missing() {
    [ $# -eq 0 ] && return 0
    local missing=() pkg
    declare -A installed=()
    # One dpkg-query for them all; a package it does not know prints nothing.
    while read -r pkg; do
        installed[$pkg]=1
    done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
        sed -n 's/^installed //p')
    for pkg in "$@"; do
        [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    # The same package may be asked for by two concerns.
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Korvane needs these Debian packages. As root, run:" >&2
            echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
