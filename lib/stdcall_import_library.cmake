# cmake -DDLLTOOL=... -DDEF=exports.def -DDLL=numvox.dll -DIMPORT_LIBRARY=libnumvox.dll.a -P stdcall_import_library.cmake
# A 32-bit C caller of a __stdcall call asks for "numvox_words@36", while the
# DLL exports "numvox_words" (--kill-at); the import library ld writes then
# offers only the plain name. dlltool's -k writes one that maps each
# decorated name to its plain export. DEF is ld's --output-def:
#   numvox_words = numvox_words@36 @3
file(STRINGS ${DEF} lines)
set(decorated "EXPORTS\n")
foreach(line IN LISTS lines)
  if(line MATCHES "= ([A-Za-z0-9_]+@[0-9]+)")
    string(APPEND decorated "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
file(WRITE ${DEF}.decorated "${decorated}")
execute_process(COMMAND ${DLLTOOL} -k -d ${DEF}.decorated -D ${DLL} -l ${IMPORT_LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
