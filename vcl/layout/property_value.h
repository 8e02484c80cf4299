#pragma once
// One property of a layout text, as a component reads it while binding.
// Every reader fails with ELayoutError naming the line:
// "TFORM1 line 40: bad value for Color: clYelow".

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vcl/graphics.h"
#include "vcl/layout/layout_reader.h"

class TComponent;

struct TLayoutContext {
  std::string_view Source;  // "TFORM1"
  std::function<TComponent*(std::string_view name)> FindComponent;
  // Texts a layout may name instead of quoting them (settings); null when unknown.
  std::function<const std::string*(std::string_view name)> FindText;
};

class TPropertyValue {
 public:
  TPropertyValue(const TLayoutProperty& property, const TLayoutContext& context)
      : FProperty(property), FContext(context) {}

  const std::string& Name() const noexcept { return FProperty.Name; }
  int Integer() const;
  bool Boolean() const;
  // A quoted text, or the name of a text the form knows.
  std::string Text() const;
  TColor Color() const;
  std::vector<std::string> Set() const;
  TComponent* Component() const;
  std::string Identifier() const;

  template <class TEnum>
  TEnum Enum(std::initializer_list<std::pair<std::string_view, TEnum>> names) const {
    const std::string ident = Identifier();
    for (const auto& [name, value] : names)
      if (name == ident) return value;
    BadValue(ident);
  }

  [[noreturn]] void Fail(const std::string& what) const;
  [[noreturn]] void BadValue(const std::string& shown) const;

 private:
  std::string Shown() const;

  const TLayoutProperty& FProperty;
  const TLayoutContext& FContext;
};

// "<source> line <n>: <what>"
[[noreturn]] void ThrowLayoutError(std::string_view source, int line, const std::string& what);
