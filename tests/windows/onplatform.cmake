# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTEST=PROGRAM -P onplatform.cmake: runs one window test on the Qt platform
# named by KORVANE_TEST_PLATFORM (xcb, wayland), offscreen where it names none. The
# test then finds that platform's server through DISPLAY or WAYLAND_DISPLAY, which
# whoever set KORVANE_TEST_PLATFORM started (scripts/test does), or through the server
# CTest hands it.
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
execute_process(COMMAND "${TEST}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST} on the $ENV{QT_QPA_PLATFORM} platform: ${result}")
endif()
