# SPDX-FileCopyrightText: 2026 The Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Which folder of the tree may include which (HACKING's table), kept by the include
# paths: no target has the tree's root on its path. Each folder is included as
# "folder/name.h" through a folder of the build that holds a link to it and nothing
# else, and a target gets on its path the links of its own folder and of the libraries
# it links, no more; an include of any other folder of ours is not found.

# korvane_include_folder(TARGET PUBLIC|PRIVATE|INTERFACE FOLDER): TARGET, and with
# PUBLIC or INTERFACE what links it, includes the headers of FOLDER (a folder of the
# tree, tests/support say) as "NAME/header.h", NAME the folder's last part.
function(korvane_include_folder target scope folder)
    get_filename_component(name ${folder} NAME)
    set(dir ${PROJECT_BINARY_DIR}/folders/${folder})
    if(NOT IS_SYMLINK ${dir}/${name})
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${name} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${dir})
endfunction()
