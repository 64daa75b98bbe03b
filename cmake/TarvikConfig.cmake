# The package needs nothing else at build time: its libraries carry what they use inside them.
include(${CMAKE_CURRENT_LIST_DIR}/TarvikTargets.cmake)
