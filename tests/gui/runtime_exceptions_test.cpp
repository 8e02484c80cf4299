// The C++ runtime's exceptions as numvox.exe gets them: this program is built
// as the product is, app/small_runtime.cpp and all. A failed library check
// throws the standard type that a handler names, with the library's message.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(RuntimeExceptions, LibraryChecksThrowTheStandardTypes) {
  std::string text = "Numvox";
  const std::vector<int> none;
  EXPECT_THROW((void)text.at(6), std::out_of_range);
  EXPECT_THROW((void)text.substr(7), std::out_of_range);
  EXPECT_THROW(text.erase(7), std::out_of_range);
  EXPECT_THROW((void)none.at(0), std::out_of_range);
  EXPECT_THROW(text.reserve(text.max_size() + 1), std::length_error);
  EXPECT_THROW((void)std::stoi("zero"), std::invalid_argument);
  // All of them are logic errors, as a broader handler expects.
  EXPECT_THROW((void)text.at(6), std::logic_error);
  EXPECT_EQ(text, "Numvox");
}

TEST(RuntimeExceptions, MessagesAreTheLibrarys) {
  const std::string text = "Numvox";
  try {
    (void)text.substr(7);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "basic_string::substr: __pos (which is 7) > this->size() (which is 6)");
  }
}

}  // namespace
