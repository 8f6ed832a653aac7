# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTEST=PROGRAM [-DERRORS=FILE] -P onplatform.cmake: runs one window test on the
# Qt platform named by KORVANE_TEST_PLATFORM (xcb, wayland), offscreen where it names
# none. The test then finds that platform's server through DISPLAY or WAYLAND_DISPLAY,
# which whoever set KORVANE_TEST_PLATFORM started (scripts/test does), or through the
# server CTest hands it. On wayland, FILE keeps what the test writes to stderr (below).
if("$ENV{KORVANE_TEST_PLATFORM}" STREQUAL "")
    set(ENV{QT_QPA_PLATFORM} offscreen)
else()
    set(ENV{QT_QPA_PLATFORM} "$ENV{KORVANE_TEST_PLATFORM}")
endif()
# Where several servers were started, CTest hands each test one of them (the resource
# "displays", id:N), and KORVANE_TEST_SERVER_N says which: an X display (":5"), or the
# runtime directory of a weston whose socket is korvane-wayland.
if(DEFINED ENV{CTEST_RESOURCE_GROUP_0_DISPLAYS})
    string(REGEX MATCH "id:([^,]+)" found "$ENV{CTEST_RESOURCE_GROUP_0_DISPLAYS}")
    set(server "$ENV{KORVANE_TEST_SERVER_${CMAKE_MATCH_1}}")
    if(server STREQUAL "")
        message(FATAL_ERROR "No server was started for display ${CMAKE_MATCH_1}")
    elseif("$ENV{KORVANE_TEST_PLATFORM}" STREQUAL "wayland")
        set(ENV{XDG_RUNTIME_DIR} "${server}")
        set(ENV{WAYLAND_DISPLAY} korvane-wayland)
    else()
        set(ENV{DISPLAY} "${server}")
    endif()
endif()
if(NOT "$ENV{KORVANE_TEST_PLATFORM}" STREQUAL "wayland" OR NOT DEFINED ERRORS)
    execute_process(COMMAND "${TEST}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TEST} on the $ENV{QT_QPA_PLATFORM} platform: ${result}")
    endif()
    return()
endif()

# Qt 6.4's Wayland client (Debian 12's) races its own frame-callback thread when a window
# hides just as the compositor answers that window's frame callback: both threads destroy
# the callback, and libwayland aborts the program on its assertion in wl_proxy_unref
# ("refcount > 0", in the words of the test's language); later Qt locks the callback. It
# strikes once in thousands of window hides, and the tests hide windows by the hundred, so
# a test that dies of it, and of nothing else, runs once more. The test's log (stdout)
# stays live; what it writes to stderr is kept in ERRORS, and shown after each run.
foreach(run 1 2)
    execute_process(COMMAND "${TEST}" RESULT_VARIABLE result ERROR_FILE "${ERRORS}")
    file(READ "${ERRORS}" errors)
    if(NOT errors STREQUAL "")
        message("${errors}")
    endif()
    if(result EQUAL 0)
        return()
    endif()
    if(run EQUAL 1 AND errors MATCHES "wl_proxy_unref:[^\n]*refcount > 0")
        message("${TEST} met Qt's race in its Wayland client's frame callbacks (${result}); "
                "running it once more.")
    else()
        message(FATAL_ERROR "${TEST} on the wayland platform: ${result}")
    endif()
endforeach()
