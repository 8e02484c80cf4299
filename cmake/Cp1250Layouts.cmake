# The form layouts: kept in UTF-8 in resources/, embedded in the program and
# read by the tests in Windows-1250, the program's one text encoding. The one
# list of forms and the one conversion rule live here.

set(NUMVOX_FORMS TForm1 TForm2)

find_program(ICONV_EXECUTABLE iconv REQUIRED)

# Converts every form's layout into `dir` as <form>.layout and sets `outputs`
# to the converted files. The version from project() is filled in first
# (@PROJECT_VERSION@ and its parts, as configure_file writes them); iconv
# fails the build on a letter 1250 cannot hold.
function(numvox_cp1250_layouts dir outputs)
  set(converted)
  foreach(form IN LISTS NUMVOX_FORMS)
    set(filled ${dir}/${form}.utf8.layout)
    configure_file(${PROJECT_SOURCE_DIR}/resources/${form}.layout ${filled} @ONLY)
    set(output ${dir}/${form}.layout)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${ICONV_EXECUTABLE} -f UTF-8 -t CP1250 -o ${output}.tmp ${filled}
      COMMAND ${CMAKE_COMMAND} -E rename ${output}.tmp ${output}
      DEPENDS ${filled}
      COMMENT "Converting ${form}.layout to Windows-1250"
      VERBATIM)
    list(APPEND converted ${output})
  endforeach()
  set(${outputs} ${converted} PARENT_SCOPE)
endfunction()
