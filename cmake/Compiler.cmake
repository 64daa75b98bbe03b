# Language level, warnings and output folders of every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Nothing is meant to interpose on a library's own functions, so its calls to them need no indirection; and
# each library and program names only the libraries that it uses.
add_compile_options(-fno-semantic-interposition)
add_link_options(LINKER:--as-needed)
# Relative relocations, some twenty thousand for a process, are stored as bitmaps, which the loader reads in
# a fraction of the time and pages.
include(CheckLinkerFlag)
check_linker_flag(CXX LINKER:-z,pack-relative-relocs TARVIK_PACKS_RELOCATIONS)
if(TARVIK_PACKS_RELOCATIONS)
    add_link_options(LINKER:-z,pack-relative-relocs)
endif()
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
# A release build is optimised at link time, so that calls between the files of a library are inlined and
# laid out together: reading and checking a declaration takes about 5 % less time. The sanitizer build keeps
# its plain links, which its tools read best.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TARVIK_SANITIZE AND NOT TARVIK_SANITIZE_THREADS)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT TARVIK_LINK_TIME_OPTIMISATION LANGUAGES CXX)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ${TARVIK_LINK_TIME_OPTIMISATION})
endif()

# The code that runs for each value of a declaration, the parser's and ours, nearly fills the processor's
# instruction cache, so the order in which the linker lays out the functions decides how often they evict
# each other. Optimised as one partition, a binary keeps callers near their callees, and that halved the
# misses, although its link takes about three times as long. So the plugin, which reads and checks, and the
# benchmark, whose floor parses as the plugin does, are linked so.
function(tarvik_lay_out_as_one target)
    if(TARVIK_LINK_TIME_OPTIMISATION)
        target_link_options(${target} PRIVATE -flto-partition=one)
    endif()
endfunction()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_INSTALL_RPATH $ORIGIN/../lib)
# The build tree has the installation's layout, so it takes the same path. Otherwise CMake pads the path with
# empty entries, each of which has the loader search the current folder for the libraries.
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-missing-field-initializers
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 sees overlapping copies in std::string's operator+ where there are none.
    add_compile_options(-Wno-restrict)
endif()

# An embedder may call the library on a thread with a small stack, so no function of it may take more than
# 16 KiB. g++ measures each function's frame where it generates the code, which an optimisation at link time
# does during the link. clang's measure differs under the sanitizers, which enlarge the frames, so only g++
# builds check it.
function(tarvik_limit_stack target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Werror=stack-usage=16384)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "STATIC_LIBRARY")
            target_link_options(${target} PRIVATE -Werror=stack-usage=16384)
        endif()
    endif()
endfunction()

if(TARVIK_SANITIZE)
    # The fuzzers share this build: fuzzer-no-link adds the counters that guide them.
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer
                        -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TARVIK_SANITIZE_THREADS)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()
