include(GoogleTest)

# Sets `variable` to every source file below `folder`.
function(myriad_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# One folder of src/ as the library myriad_<folder>.
function(myriad_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  myriad_sources(sources ${folder})
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/empty.cpp")
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(myriad_${folder} STATIC ${sources})
  target_include_directories(myriad_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(myriad_${folder} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# One folder of tests/ as the program <folder>_tests, linked with the given libraries.
function(myriad_add_tests folder)
  myriad_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  target_link_libraries(${folder}_tests PRIVATE myriad_test_support GTest::gmock_main ${ARGN})
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
