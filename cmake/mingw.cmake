# The Windows toolchain, one for the product (cmake/mingw-i686.cmake) and its
# twin under test (cmake/mingw-x86_64.cmake), which set only the processor:
# MinGW-w64's GCC 12 with the Win32 thread model, statically linked.
# cmake/windows_build.cmake holds the rest of how both are built.
set(CMAKE_SYSTEM_NAME Windows)
set(triplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
# The Win32 thread model: the runtime's locks and thread-local storage call
# Win32 directly, so no winpthread (about 32 KB) is linked in. Its runtime has
# no std::thread or std::mutex: the test programs use Win32 threads.
set(CMAKE_C_COMPILER ${triplet}-gcc-win32)
set(CMAKE_CXX_COMPILER ${triplet}-g++-win32)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# One self-contained executable: no libstdc++, libgcc or winpthread DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
