# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca, the screen reader of Linux desktops, speaks while a blind player builds a
# ship with the keyboard alone, as docs/desktop.md describes: for scripts/orca-check and
# scripts/test. Sourced, not run.
[ -n "${KORVANE_LIB_ORCA:-}" ] && return 0
KORVANE_LIB_ORCA=1
source "$(dirname "${BASH_SOURCE[0]}")/servers.sh"

# Orca and speech-dispatcher, the D-Bus session and accessibility bus they talk over,
# espeak-ng and its voices (those of speech-dispatcher's espeak-ng module), pyatspi to
# find the controls, and xdotool to type.
KORVANE_ORCA_PACKAGES=("${KORVANE_X11_PACKAGES[@]}" orca speech-dispatcher dbus at-spi2-core
    espeak-ng speech-dispatcher-espeak-ng python3-pyatspi xdotool)

# korvane_speechd_transcript DIR TRANSCRIPT SOCKET: the configuration, in DIR/speechd, of
# a speech-dispatcher on SOCKET that writes what it would speak into TRANSCRIPT, its log
# in DIR. Its generic output module runs a command for each piece of text it would speak:
# here the command appends the text to the transcript, then speaks it with espeak-ng's
# voice of the language asked for into DIR/espeak.wav and, where espeak-ng could, adds
# that language to DIR/voices.txt (a language without a voice adds nothing). Its sound
# goes to libao, which finds no sound card and plays nothing (PulseAudio, the default, is not running, and a
# module without sound does not load). The module writes the text in the charset of its
# language and recodes a language it is not given to ISO-8859-1; Orca asks for its
# locale's language, "c" under the C locale (lower-cased by speech-dispatcher 0.12), so
# each language the check meets is listed as UTF-8.
korvane_speechd_transcript() {
    local dir="$1" transcript="$2" socket="$3"
    : >"$transcript"
    mkdir -p "$dir/speechd/modules"
    cat >"$dir/speechd/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$socket"
LogLevel 3
LogDir "$dir"
DefaultModule transcript
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultLanguage "en"
AudioOutputMethod "libao"
EOF
    cat >"$dir/speechd/modules/transcript.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$transcript' && espeak-ng -v \$LANGUAGE -w '$dir/espeak.wav' \\'\$DATA\\' && echo \$LANGUAGE >> '$dir/voices.txt'"
AddVoice "en" "MALE1" "transcript"
DefaultVoice "transcript"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "ru-ru" "ru" "utf-8"
GenericLanguage "ru-RU" "ru" "utf-8"
GenericLanguage "c" "en" "utf-8"
EOF
}

# korvane_orca_check [de | ru | nospec]: the check on the build's korvane; with "de", the
# first steps of it with Korvane speaking German (Orca's own words, such as the roles of
# controls, stay in Orca's language); with "ru", the first steps and an add with Korvane
# and Orca speaking Russian, Orca asking speech-dispatcher for Russian, which espeak-ng's
# Russian voice speaks; with "nospec", on a game directory without its beamspec.dat, an
# Add to Fleet and a Copy Ship refused. Starts everything it needs for itself, apart from anything
# else running on the machine: an X server (Xvfb) with openbox, a D-Bus session with its
# accessibility bus, speech-dispatcher writing what it would say into a file instead of
# a sound card, and Orca with a home, settings and runtime directory of its own (never
# --replace, which ends every Orca of the user). Then it opens Korvane on the sample game
# and runs lib/orca_check.py, which types into it with xdotool and compares what Orca
# spoke at each step with what the step must say. With KORVANE_ORCA_KEEP set, its
# scratch directory (the transcript, Orca's debug log, speech-dispatcher's log) is kept.
korvane_orca_check() {
    local language="${1:-}" check="${1:-}"
    [ "$language" = nospec ] && language=""
    (
        scratch="$(mktemp -d "${TMPDIR:-/tmp}/korvane-orca.XXXXXX")"
        cleanup() {
            korvane_stop_servers
            if [ -n "${KORVANE_ORCA_KEEP:-}" ]; then
                echo "Kept: $scratch" >&2
            else
                rm -rf "$scratch"
            fi
        }
        trap cleanup EXIT

        korvane_sample_game "$scratch/game"
        [ "$check" = nospec ] && rm "$scratch/game/beamspec.dat"
        korvane_start_x11 1280x1024x24 "$scratch"
        unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS SPEECHD_ADDRESS
        export QT_QPA_PLATFORM=xcb

        # A home of its own, so Orca reads and writes no one's settings, and a runtime
        # directory of its own for the buses and speech-dispatcher's socket.
        export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
        export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
        export XDG_CACHE_HOME="$HOME/.cache"
        mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
        chmod 700 "$XDG_RUNTIME_DIR"

        transcript="$scratch/spoken.txt"
        korvane_speechd_transcript "$scratch" "$transcript" "$XDG_RUNTIME_DIR/speechd.sock"
        export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"

        # Orca takes the language it asks speech-dispatcher for from the locale's name
        # (the first of LC_ALL, LC_CTYPE and LANG set, which needs no locale installed),
        # and its own words from LANGUAGE. Python, finding no such locale installed,
        # would set LC_CTYPE to C.UTF-8 in Orca's environment and so make it English,
        # unless told not to (PYTHONCOERCECLOCALE=0).
        local orca_env=""
        if [ "$language" = ru ]; then
            orca_env="LC_ALL= LC_CTYPE= LC_MESSAGES= LANG=ru_RU.UTF-8 LANGUAGE=ru"
            orca_env+=" PYTHONCOERCECLOCALE=0"
        fi
        KORVANE="$KORVANE_BUILD/app/korvane" GAME="$scratch/game" KORVANE_CAPTION="$KORVANE_CAPTION" \
            SCRATCH="$scratch" TRANSCRIPT="$transcript" KORVANE_LANGUAGE="$language" KORVANE_ORCA="$check" \
            ORCA_ENV="$orca_env" \
            CHECK="$KORVANE_LIB/orca_check.py" dbus-run-session -- bash -c '
                /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
                bus=$!
                speech-dispatcher --run-single --timeout 0 --config-dir "$SCRATCH/speechd" \
                    --communication-method unix_socket --socket-path "$XDG_RUNTIME_DIR/speechd.sock" \
                    >"$SCRATCH/speechd.out" 2>&1 &
                speechd=$!
                sleep 1
                env $ORCA_ENV orca --user-prefs "$XDG_DATA_HOME/orca" --debug-file "$SCRATCH/orca-debug.out" \
                    >"$SCRATCH/orca.out" 2>&1 &
                orca=$!
                (cd "$GAME" && LANGUAGE="$KORVANE_LANGUAGE" LC_ALL=C.UTF-8 \
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$KORVANE") >/dev/null 2>&1 &
                korvane=$!
                status=0
                /usr/bin/python3 "$CHECK" || status=$?
                # Orca says why it did not start ("Another screen reader process is
                # already running", where another check runs as the same user).
                if [ $status -ne 0 ] && [ -s "$SCRATCH/orca.out" ]; then
                    echo "What Orca printed:" >&2
                    tail -n 20 "$SCRATCH/orca.out" >&2
                fi
                # Each is asked to end, and made to after five seconds.
                for pid in $korvane $orca $speechd $bus; do
                    kill $pid 2>/dev/null
                    for _ in $(seq 50); do
                        kill -0 $pid 2>/dev/null || break
                        sleep 0.1
                    done
                    kill -9 $pid 2>/dev/null
                done
                wait 2>/dev/null
                exit $status
            ' 2> >(grep -v -e "Failed to set fd limit" -e "^dbus-daemon\[" >&2)
    )
}
