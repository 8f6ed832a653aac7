# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The date the packages give their files and Windows programs, SOURCE_DATE_EPOCH as
# reproducible-builds.org defines it: the caller's, where set; else the time of the last
# commit of the tree KORVANE_SOURCE_DIR (or CPACK_KORVANE_SOURCE_DIR) names; else, where
# the tree is no git clone, the release's date, KORVANE_RELEASE_EPOCH (or
# CPACK_KORVANE_RELEASE_EPOCH). Included by the install rules and by CPack's scripts, it
# sets SOURCE_DATE_EPOCH in the environment of the install or CPack run, for the tools it
# starts (strip dates Windows programs by it) and for CPack (which dates the archives'
# entries by it). Run as a script, it prints the date:
#   cmake -DKORVANE_SOURCE_DIR=TREE -DKORVANE_RELEASE_EPOCH=SECONDS -P source-date-epoch.cmake
if(NOT DEFINED KORVANE_SOURCE_DIR)
    set(KORVANE_SOURCE_DIR "${CPACK_KORVANE_SOURCE_DIR}")
endif()
if(NOT DEFINED KORVANE_RELEASE_EPOCH)
    set(KORVANE_RELEASE_EPOCH "${CPACK_KORVANE_RELEASE_EPOCH}")
endif()

if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(epoch "")
    find_program(KORVANE_GIT git)
    # Only the tree's own clone: a tree unpacked inside another (a packager's) has none.
    if(KORVANE_GIT AND EXISTS "${KORVANE_SOURCE_DIR}")
        execute_process(COMMAND "${KORVANE_GIT}" -C "${KORVANE_SOURCE_DIR}" rev-parse --show-toplevel
                        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        file(REAL_PATH "${KORVANE_SOURCE_DIR}" tree)
        if(top AND EXISTS "${top}")
            file(REAL_PATH "${top}" top)
        endif()
        if(top STREQUAL tree)
            execute_process(COMMAND "${KORVANE_GIT}" -C "${KORVANE_SOURCE_DIR}" log -1 --format=%ct
                            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                            RESULT_VARIABLE status ERROR_QUIET)
            if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
                set(epoch "")
            endif()
        endif()
    endif()
    if(epoch STREQUAL "")
        set(epoch "${KORVANE_RELEASE_EPOCH}")
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "No date for the package: neither SOURCE_DATE_EPOCH, nor git, nor the release's date")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    message("$ENV{SOURCE_DATE_EPOCH}")
endif()
