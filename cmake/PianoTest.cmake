# piano_add_test(NAME SOURCES src... LIBS lib...)
# One GoogleTest program; every test case becomes a CTest test, run headless (tests/support/TestMain.cpp).
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(piano_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
target_link_libraries(piano_test_main PUBLIC GTest::gtest GTest::gmock piano_test_support)

function(piano_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} piano_test_main)
  if(TARGET bundle)
    add_dependencies(${name} bundle)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endfunction()
