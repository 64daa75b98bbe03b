# find_package(Tarvik) gives:
#
#   Tarvik::host       the host's side as a library ("host/Host.h"); brings the next two along
#   Tarvik::plugin2    the interfaces between host and plugin
#   Tarvik::print2     the print engine
#   Tarvik::kavo_2014  the plugin, which is loaded and not linked: $<TARGET_FILE:Tarvik::kavo_2014>
#   Tarvik::program    tarvik-host
include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)
find_dependency(XercesC 3.2)

include(${CMAKE_CURRENT_LIST_DIR}/TarvikTargets.cmake)
