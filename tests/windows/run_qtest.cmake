# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program built for Windows and prints its report: there, and under Wine,
# a program of the graphical subsystem has no console for the report to reach, so the
# program writes it to REPORT, which is printed here whether it passed or not.
#   cmake -DPROGRAM=test.exe -DREPORT=test.txt [-DEMULATOR=wine] [-DDLL_DIRS=dir;dir]
#         -P run_qtest.cmake
# DLL_DIRS are where the program's libraries are: put on WINEPATH under Wine, on PATH
# on Windows itself.
if(EMULATOR)
    set(wine_path)
    foreach(dir IN LISTS DLL_DIRS)
        string(REPLACE "/" "\\" dir "Z:${dir}")
        list(APPEND wine_path "${dir}")
    endforeach()
    set(ENV{WINEPATH} "${wine_path}")
else()
    file(TO_NATIVE_PATH "${DLL_DIRS}" dirs)
    set(ENV{PATH} "${dirs};$ENV{PATH}")
endif()

get_filename_component(folder "${REPORT}" DIRECTORY)
get_filename_component(name "${REPORT}" NAME)
file(REMOVE "${REPORT}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -o "${name},txt"
                WORKING_DIRECTORY "${folder}" RESULT_VARIABLE status)
if(EXISTS "${REPORT}")
    file(READ "${REPORT}" report)
    message("${report}")
else()
    message("${PROGRAM} wrote no report")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
