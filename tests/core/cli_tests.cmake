# The command-line tool end to end, written once for the native tree and the
# 32-bit x87 tree: `name` runs `tool`, the tool itself or a script that starts
# it, against the shared cases and two locales of its own.
include(${CMAKE_CURRENT_LIST_DIR}/cli_test_locales.cmake)

function(numvox_add_cli_test name tool)
  add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cli_test.cpp)
  add_dependencies(${name} numvox-words cli_test_locales)
  target_compile_definitions(${name} PRIVATE NUMVOX_WORDS="${tool}"
    NUMVOX_VERSION="${PROJECT_VERSION}" NUMVOX_TEST_LOCALES="${test_locales}")
  target_link_libraries(${name} PRIVATE conversion_cases GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 ${ARGN})
endfunction()
