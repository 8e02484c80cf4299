#pragma once
// A short text held in place, for the parts of an amount, whose length has a
// known bound: copying one allocates nothing.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

template <std::size_t Capacity>
class TFixedText {
  static_assert(Capacity < 256);

 public:
  constexpr TFixedText() = default;
  constexpr TFixedText(std::string_view text) { Assign(text); }  // NOLINT: reads like the string it replaces

  constexpr TFixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  constexpr void Assign(std::string_view text) {
    assert(text.size() <= Capacity);
    for (std::size_t i = 0; i < text.size(); ++i) FChars[i] = text[i];
    FSize = static_cast<unsigned char>(text.size());
  }

  // Assign with one copy of the whole capacity, for a text with at least
  // Capacity bytes readable from its start.
  void AssignPadded(const char* text, std::size_t size) {
    assert(size <= Capacity);
    std::memcpy(FChars.data(), text, Capacity);
    FSize = static_cast<unsigned char>(size);
  }

  constexpr std::string_view View() const { return {FChars.data(), FSize}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }
  constexpr const char* data() const { return FChars.data(); }
  constexpr std::size_t size() const { return FSize; }
  constexpr bool empty() const { return FSize == 0; }
  constexpr char operator[](std::size_t i) const { return FChars[i]; }

  friend constexpr bool operator==(const TFixedText& a, std::string_view b) { return a.View() == b; }
  friend std::ostream& operator<<(std::ostream& out, const TFixedText& text) { return out << text.View(); }

 private:
  std::array<char, Capacity> FChars{};
  unsigned char FSize = 0;
};
