# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Window systems of our own, apart from anything else running on the machine: X11
# through a private Xvfb with a window manager (openbox), Wayland through weston's
# headless backend; and the window tests run on them. Every server started here is
# kept in korvane_servers, and korvane_stop_servers stops them all: a script that
# starts one traps EXIT with it (or calls it from its own cleanup). Sourced, not run.
[ -n "${KORVANE_LIB_SERVERS:-}" ] && return 0
KORVANE_LIB_SERVERS=1
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"

# xdpyinfo and xprop (x11-utils) ask the X server whether it is up and managed.
KORVANE_X11_PACKAGES=(xvfb openbox x11-utils)
KORVANE_WAYLAND_PACKAGES=(weston qt6-wayland)

korvane_servers=()
korvane_runtime_dirs=()

# korvane_stop_servers: stops every server started here, the last first, waits for each
# to end, and removes the runtime directories made for them; safe to call twice.
korvane_stop_servers() {
    local i pid dir
    for ((i = ${#korvane_servers[@]} - 1; i >= 0; i--)); do
        pid="${korvane_servers[$i]}"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    korvane_servers=()
    for dir in "${korvane_runtime_dirs[@]}"; do
        rm -rf "$dir"
    done
    korvane_runtime_dirs=()
    return 0
}

# korvane_start_xvfb SCREEN LOG: an X server of our own on a free display, with one screen
# of SCREEN (1280x1024x24, say) and its output in LOG. Sets display to the display's number
# and returns once a client can connect (xdpyinfo gets its answer). The server picks its
# display itself (-displayfd): the first for which it can make every socket. A display
# whose abstract socket another server holds (one in another chroot, which shares them
# with the machine around it) is passed over, where a server told its display would go
# on with its socket file alone and leave its clients to the other server. It does not
# reset when its last client leaves (-noreset): a client that connects while it resets,
# as the window manager does right after xdpyinfo, is refused, about once in thirty
# starts. Fails with a message, the server stopped, if no client could connect within
# ten seconds.
korvane_start_xvfb() {
    local number xvfb
    number="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$number" >"$2" 2>&1 &
    xvfb=$!
    korvane_servers+=("$xvfb")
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
    korvane_stop_servers
    return 1
}

# korvane_start_openbox LOG: a window manager on DISPLAY, as every X11 desktop has one:
# it activates a window that is shown, where a bare X server leaves the keyboard with
# none. Returns once it manages the screen (or fails after ten seconds).
korvane_start_openbox() {
    openbox --sm-disable >"$1" 2>&1 </dev/null &
    korvane_servers+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start; its output, in $1:" >&2
    cat "$1" >&2
    return 1
}

# korvane_start_x11 SCREEN DIR: an X11 desktop of our own, Xvfb with openbox, their logs
# in DIR; exports DISPLAY for the clients and leaves no WAYLAND_DISPLAY.
korvane_start_x11() {
    korvane_start_xvfb "$1" "$2/xvfb.log" || return 1
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
    korvane_start_openbox "$2/openbox.log"
}

# korvane_start_weston SIZE LOG: a weston of our own on its headless backend, drawing
# with pixman (so that its screenshots hold pictures), one output of SIZE (1280x1024),
# its output in LOG, in a runtime directory of its own. Exports WAYLAND_DISPLAY and
# XDG_RUNTIME_DIR for the clients and leaves no DISPLAY; fails with a message when the
# compositor's socket does not appear within ten seconds.
korvane_start_weston() {
    local width="${1%x*}" height="${1#*x}" renderer=--use-pixman runtime weston
    runtime="$(mktemp -d "${TMPDIR:-/tmp}/korvane-weston.XXXXXX")"
    chmod 700 "$runtime"
    korvane_runtime_dirs+=("$runtime")
    # Weston 12 and later name the renderer; 10 only knows --use-pixman.
    if weston --help 2>&1 | grep -q -- '--renderer'; then
        renderer=--renderer=pixman
    fi
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so "$renderer" \
        --width="$width" --height="$height" --socket=korvane-wayland --idle-time=0 \
        --no-config --debug >"$2" 2>&1 </dev/null &
    weston=$!
    korvane_servers+=("$weston")
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=korvane-wayland
    unset DISPLAY
    for _ in $(seq 100); do
        [ -S "$runtime/korvane-wayland" ] && return 0
        kill -0 "$weston" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start; its output, in $2:" >&2
    cat "$2" >&2
    return 1
}

# korvane_test_windows_on PLATFORM [CTEST OPTION...]: the window tests of the build
# (label windows) on xcb or wayland, under servers started for them and stopped however
# the tests end. Each test has a server to itself, with its own seat and keyboard focus;
# KORVANE_TEST_SERVERS of them (the number of cores by default, and no more than the
# tests chosen) run at once, each on one of as many servers. CTest hands them out (a
# resource "displays", which tests/windows/onplatform.cmake finds in its environment).
korvane_test_windows_on() {
    local platform="$1"
    shift
    (
        trap korvane_stop_servers EXIT
        local count="${KORVANE_TEST_SERVERS:-$(nproc)}" chosen i logs="$KORVANE_BUILD/servers"
        local spec="$logs/displays.json" slots=""
        chosen="$(cd "$KORVANE_BUILD" && ctest -N -L '^windows$' "$@" | sed -n 's/^Total Tests: //p')"
        [ -n "$chosen" ] && [ "$chosen" -gt 0 ] && [ "$chosen" -lt "$count" ] && count="$chosen"
        rm -rf "$logs"
        mkdir -p "$logs"
        for ((i = 0; i < count; i++)); do
            case "$platform" in
            xcb)
                mkdir -p "$logs/$i"
                korvane_start_x11 1280x1024x24 "$logs/$i"
                export "KORVANE_TEST_SERVER_$i=$DISPLAY"
                ;;
            wayland)
                korvane_start_weston 1280x1024 "$logs/weston-$i.log"
                export "KORVANE_TEST_SERVER_$i=$XDG_RUNTIME_DIR"
                ;;
            *)
                echo "korvane_test_windows_on: no platform $platform" >&2
                exit 2
                ;;
            esac
            slots="$slots${slots:+,}{\"id\":\"$i\",\"slots\":1}"
        done
        echo "{\"version\":{\"major\":1,\"minor\":0},\"local\":[{\"displays\":[$slots]}]}" >"$spec"
        export KORVANE_TEST_PLATFORM="$platform"
        cd "$KORVANE_BUILD" &&
            ctest -L '^windows$' --output-on-failure -j"$count" --resource-spec-file "$spec" "$@"
    )
}
