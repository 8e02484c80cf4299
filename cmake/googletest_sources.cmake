# GoogleTest from its sources, for the trees built with a cross compiler
# (Debian's googletest package): built into the calling directory's tree with
# that directory's compile settings, and outside `all`.
set(NUMVOX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")

function(numvox_add_googletest)
  if(NOT EXISTS ${NUMVOX_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${NUMVOX_GOOGLETEST_SOURCE}: install googletest "
                        "or set NUMVOX_GOOGLETEST_SOURCE")
  endif()
  # No code of ours: not optimised at link time where our code is (its build
  # would not take it: policy CMP0069).
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)
  add_subdirectory(${NUMVOX_GOOGLETEST_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()
