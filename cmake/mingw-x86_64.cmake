# The product's twin: the same build for x86-64 Windows, which wine64 runs
# here (cmake/mingw.cmake).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
