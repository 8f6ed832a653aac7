# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A minimal Debian of a given release in a scratch folder, laid with mmdebstrap, with
# the committed HEAD of this tree cloned into it: what scripts/fresh-check and
# scripts/plain-check run their builds in. Needs root (chroot, mounts) and Debian's
# package servers. Sourced, not run.
[ -n "${KORVANE_LIB_CHROOT:-}" ] && return 0
KORVANE_LIB_CHROOT=1
source "$(dirname "${BASH_SOURCE[0]}")/base.sh"

# The system laid, empty until korvane_chroot_lay.
korvane_chroot=""

# korvane_chroot_release_check RELEASE USAGE: exits with USAGE unless RELEASE is one
# that Korvane builds on, and unless this runs as root.
korvane_chroot_release_check() {
    case "$1" in
    bookworm | trixie) ;;
    *)
        echo "Usage: $2" >&2
        exit 2
        ;;
    esac
    if [ "$(id -u)" -ne 0 ]; then
        echo "${2%% *} needs root, for chroot and its mounts" >&2
        exit 1
    fi
    korvane_install_missing mmdebstrap
}

# korvane_chroot_lay RELEASE [PACKAGE...]: lays a minimal Debian RELEASE (minbase, with
# the packages named) in a fresh folder under /var/tmp, sets korvane_chroot to it, and
# mounts what builds and tests need there. The caller traps EXIT with
# korvane_chroot_remove.
korvane_chroot_lay() {
    local release="$1" include
    shift
    korvane_chroot="$(mktemp -d /var/tmp/korvane-chroot.XXXXXX)"
    include="$(
        IFS=,
        echo "$*"
    )"
    echo "Laying a minimal Debian $release in $korvane_chroot${include:+ with $include}"
    mmdebstrap --variant=minbase --quiet ${include:+--include="$include"} "$release" "$korvane_chroot" \
        "deb http://deb.debian.org/debian $release main" \
        "deb http://deb.debian.org/debian $release-updates main" \
        "deb http://deb.debian.org/debian-security $release-security main"
    mount -t proc proc "$korvane_chroot/proc"
    mount -t sysfs sysfs "$korvane_chroot/sys"
    mount --bind /dev "$korvane_chroot/dev"
    mount --bind /dev/pts "$korvane_chroot/dev/pts"
    cp /etc/resolv.conf "$korvane_chroot/etc/resolv.conf"
}

# korvane_chroot_clone: clones the committed HEAD of this tree into /root/korvane of the
# system laid (with ../shared beside it, where there is one); prints the commit.
korvane_chroot_clone() {
    local head
    head="$(git -C "$KORVANE_ROOT" rev-parse HEAD)"
    echo "Cloning $head into it"
    git clone --quiet --no-hardlinks "$KORVANE_ROOT" "$korvane_chroot/root/korvane"
    git -C "$korvane_chroot/root/korvane" checkout --quiet --detach "$head"
    if [ -d "$KORVANE_ROOT/../shared" ]; then
        cp -r "$KORVANE_ROOT/../shared" "$korvane_chroot/root/shared"
    fi
}

# korvane_chroot_run [VARIABLE=VALUE...] -- COMMAND [NAME ARG...]: runs the shell
# command COMMAND in /root/korvane of the system laid, as root, with a bare environment
# and the variables given, NAME as its $0 and the ARGs as its "$@"; its input is empty.
korvane_chroot_run() {
    local variables=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    local command="$1"
    shift
    chroot "$korvane_chroot" env -i HOME=/root \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        "${variables[@]}" bash -c "cd /root/korvane && $command" "$@" </dev/null
}

# korvane_chroot_version: Debian's version of the system laid (12.11, say).
korvane_chroot_version() {
    grep -m1 -o '[0-9.]*' "$korvane_chroot/etc/debian_version"
}

# korvane_chroot_remove: unmounts and removes the system laid; safe to call twice.
korvane_chroot_remove() {
    [ -n "$korvane_chroot" ] || return 0
    local mount
    for mount in dev/pts dev sys proc; do
        if mountpoint -q "$korvane_chroot/$mount"; then
            umount "$korvane_chroot/$mount"
        fi
    done
    rm -rf --one-file-system "$korvane_chroot"
    korvane_chroot=""
}
