/*
 * Converts one parsed property value into the type a component asks for, such as an int, a colour
 * or another component. A value of the wrong kind throws a layout error naming the property, the
 * value and its line. Names of texts and components are resolved through lookups in the context,
 * which may be unset.
 */
#include "vcl/layout/property_value.h"

#include <limits>

// Rebuilds the value much as it was written, for error messages; quotes and control characters
// inside a string are not encoded again.
std::string TPropertyValue::Shown() const {
  const TLayoutValue& v = FProperty.Value;
  switch (v.Kind) {
    case TLayoutValue::lkInteger: return std::to_string(v.Integer);
    case TLayoutValue::lkString: return "'" + v.Text + "'";
    case TLayoutValue::lkIdentifier: return v.Text;
    case TLayoutValue::lkSet: {
      std::string s = "[";
      for (std::size_t i = 0; i < v.Items.size(); ++i) s += (i ? ", " : "") + v.Items[i];
      return s + "]";
    }
  }
  return {};
}

void ThrowLayoutError(std::string_view source, int line, const std::string& what) {
  throw ELayoutError(std::string(source) + " line " + std::to_string(line) + ": " + what);
}

void TPropertyValue::Fail(const std::string& what) const {
  ThrowLayoutError(FContext.Source, FProperty.Line, what);
}

void TPropertyValue::BadValue(const std::string& shown) const {
  Fail("bad value for " + FProperty.Name + ": " + shown);
}

int TPropertyValue::Integer() const {
  const TLayoutValue& v = FProperty.Value;
  // The parsed value has 64 bits, so one such as 2147483648 must be refused before the cast to a
  // 32-bit int.
  if (v.Kind != TLayoutValue::lkInteger || v.Integer < std::numeric_limits<int>::min() ||
      v.Integer > std::numeric_limits<int>::max())
    BadValue(Shown());
  return static_cast<int>(v.Integer);
}

bool TPropertyValue::Boolean() const {
  return Enum<bool>({{"True", true}, {"False", false}});
}

std::string TPropertyValue::Identifier() const {
  if (FProperty.Value.Kind != TLayoutValue::lkIdentifier) BadValue(Shown());
  return FProperty.Value.Text;
}

std::string TPropertyValue::Text() const {
  const TLayoutValue& v = FProperty.Value;
  if (v.Kind == TLayoutValue::lkString) return v.Text;
  if (v.Kind != TLayoutValue::lkIdentifier) BadValue(Shown());
  // A name stands for one of the form's settings texts.
  if (FContext.FindText)
    if (const std::string* text = FContext.FindText(v.Text)) return *text;
  Fail("unknown text " + v.Text + " in " + FProperty.Name);
}

TColor TPropertyValue::Color() const {
  const TLayoutValue& v = FProperty.Value;
  if (v.Kind == TLayoutValue::lkInteger) {
    // 16777215 (0xFFFFFF) is the largest number accepted; 16777216 is refused.
    if (v.Integer < 0 || v.Integer > 0xFFFFFF) BadValue(Shown());
    return static_cast<TColor>(v.Integer);
  }
  if (v.Kind == TLayoutValue::lkIdentifier)
    if (auto color = IdentToColor(v.Text)) return *color;
  // Strings, sets and unknown colour names all end here.
  BadValue(Shown());
}

std::vector<std::string> TPropertyValue::Set() const {
  if (FProperty.Value.Kind != TLayoutValue::lkSet) BadValue(Shown());
  return FProperty.Value.Items;
}

TComponent* TPropertyValue::Component() const {
  const std::string name = Identifier();
  // An unset lookup is treated like a name that was not found.
  TComponent* component = FContext.FindComponent ? FContext.FindComponent(name) : nullptr;
  if (!component) Fail("unknown component " + name + " in " + FProperty.Name);
  return component;
}
