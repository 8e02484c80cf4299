// Debian's libc++abi for wasm32 is built without exceptions, and clang 14
// compiles a try block for wasm32 as plain calls: a throw could never be
// caught. The C API checks every cause of the core's throws before it calls
// the core (a text that is no number, a minus sign in the integer digits), so
// none is reached; were one ever, the module traps, and the loader sees a
// WebAssembly.RuntimeError instead of words.

#include <cstddef>

extern "C" {

void* __cxa_allocate_exception(std::size_t) noexcept { __builtin_trap(); }

void __cxa_throw(void*, void*, void (*)(void*)) { __builtin_trap(); }

}  // extern "C"
