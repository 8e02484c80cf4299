// The C++ library's exception classes as numvox.exe links them: their
// messages live in the old reference-counted string, whose members come from
// app/exception_strings.cpp alone. GoogleTest's streams would link the
// library's whole instantiation of that string, whose members would then be
// the ones tested; this program has none, and its link map is checked as
// numvox.exe's is. Every class is made, thrown, caught, copied, assigned,
// moved and carried in an exception_ptr, and the library's own checks throw
// their messages. Each failed check is printed; the exit code is their count.

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace {

int failures = 0;

void Expect(const char* what, const char* expected, const char* context) {
  if (std::strcmp(what, expected) != 0) {
    std::printf("%s: \"%s\", expected \"%s\"\n", context, what, expected);
    ++failures;
  }
}

template <class TError>
void CheckClass() {
  const char* name = typeid(TError).name();
  try {
    throw TError("Nieprawidlowa liczba");
  } catch (const TError& e) {
    Expect(e.what(), "Nieprawidlowa liczba", name);
  }

  const TError original(std::string("Brak zasobu"));
  TError copy(original);
  TError assigned("zero");
  assigned = copy;
  Expect(copy.what(), "Brak zasobu", name);
  Expect(assigned.what(), "Brak zasobu", name);
  {
    // A copy outlives the exception whose text it shares.
    const TError shortLived("kopia");
    copy = shortLived;
  }
  Expect(copy.what(), "kopia", name);
  Expect(original.what(), "Brak zasobu", name);

  TError moved(std::move(assigned));
  Expect(moved.what(), "Brak zasobu", name);
  TError target("cel");
  target = std::move(moved);
  Expect(target.what(), "Brak zasobu", name);

  const std::exception_ptr carried = std::make_exception_ptr(TError("niesiony"));
  try {
    std::rethrow_exception(carried);
  } catch (const TError& e) {
    Expect(e.what(), "niesiony", name);
  }
}

// `check` throws `TError`, with `message`.
template <class TError, class TCheck>
void CheckLibraryThrow(TCheck check, const char* message, const char* context) {
  try {
    check();
    std::printf("%s: nothing thrown\n", context);
    ++failures;
  } catch (const TError& e) {
    Expect(e.what(), message, context);
  } catch (const std::exception& e) {
    std::printf("%s: %s thrown\n", context, typeid(e).name());
    ++failures;
  }
}

}  // namespace

int main() {
  CheckClass<std::logic_error>();
  CheckClass<std::domain_error>();
  CheckClass<std::invalid_argument>();
  CheckClass<std::length_error>();
  CheckClass<std::out_of_range>();
  CheckClass<std::runtime_error>();
  CheckClass<std::range_error>();
  CheckClass<std::overflow_error>();
  CheckClass<std::underflow_error>();

  std::string text = "Numvox";
  CheckLibraryThrow<std::out_of_range>([&] { (void)text.substr(7); },
                                       "basic_string::substr: __pos (which is 7) > this->size() (which is 6)",
                                       "substr");
  CheckLibraryThrow<std::out_of_range>([&] { (void)text.at(6); },
                                       "basic_string::at: __n (which is 6) >= this->size() (which is 6)", "at");
  CheckLibraryThrow<std::length_error>([&] { text.reserve(text.max_size() + 1); }, "basic_string::_M_create",
                                       "reserve");
  Expect(text.c_str(), "Numvox", "the string checked");

  std::printf("%d failed\n", failures);
  return failures;
}
