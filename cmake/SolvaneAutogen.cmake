# moc must run again when a glob brings new files into a target; a changed file list
# drops the target's autogen stamp.
function(solvane_moc_follows_glob target files)
    string(REPLACE ";" "\n" _list "${files}")
    set(_list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-sources.txt)
    set(_old_list "")
    if(EXISTS ${_list_file})
        file(READ ${_list_file} _old_list)
    endif()
    if(NOT _old_list STREQUAL _list)
        file(WRITE ${_list_file} "${_list}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()
