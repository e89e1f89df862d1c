# Shared helpers for the layer libraries, tests and benchmarks.
#
# Every layer is one library made of all the .cpp files under its folder.
# Files named main.cpp or *_main.cpp are program entry points and stay out.

set(QUILLFEN_WARNINGS -Wall -Wextra -Werror)
# GCC 12 warns falsely (-Wrestrict) on std::string concatenation in optimised
# builds (a known fault of that release, gone in 13): it is not a warning about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUILLFEN_WARNINGS -Wno-restrict)
endif()
# The fuzz build (clang) checks inputs, not style: the gcc builds hold the warnings.
if(QUILLFEN_FUZZ)
  list(APPEND QUILLFEN_WARNINGS -Wno-error)
endif()

function(quillfen_collect out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER found EXCLUDE REGEX "(/main\\.cpp|_main\\.cpp)$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# quillfen_layer(<target> <folder> [DEPS <targets>...])
function(quillfen_layer target dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  quillfen_collect(srcs ${dir})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_compile_options(${target} PRIVATE ${QUILLFEN_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quillfen_test_binary(<name> <sources> <deps>...): a GoogleTest binary with the shared test support.
# Every binary carries the after-test check that fails a test which reached a join nobody installed.
function(quillfen_test_binary name srcs)
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/MissingHookCheck.cpp)
  target_compile_options(${name} PRIVATE ${QUILLFEN_WARNINGS})
  target_link_libraries(${name} PRIVATE quillfen_testsupport ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
endfunction()

# quillfen_tests(<name> <folder> [DEPS <targets>...] [EXCLUDE <regex>] [COST <n>]): one GoogleTest binary per
# folder; sources matching EXCLUDE belong to another binary. COST starts the binary's tests before cheaper ones
# when ctest runs in parallel (a fresh build has no timings of its own yet), so long tests are not left last.
function(quillfen_tests name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE;COST" "DEPS" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  quillfen_collect(srcs ${dir})
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  quillfen_test_binary(${name} "${srcs}" ${ARG_DEPS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    # One variable per property: test discovery flattens a ";" list, which
    # would drop every variable after the first.
    PROPERTIES ENVIRONMENT "QUILLFEN_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "QUILLFEN_BINARY_DIR=set:${PROJECT_BINARY_DIR}"
               COST ${ARG_COST})
endfunction()

# quillfen_window_tests(<name> <folder> [DEPS <targets>...]): a test binary that opens real windows. It is
# run as a single ctest test inside a private X server (xvfb-run -a), so no two X servers race for a display
# number; without xvfb-run it runs as it is and its window tests skip when no display opens. Leak checking is
# off for these tests only: libraries that SDL loads and unloads at run time (X11 and its helpers) keep
# allocations whose stacks can no longer be named, so no suppression list can tell them from ours. Address
# and undefined-behaviour checks stay on.
function(quillfen_window_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  quillfen_test_binary(${name} "${srcs}" ${ARG_DEPS} quillfen_engine_sdl)
  find_program(QUILLFEN_XVFB_RUN xvfb-run)
  set(command $<TARGET_FILE:${name}>)
  if(QUILLFEN_XVFB_RUN)
    set(command ${QUILLFEN_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
  endif()
  add_test(NAME ${name} COMMAND ${command} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  # One test for the whole binary, the longest of the suite: started first when ctest runs in parallel.
  set_tests_properties(${name} PROPERTIES COST 1000
    ENVIRONMENT "SDL_VIDEODRIVER=x11"
    ENVIRONMENT_MODIFICATION "QUILLFEN_SOURCE_DIR=set:${PROJECT_SOURCE_DIR};QUILLFEN_BINARY_DIR=set:${PROJECT_BINARY_DIR};ASAN_OPTIONS=string_append::detect_leaks=0")
endfunction()

# quillfen_bench(<name> <folder> [DEPS <targets>...]): one Google Benchmark binary per area.
function(quillfen_bench name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${QUILLFEN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
