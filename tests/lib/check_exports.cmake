# cmake -DHEADER=numvox.h -DLIBRARY=... (-DNM=nm [-DSTATIC=ON] | -DOBJDUMP=objdump [-DCALLER=program.exe]
#   [-DIMPORT_LIBRARY=libnumvox.dll.a -DFOLDERS=source;build]) -P check_exports.cmake
# The library exports exactly the calls numvox.h declares: nm -D lists the
# shared library's, nm -g the static library's, objdump -p the DLL's export
# table. The static library may also hold weak copies of the C++ library's
# own templates, which any program's copies merge with; no name of the core.
# A DLL's names carry no __stdcall "@nn" and it needs none of the compiler's
# DLLs; a program linked with its import library asks it for the same plain
# names. Nor does the import library carry the folders it was built in, as
# they are or as symbol names ("_work_numvox_build_win32_lib_...").

file(READ ${HEADER} header)
string(REGEX MATCHALL "NUMVOX_CALL (numvox_[a-z0-9_]+)\\(" declared "${header}")
list(TRANSFORM declared REPLACE "NUMVOX_CALL (numvox_[a-z0-9_]+)\\(" "\\1")
list(SORT declared)
if(NOT declared)
  message(FATAL_ERROR "no calls found in ${HEADER}")
endif()

if(DEFINED NM)
  if(STATIC)
    execute_process(COMMAND ${NM} -g --defined-only ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  endif()
  # "0000000000001234 T numvox_words"; an archive's "member.o:" lines aside
  string(REGEX MATCHALL "[0-9a-fA-F]* *[A-Za-z] [^\n]+" lines "${listing}")
  set(exported)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[0-9a-fA-F]* *([A-Za-z]) .*" "\\1" type "${line}")
    string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
    if(STATIC AND type MATCHES "^[VW]$" AND name MATCHES "^_ZZ?N?K?St")
      continue()  # std::, weak
    endif()
    list(APPEND exported ${name})
  endforeach()
else()
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  # "\t[   0] numvox_message" in the name pointer table, up to a blank line
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t[^\n]*\n)*" table "${listing}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" rows "${table}")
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

if(DEFINED CALLER)
  execute_process(COMMAND ${OBJDUMP} -p ${CALLER} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  # "\tDLL Name: numvox.dll", a heading, then "\t71f4\t    3  numvox_words" up to a blank line
  string(REGEX MATCH "DLL Name: numvox\\.dll\n[^\n]*\n(\t[^\n]*\n)*" table "${listing}")
  string(REGEX MATCHALL "\t[0-9a-f]+\t +[0-9]+ +[^\n]+" rows "${table}")
  set(imported)
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\t[0-9a-f]+\t +[0-9]+ +" "" name "${row}")
    list(APPEND imported ${name})
  endforeach()
  list(SORT imported)
  if(NOT imported STREQUAL declared)
    message(FATAL_ERROR "${CALLER} imports\n  ${imported}\nfrom numvox.dll, but numvox.h declares\n  ${declared}")
  endif()
endif()

if(DEFINED IMPORT_LIBRARY)
  file(STRINGS ${IMPORT_LIBRARY} texts)
  foreach(folder IN LISTS FOLDERS)
    string(MAKE_C_IDENTIFIER "${folder}" as_name)
    foreach(text IN LISTS texts)
      string(FIND "${text}" "${folder}" at)
      string(FIND "${text}" "${as_name}" at_name)
      if(at GREATER -1 OR at_name GREATER -1)
        message(FATAL_ERROR "${IMPORT_LIBRARY} names the folder ${folder}: ${text}")
      endif()
    endforeach()
  endforeach()
endif()

if(NOT exported STREQUAL declared)
  message(FATAL_ERROR "${LIBRARY} exports\n  ${exported}\nbut numvox.h declares\n  ${declared}")
endif()
if(DEFINED CALLER)
  message(STATUS "${CALLER} imports exactly ${declared} from numvox.dll")
endif()
message(STATUS "${LIBRARY} exports exactly ${declared}")
