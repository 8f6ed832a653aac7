#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# deb_test.sh BUILD_DIR VERSION SAMPLE_WRITER [DEB]: makes the Debian package with
# CPack into a scratch folder (or takes DEB, made already), unpacks it there and checks
# what it holds and what it depends on:
# - exactly the files a player needs, under /usr with the programs in /usr/games, the
#   programs stripped and free of build-tree run paths;
# - no error or warning from lintian, Debian's package checker;
# - a desktop entry and metainfo clean under their validators, whose program, icon
#   and desktop id are all in the package, that describe Korvane in German, French and
#   Spanish too, and icons of the sizes their folders name;
# - Depends: exactly the packages of the libraries the programs link, plus that of the
#   substitute fonts the toolkit loads at run time; Recommends: qt6-wayland and Qt's
#   own translations;
# - the launcher from the package, given a game directory, becomes the korvane beside
#   it, running in that directory.
set -uo pipefail

build="$(cd "$1" && pwd)"
version="$2"
sample_writer="$3"
given_deb="${4:-}"
scratch="$(mktemp -d)"
launched=""
cleanup() {
    if [ -n "$launched" ]; then
        kill "$launched" 2>/dev/null
        wait "$launched" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
checks=0
check() { # check DESCRIPTION COMMAND...: runs the command; a non-zero exit fails
    local what="$1"
    shift
    checks=$((checks + 1))
    if ! "$@"; then
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}
same() { # same EXPECTED ACTUAL
    [ "$1" == "$2" ] && return 0
    diff <(echo "$1") <(echo "$2") | sed 's/^/    /' >&2
    return 1
}

if [ -n "$given_deb" ]; then
    debs=("$given_deb")
elif cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    debs=("$scratch"/out/korvane_*.deb)
else
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not make the package" >&2
    exit 1
fi
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made no single korvane_*.deb: ${debs[*]}" >&2
    exit 1
fi
deb="${debs[0]}"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# --- The package's fields.
check "Package is korvane" same korvane "$(dpkg-deb -f "$deb" Package)"
check "Version is the project's, revision 1" same "$version-1" "$(dpkg-deb -f "$deb" Version)"
check "Architecture is this machine's" same "$(dpkg --print-architecture)" \
    "$(dpkg-deb -f "$deb" Architecture)"
check "Section is games" same games "$(dpkg-deb -f "$deb" Section)"
check "the file is named korvane_VERSION_ARCH.deb" same \
    "korvane_$version-1_$(dpkg --print-architecture).deb" "$(basename "$deb")"
check "it has a maintainer" test -n "$(dpkg-deb -f "$deb" Maintainer)"
check "it has a summary and a long description" \
    test "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 2

# --- Its files, exactly.
sizes=(16 22 24 32 48 64 128 256)
expected="$(
    {
        echo usr/games/korvane
        echo usr/games/korvane-launch
        echo usr/share/man/man6/korvane.6.gz
        echo usr/share/man/man6/korvane-launch.6.gz
        echo usr/share/doc/korvane/copyright
        echo usr/share/doc/korvane/changelog.Debian.gz
        echo usr/share/lintian/overrides/korvane
        echo usr/share/applications/korvane.desktop
        echo usr/share/metainfo/org.korvane.korvane.metainfo.xml
        echo usr/share/icons/hicolor/scalable/apps/korvane.svg
        for size in "${sizes[@]}"; do
            echo "usr/share/icons/hicolor/${size}x${size}/apps/korvane.png"
        done
    } | sort
)"
actual="$(cd "$root" && find . -not -type d | sed 's|^\./||' | sort)"
check "the package holds exactly the programs, their manual pages, the entry, the metainfo, the icons, the copyright, the changelog and the lintian overrides" \
    same "$expected" "$actual"

for program in korvane korvane-launch; do
    file="$root/usr/games/$program"
    check "$program is executable" test -x "$file"
    check "$program carries no run path into the build tree" \
        same "" "$(objdump -p "$file" | grep -E '^\s*(RPATH|RUNPATH)')"
    check "$program is stripped" same "" "$(objdump -h "$file" | grep -E '\.(debug_info|symtab)\b')"
done

# --- Debian's package checker: any error or warning fails (it sees the copyright file,
# the changelog, the manual pages and the section). Informational and pedantic notes may
# stay.
lintian_says="$(lintian --fail-on none "$deb" 2>&1)"
check "lintian reports no error or warning" same "" "$(echo "$lintian_says" | grep -E '^[EW]: ')"

# --- Desktop entry, metainfo, icons.
desktop="$root/usr/share/applications/korvane.desktop"
metainfo="$root/usr/share/metainfo/org.korvane.korvane.metainfo.xml"
check "desktop-file-validate finds nothing" same "" "$(desktop-file-validate "$desktop" 2>&1)"
quietly() { # runs a command, showing its output only when it fails
    local out
    out="$("$@" 2>&1)" && return 0
    echo "$out" | sed 's/^/    /' >&2
    return 1
}
check "appstreamcli validate is clean" quietly appstreamcli validate --no-net --pedantic "$metainfo"
check "appstreamcli validate-tree is clean" quietly appstreamcli validate-tree --no-net "$root"
entry() { sed -n "s/^$1=//p" "$desktop"; }
check "the entry's Exec is a program of the package" test -x "$root/usr/games/$(entry Exec | cut -d' ' -f1)"
check "the entry's TryExec is a program of the package" test -x "$root/usr/games/$(entry TryExec)"
check "the entry's Icon is the package's icon" \
    test -f "$root/usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg"
check "the metainfo launches the package's entry" same korvane.desktop \
    "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")"
check "the metainfo's id names its file" same org.korvane.korvane \
    "$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")"
untranslated() { # what of the entry's GenericName and Comment and the metainfo's summary lacks a language
    local lang
    for lang in de es fr; do
        grep -q "^GenericName\[$lang\]=." "$desktop" || echo "GenericName[$lang]"
        grep -q "^Comment\[$lang\]=." "$desktop" || echo "Comment[$lang]"
        grep -q "<summary xml:lang=\"$lang\">[^<]" "$metainfo" || echo "summary[$lang]"
    done
}
check "the entry's GenericName and Comment and the metainfo's summary are in de, es and fr" \
    same "" "$(untranslated)"
png_size() { # WIDTHxHEIGHT from a PNG's header, or nothing when it is not a PNG
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ] || return 0
    local w h
    w=$((16#$(od -An -tx1 -j16 -N4 "$1" | tr -d ' \n')))
    h=$((16#$(od -An -tx1 -j20 -N4 "$1" | tr -d ' \n')))
    echo "${w}x$h"
}
for size in "${sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/korvane.png"
    check "the ${size}x$size icon is a PNG of that size" same "${size}x$size" "$(png_size "$png")"
done

# --- Depends.
# The files whose packages the programs need: the libraries they link, and what the
# toolkit loads that no link names, the faces InstallLook puts first for the fonts the
# windows name. (The window icon is PNGs built into the programs: no SVG plugin.)
files=()
for program in "$root"/usr/games/*; do
    for soname in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
        files+=("$(ldd "$program" | awk -v so="$soname" '$1 == so {print $3}')")
    done
done
for family in P052 "Nimbus Sans" "URW Gothic"; do
    files+=("$(fc-list "$family" file | head -1 | sed 's/: *$//')")
done
# One query for them all (each one reads dpkg's whole database), under every name a
# file may have on a merged /usr: as found, resolved, with and without /usr.
names=()
for file in "${files[@]}"; do
    names+=("$file" "$(readlink -f "$file")" "/usr${file#/usr}" "${file#/usr}")
done
owners="$(dpkg -S "${names[@]}" 2>/dev/null)"
needed="$(
    for file in "${files[@]}"; do
        pkg=""
        for name in "$file" "$(readlink -f "$file")" "/usr${file#/usr}" "${file#/usr}"; do
            pkg="$(echo "$owners" | awk -v f="$name" '$NF == f {sub(/[:,].*/, "", $1); print $1; exit}')"
            [ -n "$pkg" ] && break
        done
        echo "${pkg:-<no package holds ${file:-a file}>}"
    done
)"
needed="$(echo "$needed" | sed '/^$/d' | sort -u)"
depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sed '/^$/d' | sort)"
check "Depends lists each package once" same "$(echo "$depends" | sort -u)" "$depends"
check "Depends is exactly what the programs link and load" same "$needed" "$depends"
# Qt's Wayland platform, recommended as Debian's own Qt 6 desktop programs do: without
# it Korvane runs through XWayland.
check "Recommends is Qt's Wayland platform and Qt's translations" \
    same "qt6-wayland, qt6-translations-l10n" "$(dpkg-deb -f "$deb" Recommends)"

# --- The launcher from the package becomes korvane in the directory it is given.
game="$scratch/game"
"$sample_writer" "$game"
QT_QPA_PLATFORM=offscreen "$root/usr/games/korvane-launch" "$game" >"$scratch/launch.log" 2>&1 &
launched=$!
became=""
for _ in $(seq 100); do
    if [ "$(readlink "/proc/$launched/exe")" == "$root/usr/games/korvane" ]; then
        became="$(readlink "/proc/$launched/cwd")"
        break
    fi
    sleep 0.1
done
check "the launcher became the packaged korvane, in the game directory" same "$game" "$became"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
