# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=DIR -DSOURCE_DIR=DIR [-DWINDOWS=OFF] -P folder_rules.cmake: whether
# the build keeps
# HACKING's table of which folder may include which. For a source file of each folder,
# its own compile command (from the build's compile_commands.json) preprocesses a probe
# that includes a header of a folder it may use, which must be found, and one of each
# folder it may not, which must not be. Without the windows (WINDOWS=OFF), the core's.

# folder's source file | a header it may include | headers it may not include
set(rows
    "gamedata/records.cpp|gamedata/appstate.h|costing/fitout.h,fleettext/copytext.h,samplegame/samplegame.h,windows/Main.h,i18n/language.h,app/commandline.h"
    "costing/shipcost.cpp|gamedata/appstate.h|fleettext/copytext.h,samplegame/samplegame.h,windows/words.h,app/commandline.h"
    "fleettext/copytext.cpp|costing/fitout.h|samplegame/samplegame.h,windows/words.h,i18n/language.h"
    "samplegame/samplegame.cpp|gamedata/records.h|costing/shipcost.h,fleettext/pastetext.h,windows/form.h"
    "i18n/language.cpp|i18n/language.h|gamedata/appstate.h,windows/form.h,app/commandline.h"
    "windows/Main.cpp|fleettext/pastetext.h|i18n/language.h,app/commandline.h,samplegame/samplegame.h"
    "app/main.cpp|i18n/language.h|samplegame/samplegame.h")

file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(probes ${BUILD_DIR}/folder-rules)
file(MAKE_DIRECTORY ${probes})
set(failures 0)

# preprocess(COMMAND HEADER RESULT): runs COMMAND, a compile command split into a list,
# on a probe that includes HEADER, preprocessing only; RESULT is "found", or "not found"
# when the compiler said it could not find HEADER, or what else it said.
function(preprocess command header result)
    string(MAKE_C_IDENTIFIER ${header} name)
    set(probe ${probes}/${name}.cpp)
    file(WRITE ${probe} "#include \"${header}\"\n")
    # The command without its output, its source and its dependency file.
    set(kept)
    set(skip OFF)
    foreach(word IN LISTS command)
        if(skip)
            set(skip OFF)
        elseif(word MATCHES "^-(o|c|MT|MF)$")
            set(skip ON)
        elseif(NOT word MATCHES "^-(MD|MMD)$")
            list(APPEND kept "${word}")
        endif()
    endforeach()
    execute_process(COMMAND ${kept} -E -o ${probes}/${name}.i ${probe}
                    RESULT_VARIABLE status ERROR_VARIABLE said)
    if(status EQUAL 0)
        set(${result} found PARENT_SCOPE)
    elseif(said MATCHES "error: ${header}: No such file|'${header}' file not found")
        # (GCC's words, and clang's: HEADER itself is missing, not a header it includes.)
        set(${result} "not found" PARENT_SCOPE)
    else()
        set(${result} "${said}" PARENT_SCOPE)
    endif()
endfunction()

foreach(row IN LISTS rows)
    string(REPLACE "|" ";" cells "${row}")
    list(GET cells 0 source)
    if(DEFINED WINDOWS AND NOT WINDOWS AND source MATCHES "^(i18n|windows|app)/")
        continue()
    endif()
    list(GET cells 1 allowed)
    list(GET cells 2 forbidden)
    string(REPLACE "," ";" forbidden "${forbidden}")
    # A header that is not in the tree would be "not found" whatever the rules.
    foreach(header ${allowed} ${forbidden})
        if(NOT EXISTS ${SOURCE_DIR}/${header})
            message(FATAL_ERROR "The table names ${header}, which the tree does not have")
        endif()
    endforeach()

    set(command "")
    foreach(i RANGE ${last})
        string(JSON file GET "${commands}" ${i} file)
        if(file STREQUAL "${SOURCE_DIR}/${source}")
            string(JSON command GET "${commands}" ${i} command)
            break()
        endif()
    endforeach()
    if(command STREQUAL "")
        message(FATAL_ERROR "The build compiles no ${source}")
    endif()
    separate_arguments(command UNIX_COMMAND "${command}")

    get_filename_component(folder ${source} DIRECTORY)
    preprocess("${command}" ${allowed} result)
    if(NOT result STREQUAL "found")
        message(SEND_ERROR "${folder}/ cannot include ${allowed}, which it may: ${result}")
        math(EXPR failures "${failures} + 1")
    endif()
    foreach(header IN LISTS forbidden)
        preprocess("${command}" ${header} result)
        if(result STREQUAL "found")
            message(SEND_ERROR "${folder}/ can include ${header}, which it may not")
            math(EXPR failures "${failures} + 1")
        elseif(NOT result STREQUAL "not found")
            message(SEND_ERROR "${folder}/ including ${header}: ${result}")
            math(EXPR failures "${failures} + 1")
        else()
            message(STATUS "${folder}/ cannot include ${header}")
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} includes break the folder rules")
endif()
