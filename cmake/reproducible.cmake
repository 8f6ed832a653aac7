# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same source gives the same bytes wherever, whenever and by whomever it is built:
# what the programs and packages would otherwise take from the build's folders, the
# clock, the files' times or the builder's umask is fixed here, in one place, for the
# build, `cmake --install` and CPack alike. scripts/repro-check checks it.

# The folders the tree and the build lie in stay out of the programs: the debugging
# information (and so the ELF build ID, a hash of it) and any __FILE__ name the
# sources relative to the tree and the generated files relative to "build". The build
# folder comes last, as the last matching map wins and it may lie inside the tree.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()

# korvane_epoch_of_date DATE VARIABLE: the seconds since 1970 of a date as a Debian
# changelog writes it, "Sun, 13 Dec 2026 20:00:00 +0000".
function(korvane_epoch_of_date date variable)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT date MATCHES "([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])")
        message(FATAL_ERROR "Not a changelog's date: \"${date}\"")
    endif()
    set(day ${CMAKE_MATCH_1})
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    set(year ${CMAKE_MATCH_3})
    math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    math(EXPR offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
    if(CMAKE_MATCH_7 STREQUAL "-")
        math(EXPR offset "0 - ${offset}")
    endif()
    # Days since 1970-01-01 of the civil date, counted in years that begin in March.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR epoch "${days} * 86400 + ${seconds} - (${offset})")
    set(${variable} ${epoch} PARENT_SCOPE)
endfunction()

# The release's date: that of the changelog's newest entry. It dates every file Qt's
# resource compiler puts into the programs (which would otherwise carry each file's
# time, and the icons and translations are made at build time), and it dates the
# packages where neither SOURCE_DATE_EPOCH nor git gives a date.
set(changelog ${PROJECT_SOURCE_DIR}/desktop/changelog.Debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" release_date "${trailer}")
korvane_epoch_of_date("${release_date}" KORVANE_RELEASE_EPOCH)

# Qt's resource compiler takes the time it gives each file from SOURCE_DATE_EPOCH; every
# custom command of the build runs with the release's date there. The date is part of
# each command line, so a new release's date makes the build run them again.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${KORVANE_RELEASE_EPOCH}")

# The packages' date, SOURCE_DATE_EPOCH, is found when the files are installed or
# packed, not here, so that a build folder configured at an older commit packs with the
# commit it builds: cmake/source-date-epoch.cmake, first of the install rules (the
# programs are stripped during the install, which dates a Windows program) and once
# CPack has staged the files (cmake/reproducible-files.cmake).
set(CPACK_KORVANE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_KORVANE_RELEASE_EPOCH ${KORVANE_RELEASE_EPOCH})
install(CODE "
    set(KORVANE_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
    set(KORVANE_RELEASE_EPOCH ${KORVANE_RELEASE_EPOCH})
    include(\"${PROJECT_SOURCE_DIR}/cmake/source-date-epoch.cmake\")")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/reproducible-files.cmake)

# Folders the install makes get 0755 whatever the builder's umask (0775 under umask
# 002, which Debian's packages must not have); files get install()'s own modes already.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# korvane_pe_time_stamp FILE VARIABLE: the time stamp in the header of a Windows
# program or library (seconds since 1970), as its linker wrote it.
function(korvane_pe_time_stamp file variable)
    # The PE header's offset is at 0x3c; its time stamp 8 bytes into it, little-endian.
    file(READ ${file} header_offset OFFSET 60 LIMIT 4 HEX)
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" header_offset ${header_offset})
    math(EXPR stamp_offset "0x${header_offset} + 8")
    file(READ ${file} stamp OFFSET ${stamp_offset} LIMIT 4 HEX)
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" stamp ${stamp})
    math(EXPR stamp "0x${stamp}")
    set(${variable} ${stamp} PARENT_SCOPE)
endfunction()
