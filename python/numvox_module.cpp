// numvox._numvox: the C API for Python. The amount's type decides the way in:
// a text and an int through their text, a Decimal through its exact text, a
// float and any other real number (Fraction, numpy's floating types) through
// the double call; either way the same rounding.
//
// Written on CPython's own API with its fast calling convention: a binding
// generator's argument matching costs more than the conversion itself, above
// all with keyword options.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "lib/numvox.h"

namespace {

// Created once and kept for the life of the process, like the module.
PyObject* InvalidAmountType = nullptr;
PyObject* OutOfRangeType = nullptr;
PyObject* DecimalType = nullptr;
PyObject* RealType = nullptr;  // numbers.Real
PyObject* KwSeparator = nullptr;

// One kind of choice as the C API names it, its keyword the kind's name, with
// an interned str of each name: the callers' literals are interned too, so a
// pointer comparison nearly always finds the keyword and the row.
struct TChoices {
  const char* What;   // the kind's name, the keyword
  PyObject* Keyword;  // interned
  std::vector<const char*> Names;
  std::vector<PyObject*> Strings;
  std::vector<std::string> Pairs;  // "kind=name " for a text of choices
  PyObject* Tuple = nullptr;       // the names, for the module's attributes
};
// Every kind the library has, in the order of its numbers.
std::vector<TChoices> Kinds;

// A call names each kind at most once (Python refuses a keyword given twice),
// so its text of choices is at most every kind's longest pair; the module
// refuses to load for a library whose kinds would not fit.
constexpr std::size_t kMaxKinds = 16;
constexpr std::size_t kChoicesTextSize = 512;

// The code points of Windows-1250, the library's own text, from Python's
// codec: the words go straight into a str through this table, in less than
// half the time of decoding them from UTF-8.
std::array<Py_UCS2, 256> CodePoints;

constexpr std::string_view kTypeMessage =
    "amount must be str, int, float, decimal.Decimal or another real number, not ";

bool LoadChoices(int kind, TChoices& choices) {
  choices.What = numvox_choice_kind(kind);
  if (!(choices.Keyword = PyUnicode_InternFromString(choices.What))) return false;
  for (std::size_t i = 0; const char* name = numvox_choice_name(kind, i); ++i) {
    PyObject* string = PyUnicode_InternFromString(name);
    if (!string) return false;
    choices.Names.push_back(name);
    choices.Strings.push_back(string);
    choices.Pairs.push_back(std::string(choices.What) + "=" + name + " ");
  }
  choices.Tuple = PyTuple_New(static_cast<Py_ssize_t>(choices.Strings.size()));
  if (!choices.Tuple) return false;
  for (std::size_t i = 0; i < choices.Strings.size(); ++i) {
    Py_INCREF(choices.Strings[i]);
    PyTuple_SET_ITEM(choices.Tuple, static_cast<Py_ssize_t>(i), choices.Strings[i]);
  }
  return true;
}

// Every kind of the library into Kinds, or false with an exception set.
bool LoadKinds() {
  std::size_t longest = 1;  // the NUL
  for (int kind = 0; numvox_choice_kind(kind); ++kind) {
    Kinds.emplace_back();
    if (!LoadChoices(kind, Kinds.back())) return false;
    std::size_t name = 0;
    for (const char* each : Kinds.back().Names) name = std::max(name, std::strlen(each));
    longest += std::strlen(Kinds.back().What) + name + 2;  // "kind=name "
  }
  const bool rowsFit = std::all_of(Kinds.begin(), Kinds.end(), [](const TChoices& kind) {
    return kind.Names.size() < std::numeric_limits<unsigned char>::max();
  });
  if (Kinds.size() > kMaxKinds || longest > kChoicesTextSize || !rowsFit) {
    PyErr_SetString(PyExc_ImportError, "numvox: the library has more choices than the module has room for");
    return false;
  }
  return true;
}

// The row the value names, or false with an exception set: a TypeError for
// what is no str, a ValueError for a str that names nothing.
bool Choose(const TChoices& choices, PyObject* value, std::size_t& row) {
  for (row = 0; row < choices.Strings.size(); ++row)
    if (value == choices.Strings[row]) return true;
  if (!PyUnicode_Check(value)) {
    PyErr_Format(PyExc_TypeError, "%s must be a str, not %s", choices.What, Py_TYPE(value)->tp_name);
    return false;
  }
  for (row = 0; row < choices.Strings.size(); ++row)
    if (PyUnicode_Compare(value, choices.Strings[row]) == 0) return true;
  std::string names;
  for (std::size_t i = 0; i < choices.Names.size(); ++i)
    names += (i == 0 ? "'" : i + 1 < choices.Names.size() ? ", '" : " or '") + std::string(choices.Names[i]) + "'";
  PyErr_Format(PyExc_ValueError, "%s must be %s, not %R", choices.What, names.c_str(), value);
  return false;
}

struct TCall {
  PyObject* Amount = nullptr;
  char Separator = '.';
  std::array<unsigned char, kMaxKinds> Chosen{};  // by kind, its row + 1; 0: not named, the default
  bool Named = false;                           // a kind is named
  const char* Choices = nullptr;                // the text, once a kind past numvox_convert's is named
  char ChoicesText[kChoicesTextSize];

  const char* Name(int kind) const { return Chosen[kind] ? Kinds[kind].Names[Chosen[kind] - 1] : nullptr; }
};

// numvox_convert takes the style, the grosze and the currency by name, with
// no text to read: a text of them made words() a third slower. A form needs
// the text.
constexpr std::size_t kConvertKinds = NUMVOX_CURRENCY + 1;
static_assert(NUMVOX_STYLE < kConvertKinds && NUMVOX_GROSZE < kConvertKinds);

// The chosen kinds as numvox_spell's text, "grosze=words join=i".
void WriteChoicesText(TCall& call) {
  char* out = call.ChoicesText;
  for (std::size_t kind = 0; kind < Kinds.size(); ++kind) {
    if (!call.Chosen[kind]) continue;
    const std::string& pair = Kinds[kind].Pairs[call.Chosen[kind] - 1];
    std::memcpy(out, pair.data(), pair.size());
    out += pair.size();
  }
  *out = '\0';
  call.Choices = call.ChoicesText;
}

// (amount, /, *, separator=".", and a keyword for each kind of choice):
// false with an exception set on a wrong argument.
bool ParseArguments(const char* function, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                    bool takesWording, TCall& call) {
  if (nargs != 1) {
    PyErr_Format(PyExc_TypeError, "%s() takes 1 positional argument but %zd were given", function, nargs);
    return false;
  }
  call.Amount = args[0];
  const Py_ssize_t keywords = kwnames ? PyTuple_GET_SIZE(kwnames) : 0;
  bool forms = false;
  for (Py_ssize_t i = 0; i < keywords; ++i) {
    PyObject* name = PyTuple_GET_ITEM(kwnames, i);
    PyObject* value = args[nargs + i];
    auto is = [name](PyObject* keyword) {
      return name == keyword || PyUnicode_Compare(name, keyword) == 0;
    };
    if (is(KwSeparator)) {
      if (!PyUnicode_Check(value)) {
        PyErr_Format(PyExc_TypeError, "separator must be a str, not %s", Py_TYPE(value)->tp_name);
        return false;
      }
      if (PyUnicode_GET_LENGTH(value) != 1 || PyUnicode_READ_CHAR(value, 0) >= 0x80 ||
          !numvox_message(NUMVOX_INVALID_AMOUNT, static_cast<char>(PyUnicode_READ_CHAR(value, 0)))) {
        PyErr_Format(PyExc_ValueError,
                     "separator must be one printable ASCII character other than a digit, sign, E, e or space, "
                     "not %R",
                     value);
        return false;
      }
      call.Separator = static_cast<char>(PyUnicode_READ_CHAR(value, 0));
      continue;
    }
    std::size_t kind = 0;
    if (takesWording) {
      while (kind < Kinds.size() && name != Kinds[kind].Keyword) ++kind;
      if (kind == Kinds.size()) {
        kind = 0;
        while (kind < Kinds.size() && PyUnicode_Compare(name, Kinds[kind].Keyword) != 0) ++kind;
      }
    }
    if (!takesWording || kind == Kinds.size()) {
      PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument %R", function, name);
      return false;
    }
    std::size_t row = 0;
    if (!Choose(Kinds[kind], value, row)) return false;
    call.Chosen[kind] = static_cast<unsigned char>(row + 1);
    call.Named = true;
    forms = forms || kind >= kConvertKinds;
  }
  if (forms) WriteChoicesText(call);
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
  if (call.Named && !call.Choices) {
    result.Status = numvox_convert(text.data(), text.size(), call.Separator, call.Name(NUMVOX_STYLE),
                                   call.Name(NUMVOX_GROSZE), call.Name(NUMVOX_CURRENCY), NUMVOX_CP1250, result.Words,
                                   sizeof result.Words, &result.Length, result.Normalised, sizeof result.Normalised);
    return;
  }
  result.Status = numvox_spell(text.data(), text.size(), call.Separator, call.Choices, NUMVOX_CP1250, result.Words,
                               sizeof result.Words, &result.Length, result.Normalised, sizeof result.Normalised);
}

void ConvertDouble(double value, const TCall& call, TResult& result) {
  if (call.Named && !call.Choices) {
    result.Status = numvox_convert_double(value, call.Separator, call.Name(NUMVOX_STYLE), call.Name(NUMVOX_GROSZE),
                                          call.Name(NUMVOX_CURRENCY), NUMVOX_CP1250, result.Words,
                                          sizeof result.Words, &result.Length, result.Normalised,
                                          sizeof result.Normalised);
    return;
  }
  result.Status = numvox_spell_double(value, call.Separator, call.Choices, NUMVOX_CP1250, result.Words,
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

// A truth value is no amount, Python's or numpy's, though both would pass
// for 1 (numpy's bool_ as an index).
bool IsNumpyTruthValue(PyObject* amount) {
  const char* name = Py_TYPE(amount)->tp_name;
  return std::strcmp(name, "numpy.bool_") == 0 || std::strcmp(name, "numpy.bool") == 0;
}

// false with an exception set for an amount of a type it does not take.
bool Convert(const TCall& call, TResult& result) {
  PyObject* amount = call.Amount;
  if (PyUnicode_Check(amount)) return ConvertStr(amount, call, result, false);
  if (PyFloat_Check(amount)) {
    ConvertDouble(PyFloat_AS_DOUBLE(amount), call, result);
    return true;
  }
  if (PyBool_Check(amount)) {
    PyErr_Format(PyExc_TypeError, "%s%s", kTypeMessage.data(), Py_TYPE(amount)->tp_name);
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
  if (IsNumpyTruthValue(amount)) {
    PyErr_Format(PyExc_TypeError, "%s%s", kTypeMessage.data(), Py_TYPE(amount)->tp_name);
    return false;
  }
  if (PyIndex_Check(amount)) {  // numpy's integers, for one
    PyObject* integer = PyNumber_Index(amount);
    if (!integer) return false;
    const bool done = ConvertInteger(integer, call, result);
    Py_DECREF(integer);
    return done;
  }
  // Fraction, numpy's floating types: their nearest double, as float() gives
  // it; complex numbers are no real ones.
  const int isReal = PyObject_IsInstance(amount, RealType);
  if (isReal < 0) return false;
  if (isReal) {
    const double value = PyFloat_AsDouble(amount);
    if (value == -1.0 && PyErr_Occurred()) {
      // Beyond a double's range (Fraction(10**400)): no number, as such an
      // int is.
      if (!PyErr_ExceptionMatches(PyExc_OverflowError)) return false;
      PyErr_Clear();
      result.Status = NUMVOX_INVALID_AMOUNT;
      return true;
    }
    ConvertDouble(value, call, result);
    return true;
  }
  PyErr_Format(PyExc_TypeError, "%s%s", kTypeMessage.data(), Py_TYPE(amount)->tp_name);
  return false;
}

PyObject* Raise(const TCall& call, const TResult& result) {
  const int status = result.Status;
  if (status == NUMVOX_BAD_ARGUMENT) {
    // Each name and the separator were checked: the choices do not go together.
    auto chosen = [&call](int kind) { return call.Name(kind) ? call.Name(kind) : Kinds[kind].Names[0]; };
    PyErr_Format(PyExc_ValueError, "style '%s' does not write currency '%s'", chosen(NUMVOX_STYLE),
                 chosen(NUMVOX_CURRENCY));
    return nullptr;
  }
  PyObject* type = status == NUMVOX_OUT_OF_RANGE ? OutOfRangeType : InvalidAmountType;
  PyObject* error = PyObject_CallFunction(type, "s", numvox_spell_message(status, call.Separator, call.Choices));
  if (!error) return nullptr;
  bool built = PyObject_SetAttrString(error, "amount", call.Amount) == 0;
  if (built && status == NUMVOX_OUT_OF_RANGE) {
    PyObject* normalised = PyUnicode_FromString(result.Normalised);
    built = normalised && PyObject_SetAttrString(error, "normalised", normalised) == 0;
    Py_XDECREF(normalised);
  }
  if (built) PyErr_SetObject(type, error);
  Py_DECREF(error);
  return nullptr;
}

PyObject* StrFromCp1250(const char* text, std::size_t length) {
  Py_UCS2 wide[NUMVOX_MAX_WORDS_SIZE];
  // The or of the code points is below 0x80, 0x100 or 0x10000 exactly when
  // their largest is: enough to choose the str's width.
  Py_UCS2 bits = 0;
  for (std::size_t i = 0; i < length; ++i) {
    wide[i] = CodePoints[static_cast<unsigned char>(text[i])];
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
  if (!Convert(call, result)) return nullptr;
  if (result.Status != NUMVOX_CONVERTED) return Raise(call, result);
  return StrFromCp1250(result.Words, result.Length);
}

PyObject* NormaliseCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  TCall call;
  TResult result;
  if (!ParseArguments("normalise", args, nargs, kwnames, false, call) || !Convert(call, result)) return nullptr;
  if (result.Status != NUMVOX_CONVERTED && result.Status != NUMVOX_OUT_OF_RANGE) return Raise(call, result);
  return PyUnicode_FromString(result.Normalised);
}

// words()'s docstring around its parameters and its choices, which come from
// the library's tables; the first lines give inspect.signature() the
// parameters.
constexpr std::string_view kWordsDocHead = "words($module, amount, /, *, separator='.'";
constexpr std::string_view kWordsDocAmount = R"()
--

The amount in Polish words, rounded to whole grosze (or cents, pence...).

A str is read in the given decimal separator by this grammar, where only the
space is a blank: [spaces][+|-][digits][separator[digits]][(E|e)[+|-][digits]]
[spaces]. The part before the exponent needs a digit or the separator, so a
lone separator is zero; the exponent's digits may be absent ("5e" is 5) and
are read only until the exponent reaches 500 ("1e5000" is no number).
An int is read as its digits, a decimal.Decimal as its exact text; a float,
a fractions.Fraction and numpy's floating types as their nearest double, as
float() gives it. Each is read as the nearest double, rounded to 18
significant digits and then to grosze, halves away from zero: 2.675,
"2.675" and Decimal("2.675") all read 2,67, as the double lies below the half.

The choices, a keyword each, named as the library names its kinds (CHOICES
lists them, each name with its summary); the default first:
)";
constexpr std::string_view kWordsDocTail = R"(The classic style writes PLN only.

>>> words("123,45", separator=",")
'sto dwadzieścia trzy złote 45/100'
>>> words("1,01", separator=",", grosze="words")
'jeden złoty jeden grosz'
>>> words("1", style="classic")
'jeden złotych 00/100'
>>> words("22,10", separator=",", currency="CZK")
'dwadzieścia dwie korony 10/100'
>>> words("100,5", separator=",", grosze="words", join="i", case="capital")
'Sto złotych i pięćdziesiąt groszy'
>>> words(-100, sign="minus", zero="omit")
'minus sto złotych'

Raises InvalidAmount for no number ("abc", NaN, beyond a double's range),
AmountOutOfRange below 0 (below -999999999999,99 with sign="minus") and from
10^12, each with the amount as its amount attribute (AmountOutOfRange also
with its normalised text, "-5,00", as its normalised attribute);
ValueError for an option it does not know or choices that do not go
together (the classic style in another currency than PLN); TypeError for an
option that is no str and for an amount of another type (bool and numpy's
bool_ among them).)";

// Built from Kinds once they are loaded, and kept for the methods' table.
std::string WordsDoc;

void WriteWordsDoc() {
  WordsDoc = kWordsDocHead;
  for (const TChoices& kind : Kinds) WordsDoc += std::string(", ") + kind.What + "='" + kind.Names[0] + "'";
  WordsDoc += kWordsDocAmount;
  for (std::size_t k = 0; k < Kinds.size(); ++k) {
    WordsDoc += std::string(Kinds[k].What) + ":";
    for (std::size_t i = 0; i < Kinds[k].Names.size(); ++i)
      WordsDoc += std::string(i == 0 ? " " : i + 1 < Kinds[k].Names.size() ? ", " : " or ") + "\"" +
                  Kinds[k].Names[i] + "\" (" + numvox_choice_summary(static_cast<int>(k), i) + ")";
    WordsDoc += "\n";
  }
  WordsDoc += "\n";
  WordsDoc += kWordsDocTail;
}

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
     nullptr},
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

// The type of an attribute of a module, or nullptr.
PyObject* ImportAttribute(const char* module, const char* name) {
  PyObject* imported = PyImport_ImportModule(module);
  if (!imported) return nullptr;
  PyObject* attribute = PyObject_GetAttrString(imported, name);
  Py_DECREF(imported);
  return attribute;
}

bool LoadCodePoints() {
  char bytes[256];
  for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b);
  // The five bytes the code page leaves undefined never occur in the words.
  PyObject* text = PyUnicode_Decode(bytes, sizeof bytes, "cp1250", "replace");
  if (!text || PyUnicode_GET_LENGTH(text) != 256) {
    Py_XDECREF(text);
    return false;
  }
  for (Py_ssize_t b = 0; b < 256; ++b)
    CodePoints[static_cast<std::size_t>(b)] = static_cast<Py_UCS2>(PyUnicode_READ_CHAR(text, b));
  Py_DECREF(text);
  return true;
}

// CHOICES: {kind: {name: summary}}, each kind's default first.
PyObject* ChoicesDict() {
  PyObject* choices = PyDict_New();
  if (!choices) return nullptr;
  for (std::size_t k = 0; k < Kinds.size(); ++k) {
    PyObject* names = PyDict_New();
    bool built = names && PyDict_SetItemString(choices, Kinds[k].What, names) == 0;
    for (std::size_t i = 0; built && i < Kinds[k].Names.size(); ++i) {
      PyObject* summary = PyUnicode_FromString(numvox_choice_summary(static_cast<int>(k), i));
      built = summary && PyDict_SetItem(names, Kinds[k].Strings[i], summary) == 0;
      Py_XDECREF(summary);
    }
    Py_XDECREF(names);
    if (!built) {
      Py_DECREF(choices);
      return nullptr;
    }
  }
  return choices;
}

}  // namespace

PyMODINIT_FUNC PyInit__numvox() {
  // words()'s docstring lists the choices, so they come before the module.
  if (Kinds.empty()) {
    if (!(KwSeparator = PyUnicode_InternFromString("separator")) || !LoadKinds()) {
      Kinds.clear();
      return nullptr;
    }
    WriteWordsDoc();
    kMethods[0].ml_doc = WordsDoc.c_str();
  }
  PyObject* module = PyModule_Create(&kModule);
  if (!module) return nullptr;
  DecimalType = ImportAttribute("decimal", "Decimal");
  RealType = ImportAttribute("numbers", "Real");
  InvalidAmountType = AddError(module, "InvalidAmount",
                               "The amount is no number: \"Nieprawidlowa liczba\". Its amount attribute is the "
                               "amount as given.");
  OutOfRangeType = AddError(module, "AmountOutOfRange",
                            "The amount is negative (below -999999999999,99 with sign=\"minus\"), or 10^12 or "
                            "more: \"Kwota spoza zakresu 0,00 - 999999999999,99\" (\"-999999999999,99 - "
                            "999999999999,99\" with sign=\"minus\"), in the separator given. Its amount attribute "
                            "is the amount as given, its normalised attribute the amount with two decimals "
                            "(\"-5,00\").");
  PyObject* choices = ChoicesDict();
  const bool built = choices && PyModule_AddObjectRef(module, "CHOICES", choices) == 0;
  Py_XDECREF(choices);
  if (!built || !DecimalType || !RealType || !InvalidAmountType || !OutOfRangeType || !LoadCodePoints() ||
      PyModule_AddObjectRef(module, "STYLES", Kinds[NUMVOX_STYLE].Tuple) < 0 ||
      PyModule_AddObjectRef(module, "GROSZE_FORMS", Kinds[NUMVOX_GROSZE].Tuple) < 0 ||
      PyModule_AddObjectRef(module, "CURRENCIES", Kinds[NUMVOX_CURRENCY].Tuple) < 0 ||
      PyModule_AddStringConstant(module, "__version__", numvox_version()) < 0) {
    Py_DECREF(module);
    return nullptr;
  }
  return module;
}
