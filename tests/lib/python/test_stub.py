"""The stub against the module, through mypy: stubtest's comparison of the
two, and the amounts a type checker lets through against those the module
takes. MYPY_CACHE_DIR keeps mypy's cache out of the sources."""

import subprocess
import sys

import pytest

import numvox

mypy_api = pytest.importorskip("mypy.api")
try:
    import numpy
except ImportError:
    numpy = None


def test_stubtest_finds_the_stub_and_the_module_alike():
    run = subprocess.run([sys.executable, "-m", "mypy.stubtest", "numvox"], capture_output=True, text=True)
    assert run.returncode == 0, run.stdout + run.stderr


# The program both mypy and the module are given, before one call a line.
PROGRAM = '''\
from decimal import Decimal
from fractions import Fraction
import numpy
import numvox

class Seven:
    """An integer of a library's own."""
    def __index__(self) -> int:
        return 7

class Celsius:
    """A float() alone is no real number."""
    def __float__(self) -> float:
        return 21.5
'''

# bool and numpy's arrays pass for ints to a type checker, and a stub cannot
# tell them apart; the module refuses them all the same.
AMOUNTS = [
    # expression, whether the module takes it
    ('"1.5"', True),
    ("15", True),
    ("1.5", True),
    ('Decimal("1.5")', True),
    ("Fraction(3, 2)", True),
    ("Seven()", True),
    ("None", False),
    ('b"12"', False),
    ("[1]", False),
    ("1j", False),
    ("Celsius()", False),
]
NUMPY_AMOUNTS = [
    ("numpy.int64(7)", True),
    ("numpy.float64(1.5)", True),
    ("numpy.float32(1.5)", True),
    ("numpy.longdouble(1.5)", True),
    ("numpy.complex128(1)", False),
    ("numpy.bool_(True)", False),
]


def taken_by_the_module(expression, namespace):
    try:
        numvox.words(eval(expression, namespace))
    except TypeError:
        return False
    return True


def test_the_stub_takes_the_amounts_the_module_takes(tmp_path):
    amounts = AMOUNTS + (NUMPY_AMOUNTS if numpy else [])
    program = tmp_path / "amounts.py"
    program.write_text(PROGRAM + "".join(f"numvox.words({expression})\n" for expression, _ in amounts))
    report, errors, status = mypy_api.run([str(program), "--no-error-summary", "--ignore-missing-imports"])
    assert status in (0, 1), errors
    first = PROGRAM.count("\n") + 1
    flagged = {int(line.split(":")[1]) - first for line in report.splitlines() if ": error:" in line}
    assert flagged <= set(range(len(amounts))), report

    namespace = {"numpy": numpy}
    exec(PROGRAM.replace("import numpy\n", ""), namespace)
    for expression, taken in amounts:
        assert taken_by_the_module(expression, namespace) == taken, expression
    told_otherwise = [expression for row, (expression, taken) in enumerate(amounts) if (row not in flagged) != taken]
    assert told_otherwise == [], report
