# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/demo, scripts/test and scripts/fuzz: install what is missing from
# Debian's packages, then configure and build incrementally into build/ (build-asan/
# for the sanitized build, build-fuzz/ for the fuzz targets).
# Sourced, not run.

KORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KORVANE_BUILD="${KORVANE_BUILD:-$KORVANE_ROOT/build}"
KORVANE_ASAN_BUILD="${KORVANE_ASAN_BUILD:-$KORVANE_ROOT/build-asan}"
KORVANE_FUZZ_BUILD="${KORVANE_FUZZ_BUILD:-$KORVANE_ROOT/build-fuzz}"

# The main window's caption, which the scripts look for on screen: the program's name
# and the version of the project() line in CMakeLists.txt.
KORVANE_CAPTION="Korvane v$(sed -n 's/^project(Korvane VERSION \([^ ]*\) .*/\1/p' \
    "$KORVANE_ROOT/CMakeLists.txt")"

# Everything the build, the tests and the program need, the same names in Debian 12
# and 13. file serves CPack's search for library dependencies; lintian checks the
# package, and reuse (through git, which tells it what the tree holds) the licence
# notices.
KORVANE_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    fonts-urw-base35 fonts-dejavu-core
    dpkg-dev file desktop-file-utils appstream fontconfig git lintian reuse
    clang libclang-rt-dev llvm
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

# korvane_build_in DIR [CMAKE OPTION...]: configures and builds the tree in DIR.
korvane_build_in() {
    local dir="$1"
    shift
    cmake -S "$KORVANE_ROOT" -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORVANE_WERROR="${KORVANE_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$dir"
}

korvane_build() {
    korvane_build_in "$KORVANE_BUILD" "$@"
}

# Everything again, with AddressSanitizer and UndefinedBehaviorSanitizer.
korvane_build_asan() {
    korvane_build_in "$KORVANE_ASAN_BUILD" -DKORVANE_SANITIZE=ON "$@"
}

# The core and the fuzz targets, with clang; no windows.
korvane_build_fuzz() {
    korvane_build_in "$KORVANE_FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON \
        -DKORVANE_WINDOWS=OFF "$@"
}

# How sanitized programs run: the first report of any sanitizer ends the program with
# a failure, leaks included; scripts/lsan.supp names the leaks that are not ours.
korvane_sanitizer_env() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$KORVANE_ROOT/scripts/lsan.supp:print_suppressions=0"
}

# korvane_start_xvfb SCREEN LOG: an X server of our own on the first free display from
# :90, with one screen of SCREEN (1280x1024x24, say) and its output in LOG. Sets display
# to the display's number and xvfb to the server's process, and returns once the
# server's socket is there; fails with a message, the server stopped, if the socket
# has not come within ten seconds.
korvane_start_xvfb() {
    display=90
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 "$1" -nolisten tcp >"$2" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$display" ] && return 0
        sleep 0.1
    done
    echo "Xvfb gave no display :$display within ten seconds (its output: $2)" >&2
    korvane_stop_xvfb
    return 1
}

# korvane_stop_xvfb: stops the X server korvane_start_xvfb started, if any, and waits
# for it to end; for the scripts' cleanup at exit, and safe to call twice.
korvane_stop_xvfb() {
    if [ -n "${xvfb:-}" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=""
    fi
}
