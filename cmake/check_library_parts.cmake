# cmake -DMAP=numvox.exe.map -P check_library_parts.cmake
# Fails when the linker's map shows that the program took a part of the
# static C++ library that it is built to leave out, and names the symbol
# that pulled it in. Archive members are linked whole: one symbol brings the
# part's every byte.
cmake_policy(VERSION 3.25)

# The parts, each with what stands in for it.
set(parts cow-string-inst.o cp-demangle.o)
set(cow-string-inst.o_instead
  "the old string's members that the library's exception classes use are instantiated in app/exception_strings.cpp: add this one there")
set(cp-demangle.o_instead
  "app/small_runtime.cpp stands in for the terminate handler that uses it: something else calls the demangler now")

file(READ "${MAP}" map)
get_filename_component(name "${MAP}" NAME_WLE)
set(failures)
foreach(part IN LISTS parts)
  string(REPLACE "." "\\." pattern "${part}")
  # ld lists each archive member it took, and on the next line the file and
  # the symbol that it was taken for.
  if(map MATCHES "[^\n]*\\(${pattern}\\)\n[ \t]+([^\n]*)")
    list(APPEND failures "${part}, for ${CMAKE_MATCH_1}: ${${part}_instead}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${name} takes parts of the C++ library it is built to leave out:\n  ${text}")
endif()
list(JOIN parts ", " text)
message(STATUS "${name} takes none of ${text}")
