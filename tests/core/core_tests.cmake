# The core's tests, listed once. The native tree, the 32-bit x87 tree and the
# product's twin (under MinGW's runtime) each build them into one program.
set(NUMVOX_CORE_TESTS
  amount_test.cpp
  plain_amount_test.cpp
  group_words_test.cpp
  conversion_test.cpp
  conversion_run_test.cpp
  wording_style_test.cpp
  cp1250_test.cpp
  decimal_conversion_test.cpp
)
list(TRANSFORM NUMVOX_CORE_TESTS PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
include(${CMAKE_CURRENT_LIST_DIR}/../cases/conversion_cases.cmake)

# The program `name` of the core's tests, with GoogleTest's main and the
# sources given after it.
function(numvox_add_core_tests name)
  add_executable(${name} ${NUMVOX_CORE_TESTS} ${ARGN})
  target_link_libraries(${name} PRIVATE verbalise conversion_run conversion_cases GTest::gtest_main)
endfunction()
