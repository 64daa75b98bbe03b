# What `cmake --install` puts below the prefix. The folders are fixed, because the host finds the plugin and
# its data from its own place (src/host/Installation.cpp). An installation can be moved as a whole.
include(CMakePackageConfigHelpers)

set_target_properties(tarvik-host PROPERTIES EXPORT_NAME program)
set_target_properties(tarvikplugin2 PROPERTIES EXPORT_NAME plugin2)
set_target_properties(tarvikprint2 PROPERTIES EXPORT_NAME print2)
set_target_properties(tarvik_host PROPERTIES EXPORT_NAME host)
target_compile_features(tarvik_text INTERFACE cxx_std_20)

install(TARGETS tarvik-host kavo_2014 tarvikplugin2 tarvikprint2 tarvik_host
                # Only because the libraries above link them.
                tarvik_text tarvik_util tarvik_rules_base tarvik_rules_types
        EXPORT TarvikTargets
        RUNTIME DESTINATION bin
        LIBRARY DESTINATION lib
        ARCHIVE DESTINATION lib/tarvik
        INCLUDES DESTINATION include/tarvik)
install(FILES src/host/tax-numbers.tsv DESTINATION share/tarvik)

foreach(folder util/text platform/plugin2 platform/print2 platform/print2/data host)
    file(GLOB headers CONFIGURE_DEPENDS src/${folder}/*.h)
    list(FILTER headers EXCLUDE REGEX "/host/(CommandLine|Commands|Pruefdaten)[.]h$")
    install(FILES ${headers} DESTINATION include/tarvik/${folder})
endforeach()

write_basic_package_version_file(TarvikConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(EXPORT TarvikTargets NAMESPACE Tarvik:: DESTINATION lib/cmake/Tarvik)
install(FILES cmake/TarvikConfig.cmake ${PROJECT_BINARY_DIR}/TarvikConfigVersion.cmake
        DESTINATION lib/cmake/Tarvik)
