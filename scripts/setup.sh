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

# The project's version, written in VERSION alone, and the main window's caption, which
# the scripts look for on screen: the program's name and that version.
KORVANE_VERSION="$(head -n 1 "$KORVANE_ROOT/VERSION")"
KORVANE_CAPTION="Korvane v$KORVANE_VERSION"

# Everything the build, the tests and the program need, the same names in Debian 12
# and 13. qt6-l10n-tools compiles and checks the translations, qt6-translations-l10n
# holds Qt's own; qt6-base-private-dev lets the window tests turn Qt's accessibility on as
# a screen reader does; file serves CPack's search for library dependencies; lintian checks
# the package, and reuse (through git, which tells it what the tree holds) the licence
# notices.
KORVANE_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libgl-dev qt6-l10n-tools
    qt6-translations-l10n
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

# korvane_start_xvfb SCREEN LOG: an X server of our own on a free display, with one screen
# of SCREEN (1280x1024x24, say) and its output in LOG. Sets display to the display's number
# and xvfb to the server's process, and returns once a client can connect (xdpyinfo, of
# x11-utils, gets its answer). The server picks its display itself (-displayfd): the first
# for which it can make every socket. A display whose abstract socket another server holds
# (one in another chroot, which shares them with the machine around it) is passed over,
# where a server told its display would go on with its socket file alone and leave its
# clients to the other server. It does not reset when its last client leaves (-noreset):
# a client that connects while it resets, as the window manager does right after
# xdpyinfo, is refused, about once in thirty starts. Fails with a message, the server
# stopped, if no client could connect within ten seconds.
korvane_start_xvfb() {
    local number
    number="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$number" >"$2" 2>&1 &
    xvfb=$!
    display=""
    for _ in $(seq 100); do
        if [ -z "$display" ] && grep -q '^[0-9][0-9]*$' "$number"; then
            display="$(head -n 1 "$number")"
        fi
        if [ -n "$display" ] && xdpyinfo -display ":$display" >/dev/null 2>&1; then
            rm -f "$number"
            return 0
        fi
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number"
    echo "Xvfb gave no display within ten seconds (its output: $2)" >&2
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

# The core (game data, costing, the sample writer) and its tests built for 64-bit
# Windows with MinGW-w64, GoogleTest from Debian's googletest sources built alongside.
KORVANE_MINGW_BUILD="${KORVANE_MINGW_BUILD:-$KORVANE_ROOT/build-mingw}"
KORVANE_MINGW_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine)

korvane_build_mingw() {
    korvane_build_in "$KORVANE_MINGW_BUILD" \
        -DCMAKE_TOOLCHAIN_FILE="$KORVANE_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DKORVANE_WINDOWS=OFF -DKORVANE_BENCH=OFF -DKORVANE_GTEST_SOURCE=/usr/src/googletest "$@"
}

# Runs the Windows build's tests under Wine, headless, in a Wine prefix of the build's
# own. The prefix's services start before CTest, with nowhere to write, and its server
# stays up between tests: else each test waits for them to let go of its output.
# The server is stopped however the tests end.
korvane_test_mingw() {
    (
        export WINEPREFIX="$KORVANE_MINGW_BUILD/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
        unset DISPLAY WAYLAND_DISPLAY
        # Debian's wine package puts no wineserver on PATH; the 64-bit one is in its
        # library folder, the 32-bit one only with wine32.
        local server="" candidate
        for candidate in "$(command -v wineserver || true)" /usr/lib/wine/wineserver64 \
            /usr/lib/wine/wineserver; do
            if [ -n "$candidate" ] && [ -x "$candidate" ]; then
                server="$candidate"
                break
            fi
        done
        if [ -z "$server" ]; then
            server="$(find /usr/lib -name 'wineserver*' -type f -perm -u+x 2>/dev/null | head -n 1 || true)"
        fi
        if [ -z "$server" ]; then
            echo "No wineserver found: is Debian's wine package installed?" >&2
            exit 1
        fi
        trap '"$server" -k 2>/dev/null; "$server" -w 2>/dev/null' EXIT
        # The server of a prefix starts only where the prefix's folder is there.
        mkdir -p "$WINEPREFIX"
        "$server" -p >/dev/null 2>&1 </dev/null
        wine wineboot --init >/dev/null 2>&1 </dev/null
        cd "$KORVANE_MINGW_BUILD" && ctest --output-on-failure "$@"
    )
}

# The window tests on real window systems: X11 through a private Xvfb managed by openbox,
# and Wayland through weston's headless backend. Each run starts its own server and stops it
# however the tests end. On X11 the contrast test runs again in GTK's dark and inverse
# high-contrast themes, which Qt's GTK 3 platform theme (qt6-gtk-platformtheme) reads.
KORVANE_DESKTOP_PACKAGES=(xvfb openbox x11-utils weston qt6-wayland qt6-gtk-platformtheme)

# What scripts/orca-check runs besides those: Orca and speech-dispatcher, the D-Bus
# session and accessibility bus they talk over, pyatspi to find the controls, and
# xdotool to type.
KORVANE_ORCA_PACKAGES=(xvfb openbox x11-utils orca speech-dispatcher dbus at-spi2-core
    python3-pyatspi xdotool)

# korvane_start_openbox LOG: a window manager on DISPLAY, as every X11 desktop has one:
# it activates a window that is shown, where a bare X server leaves the keyboard with
# none. Sets openbox to its process; returns once it manages the screen (or fails after
# ten seconds).
korvane_start_openbox() {
    openbox --sm-disable >"$1" 2>&1 </dev/null &
    openbox=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start; its output, in $1:" >&2
    cat "$1" >&2
    return 1
}

# korvane_stop_own_xvfb: stops the window manager and the server korvane_start_xvfb
# started.
korvane_stop_own_xvfb() {
    if [ -n "${openbox:-}" ]; then
        kill "$openbox" 2>/dev/null || true
        wait "$openbox" 2>/dev/null || true
        openbox=""
    fi
    korvane_stop_xvfb
    return 0
}

# korvane_start_weston SIZE LOG: a weston of our own on its headless backend, drawing
# with pixman (so that its screenshots hold pictures), one output of SIZE (1280x1024),
# its output in LOG, in a runtime directory of its own. Sets WAYLAND_DISPLAY and
# XDG_RUNTIME_DIR for the clients and weston to the compositor's process; fails with a
# message when the compositor's socket does not appear within ten seconds.
korvane_start_weston() {
    local width="${1%x*}" height="${1#*x}" renderer=--use-pixman
    weston_runtime="$(mktemp -d "${TMPDIR:-/tmp}/korvane-weston.XXXXXX")"
    chmod 700 "$weston_runtime"
    # Weston 12 and later name the renderer; 10 only knows --use-pixman.
    if weston --help 2>&1 | grep -q -- '--renderer'; then
        renderer=--renderer=pixman
    fi
    XDG_RUNTIME_DIR="$weston_runtime" weston --backend=headless-backend.so "$renderer" \
        --width="$width" --height="$height" --socket=korvane-wayland --idle-time=0 \
        --no-config --debug >"$2" 2>&1 </dev/null &
    weston=$!
    export XDG_RUNTIME_DIR="$weston_runtime" WAYLAND_DISPLAY=korvane-wayland
    for _ in $(seq 100); do
        [ -S "$weston_runtime/korvane-wayland" ] && return 0
        kill -0 "$weston" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start; its output, in $2:" >&2
    cat "$2" >&2
    return 1
}

korvane_stop_weston() {
    if [ -n "${weston:-}" ]; then
        kill "$weston" 2>/dev/null
        wait "$weston" 2>/dev/null
    fi
    [ -n "${weston_runtime:-}" ] && rm -rf "$weston_runtime"
    return 0
}

# korvane_test_windows_on PLATFORM [CTEST OPTION...]: the window tests of the build
# (label windows) on xcb or wayland, one at a time (one seat, one keyboard focus),
# under a server started for them and stopped however they end.
korvane_test_windows_on() {
    local platform="$1"
    shift
    (
        local display="" xvfb="" openbox="" weston="" weston_runtime=""
        case "$platform" in
        xcb)
            trap korvane_stop_own_xvfb EXIT
            korvane_start_xvfb 1280x1024x24 "$KORVANE_BUILD/xvfb.log"
            unset WAYLAND_DISPLAY
            export DISPLAY=":$display"
            korvane_start_openbox "$KORVANE_BUILD/openbox.log"
            ;;
        wayland)
            trap korvane_stop_weston EXIT
            korvane_start_weston 1280x1024 "$KORVANE_BUILD/weston.log"
            unset DISPLAY
            ;;
        *)
            echo "korvane_test_windows_on: no platform $platform" >&2
            exit 2
            ;;
        esac
        export KORVANE_TEST_PLATFORM="$platform"
        cd "$KORVANE_BUILD" && ctest -L '^windows$' --output-on-failure "$@"
    )
}
