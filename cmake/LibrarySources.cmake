# libnumvox's sources as lib/sources.txt lists them, the one list that the
# Python package's build reads too.

set(NUMVOX_SOURCE_LIST_FILE ${PROJECT_SOURCE_DIR}/lib/sources.txt)
file(STRINGS ${NUMVOX_SOURCE_LIST_FILE} NUMVOX_SOURCE_LIST REGEX "^[^#]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUMVOX_SOURCE_LIST_FILE})

# Sets `variable` to the listed sources, as full paths: those of `folder`
# alone when one is given, which must then all be listed (a folder of the core
# holds nothing else: a new style's words file is part of it).
function(numvox_library_sources variable)
  set(sources ${NUMVOX_SOURCE_LIST})
  if(ARGC GREATER 1)
    list(FILTER sources INCLUDE REGEX "^${ARGV1}/")
    file(GLOB unlisted RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARGV1}/*.cpp)
    list(REMOVE_ITEM unlisted ${sources})
    if(unlisted)
      list(JOIN unlisted ", " unlisted)
      message(FATAL_ERROR "${unlisted}: missing from lib/sources.txt, the list of the library's sources")
    endif()
  endif()
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
