// The C++ runtime's default terminate handler, replaced by a smaller one of
// our own in numvox.exe and in every program built as it is. Statically
// linked, the library's own handler is left out because this symbol is
// already defined; should the library ever need another symbol from the same
// place, the link fails on a duplicate definition instead of quietly taking
// both. Everything else, the exceptions the library throws among it, is the
// library's own: a failed at() or substr() throws std::out_of_range.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include <cxxabi.h>

// Written for the runtime of GCC 12 (MinGW-w64, Win32 thread model), whose
// handler is alone in its part of the static library. Another compiler's
// runtime may be laid out otherwise, or name its handler otherwise.
#if !defined(__GNUC__) || defined(__clang__) || __GNUC__ != 12 || !defined(_GLIBCXX_RELEASE) || _GLIBCXX_RELEASE != 12
#error "app/small_runtime.cpp replaces the terminate handler of GCC 12's libstdc++. Check that this compiler's library still defines __gnu_cxx::__verbose_terminate_handler alone in its own object, then update this check."
#endif

namespace __gnu_cxx {

// The library's handler says the same with the type's name demangled, and the
// demangler weighs about 46 KB. Nothing reaches it unless an exception escapes
// a destructor or a noexcept function.
void __verbose_terminate_handler() {
  static bool terminating = false;
  if (terminating) {
    std::fputs("terminate called recursively\n", stderr);
    std::abort();
  }
  terminating = true;
  if (const std::type_info* type = abi::__cxa_current_exception_type()) {
    // fputs, not fprintf: MinGW's printf family is another 25 KB.
    std::fputs("terminate called after throwing an instance of '", stderr);
    std::fputs(type->name(), stderr);
    std::fputs("'\n", stderr);
    try {
      throw;
    } catch (const std::exception& e) {
      std::fputs("  what():  ", stderr);
      std::fputs(e.what(), stderr);
      std::fputs("\n", stderr);
    } catch (...) {
    }
  } else {
    std::fputs("terminate called without an active exception\n", stderr);
  }
  std::abort();
}

}  // namespace __gnu_cxx
