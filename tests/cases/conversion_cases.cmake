# The shared table of conversions (conversions.tsv), compiled into the C++
# tests that read it, so that it needs no path at run time (qemu, Wine).
# include() it, then link target conversion_cases.
set(conversion_cases_tsv ${CMAKE_CURRENT_LIST_DIR}/conversions.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${conversion_cases_tsv})
file(READ ${conversion_cases_tsv} conversion_cases_text)
set(conversion_cases_dir ${CMAKE_BINARY_DIR}/conversion_cases)
file(CONFIGURE OUTPUT ${conversion_cases_dir}/conversion_cases_tsv.h
  CONTENT "#pragma once\n#include <string_view>\ninline constexpr std::string_view kConversionCasesTsv = R\"tsv(@conversion_cases_text@)tsv\";\n"
  @ONLY)
if(NOT TARGET conversion_cases)
  add_library(conversion_cases INTERFACE)
  target_include_directories(conversion_cases INTERFACE ${conversion_cases_dir} ${PROJECT_SOURCE_DIR})
endif()
