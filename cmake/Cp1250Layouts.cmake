# The form layouts: kept in UTF-8 in resources/, embedded in the program and
# read by the tests in Windows-1250, the program's one text encoding. The one
# list of forms and the one conversion rule live here.

set(NUMVOX_FORMS TForm1 TForm2)

find_program(ICONV_EXECUTABLE iconv REQUIRED)

# Converts every form's layout into `dir` as <form>.layout and sets `outputs`
# to the converted files. iconv fails the build on a letter 1250 cannot hold.
function(numvox_cp1250_layouts dir outputs)
  set(converted)
  foreach(form IN LISTS NUMVOX_FORMS)
    set(source ${PROJECT_SOURCE_DIR}/resources/${form}.layout)
    set(output ${dir}/${form}.layout)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${ICONV_EXECUTABLE} -f UTF-8 -t CP1250 -o ${output}.tmp ${source}
      COMMAND ${CMAKE_COMMAND} -E rename ${output}.tmp ${output}
      DEPENDS ${source}
      COMMENT "Converting ${form}.layout to Windows-1250"
      VERBATIM)
    list(APPEND converted ${output})
  endforeach()
  set(${outputs} ${converted} PARENT_SCOPE)
endfunction()
