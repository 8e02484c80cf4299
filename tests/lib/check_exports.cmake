# cmake -DHEADER=numvox.h -DLIBRARY=... (-DNM=nm | -DOBJDUMP=objdump) -P check_exports.cmake
# The library exports exactly the calls numvox.h declares: nm -D lists the
# shared library's, objdump -p the DLL's export table. A DLL's names carry no
# __stdcall "@nn" and it needs none of the compiler's DLLs.

file(READ ${HEADER} header)
string(REGEX MATCHALL "NUMVOX_CALL (numvox_[a-z0-9_]+)\\(" declared "${header}")
list(TRANSFORM declared REPLACE "NUMVOX_CALL (numvox_[a-z0-9_]+)\\(" "\\1")
list(SORT declared)
if(NOT declared)
  message(FATAL_ERROR "no calls found in ${HEADER}")
endif()

if(DEFINED NM)
  execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  # "0000000000001234 T numvox_words"
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(exported)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
    list(APPEND exported ${name})
  endforeach()
else()
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  # "\t[   0] numvox_message" in the name pointer table
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" rows "${listing}")
  set(exported)
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\t\\[ *[0-9]+\\] " "" name "${row}")
    list(APPEND exported ${name})
  endforeach()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${listing}")
  foreach(import IN LISTS imports)
    if(import MATCHES "libstdc|libgcc|libwinpthread")
      message(FATAL_ERROR "${LIBRARY} needs another DLL: ${import}")
    endif()
  endforeach()
endif()
list(SORT exported)

if(NOT exported STREQUAL declared)
  message(FATAL_ERROR "${LIBRARY} exports\n  ${exported}\nbut numvox.h declares\n  ${declared}")
endif()
message(STATUS "${LIBRARY} exports exactly ${declared}")
