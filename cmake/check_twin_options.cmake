# cmake -DNINJA=ninja -DPRODUCT=build/win32 -DTWIN=build/win64 -DPROGRAMS=exe;... -P check_twin_options.cmake
# Fails unless the twin is built as the product but for the target: every
# source that both trees compile gets the same compile command, numvox.exe
# the same link, and every program of PROGRAMS numvox.exe's link options and
# app/small_runtime.cpp. The target shows as the compilers' triplet, which
# both sides write as <target>. The trees are Ninja's (CMakePresets.json).
cmake_policy(VERSION 3.25)

# `text` with the tree's own path and the compilers' triplet made neutral.
function(neutral text tree out)
  string(REPLACE "${tree}" "<tree>" text "${text}")
  string(REGEX REPLACE "(i686|x86_64)-w64-mingw32" "<target>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# neutral file -> neutral compile command, for one tree's compile_commands.json.
function(read_compile_commands tree prefix)
  set(path ${tree}/compile_commands.json)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is missing: configure that tree first (cmake --preset ...)")
  endif()
  file(READ ${path} json)
  string(JSON count LENGTH "${json}")
  math(EXPR last "${count} - 1")
  set(files)
  foreach(i RANGE ${last})
    string(JSON file GET "${json}" ${i} file)
    string(JSON command GET "${json}" ${i} command)
    neutral("${command}" "${tree}" command)
    neutral("${file}" "${tree}" file)
    string(MD5 key "${file}")
    set(${prefix}_${key} "${command}" PARENT_SCOPE)
    list(APPEND files ${file})
  endforeach()
  set(${prefix}_files ${files} PARENT_SCOPE)
endfunction()

read_compile_commands(${PRODUCT} product)
read_compile_commands(${TWIN} twin)
set(failures)
foreach(file IN LISTS product_files)
  string(MD5 key "${file}")
  if(NOT DEFINED twin_${key})
    list(APPEND failures "${file}: compiled for the product only")
  elseif(NOT twin_${key} STREQUAL product_${key})
    list(APPEND failures "${file}:\n  product: ${product_${key}}\n  twin:    ${twin_${key}}")
  endif()
endforeach()
list(LENGTH product_files compiled)

# The command that links `program` (a path in `tree`), neutral.
function(read_link tree program out)
  file(RELATIVE_PATH output ${tree} ${program})
  execute_process(COMMAND ${NINJA} -C ${tree} -t commands ${output}
    OUTPUT_VARIABLE commands RESULT_VARIABLE failed ERROR_VARIABLE errors)
  string(REGEX MATCH "[^\n]*-o ${output}[^\n]*" command "${commands}")
  if(failed OR NOT command)
    message(FATAL_ERROR "No link command for ${output} in ${tree}: configure that tree first (cmake --preset ...)\n${errors}")
  endif()
  neutral("${command}" "${tree}" command)
  set(${out} "${command}" PARENT_SCOPE)
endfunction()

read_link(${PRODUCT} ${PRODUCT}/app/numvox.exe product_link)
read_link(${TWIN} ${TWIN}/app/numvox.exe twin_link)
if(NOT twin_link STREQUAL product_link)
  list(APPEND failures "numvox.exe's link:\n  product: ${product_link}\n  twin:    ${twin_link}")
endif()

# The options of a link command: what starts with '-', but for the output,
# the import library CMake names after it, the link map, the libraries
# and the subsystem; and whether app/small_runtime.cpp is linked.
function(link_options command out)
  separate_arguments(words UNIX_COMMAND "${command}")
  set(options)
  foreach(word IN LISTS words)
    if(word MATCHES "^-" AND NOT word MATCHES "^(-o|-l.*|-Wl,--out-implib,.*|-Wl,-Map=.*|-mwindows)$")
      list(APPEND options ${word})
    endif()
  endforeach()
  if(NOT command MATCHES "small_runtime\\.cpp\\.obj")
    list(APPEND options "(without app/small_runtime.cpp)")
  endif()
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

link_options("${twin_link}" numvox_options)
foreach(program IN LISTS PROGRAMS)
  read_link(${TWIN} ${program} command)
  link_options("${command}" options)
  if(NOT options STREQUAL numvox_options)
    list(APPEND failures "${program}:\n  link options ${options}\n  numvox.exe's ${numvox_options}")
  endif()
endforeach()
list(LENGTH PROGRAMS programs)

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "The twin is not built as the product:\n${text}")
endif()
message(STATUS "The twin is built as the product: ${compiled} compile commands, numvox.exe's link, "
               "and ${programs} programs linked with its options")
