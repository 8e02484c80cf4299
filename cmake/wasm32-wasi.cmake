# WebAssembly with Debian's own toolchain: clang and wasm-ld 14 with wasi-libc
# and the wasm32 builds of libc++ and compiler-rt (packages clang-14, lld-14,
# wasi-libc, libc++-14-dev-wasm32, libclang-rt-14-dev-wasm32), whose headers
# and libraries clang finds by the target alone. CMake 3.25 has no WASI
# platform, so the system is Generic.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
