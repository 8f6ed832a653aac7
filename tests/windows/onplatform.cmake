# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTEST=PROGRAM -P onplatform.cmake: runs one window test on the Qt platform
# named by KORVANE_TEST_PLATFORM (xcb, wayland), offscreen where it names none. The
# test then finds that platform's server through DISPLAY or WAYLAND_DISPLAY, which
# whoever set KORVANE_TEST_PLATFORM started (scripts/test does).
if("$ENV{KORVANE_TEST_PLATFORM}" STREQUAL "")
    set(ENV{QT_QPA_PLATFORM} offscreen)
else()
    set(ENV{QT_QPA_PLATFORM} "$ENV{KORVANE_TEST_PLATFORM}")
endif()
execute_process(COMMAND "${TEST}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST} on the $ENV{QT_QPA_PLATFORM} platform: ${result}")
endif()
