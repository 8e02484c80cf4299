// numvox._numvox: the C API for Python. The amount's type decides the way in:
// a text and an int through their text, a Decimal through its exact text, a
// float through the double call; either way the same rounding.
//
// Written on CPython's own API with its fast calling convention: a binding
// generator's argument matching costs more than the conversion itself, above
// all with keyword options.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "base/cp1250.h"
#include "lib/numvox.h"

namespace {

// Created once and kept for the life of the process, like the module.
PyObject* InvalidAmountType = nullptr;
PyObject* OutOfRangeType = nullptr;
PyObject* DecimalType = nullptr;
PyObject *KwSeparator, *KwStyle, *KwGrosze;
PyObject *Classic, *Standard, *Digits, *Words;

constexpr std::string_view kTypeMessage = "amount must be str, int, float or decimal.Decimal, not ";

// The value of one of two names; the callers' literals are interned, as
// these are, so a pointer comparison nearly always decides.
int Choice(PyObject* value, PyObject* first, PyObject* second, const char* what) {
  if (value == first) return 0;
  if (value == second) return 1;
  if (PyUnicode_Check(value)) {
    if (PyUnicode_Compare(value, first) == 0) return 0;
    if (PyUnicode_Compare(value, second) == 0) return 1;
  }
  PyErr_Format(PyExc_ValueError, "%s must be '%U' or '%U', not %R", what, first, second, value);
  return -1;
}

struct TCall {
  PyObject* Amount = nullptr;
  char Separator = '.';
  unsigned Options = 0;
};

// (amount, /, *, separator=".", style=..., grosze=...): false with an
// exception set on a wrong argument.
bool ParseArguments(const char* function, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                    bool takesWording, TCall& call) {
  if (nargs != 1) {
    PyErr_Format(PyExc_TypeError, "%s() takes 1 positional argument but %zd were given", function, nargs);
    return false;
  }
  call.Amount = args[0];
  const Py_ssize_t keywords = kwnames ? PyTuple_GET_SIZE(kwnames) : 0;
  for (Py_ssize_t i = 0; i < keywords; ++i) {
    PyObject* name = PyTuple_GET_ITEM(kwnames, i);
    PyObject* value = args[nargs + i];
    auto is = [name](PyObject* keyword) {
      return name == keyword || PyUnicode_Compare(name, keyword) == 0;
    };
    if (is(KwSeparator)) {
      if (!PyUnicode_Check(value) || PyUnicode_GET_LENGTH(value) != 1 || PyUnicode_READ_CHAR(value, 0) >= 0x80) {
        PyErr_Format(PyExc_ValueError, "separator must be one ASCII character, not %R", value);
        return false;
      }
      call.Separator = static_cast<char>(PyUnicode_READ_CHAR(value, 0));
    } else if (takesWording && is(KwStyle)) {
      const int choice = Choice(value, Classic, Standard, "style");
      if (choice < 0) return false;
      if (choice == 1) call.Options |= NUMVOX_STANDARD;
    } else if (takesWording && is(KwGrosze)) {
      const int choice = Choice(value, Digits, Words, "grosze");
      if (choice < 0) return false;
      if (choice == 1) call.Options |= NUMVOX_GROSZE_WORDS;
    } else {
      PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument %R", function, name);
      return false;
    }
  }
  return true;
}

// One conversion's outputs, on the stack.
struct TResult {
  int Status = NUMVOX_BAD_ARGUMENT;
  char Words[NUMVOX_MAX_WORDS_SIZE];
  std::size_t Length = 0;
  char Normalised[NUMVOX_NORMALISED_SIZE];
};

void ConvertText(std::string_view text, const TCall& call, TResult& result) {
  result.Status = numvox_words(text.data(), text.size(), call.Separator, call.Options, result.Words,
                               sizeof result.Words, &result.Length, result.Normalised, sizeof result.Normalised);
}

// A str object's text; false with an exception set.
bool ConvertStr(PyObject* text, const TCall& call, TResult& result, bool decimal) {
  Py_ssize_t size = 0;
  const char* utf8 = PyUnicode_AsUTF8AndSize(text, &size);
  if (!utf8) {  // a lone surrogate: no number
    PyErr_Clear();
    result.Status = NUMVOX_INVALID_AMOUNT;
    return true;
  }
  const std::string_view view(utf8, static_cast<std::size_t>(size));
  if (!decimal || call.Separator == '.') {
    ConvertText(view, call, result);
    return true;
  }
  // "-1.5E+3": the point becomes the separator, in place for a usual length.
  char shortCopy[64];
  std::string longCopy;
  char* copy = shortCopy;
  if (view.size() > sizeof shortCopy) {
    longCopy.assign(view);
    copy = longCopy.data();
  } else {
    std::memcpy(copy, view.data(), view.size());
  }
  for (std::size_t i = 0; i < view.size(); ++i)
    if (copy[i] == '.') copy[i] = call.Separator;
  ConvertText({copy, view.size()}, call, result);
  return true;
}

// An int beyond a double's range (from 2^1025 it certainly is) is no number,
// as its text would be; and Python refuses to write an int of more than 4300
// digits as text.
constexpr long long kBeyondDoubleBits = 1025;

bool ConvertInteger(PyObject* integer, const TCall& call, TResult& result) {
  int overflow = 0;
  const long long value = PyLong_AsLongLongAndOverflow(integer, &overflow);
  if (!overflow) {
    if (value == -1 && PyErr_Occurred()) return false;
    char text[24];
    ConvertText({text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text)}, call,
                result);
    return true;
  }
  PyObject* bitLength = PyObject_CallMethod(integer, "bit_length", nullptr);
  if (!bitLength) return false;
  const long long bits = PyLong_AsLongLong(bitLength);
  Py_DECREF(bitLength);
  if (bits == -1 && PyErr_Occurred()) return false;
  if (bits > kBeyondDoubleBits) {
    result.Status = NUMVOX_INVALID_AMOUNT;
    return true;
  }
  PyObject* text = PyObject_Str(integer);
  if (!text) return false;
  const bool done = ConvertStr(text, call, result, false);
  Py_DECREF(text);
  return done;
}

// false with an exception set for an amount of a type it does not take.
bool Convert(const TCall& call, TResult& result) {
  PyObject* amount = call.Amount;
  if (PyUnicode_Check(amount)) return ConvertStr(amount, call, result, false);
  if (PyFloat_Check(amount)) {
    result.Status = numvox_words_double(PyFloat_AS_DOUBLE(amount), call.Separator, call.Options, result.Words,
                                        sizeof result.Words, &result.Length, result.Normalised,
                                        sizeof result.Normalised);
    return true;
  }
  if (PyBool_Check(amount)) {
    PyErr_Format(PyExc_TypeError, "%sbool", kTypeMessage.data());
    return false;
  }
  if (PyLong_Check(amount)) return ConvertInteger(amount, call, result);
  const int isDecimal = Py_TYPE(amount) == reinterpret_cast<PyTypeObject*>(DecimalType)
                            ? 1
                            : PyObject_IsInstance(amount, DecimalType);
  if (isDecimal < 0) return false;
  if (isDecimal) {
    PyObject* text = PyObject_Str(amount);  // "-1.5E+3", "NaN", "Infinity"
    if (!text) return false;
    const bool done = ConvertStr(text, call, result, true);
    Py_DECREF(text);
    return done;
  }
  if (PyIndex_Check(amount)) {  // numpy's integers, for one
    PyObject* integer = PyNumber_Index(amount);
    if (!integer) return false;
    const bool done = ConvertInteger(integer, call, result);
    Py_DECREF(integer);
    return done;
  }
  PyErr_Format(PyExc_TypeError, "%s%s", kTypeMessage.data(), Py_TYPE(amount)->tp_name);
  return false;
}

PyObject* Raise(const TCall& call, int status) {
  if (status == NUMVOX_BAD_ARGUMENT) {
    PyErr_SetString(PyExc_ValueError,
                    "separator must be a printable ASCII character other than a digit, sign, E, e or space");
  } else {
    PyErr_SetString(status == NUMVOX_OUT_OF_RANGE ? OutOfRangeType : InvalidAmountType,
                    numvox_message(status, call.Separator));
  }
  return nullptr;
}

// The words come in Windows-1250, the library's own text, and go straight
// into a str, through a table of their code points: less than half the time
// of decoding them from UTF-8.
constexpr auto kCodePoints = [] {
  std::array<Py_UCS2, 256> points{};
  for (std::size_t b = 0; b < points.size(); ++b)
    points[b] = static_cast<Py_UCS2>(b < 0x80 ? b : cp1250::kHighHalf[b - 0x80]);
  return points;
}();

PyObject* StrFromCp1250(const char* text, std::size_t length) {
  Py_UCS2 wide[NUMVOX_MAX_WORDS_SIZE];
  // The or of the code points is below 0x80, 0x100 or 0x10000 exactly when
  // their largest is: enough to choose the str's width.
  Py_UCS2 bits = 0;
  for (std::size_t i = 0; i < length; ++i) {
    wide[i] = kCodePoints[static_cast<unsigned char>(text[i])];
    bits |= wide[i];
  }
  PyObject* str = PyUnicode_New(static_cast<Py_ssize_t>(length), bits);
  if (!str) return nullptr;
  if (PyUnicode_KIND(str) == PyUnicode_2BYTE_KIND) {
    std::memcpy(PyUnicode_2BYTE_DATA(str), wide, length * sizeof(Py_UCS2));
  } else {
    Py_UCS1* narrow = PyUnicode_1BYTE_DATA(str);
    for (std::size_t i = 0; i < length; ++i) narrow[i] = static_cast<Py_UCS1>(wide[i]);
  }
  return str;
}

PyObject* WordsCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  TCall call;
  TResult result;
  if (!ParseArguments("words", args, nargs, kwnames, true, call)) return nullptr;
  call.Options |= NUMVOX_CP1250;
  if (!Convert(call, result)) return nullptr;
  if (result.Status != NUMVOX_CONVERTED) return Raise(call, result.Status);
  return StrFromCp1250(result.Words, result.Length);
}

PyObject* NormaliseCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  TCall call;
  TResult result;
  if (!ParseArguments("normalise", args, nargs, kwnames, false, call) || !Convert(call, result)) return nullptr;
  if (result.Status != NUMVOX_CONVERTED && result.Status != NUMVOX_OUT_OF_RANGE) return Raise(call, result.Status);
  return PyUnicode_FromString(result.Normalised);
}

// The first lines give inspect.signature() the parameters.
const char kWordsDoc[] = R"(words($module, amount, /, *, separator='.', style='classic', grosze='digits')
--

The amount in Polish words, rounded to whole grosze.

A str is read in the given decimal separator, with blanks, a sign and an
exponent allowed (" 1,5e3 "); an int as its digits, a decimal.Decimal as its
exact text, a float as the double it is. Each is read as the nearest double,
rounded to 18 significant digits and then to grosze, halves away from zero:
2.675 and Decimal("2.675") read 2,67, as the double lies below the half.

style: "classic", as the Numvox window writes (1 -> "jeden złotych 00/100"),
or "standard", grammatical Polish (1 -> "jeden złoty 00/100").
grosze: "digits" ("45/100") or "words" ("czterdzieści pięć groszy").

>>> words("123,45", separator=",")
'sto dwadzieścia trzy złote 45/100'
>>> words("1,01", separator=",", style="standard", grosze="words")
'jeden złoty jeden grosz'

Raises InvalidAmount for no number ("abc", NaN, beyond a double's range),
AmountOutOfRange below 0 and from 10^12, ValueError for an option it does
not know and TypeError for an amount of another type.)";

const char kNormaliseDoc[] = R"(normalise($module, amount, /, *, separator='.')
--

The amount with exactly two decimals, as words() rounds it.

>>> normalise("12,345", separator=",")
'12,35'
>>> normalise(-5)
'-5.00'

An amount beyond the words' range has a normalised text too; raises
InvalidAmount for no number.)";

PyMethodDef kMethods[] = {
    {"words", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(WordsCall)), METH_FASTCALL | METH_KEYWORDS,
     kWordsDoc},
    {"normalise", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(NormaliseCall)),
     METH_FASTCALL | METH_KEYWORDS, kNormaliseDoc},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef kModule = {
    PyModuleDef_HEAD_INIT, "numvox._numvox",
    "Money amounts in Polish words, as on invoices: the numvox C library for Python.", -1, kMethods,
    nullptr, nullptr, nullptr, nullptr,
};

// Adds a new reference to the module, which keeps one; returns it or nullptr.
PyObject* AddError(PyObject* module, const char* name, const char* doc) {
  PyObject* type = PyErr_NewExceptionWithDoc((std::string("numvox.") + name).c_str(), doc, PyExc_ValueError, nullptr);
  if (!type || PyModule_AddObjectRef(module, name, type) < 0) return nullptr;
  return type;
}

}  // namespace

PyMODINIT_FUNC PyInit__numvox() {
  PyObject* module = PyModule_Create(&kModule);
  if (!module) return nullptr;
  PyObject* decimal = PyImport_ImportModule("decimal");
  if (decimal) {
    DecimalType = PyObject_GetAttrString(decimal, "Decimal");
    Py_DECREF(decimal);
  }
  KwSeparator = PyUnicode_InternFromString("separator");
  KwStyle = PyUnicode_InternFromString("style");
  KwGrosze = PyUnicode_InternFromString("grosze");
  Classic = PyUnicode_InternFromString("classic");
  Standard = PyUnicode_InternFromString("standard");
  Digits = PyUnicode_InternFromString("digits");
  Words = PyUnicode_InternFromString("words");
  InvalidAmountType = AddError(module, "InvalidAmount", "The amount is no number: \"Nieprawidlowa liczba\".");
  OutOfRangeType = AddError(module, "AmountOutOfRange",
                            "The amount is negative, or 10^12 or more: \"Kwota spoza zakresu 0,00 - "
                            "999999999999,99\", in the separator given.");
  if (!DecimalType || !KwSeparator || !KwStyle || !KwGrosze || !Classic || !Standard || !Digits || !Words ||
      !InvalidAmountType || !OutOfRangeType || PyModule_AddStringConstant(module, "__version__", numvox_version()) < 0) {
    Py_DECREF(module);
    return nullptr;
  }
  return module;
}
