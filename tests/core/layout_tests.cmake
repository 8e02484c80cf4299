# The layout reader's tests, on the real layouts converted as shipped.
include(GoogleTest)
set(NUMVOX_TEST_LAYOUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/layouts)
numvox_cp1250_layouts(${NUMVOX_TEST_LAYOUT_DIR} NUMVOX_TEST_LAYOUTS)
add_custom_target(layout_reader_test_layouts DEPENDS ${NUMVOX_TEST_LAYOUTS})

add_executable(layout_reader_test ${CMAKE_CURRENT_LIST_DIR}/layout_reader_test.cpp)
target_link_libraries(layout_reader_test PRIVATE layout_reader GTest::gtest_main)
target_compile_definitions(layout_reader_test PRIVATE
  NUMVOX_TEST_LAYOUT_DIR="${NUMVOX_TEST_LAYOUT_DIR}")
add_dependencies(layout_reader_test layout_reader_test_layouts)
gtest_discover_tests(layout_reader_test)
