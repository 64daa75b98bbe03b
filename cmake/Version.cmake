# The one place of the version is project() in CMakeLists.txt. This header carries it into the code, and
# is installed as <tarvik/Version.h>.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generated/tarvik/Version.h @ONLY)
set(TARVIK_GENERATED_INCLUDE ${PROJECT_BINARY_DIR}/generated)
