# Shared build helpers: every source folder is one library named after its path
# (src/foundation/util -> foundation_util), and every test folder one GoogleTest binary.

set(KL_SRC_ROOT ${PROJECT_SOURCE_DIR}/src)

# kl_library(NAME [DEPS lib...] [SYSTEM_DEPS lib...])
# Globs the *.cpp of the calling folder (not its subfolders). A folder without sources yet
# becomes an INTERFACE library so that dependants link against it already.
function(kl_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${KL_SRC_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
    target_compile_options(${name} PRIVATE ${KL_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${KL_SRC_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  endif()
endfunction()

# kl_tests(NAME [LABEL unit|e2e] [LIBS lib...] [WORKDIR dir])
# Globs the *.cpp of the calling folder into one test binary and registers each test with CTest.
function(kl_tests name)
  cmake_parse_arguments(ARG "" "LABEL;WORKDIR" "LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_WORKDIR)
    set(ARG_WORKDIR ${PROJECT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${KL_SRC_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${KL_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    KL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${ARG_WORKDIR}
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# kl_tool(NAME sources... [LIBS lib...]) -> build/tools/NAME
function(kl_tool name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE ${KL_WARNINGS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
endfunction()

# kl_bench(NAME sources... [LIBS lib...]) -> build/bench/NAME (Google Benchmark)
function(kl_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${KL_SRC_ROOT})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
