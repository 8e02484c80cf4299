// Debian's libc++abi for wasm32 is built without exceptions, and clang 14
// compiles a try block for wasm32 as plain calls: a throw could never be
// caught. None is thrown: the core reports a refused amount as an outcome,
// and what the C++ library's code linked here can throw (substr's
// out_of_range, a string's length_error) the module's calls never cause.
// Were one ever thrown, the module traps, and the loader sees a
// WebAssembly.RuntimeError instead of words.

#include <cstddef>

extern "C" {

void* __cxa_allocate_exception(std::size_t) noexcept { __builtin_trap(); }

void __cxa_throw(void*, void*, void (*)(void*)) { __builtin_trap(); }

}  // extern "C"
