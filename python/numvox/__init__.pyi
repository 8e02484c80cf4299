"""Money amounts in Polish words, as on invoices."""

from decimal import Decimal
from typing import Literal, SupportsIndex, Union

__version__: str

_Amount = Union[str, int, float, Decimal, SupportsIndex]

class InvalidAmount(ValueError):
    """The amount is no number: "Nieprawidlowa liczba"."""

class AmountOutOfRange(ValueError):
    """The amount is negative, or 10^12 or more: "Kwota spoza zakresu 0,00 - 999999999999,99"."""

def words(
    amount: _Amount,
    /,
    *,
    separator: str = ".",
    style: Literal["classic", "standard"] = "classic",
    grosze: Literal["digits", "words"] = "digits",
) -> str:
    """The amount in Polish words, rounded to whole grosze.

    >>> words("1,01", separator=",", style="standard", grosze="words")
    'jeden złoty jeden grosz'
    """

def normalise(amount: _Amount, /, *, separator: str = ".") -> str:
    """The amount with exactly two decimals, as words() rounds it: normalise("12,345", separator=",") == "12,35"."""
