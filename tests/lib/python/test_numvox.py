"""numvox for Python: the words in every style and form, the types an amount
may have, the errors, the stub, and calls from many threads."""

import ast
import concurrent.futures
import doctest
import inspect
import pathlib
import subprocess
import sys
from decimal import Decimal

import pytest

import numvox
import numvox._numvox

WORDS = [
    # amount, separator, style, grosze, words
    ("123,45", ",", "classic", "digits", "sto dwadzieścia trzy złote 45/100"),
    ("123,45", ",", "classic", "words", "sto dwadzieścia trzy złote czterdzieści pięć groszy"),
    ("123,45", ",", "standard", "digits", "sto dwadzieścia trzy złote 45/100"),
    ("123,45", ",", "standard", "words", "sto dwadzieścia trzy złote czterdzieści pięć groszy"),
    # One: the window's odd form against the grammatical one
    ("1,01", ",", "classic", "digits", "jeden złotych 01/100"),
    ("1,01", ",", "classic", "words", "jeden złotych jeden grosz"),
    ("1,01", ",", "standard", "digits", "jeden złoty 01/100"),
    ("1,01", ",", "standard", "words", "jeden złoty jeden grosz"),
    # Zero has a word only in the standard style
    ("0", ",", "classic", "digits", "złotych 00/100"),
    ("0", ",", "classic", "words", "złotych zero groszy"),
    ("0", ",", "standard", "digits", "zero złotych 00/100"),
    ("0", ",", "standard", "words", "zero złotych zero groszy"),
    ("1000", ",", "classic", "digits", "jeden tysiąc złotych 00/100"),
    ("1000", ",", "standard", "digits", "tysiąc złotych 00/100"),
    # The three plural forms, in both parts
    ("2000000,02", ",", "standard", "words", "dwa miliony złotych dwa grosze"),
    ("5000000,05", ",", "classic", "words", "pięć milionów złotych pięć groszy"),
    ("12,12", ",", "standard", "words", "dwanaście złotych dwanaście groszy"),
    ("22,22", ",", "classic", "words", "dwadzieścia dwa złote dwadzieścia dwa grosze"),
    # The point as the separator
    ("1.5", ".", "standard", "digits", "jeden złoty 50/100"),
]


@pytest.mark.parametrize("amount,separator,style,grosze,expected", WORDS)
def test_words(amount, separator, style, grosze, expected):
    assert numvox.words(amount, separator=separator, style=style, grosze=grosze) == expected


class Money(Decimal):
    """A program's own Decimal."""


class Seven:
    """An integer of a library's own, like numpy's int64."""

    def __index__(self):
        return 7


AMOUNT_TYPES = [
    # amount, separator, words (classic, digits)
    ("123,45", ",", "sto dwadzieścia trzy złote 45/100"),
    (Decimal("123.45"), ",", "sto dwadzieścia trzy złote 45/100"),
    (Decimal("123.45"), ".", "sto dwadzieścia trzy złote 45/100"),
    (123.45, ",", "sto dwadzieścia trzy złote 45/100"),
    (1000, ".", "jeden tysiąc złotych 00/100"),
    (Seven(), ".", "siedem złotych 00/100"),
    (Money("12.50"), ",", "dwanaście złotych 50/100"),
    (Decimal("1E+3"), ",", "jeden tysiąc złotych 00/100"),
    (Decimal("-0"), ",", "złotych 00/100"),
    # Each is read as the nearest double: 2.675 lies below the half, 0.125 on it
    (2.675, ".", "dwa złote 67/100"),
    (Decimal("2.675"), ".", "dwa złote 67/100"),
    (Decimal("0.125"), ",", "złotych 13/100"),
    (0.1 + 0.2, ".", "złotych 30/100"),
]


@pytest.mark.parametrize("amount,separator,expected", AMOUNT_TYPES, ids=repr)
def test_amount_types(amount, separator, expected):
    assert numvox.words(amount, separator=separator) == expected


NORMALISED = [
    ("12,345", ",", "12,35"),
    (" +7 ", ",", "7,00"),
    (Decimal("1.5"), ",", "1,50"),
    (2.675, ".", "2.67"),
    (10**12, ",", "1000000000000,00"),  # beyond the words, not beyond a number
    (-5, ".", "-5.00"),
    ("1e20", ".", "1E20"),
]


@pytest.mark.parametrize("amount,separator,expected", NORMALISED, ids=repr)
def test_normalise(amount, separator, expected):
    assert numvox.normalise(amount, separator=separator) == expected


INVALID = ["abc", "", "1,2,3", "12.5", float("nan"), float("inf"), Decimal("NaN"), Decimal("-Infinity"), 10**400]
OUT_OF_RANGE = ["-5", -0.01, Decimal("-0.01"), 10**12, 1e12, "1e12", -(10**13)]


@pytest.mark.parametrize("amount", INVALID, ids=repr)
def test_invalid_amount(amount):
    with pytest.raises(numvox.InvalidAmount) as error:
        numvox.words(amount, separator=",")
    assert str(error.value) == "Nieprawidlowa liczba"
    with pytest.raises(numvox.InvalidAmount):
        numvox.normalise(amount, separator=",")


@pytest.mark.parametrize("amount", OUT_OF_RANGE, ids=repr)
def test_amount_out_of_range(amount):
    with pytest.raises(numvox.AmountOutOfRange) as error:
        numvox.words(amount, separator=",")
    assert str(error.value) == "Kwota spoza zakresu 0,00 - 999999999999,99"


def test_message_takes_the_separator():
    with pytest.raises(numvox.AmountOutOfRange, match=r"^Kwota spoza zakresu 0\.00 - 999999999999\.99$"):
        numvox.words("-1", separator=".")


def test_errors_are_value_errors_of_their_own():
    assert issubclass(numvox.InvalidAmount, ValueError)
    assert issubclass(numvox.AmountOutOfRange, ValueError)
    assert not issubclass(numvox.InvalidAmount, numvox.AmountOutOfRange)
    assert not issubclass(numvox.AmountOutOfRange, numvox.InvalidAmount)


@pytest.mark.parametrize("amount", [None, b"12", [1], True, 1j], ids=repr)
def test_other_types_are_type_errors(amount):
    with pytest.raises(TypeError):
        numvox.words(amount)


@pytest.mark.parametrize(
    "options",
    [{"style": "fancy"}, {"grosze": "letters"}, {"separator": ""}, {"separator": ",,"}, {"separator": "5"},
     {"separator": "ł"}, {"separator": " "}],
    ids=repr,
)
def test_bad_options_are_value_errors(options):
    with pytest.raises(ValueError) as error:
        numvox.words("1", **options)
    assert not isinstance(error.value, (numvox.InvalidAmount, numvox.AmountOutOfRange))


def test_options_are_keywords_only():
    with pytest.raises(TypeError):
        numvox.words("1,5", ",")


def test_threads_get_what_one_thread_gets():
    amounts = [f"{n * 7919 % 10**9},{n % 100:02d}" for n in range(400)] + ["-1", "x", 2.675, Decimal("0.125")]
    options = [dict(style=s, grosze=g) for s in ("classic", "standard") for g in ("digits", "words")]

    def convert(option):
        answers = []
        for amount in amounts:
            try:
                answers.append(numvox.words(amount, separator=",", **option))
            except ValueError as error:
                answers.append(type(error))
        return answers

    expected = [convert(option) for option in options]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        runs = [pool.submit(convert, options[i % len(options)]) for i in range(32)]
        for i, run in enumerate(runs):
            assert run.result() == expected[i % len(options)]


def test_the_readme_command():
    command = 'import numvox; print(numvox.words("1,01", separator=",", style="standard", grosze="words"))'
    output = subprocess.run([sys.executable, "-c", command], capture_output=True, check=True).stdout
    assert output.decode("utf-8") == "jeden złoty jeden grosz\n"


def test_docstring_examples():
    for module in (numvox, numvox._numvox):
        failed, attempted = doctest.testmod(module)
        assert attempted > 0 and failed == 0, module


def stub_signatures():
    stub = ast.parse((pathlib.Path(numvox.__file__).parent / "__init__.pyi").read_text())
    signatures = {}
    for node in stub.body:
        if isinstance(node, ast.FunctionDef):
            a = node.args
            parameters = [(p.arg, inspect.Parameter.POSITIONAL_ONLY, inspect.Parameter.empty) for p in a.posonlyargs]
            parameters += [(p.arg, inspect.Parameter.KEYWORD_ONLY, ast.literal_eval(d))
                           for p, d in zip(a.kwonlyargs, a.kw_defaults)]
            signatures[node.name] = parameters
    return signatures


def test_stub_signatures_are_the_modules():
    for name, parameters in stub_signatures().items():
        actual = [(p.name, p.kind, p.default) for p in inspect.signature(getattr(numvox, name)).parameters.values()]
        assert actual == parameters, name


def stub_names_and_keywords():
    stub = ast.parse((pathlib.Path(numvox.__file__).parent / "__init__.pyi").read_text())
    names, keywords = set(), {}
    for node in stub.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names.add(node.name)
        if isinstance(node, ast.FunctionDef):
            keywords[node.name] = {a.arg: ast.literal_eval(d) for a, d in zip(node.args.kwonlyargs, node.args.kw_defaults)}
        if isinstance(node, ast.AnnAssign):
            names.add(node.target.id)
    return names, keywords


def test_stub_matches_the_module():
    names, keywords = stub_names_and_keywords()
    assert names == set(numvox.__all__)
    # The defaults the stub promises are the ones the module takes.
    # 1.01 reads differently in each style and form, and only with a point.
    assert numvox.words("1.01", **keywords["words"]) == numvox.words("1.01")
    assert numvox.normalise("1.01", **keywords["normalise"]) == numvox.normalise("1.01")
