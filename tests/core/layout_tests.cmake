# The layout reader's tests. The real layout texts are kept as UTF-8 and
# shipped as Windows-1250, so the tests read them converted, as shipped;
# iconv also fails the build on any character Windows-1250 lacks.
include(GoogleTest)
find_program(ICONV_EXECUTABLE iconv REQUIRED)

set(NUMVOX_TEST_LAYOUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/layouts)
set(NUMVOX_TEST_LAYOUTS)
foreach(form TForm1 TForm2)
  set(source ${PROJECT_SOURCE_DIR}/resources/${form}.layout)
  set(output ${NUMVOX_TEST_LAYOUT_DIR}/${form}.layout)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NUMVOX_TEST_LAYOUT_DIR}
    COMMAND ${ICONV_EXECUTABLE} -f UTF-8 -t WINDOWS-1250 ${source} -o ${output}
    DEPENDS ${source}
    COMMENT "Converting ${form}.layout to Windows-1250"
    VERBATIM)
  list(APPEND NUMVOX_TEST_LAYOUTS ${output})
endforeach()
add_custom_target(layout_reader_test_layouts DEPENDS ${NUMVOX_TEST_LAYOUTS})

add_executable(layout_reader_test ${CMAKE_CURRENT_LIST_DIR}/layout_reader_test.cpp)
target_link_libraries(layout_reader_test PRIVATE layout_reader GTest::gtest_main)
target_compile_definitions(layout_reader_test PRIVATE
  NUMVOX_TEST_LAYOUT_DIR="${NUMVOX_TEST_LAYOUT_DIR}")
add_dependencies(layout_reader_test layout_reader_test_layouts)
gtest_discover_tests(layout_reader_test)
