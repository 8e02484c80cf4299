// Lets an exception escape a noexcept function, as a destructor might: the
// program ends through the terminate handler, which names the exception on
// standard error (the test reads it).

#include <string>

namespace {

void ReadPastTheEnd() noexcept {
  const std::string empty;
  (void)empty.at(1);
}

}  // namespace

int main() {
  ReadPastTheEnd();
  return 0;
}
