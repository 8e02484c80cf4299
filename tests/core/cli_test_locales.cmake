# The tool's end-to-end test has two locales of its own, compiled into the
# build tree: one with a decimal comma, one whose decimal point is two bytes
# long. Sets test_locales and the target cli_test_locales.
find_program(LOCALEDEF_EXECUTABLE localedef REQUIRED)
set(test_locales ${CMAKE_CURRENT_BINARY_DIR}/locales)
set(test_locale_dirs)
foreach(locale pl_PL ps_AF)
  set(dir ${test_locales}/${locale}.UTF-8)
  # localedef fails on mere warnings; the compiled locale is what counts.
  add_custom_command(
    OUTPUT ${dir}/LC_NUMERIC
    COMMAND ${CMAKE_COMMAND} -E make_directory ${test_locales}
    COMMAND sh -c "'${LOCALEDEF_EXECUTABLE}' -i ${locale} -f UTF-8 '${dir}' >/dev/null 2>&1 || test -f '${dir}/LC_NUMERIC'"
    COMMENT "Compiling the ${locale}.UTF-8 locale"
    VERBATIM)
  list(APPEND test_locale_dirs ${dir}/LC_NUMERIC)
endforeach()
add_custom_target(cli_test_locales DEPENDS ${test_locale_dirs})
