"""numvox for Python: the shared conversions, and what is the module's own:
the types an amount may have, the errors and their types, the stub, and calls
from many threads."""

import ast
import concurrent.futures
import doctest
import inspect
import pathlib
import re
import shutil
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

import pytest

import numvox
import numvox._numvox

SOURCES = pathlib.Path(__file__).resolve().parents[3]
CASES = SOURCES / "tests" / "cases" / "conversions.tsv"
# The refusals' messages as the core words them; "," stands for the separator.
INVALID_MESSAGE = "Nieprawidlowa liczba"
OUT_OF_RANGE_MESSAGE = "Kwota spoza zakresu 0,00 - 999999999999,99"
SIGNED_OUT_OF_RANGE_MESSAGE = "Kwota spoza zakresu -999999999999,99 - 999999999999,99"


def forms(text):
    """The forms column's "kind=name" pairs, separated by spaces or semicolons, as keywords."""
    return dict(pair.split("=", 1) for pair in text.replace(";", " ").split())


def shared_cases():
    """The rows of the shared table every front end runs."""
    rows = []
    for number, line in enumerate(CASES.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        amount, separator, style, grosze, currency, form_text, outcome, normalised, words = line.split("\t")
        options = {"separator": separator}
        options.update({k: v for k, v in (("style", style), ("grosze", grosze), ("currency", currency)) if v})
        options.update(forms(form_text))
        rows.append(pytest.param(amount, options, outcome, normalised, words, id=f"line {number}"))
    return rows


def out_of_range_message(separator, sign="refuse"):
    message = SIGNED_OUT_OF_RANGE_MESSAGE if sign == "minus" else OUT_OF_RANGE_MESSAGE
    return message.replace(",", separator)


@pytest.mark.parametrize("amount,options,outcome,normalised,expected", shared_cases())
def test_shared_conversions(amount, options, outcome, normalised, expected):
    if outcome == "converted":
        assert numvox.words(amount, **options) == expected
        assert numvox.normalise(amount, separator=options["separator"]) == normalised
    elif outcome == "options":
        with pytest.raises(ValueError) as error:
            numvox.words(amount, **options)
        assert not isinstance(error.value, (numvox.InvalidAmount, numvox.AmountOutOfRange))
    else:
        refusal = numvox.InvalidAmount if outcome == "invalid" else numvox.AmountOutOfRange
        with pytest.raises(refusal) as error:
            numvox.words(amount, **options)
        assert error.value.amount == amount
        if outcome == "range":
            assert error.value.normalised == normalised
            assert str(error.value) == out_of_range_message(options["separator"], options.get("sign", "refuse"))
        else:
            assert str(error.value) == INVALID_MESSAGE


class Money(Decimal):
    """A program's own Decimal."""


class Seven:
    """An integer of a library's own, like numpy's int64."""

    def __index__(self):
        return 7


AMOUNT_TYPES = [
    # amount, separator, words (the defaults: standard, digits)
    ("123,45", ",", "sto dwadzieścia trzy złote 45/100"),
    (Decimal("123.45"), ",", "sto dwadzieścia trzy złote 45/100"),
    (Decimal("123.45"), ".", "sto dwadzieścia trzy złote 45/100"),
    (123.45, ",", "sto dwadzieścia trzy złote 45/100"),
    (1000, ".", "tysiąc złotych 00/100"),
    (Seven(), ".", "siedem złotych 00/100"),
    (Money("12.50"), ",", "dwanaście złotych 50/100"),
    (Decimal("1E+3"), ",", "tysiąc złotych 00/100"),
    (Decimal("-0"), ",", "zero złotych 00/100"),
    # Each is read as the nearest double: 2.675 lies below the half, 0.125 on it
    (2.675, ".", "dwa złote 67/100"),
    (Decimal("2.675"), ".", "dwa złote 67/100"),
    (Decimal("0.125"), ",", "zero złotych 13/100"),
    (0.1 + 0.2, ".", "zero złotych 30/100"),
    # Other real numbers through their nearest double, as float() gives it
    (Fraction(2675, 1000), ".", "dwa złote 67/100"),
    (Fraction(1, 3), ",", "zero złotych 33/100"),
    (Fraction(-1, 1000), ",", "zero złotych 00/100"),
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


INVALID = ["abc", "", "1,2,3", "12.5", float("nan"), float("inf"), Decimal("NaN"), Decimal("-Infinity"), 10**400,
           # Beyond a double's range on the way through float(), either sign
           Fraction(10**400), Fraction(-(10**400), 3)]
OUT_OF_RANGE = [
    # amount, normalised (in the separator given)
    ("-5", "-5,00"),
    (-0.01, "-0,01"),
    (Decimal("-0.01"), "-0,01"),
    (Fraction(-1, 200), "-0,01"),  # -0.005 rounds away from zero
    (10**12, "1000000000000,00"),
    (1e12, "1000000000000,00"),
    ("1e12", "1000000000000,00"),
    (-(10**13), "-10000000000000,00"),
]


@pytest.mark.parametrize("amount", INVALID, ids=repr)
def test_invalid_amount(amount):
    with pytest.raises(numvox.InvalidAmount) as error:
        numvox.words(amount, separator=",")
    assert str(error.value) == INVALID_MESSAGE
    assert error.value.amount is amount  # the amount as typed
    with pytest.raises(numvox.InvalidAmount) as error:
        numvox.normalise(amount, separator=",")
    assert error.value.amount is amount


@pytest.mark.parametrize("amount,normalised", OUT_OF_RANGE, ids=repr)
def test_amount_out_of_range(amount, normalised):
    with pytest.raises(numvox.AmountOutOfRange) as error:
        numvox.words(amount, separator=",", style="standard", currency="EUR")
    assert str(error.value) == OUT_OF_RANGE_MESSAGE
    assert error.value.amount is amount
    assert error.value.normalised == normalised == numvox.normalise(amount, separator=",")


@pytest.mark.parametrize(
    "amount,separator,options,message",
    [
        ("-1", ".", {}, "Kwota spoza zakresu 0.00 - 999999999999.99"),
        ("-1", ",", {"sign": "refuse"}, OUT_OF_RANGE_MESSAGE),
        # With the sign the range reaches below zero, and says so in either direction.
        ("-1e12", ",", {"sign": "minus"}, SIGNED_OUT_OF_RANGE_MESSAGE),
        (10**12, ".", {"sign": "minus", "join": "i"}, "Kwota spoza zakresu -999999999999.99 - 999999999999.99"),
        (-1e12, "'", {"sign": "minus"}, "Kwota spoza zakresu -999999999999'99 - 999999999999'99"),
        # Forms that change only the words leave the range as it was.
        ("-1", ",", {"join": "i", "zero": "omit", "case": "capital", "letters": "ascii"}, OUT_OF_RANGE_MESSAGE),
    ],
    ids=repr,
)
def test_out_of_range_message_follows_separator_and_sign(amount, separator, options, message):
    with pytest.raises(numvox.AmountOutOfRange) as error:
        numvox.words(amount, separator=separator, **options)
    assert str(error.value) == message
    assert error.value.normalised == numvox.normalise(amount, separator=separator)


def test_errors_are_value_errors_of_their_own():
    assert issubclass(numvox.InvalidAmount, ValueError)
    assert issubclass(numvox.AmountOutOfRange, ValueError)
    assert not issubclass(numvox.InvalidAmount, numvox.AmountOutOfRange)
    assert not issubclass(numvox.AmountOutOfRange, numvox.InvalidAmount)


@pytest.mark.parametrize("amount", [None, b"12", [1], True, False, 1j, {1.5}], ids=repr)
def test_other_types_are_type_errors(amount):
    with pytest.raises(TypeError):
        numvox.words(amount)


def test_numpy_numbers():
    numpy = pytest.importorskip("numpy")
    assert numvox.words(numpy.int64(7)) == "siedem złotych 00/100"
    assert numvox.words(numpy.float64(2.675)) == "dwa złote 67/100"
    assert numvox.words(numpy.float32(2.5)) == "dwa złote 50/100"  # a float32 is a double exactly
    assert numvox.words(numpy.float16(2.675)) == "dwa złote 68/100"  # the float16 is 2.67578125
    assert numvox.words(numpy.longdouble("12.345")) == "dwanaście złotych 35/100"  # its nearest double
    # A truth value is no amount, though it would pass for 1; nor is a complex number.
    for amount in (numpy.bool_(True), numpy.bool_(False), numpy.complex64(1), numpy.complex128(1)):
        with pytest.raises(TypeError):
            numvox.words(amount)


@pytest.mark.parametrize(
    "options",
    [{"style": "fancy"}, {"grosze": "letters"}, {"currency": "eur"}, {"currency": "XYZ"}, {"separator": ""},
     {"separator": ",,"}, {"separator": "5"}, {"separator": "ł"}, {"separator": " "},
     {"style": "classic", "currency": "EUR"}, {"style": "classic", "currency": "CZK"},
     {"join": "and"}, {"join": "I"}, {"zero": "skip"}, {"case": "Capital"}, {"case": "title"}, {"sign": "plus"},
     {"sign": ""}, {"letters": "ASCII"}, {"letters": "latin"},
     {"join": "i", "zero": "omit", "case": "upper"}, {"style": "classic", "currency": "EUR", "join": "i"}],
    ids=repr,
)
def test_bad_options_are_value_errors(options):
    with pytest.raises(ValueError) as error:
        numvox.words("1", **options)
    assert not isinstance(error.value, (numvox.InvalidAmount, numvox.AmountOutOfRange))


@pytest.mark.parametrize("kind,name", [("join", "and"), ("case", "Capital"), ("sign", "minus "), ("letters", "zero=omit")],
                         ids=repr)
def test_an_unknown_name_of_a_form_says_what_there_is(kind, name):
    names = list(numvox.CHOICES[kind])
    listed = ", ".join(f"'{n}'" for n in names[:-1]) + f" or '{names[-1]}'"
    with pytest.raises(ValueError) as error:
        numvox.words("1", **{kind: name})
    assert str(error.value) == f"{kind} must be {listed}, not {name!r}"


@pytest.mark.parametrize("options", [{"joins": "i"}, {"Case": "capital"}, {"minus": "sign"}, {"zero=omit": "x"}],
                         ids=repr)
def test_a_kind_the_library_lacks_is_no_keyword(options):
    with pytest.raises(TypeError, match="unexpected keyword argument"):
        numvox.words("1", **options)


def test_keywords_and_names_built_at_run_time():
    """Strs that are not the interned ones the module compares first."""
    kind, name = "".join(["ca", "se"]), "".join(["capi", "tal"])
    assert sys.intern(kind) is not kind and sys.intern(name) is not name
    assert numvox.words("1", **{kind: name}) == "Jeden złoty 00/100"


def test_normalise_takes_no_choices():
    for kind in numvox.CHOICES:
        with pytest.raises(TypeError, match="unexpected keyword argument"):
            numvox.normalise("1", **{kind: next(iter(numvox.CHOICES[kind]))})


def test_every_name_of_every_kind_is_a_keyword():
    """A kind's default writes what no keyword writes, and each other name something
    else for one of the amounts: no form is dropped on the way to the library."""
    amounts = ["-1234.50", "1234.50", "100", "1.01"]

    def answers(**options):
        written = []
        for amount in amounts:
            try:
                written.append(numvox.words(amount, **options))
            except numvox.AmountOutOfRange:
                written.append(numvox.AmountOutOfRange)
        return written

    plain = answers()
    for kind, names in numvox.CHOICES.items():
        for index, name in enumerate(names):
            assert (answers(**{kind: name}) == plain) == (index == 0), (kind, name)


def test_the_classic_style_in_another_currency_says_why():
    with pytest.raises(ValueError, match=r"^style 'classic' does not write currency 'EUR'$"):
        numvox.words("1", style="classic", currency="EUR")


@pytest.mark.parametrize(
    "options",
    [{"style": None}, {"grosze": 1}, {"currency": b"EUR"}, {"separator": 44}, {"separator": None}],
    ids=repr,
)
def test_options_of_another_type_are_type_errors(options):
    with pytest.raises(TypeError):
        numvox.words("1", **options)


def test_choices_come_from_the_library():
    assert list(numvox.CHOICES) == ["style", "grosze", "currency", "join", "zero", "case", "sign", "letters"]
    assert numvox.CHOICES["join"] == {"none": "the grosze straight after the unit",
                                      "i": "\"i\" before the grosze"}
    assert (numvox.STYLES, numvox.GROSZE_FORMS, numvox.CURRENCIES) == tuple(
        tuple(numvox.CHOICES[kind]) for kind in ("style", "grosze", "currency"))
    assert numvox.STYLES == ("standard", "classic")
    assert numvox.GROSZE_FORMS == ("digits", "words")
    assert numvox.CURRENCIES[0] == "PLN" and {"EUR", "USD", "GBP", "CHF", "CZK"} <= set(numvox.CURRENCIES)
    for currency in numvox.CURRENCIES:
        assert numvox.words("2", currency=currency).endswith(" 00/100")


def test_options_are_keywords_only():
    with pytest.raises(TypeError):
        numvox.words("1,5", ",")


def test_threads_get_what_one_thread_gets():
    amounts = [f"{n * 7919 % 10**9},{n % 100:02d}" for n in range(400)] + ["-1", "x", 2.675, Decimal("0.125")]
    options = [dict(style="classic", grosze=g) for g in ("digits", "words")]
    options += [dict(style="standard", grosze=g, currency=c) for g in ("digits", "words") for c in numvox.CURRENCIES]
    options += [dict(grosze="words", join="i", zero="omit", case="capital", sign="minus", letters="ascii"),
                dict(style="classic", sign="minus", letters="ascii")]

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


def test_the_package_readme_examples():
    failed, attempted = doctest.testfile(str(SOURCES / "python" / "README.md"), module_relative=False)
    assert attempted > 0 and failed == 0


@pytest.mark.parametrize("readme, quote", [("python/README.md", '"'), ("README.md", "")])
def test_the_readmes_list_every_choice(readme, quote):
    """Their tables of choices: a row for each kind, its names and summaries as the library has them."""
    text = (SOURCES / readme).read_text(encoding="utf-8")
    table = text[text.index("| `style` |"):]
    rows = dict(re.findall(r"^\| `(\w+)` \| (.*) \|$", table[:table.index("\n\n")], re.M))
    assert list(rows) == list(numvox.CHOICES)
    for kind, names in numvox.CHOICES.items():
        listed = re.findall(f'`{quote}([^`"]+){quote}`: ((?:(?!; `).)*)', rows[kind])
        assert [name for name, _ in listed] == list(names), kind
        for name, summary in listed:
            assert summary.startswith(names[name]), (kind, name)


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


def test_the_signature_offers_every_kind_with_its_default():
    parameters = inspect.signature(numvox.words).parameters
    keywords = {name: p.default for name, p in parameters.items() if p.kind == inspect.Parameter.KEYWORD_ONLY}
    assert keywords == {"separator": ".", **{kind: next(iter(names)) for kind, names in numvox.CHOICES.items()}}
    for kind, names in numvox.CHOICES.items():
        for name, summary in names.items():
            assert f'"{name}" ({summary})' in numvox.words.__doc__, (kind, name)


def test_stub_signatures_are_the_modules():
    for name, parameters in stub_signatures().items():
        actual = [(p.name, p.kind, p.default) for p in inspect.signature(getattr(numvox, name)).parameters.values()]
        assert actual == parameters, name


def stub_names_and_keywords():
    stub = ast.parse((pathlib.Path(numvox.__file__).parent / "__init__.pyi").read_text())
    names, keywords = set(), {}
    for node in stub.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)) and not node.name.startswith("_"):
            names.add(node.name)
        if isinstance(node, ast.FunctionDef):
            keywords[node.name] = {a.arg: ast.literal_eval(d) for a, d in zip(node.args.kwonlyargs, node.args.kw_defaults)}
        if isinstance(node, ast.AnnAssign):
            names.add(node.target.id)
    return names, keywords


def stub_literals():
    """The names each keyword's Literal[...] lists in the stub's words()."""
    stub = ast.parse((pathlib.Path(numvox.__file__).parent / "__init__.pyi").read_text())
    words = next(node for node in stub.body if isinstance(node, ast.FunctionDef) and node.name == "words")
    literals = {}
    for argument in words.args.kwonlyargs:
        annotation = argument.annotation
        if isinstance(annotation, ast.Subscript) and getattr(annotation.value, "id", "") == "Literal":
            elements = annotation.slice.elts if isinstance(annotation.slice, ast.Tuple) else [annotation.slice]
            literals[argument.arg] = tuple(ast.literal_eval(e) for e in elements)
    return literals


def test_stub_matches_the_module():
    names, keywords = stub_names_and_keywords()
    assert names == set(numvox.__all__)
    # The defaults the stub promises are the ones the module takes.
    # 1.01 reads differently in each style and form, and only with a point.
    assert numvox.words("1.01", **keywords["words"]) == numvox.words("1.01")
    assert numvox.normalise("1.01", **keywords["normalise"]) == numvox.normalise("1.01")
    # The stub's names are the library's, as the build writes them.
    assert stub_literals() == {kind: tuple(names) for kind, names in numvox.CHOICES.items()}


def test_version_is_the_projects():
    """The one version is CMake's project() line, which the build reads."""
    project = re.search(r"^project\(Numvox VERSION ([0-9.]+)", (SOURCES / "CMakeLists.txt").read_text(), re.M)
    assert numvox.__version__ == project[1]
    # An installed wheel's record beside the package names the same.
    records = list(pathlib.Path(numvox.__file__).parents[1].glob("numvox-*.dist-info"))
    assert [r.name for r in records] in ([], [f"numvox-{numvox.__version__}.dist-info"])


def test_the_module_exports_its_init_alone():
    if not shutil.which("nm"):
        pytest.skip("no nm")
    symbols = subprocess.run(["nm", "-D", "--defined-only", numvox._numvox.__file__], capture_output=True, text=True,
                             check=True).stdout
    assert [line.split()[-1] for line in symbols.splitlines()] == ["PyInit__numvox"]
