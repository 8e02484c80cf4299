#pragma once
// The failures the program defines, shared by the core and the window layer.
// Messages are 8-bit Windows-1250 text, like every text of the program.

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// A text that is no number, or a character that is no digit.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
