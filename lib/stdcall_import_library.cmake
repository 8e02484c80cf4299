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
# dlltool names the library's own symbols and members after the -l argument
# as given ("__head_<it>", "<it>_iname", "<it>_s00001.o"): a bare file name,
# and no folder of the machine it was built on.
get_filename_component(directory ${IMPORT_LIBRARY} DIRECTORY)
get_filename_component(name ${IMPORT_LIBRARY} NAME)
execute_process(COMMAND ${DLLTOOL} -k -d ${DEF}.decorated -D ${DLL} -l ${name}
  WORKING_DIRECTORY ${directory} COMMAND_ERROR_IS_FATAL ANY)
