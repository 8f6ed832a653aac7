#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# commandline_test.sh KORVANE KORVANE_LAUNCH: runs both programs with no display at all
# (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), so that any of them that reached the
# window system would abort there, and checks each row's exit status, standard output
# and standard error. Outputs are bash patterns: * stands for any text, '' for nothing,
# and a [ that is meant is written \[. The rows speak English, whatever the language of
# the desktop that runs them, but for the last ones, which speak the language named.
set -uo pipefail

korvane="$1"
launch="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failures=0
rows=0
language=()
# expect STATUS STDOUT STDERR PROGRAM [ARGUMENT...]
expect() {
    local status="$1" out="$2" err="$3" program="$4"
    shift 4
    rows=$((rows + 1))
    local got_status got_out got_err
    (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "${language[@]}" \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err")
    got_status=$?
    got_out="$(cat "$scratch/out")"
    got_err="$(cat "$scratch/err")"
    # shellcheck disable=SC2053 # the expected outputs are patterns
    if [ "$got_status" != "$status" ] || [[ $got_out != $out ]] || [[ $got_err != $err ]]; then
        echo "FAIL: $(basename "$program") $*" >&2
        echo "    expected status $status, stdout '$out', stderr '$err'" >&2
        echo "    got      status $got_status, stdout '$got_out', stderr '$got_err'" >&2
        failures=$((failures + 1))
    fi
}

usage='Usage: korvane
       korvane --help | --version
*  -h, --help *
      --version *'
launch_usage='Usage: korvane-launch \[GAME-DIRECTORY\]
       korvane-launch --help | --version
*  -h, --help *
      --version *'
see="; see 'korvane --help'"
see_launch="; see 'korvane-launch --help'"

expect 0 'korvane 3.0' '' "$korvane" --version
expect 0 "$usage" '' "$korvane" --help
expect 0 "$usage" '' "$korvane" -h
expect 0 'korvane 3.0' '' "$korvane" --version --help
expect 2 '' "korvane: unknown option '--bogus'$see" "$korvane" --bogus
expect 2 '' "korvane: unknown option '-v'$see" "$korvane" -v
expect 2 '' "korvane: unknown option '--version=1'$see" "$korvane" --version=1
expect 2 '' "korvane: unexpected argument 'game'$see" "$korvane" game
expect 2 '' "korvane: unexpected argument '-'$see" "$korvane" -
expect 2 '' "korvane: unexpected argument '--help'$see" "$korvane" -- --help
# A refusal wins wherever it stands.
expect 2 '' "korvane: unknown option '--bogus'$see" "$korvane" --help --bogus
expect 2 '' "korvane: unexpected argument 'game'$see" "$korvane" --version game

expect 0 'korvane-launch 3.0' '' "$launch" --version
expect 0 "$launch_usage" '' "$launch" --help
expect 0 "$launch_usage" '' "$launch" -h
expect 0 'korvane-launch 3.0' '' "$launch" /tmp --version
expect 2 '' "korvane-launch: unknown option '--bogus'$see_launch" "$launch" --bogus
expect 2 '' "korvane-launch: unknown option '--bogus'$see_launch" "$launch" /tmp --bogus
expect 2 '' "korvane-launch: unexpected second directory 'two'$see_launch" "$launch" one two
expect 2 '' "korvane-launch: unexpected second directory '--help'$see_launch" \
    "$launch" -- one --help
expect 2 '' "korvane-launch: unknown option '-dir'$see_launch" "$launch" -dir
expect 2 '' "korvane-launch: unexpected second directory 'two'$see_launch" \
    "$launch" --help one two

# The desktop's language, as LANGUAGE, LC_ALL or LANG name it: the first that Korvane
# speaks, unless English comes before it.
german_usage='Aufruf: korvane
        korvane --help | --version
*  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden
*korvane(6).'
language=(LANGUAGE=de)
expect 0 "$german_usage" '' "$korvane" --help
expect 0 'korvane 3.0' '' "$korvane" --version
expect 2 '' "korvane: unbekannte Option „--bogus“; siehe „korvane --help“" "$korvane" --bogus
expect 2 '' "korvane-launch: unerwartetes zweites Verzeichnis „two“; siehe „korvane-launch --help“" \
    "$launch" one two
# A fresh Debian has no locale but C.UTF-8: where the one named is missing, Qt 6.5 and
# later say on standard error that they use C.UTF-8 instead.
missing_locale='@(|Detected locale "C"*)'
language=(LC_ALL=de_DE.UTF-8)
expect 0 "$german_usage" "$missing_locale" "$korvane" --help
language=(LANG=de_AT.UTF-8)
expect 0 "$german_usage" "$missing_locale" "$korvane" --help
language=(LANGUAGE=pt_BR:de)
expect 0 "$german_usage" '' "$korvane" --help
language=(LANGUAGE=en_GB:de)
expect 0 "$usage" '' "$korvane" --help
language=(LANGUAGE=nl)
expect 2 '' "korvane: unknown option '--bogus'$see" "$korvane" --bogus

echo "$((rows - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
