# Shared helpers for the layer libraries, tests and benchmarks.
#
# Every layer is one library made of all the .cpp files under its folder.
# Files named main.cpp or *_main.cpp are program entry points and stay out.

set(QUILLFEN_WARNINGS -Wall -Wextra -Werror)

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

# quillfen_tests(<name> <folder> [DEPS <targets>...] [EXCLUDE <regex>]): one GoogleTest binary per folder;
# sources matching EXCLUDE belong to another binary.
function(quillfen_tests name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  quillfen_collect(srcs ${dir})
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${QUILLFEN_WARNINGS})
  target_link_libraries(${name} PRIVATE quillfen_testsupport ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    # One variable per property: test discovery flattens a ";" list, which
    # would drop every variable after the first.
    PROPERTIES ENVIRONMENT "QUILLFEN_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "QUILLFEN_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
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
