# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The builds: what they need from Debian's packages, and one folder per configuration,
# configured once and then built incrementally: build/ as the programs ship,
# build-asan/ with the sanitizers, build-fuzz/ for the fuzz targets, build-mingw/ for
# the core on Windows. Sourced, not run.
[ -n "${KORVANE_LIB_BUILD:-}" ] && return 0
KORVANE_LIB_BUILD=1
source "$(dirname "${BASH_SOURCE[0]}")/base.sh"

KORVANE_BUILD="${KORVANE_BUILD:-$KORVANE_ROOT/build}"
KORVANE_ASAN_BUILD="${KORVANE_ASAN_BUILD:-$KORVANE_ROOT/build-asan}"
KORVANE_FUZZ_BUILD="${KORVANE_FUZZ_BUILD:-$KORVANE_ROOT/build-fuzz}"
KORVANE_MINGW_BUILD="${KORVANE_MINGW_BUILD:-$KORVANE_ROOT/build-mingw}"

# Everything the build, the tests and the program need, the same names in Debian 12
# and 13 (HACKING says what each is for). qt6-l10n-tools compiles and checks the
# translations, found through qt6-tools-dev's CMake package; qt6-translations-l10n holds
# Qt's own; qt6-base-private-dev lets the window tests turn Qt's accessibility on as
# a screen reader does; file serves CPack's search for library dependencies, and lintian,
# desktop-file-utils and appstream check the package that the tests make.
KORVANE_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libgl-dev qt6-l10n-tools qt6-tools-dev
    qt6-translations-l10n
    fonts-urw-base35 fonts-dejavu-core
    dpkg-dev file desktop-file-utils appstream fontconfig lintian
)
# The sanitizers' reports name functions and lines through llvm-symbolizer; the fuzz
# targets are built with clang and its sanitizer runtimes.
KORVANE_SANITIZER_PACKAGES=(llvm)
KORVANE_FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
# The core built for Windows: MinGW-w64, GoogleTest's sources to build with it, and Wine
# to run its tests (lib/wine.sh).
KORVANE_MINGW_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine)

# korvane_build_in DIR [CMAKE OPTION...] [-- TARGET...]: configures the tree in DIR
# with those options and builds it, or only the targets named. CMake configures again
# only when the options differ from the last time's (kept in DIR/korvane-options): a
# change of a CMake file makes the build configure again by itself.
korvane_build_in() {
    local dir="$1" options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    [ "${1:-}" = -- ] && shift
    targets=("$@")
    options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_WERROR="${KORVANE_WERROR:-OFF}"
        "${options[@]}")
    local stamp="$dir/korvane-options"
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]; then
        rm -f "$stamp"
        cmake -S "$KORVANE_ROOT" -B "$dir" "${options[@]}" >/dev/null
        printf '%s' "${options[*]}" >"$stamp"
    fi
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" --target "${targets[@]}"
    else
        cmake --build "$dir"
    fi
}

# korvane_build [CMAKE OPTION...] [-- TARGET...]: the build as the programs ship.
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

# The core (game data, costing, the fleet texts, the sample writer) and its tests built
# for 64-bit Windows with MinGW-w64, GoogleTest from Debian's googletest sources built
# alongside.
korvane_build_mingw() {
    korvane_build_in "$KORVANE_MINGW_BUILD" \
        -DCMAKE_TOOLCHAIN_FILE="$KORVANE_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DKORVANE_WINDOWS=OFF -DKORVANE_BENCHMARKS=OFF -DKORVANE_GTEST_SOURCE=/usr/src/googletest "$@"
}

# How sanitized programs run: the first report of any sanitizer ends the program with
# a failure, leaks included; lib/lsan.supp names the leaks that are not ours.
korvane_sanitizer_env() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$KORVANE_LIB/lsan.supp:print_suppressions=0"
}

# korvane_sample_game DIR: the invented sample game, written into DIR by the build's
# sample writer.
korvane_sample_game() {
    "$KORVANE_BUILD/samplegame/korvane-sample" "$1" >/dev/null
}
