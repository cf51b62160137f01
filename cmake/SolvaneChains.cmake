# The demo chains: each folder under chains/ holds one chain's packaged files as
# they lie under vendor/ in the app (config.xml, edition.xml where its home style
# needs one, its pictures and sounds). SOLVANE_CHAIN picks the one the app packages.
set(SOLVANE_CHAINS_DIR ${PROJECT_SOURCE_DIR}/chains)
set(SOLVANE_SHIPPED_CHAIN lanting)

file(GLOB _solvane_chain_configs CONFIGURE_DEPENDS RELATIVE ${SOLVANE_CHAINS_DIR} ${SOLVANE_CHAINS_DIR}/*/config.xml)
set(SOLVANE_CHAINS "")
foreach(_c ${_solvane_chain_configs})
    get_filename_component(_c ${_c} DIRECTORY)
    list(APPEND SOLVANE_CHAINS ${_c})
endforeach()

set(SOLVANE_CHAIN ${SOLVANE_SHIPPED_CHAIN} CACHE STRING "The chain packaged as vendor/ in the app: a folder under chains/")
set_property(CACHE SOLVANE_CHAIN PROPERTY STRINGS ${SOLVANE_CHAINS})
if(NOT SOLVANE_CHAIN IN_LIST SOLVANE_CHAINS)
    string(REPLACE ";" ", " _names "${SOLVANE_CHAINS}")
    message(FATAL_ERROR "SOLVANE_CHAIN=${SOLVANE_CHAIN}: there is no chains/${SOLVANE_CHAIN}/config.xml. The chains: ${_names}")
endif()

# Writes the resource list qrc: every file of the chain's folder under :/vendor/.
# The file is rewritten only when the chain's files change.
function(solvane_chain_qrc chain qrc)
    set(dir ${SOLVANE_CHAINS_DIR}/${chain})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
    list(SORT files)
    set(body "<RCC>\n  <qresource prefix=\"/vendor\">\n")
    foreach(f ${files})
        string(APPEND body "    <file alias=\"${f}\">${dir}/${f}</file>\n")
    endforeach()
    string(APPEND body "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT ${qrc} CONTENT "${body}" @ONLY)
endfunction()

# An object library named target whose objects package the chain as vendor/.
function(_solvane_package target chain name qrc)
    solvane_chain_qrc(${chain} ${qrc})
    qt_add_resources(sources ${qrc} OPTIONS --name ${name})
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE Qt6::Core)
endfunction()

# solvane_vendor: the chain SOLVANE_CHAIN as the app packages it (<build>/vendor.qrc).
function(solvane_vendor_library)
    _solvane_package(solvane_vendor ${SOLVANE_CHAIN} vendor ${CMAKE_BINARY_DIR}/vendor.qrc)
endfunction()

# An object library that packages the chain as vendor/ in every executable that
# links it; exactly one such library goes into an executable.
function(solvane_chain_library chain out)
    set(target solvane_chain_${chain})
    if(NOT TARGET ${target})
        _solvane_package(${target} ${chain} chain_${chain} ${CMAKE_BINARY_DIR}/chains/${chain}.qrc)
    endif()
    set(${out} ${target} PARENT_SCOPE)
endfunction()

# The same package as a file (<build>/chains/<chain>.rcc) that a test registers at
# run time, so that one test program can show each chain from its own files.
function(solvane_chain_rcc chain out)
    set(target solvane_chain_rcc_${chain})
    set(rcc ${CMAKE_BINARY_DIR}/chains/${chain}.rcc)
    if(NOT TARGET ${target})
        set(qrc ${CMAKE_BINARY_DIR}/chains/${chain}.qrc)
        solvane_chain_qrc(${chain} ${qrc})
        qt_add_binary_resources(${target} ${qrc} DESTINATION ${rcc})
    endif()
    set(${out} ${rcc} PARENT_SCOPE)
endfunction()
