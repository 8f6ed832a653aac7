# Shared by scripts/demo and scripts/test: install what is missing from Debian's
# packages, then configure and build incrementally into build/.
# Sourced, not run.

KORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KORVANE_BUILD="${KORVANE_BUILD:-$KORVANE_ROOT/build}"

# Everything the build, the tests and the program need, from Debian 12.
KORVANE_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
    fonts-urw-base35 fonts-dejavu-core
    dpkg-dev desktop-file-utils appstream fontconfig
)

korvane_install_missing() {
    local missing=() pkg
    for pkg in "${KORVANE_PACKAGES[@]}" "$@"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != installed ]; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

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

korvane_build() {
    cmake -S "$KORVANE_ROOT" -B "$KORVANE_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORVANE_WERROR="${KORVANE_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$KORVANE_BUILD"
}
