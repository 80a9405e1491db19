include(GoogleTest)

# Sets `variable` to every source file below `folder`.
function(myriad_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Library headers that nearly every file includes are compiled once, as the target `name`.
function(myriad_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <string> <vector>
    <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp> ${ARGN})
endfunction()

# Tests spend their time in the game's code, so their own is not worth optimising, nor fortified, which needs
# optimisation. SDL asks for the definition, which must be the same in all that share precompiled headers.
set(MYRIAD_TEST_OPTIONS -O0 -U_FORTIFY_SOURCE -D_REENTRANT)

function(myriad_use_test_headers target)
  target_compile_options(${target} PRIVATE ${MYRIAD_TEST_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM myriad_test_headers)
endfunction()

# One folder of src/ as the library myriad_<folder>.
function(myriad_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  myriad_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(myriad_${folder} STATIC ${sources})
  target_include_directories(myriad_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(myriad_${folder} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# One folder of tests/ as the program <folder>_tests, linked with the given libraries.
function(myriad_add_tests folder)
  myriad_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  target_link_libraries(${folder}_tests PRIVATE myriad_test_support GTest::gmock_main ${ARGN})
  myriad_use_test_headers(${folder}_tests)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
