# What `cmake --install` puts below the prefix. The folders are fixed, because the host finds the plugin and
# its data from its own place (src/host/Installation.cpp). An installation can be moved as a whole.
include(CMakePackageConfigHelpers)

# find_package(Tarvik) gives these, and no other target:
#
#   Tarvik::host       the host's side as a library (<tarvik/host/Host.h>); brings the next two along
#   Tarvik::plugin2    the interfaces between host and plugin
#   Tarvik::print2     the print engine
#   Tarvik::kavo_2014  the plugin, which is loaded and not linked: $<TARGET_FILE:Tarvik::kavo_2014>
#   Tarvik::program    tarvik-host
set(package_targets tarvikhost tarvikplugin2 tarvikprint2 kavo_2014 tarvik-host)
set_target_properties(tarvikhost PROPERTIES EXPORT_NAME host)
set_target_properties(tarvikplugin2 PROPERTIES EXPORT_NAME plugin2)
set_target_properties(tarvikprint2 PROPERTIES EXPORT_NAME print2)
set_target_properties(tarvik-host PROPERTIES EXPORT_NAME program)
target_compile_features(tarvikhost INTERFACE cxx_std_20)

# The package's libraries carry the layers that they are made of, so what they link from this build stays
# in it: the package neither exports those layers nor asks for their Boost and Xerces.
foreach(target IN LISTS package_targets)
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    if(NOT links)
        continue()
    endif()
    set(kept)
    foreach(link IN LISTS links)
        if(TARGET ${link} AND NOT link IN_LIST package_targets)
            set(link $<BUILD_INTERFACE:${link}>)
        endif()
        list(APPEND kept ${link})
    endforeach()
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${kept}")
endforeach()

install(TARGETS ${package_targets}
        EXPORT TarvikTargets
        RUNTIME DESTINATION bin
        LIBRARY DESTINATION lib
        INCLUDES DESTINATION include)
install(FILES src/host/tax-numbers.tsv DESTINATION share/tarvik)

# The public headers: those of the host's library and what they include, and nothing else. Installed, they
# include each other as <tarvik/...>, so that a user's include path holds only the prefix's include folder.
set(public_headers
    host/Anfrage.h
    host/Befund.h
    host/Display.h
    host/Einstellungen.h
    host/Host.h
    host/HostError.h
    host/Plugin.h
    platform/plugin2/Ergebniscode.h
    platform/plugin2/HostObjekte.h
    platform/plugin2/IDefdaten.h
    platform/plugin2/ILogger.h
    platform/plugin2/INutzdaten.h
    platform/plugin2/IPluginKontext.h
    platform/plugin2/IPrintDaten.h
    platform/plugin2/IService.h
    platform/plugin2/IVerarbeitungsKontext.h
    platform/plugin2/Plugin2.h
    platform/print2/Druckauftrag.h
    platform/print2/Names.h)
foreach(header IN LISTS public_headers)
    set(source ${PROJECT_SOURCE_DIR}/src/${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(REGEX REPLACE "#include \"((host|platform|util)/[^\"]+)\"" "#include <tarvik/\\1>" text "${text}")
    set(staged ${PROJECT_BINARY_DIR}/public/tarvik/${header})
    if(EXISTS ${staged})
        file(READ ${staged} before)
    endif()
    if(NOT EXISTS ${staged} OR NOT before STREQUAL text)
        file(WRITE ${staged} "${text}")
    endif()
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${staged} DESTINATION include/tarvik/${folder})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/generated/tarvik/Version.h DESTINATION include/tarvik)

write_basic_package_version_file(TarvikConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT TarvikTargets NAMESPACE Tarvik:: DESTINATION lib/cmake/Tarvik)
install(FILES cmake/TarvikConfig.cmake ${PROJECT_BINARY_DIR}/TarvikConfigVersion.cmake
        DESTINATION lib/cmake/Tarvik)
