# cmake -DPRODUCT=build/win32 -DTWIN=build/win64 -DPROGRAMS=link.txt;... -P check_twin_options.cmake
# Fails unless the twin is built as the product but for the target: every
# source that both trees compile gets the same compile command, numvox.exe
# the same link, and every test program (PROGRAMS, the Makefiles' link
# commands) numvox.exe's link options. The target shows as the compilers'
# triplet, which both sides write as <target>.
cmake_policy(VERSION 3.25)

# `text` with the tree's own path and the compilers' triplet made neutral.
function(neutral text tree out)
  string(REPLACE "${tree}" "<tree>" text "${text}")
  string(REGEX REPLACE "(i686|x86_64)-w64-mingw32" "<target>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# file -> neutral compile command, for one tree's compile_commands.json.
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

# A program's link: its link.txt with the response files it names, neutral.
function(read_link link_txt tree out)
  if(NOT EXISTS ${link_txt})
    message(FATAL_ERROR "${link_txt} is missing: configure that tree first (cmake --preset ...)")
  endif()
  file(READ ${link_txt} text)
  get_filename_component(dir ${link_txt} DIRECTORY)
  get_filename_component(dir ${dir}/../.. ABSOLUTE)
  string(REGEX MATCHALL "@[^ \n]+" responses "${text}")
  foreach(response IN LISTS responses)
    string(SUBSTRING "${response}" 1 -1 name)
    file(READ ${dir}/${name} contents)
    string(APPEND text "\n${name}: ${contents}")
  endforeach()
  neutral("${text}" "${tree}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(numvox_link app/CMakeFiles/numvox.dir/link.txt)
read_link(${PRODUCT}/${numvox_link} ${PRODUCT} product_link)
read_link(${TWIN}/${numvox_link} ${TWIN} twin_link)
if(NOT twin_link STREQUAL product_link)
  list(APPEND failures "numvox.exe's link:\n  product: ${product_link}\n  twin:    ${twin_link}")
endif()

# The options of a link command: what starts with '-', but for the output,
# the import library CMake names after it, the libraries and the subsystem;
# and whether app/small_runtime.cpp is linked.
function(link_options link_txt tree out)
  read_link(${link_txt} ${tree} text)
  string(REGEX MATCH "[^\n]*<target>-g\\+\\+[^\n]*" command "${text}")
  separate_arguments(words UNIX_COMMAND "${command}")
  set(options)
  foreach(word IN LISTS words)
    if(word MATCHES "^-" AND NOT word MATCHES "^(-o|-l.*|-Wl,--out-implib,.*|-mwindows)$")
      list(APPEND options ${word})
    endif()
  endforeach()
  set(${out} "${options}" PARENT_SCOPE)
  if(NOT text MATCHES "small_runtime\\.cpp\\.obj")
    set(${out} "${options};(without app/small_runtime.cpp)" PARENT_SCOPE)
  endif()
endfunction()

link_options(${TWIN}/${numvox_link} ${TWIN} numvox_options)
foreach(program IN LISTS PROGRAMS)
  link_options(${program} ${TWIN} options)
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
