# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has staged the files to pack and before it packs them: every
# staged file and folder gets the packages' date (cmake/source-date-epoch.cmake). The
# installer keeps each file's time and gives it to the installed file, and the staged
# files carry the times of the build, of the clone and of Debian's own files.
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
find_program(KORVANE_TOUCH touch)
if(NOT KORVANE_TOUCH)
    message(WARNING "No touch: the staged files keep their own times, and the package its builder's")
    return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(APPEND staged "${CPACK_TEMPORARY_DIRECTORY}")
# In batches, for the length of a command line.
while(staged)
    list(LENGTH staged left)
    list(SUBLIST staged 0 200 batch)
    list(LENGTH batch count)
    if(count LESS left)
        list(SUBLIST staged ${count} -1 staged)
    else()
        set(staged "")
    endif()
    execute_process(COMMAND "${KORVANE_TOUCH}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${batch}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "touch could not date the staged files")
    endif()
endwhile()
