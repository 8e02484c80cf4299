#pragma once
// The root of the failures the window layer throws; the core reports its
// refusals as outcomes instead. Messages are 8-bit Windows-1250 text, like
// every text of the program.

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
