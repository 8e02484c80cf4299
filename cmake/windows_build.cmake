# How every Windows program of this project is built: numvox.exe as it ships
# (32-bit), its x86-64 twin that the tests run under Wine, and every window
# test program beside the twin. Only the target differs (cmake/mingw.cmake);
# the twin's tree checks that against the product's (check_twin_options.cmake).

# -Os, the product's size-optimised build, and nothing else.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE MinSizeRel)
elseif(NOT CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
  message(FATAL_ERROR "The Windows trees build as the product ships, with CMAKE_BUILD_TYPE MinSizeRel, "
                      "not ${CMAKE_BUILD_TYPE}: configure them through their presets (cmake --preset win32)")
endif()

# Our code optimised as one whole program at each link, stripped, without
# the sections that nothing refers to.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
# GCC 12 stops with an internal error when it splits the link-time
# optimisation of the layer's member-pointer templates into partitions.
add_link_options(-flto-partition=one -s -Wl,--gc-sections)

# The compile commands, which the twin's option check compares.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The product's runtime, in the product and in every program that stands in
# for it: app/small_runtime.cpp, the C++ runtime's terminate handler without
# its demangler; app/exception_strings.cpp, the members of the old string
# that the library's exception classes use, without the rest of it.
add_library(numvox_small_runtime OBJECT ${PROJECT_SOURCE_DIR}/app/small_runtime.cpp
  ${PROJECT_SOURCE_DIR}/app/exception_strings.cpp)

# Makes `target` a program built as the product, with the product's runtime;
# the twin's option check compares every such program's link with numvox.exe's.
function(numvox_windows_program target)
  target_link_libraries(${target} PRIVATE numvox_small_runtime)
  set_property(GLOBAL APPEND PROPERTY NUMVOX_WINDOWS_PROGRAMS ${target})
endfunction()

# Fails every build in which `target`'s link takes a part of the C++ library
# that the product's runtime leaves out, as its link map shows
# (cmake/check_library_parts.cmake).
function(numvox_check_library_parts target)
  target_link_options(${target} PRIVATE "LINKER:-Map=$<TARGET_FILE:${target}>.map")
  add_custom_target(${target}_library_parts ALL
    COMMAND ${CMAKE_COMMAND} -DMAP=$<TARGET_FILE:${target}>.map
      -P ${PROJECT_SOURCE_DIR}/cmake/check_library_parts.cmake
    DEPENDS ${target}
    VERBATIM)
endfunction()
