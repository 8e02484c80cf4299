// numvox._numvox: the C API for Python. The amount's type decides the way in:
// a text and an int through their text, a Decimal through its exact text, a
// float through the double call; either way the same rounding.

#include <Python.h>
#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

#include "lib/numvox.h"

namespace py = pybind11;

namespace {

// The module's classes, held for the life of the process: the interpreter may
// still raise them while it shuts down.
PyObject* InvalidAmountType = nullptr;
PyObject* OutOfRangeType = nullptr;
PyObject* DecimalType = nullptr;

char Separator(std::string_view separator) {
  if (separator.size() != 1)
    throw py::value_error("separator must be one character, not " + std::to_string(separator.size()));
  return separator[0];
}

unsigned Options(std::string_view style, std::string_view grosze) {
  unsigned options = 0;
  if (style == "standard")
    options |= NUMVOX_STANDARD;
  else if (style != "classic")
    throw py::value_error("style must be 'classic' or 'standard', not '" + std::string(style) + "'");
  if (grosze == "words")
    options |= NUMVOX_GROSZE_WORDS;
  else if (grosze != "digits")
    throw py::value_error("grosze must be 'digits' or 'words', not '" + std::string(grosze) + "'");
  return options;
}

// One conversion's outputs, on the stack.
struct TResult {
  int Status = NUMVOX_BAD_ARGUMENT;
  char Words[NUMVOX_MAX_WORDS_SIZE];
  std::size_t Length = 0;
  char Normalised[NUMVOX_NORMALISED_SIZE];
};

void Convert(const std::string_view text, char separator, unsigned options, TResult& result) {
  result.Status = numvox_words(text.data(), text.size(), separator, options, result.Words, sizeof result.Words,
                               &result.Length, result.Normalised, sizeof result.Normalised);
}

[[noreturn]] void Raise(int status, char separator) {
  if (status == NUMVOX_BAD_ARGUMENT)
    throw py::value_error("separator must be a printable ASCII character other than a digit, sign, E, e or space");
  PyErr_SetString(status == NUMVOX_OUT_OF_RANGE ? OutOfRangeType : InvalidAmountType,
                  numvox_message(status, separator));
  throw py::error_already_set();
}

// An int beyond a double's range (from 2^1025 it certainly is) is no number,
// as its text would be; and Python refuses to write an int of more than 4300
// digits as text.
constexpr int kBeyondDoubleBits = 1025;

void ConvertAny(py::handle amount, char separator, unsigned options, TResult& result) {
  PyObject* object = amount.ptr();
  if (PyUnicode_Check(object)) {
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(object, &size);
    if (!utf8) {  // a lone surrogate: no number
      PyErr_Clear();
      result.Status = NUMVOX_INVALID_AMOUNT;
      return;
    }
    Convert({utf8, static_cast<std::size_t>(size)}, separator, options, result);
  } else if (PyFloat_Check(object)) {
    result.Status = numvox_words_double(PyFloat_AS_DOUBLE(object), separator, options, result.Words,
                                        sizeof result.Words, &result.Length, result.Normalised,
                                        sizeof result.Normalised);
  } else if (PyBool_Check(object)) {
    throw py::type_error("amount must be str, int, float or decimal.Decimal, not bool");
  } else if (PyLong_Check(object) || PyIndex_Check(object)) {  // numpy's integers too
    const py::int_ integer = py::reinterpret_steal<py::int_>(PyNumber_Index(object));
    if (!integer) throw py::error_already_set();
    const long long bits = integer.attr("bit_length")().cast<long long>();
    if (bits > kBeyondDoubleBits) {
      result.Status = NUMVOX_INVALID_AMOUNT;
      return;
    }
    Convert(py::str(static_cast<py::handle>(integer)).cast<std::string>(), separator, options, result);
  } else if (PyObject_IsInstance(object, DecimalType) == 1) {
    std::string text = py::str(amount).cast<std::string>();  // "-1.5E+3", "NaN", "Infinity"
    for (char& c : text)
      if (c == '.') c = separator;
    Convert(text, separator, options, result);
  } else {
    throw py::type_error(std::string("amount must be str, int, float or decimal.Decimal, not ") +
                         Py_TYPE(object)->tp_name);
  }
}

py::str Words(py::handle amount, std::string_view separatorText, std::string_view style, std::string_view grosze) {
  const char separator = Separator(separatorText);
  TResult result;
  ConvertAny(amount, separator, Options(style, grosze), result);
  if (result.Status != NUMVOX_CONVERTED) Raise(result.Status, separator);
  PyObject* text = PyUnicode_DecodeUTF8(result.Words, static_cast<Py_ssize_t>(result.Length), "strict");
  if (!text) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(text);
}

py::str Normalise(py::handle amount, std::string_view separatorText) {
  const char separator = Separator(separatorText);
  TResult result;
  ConvertAny(amount, separator, 0, result);
  if (result.Status != NUMVOX_CONVERTED && result.Status != NUMVOX_OUT_OF_RANGE) Raise(result.Status, separator);
  return py::str(result.Normalised);
}

PyObject* NewError(py::module_& m, const char* name, const char* doc) {
  PyObject* type = PyErr_NewExceptionWithDoc((std::string("numvox.") + name).c_str(), doc, PyExc_ValueError, nullptr);
  if (!type) throw py::error_already_set();
  m.attr(name) = py::handle(type);  // the module holds a reference of its own
  return type;
}

}  // namespace

PYBIND11_MODULE(_numvox, m) {
  m.doc() = "Money amounts in Polish words, as on invoices: the numvox C library for Python.";
  py::object decimal = py::module_::import("decimal").attr("Decimal");
  DecimalType = decimal.release().ptr();
  InvalidAmountType = NewError(m, "InvalidAmount",
                               "The amount is no number: its message is \"Nieprawidlowa liczba\".");
  OutOfRangeType = NewError(m, "AmountOutOfRange",
                            "The amount is negative, or 10^12 or more: its message is "
                            "\"Kwota spoza zakresu 0,00 - 999999999999,99\", in the separator given.");
  m.attr("__version__") = numvox_version();

  m.def("words", &Words, py::arg("amount"), py::kw_only(), py::arg("separator") = ".", py::arg("style") = "classic",
        py::arg("grosze") = "digits",
        R"(The amount in Polish words, rounded to whole grosze.

A str is read in the given decimal separator, with blanks, a sign and an
exponent allowed (" 1,5e3 "); an int as its digits, a decimal.Decimal as its
exact text, a float as the double it is. Each is read as the nearest double,
rounded to 18 significant digits and then to grosze, halves away from zero.

style: "classic", as the Numvox window writes (1 -> "jeden złotych 00/100"),
or "standard", grammatical Polish (1 -> "jeden złoty 00/100").
grosze: "digits" ("45/100") or "words" ("czterdzieści pięć groszy").

>>> words("123,45", separator=",")
'sto dwadzieścia trzy złote 45/100'
>>> words("1,01", separator=",", style="standard", grosze="words")
'jeden złoty jeden grosz'

Raises InvalidAmount for no number ("abc", NaN, beyond a double), and
AmountOutOfRange below 0 or from 10^12; ValueError for a bad option and
TypeError for an amount of another type.)");

  m.def("normalise", &Normalise, py::arg("amount"), py::kw_only(), py::arg("separator") = ".",
        R"(The amount with exactly two decimals, as words() rounds it.

>>> normalise("12,345", separator=",")
'12,35'
>>> normalise(-5)
'-5.00'

Amounts out of the words' range have a normalised text too; raises
InvalidAmount for no number.)");
}
