# tarvik_layer(<target> [STATIC|SHARED|MODULE|OBJECT] [USES <layer>...] [LINKS <library>...] [EXCEPT <regex>])
#
# Makes one library of the calling folder's sources, leaving out those that match EXCEPT. Its files may
# include only from that folder, from the layers under USES and from what those use: anything else fails
# the build.
function(tarvik_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "USES;LINKS")
    if(NOT arg_UNPARSED_ARGUMENTS)
        set(arg_UNPARSED_ARGUMENTS STATIC)
    endif()

    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.h *.cpp)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(allowed ${folder})
    foreach(layer IN LISTS arg_USES)
        get_target_property(inherited ${layer} TARVIK_FOLDERS)
        list(APPEND allowed ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake)
    list(JOIN allowed "|" alternatives)
    add_custom_command(
        OUTPUT layer.checked
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} "-DALLOWED=${alternatives}" -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch layer.checked
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    if(arg_EXCEPT)
        list(FILTER files EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${target} ${arg_UNPARSED_ARGUMENTS} ${files} layer.checked)
    set_target_properties(${target} PROPERTIES TARVIK_FOLDERS "${allowed}" LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
    target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LINKS})
    tarvik_limit_stack(${target})
endfunction()
