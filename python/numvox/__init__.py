"""Money amounts in Polish words, as on invoices.

>>> import numvox
>>> numvox.words("123,45", separator=",")
'sto dwadzieścia trzy złote 45/100'
>>> numvox.words("123,45", separator=",", style="standard", grosze="words", currency="EUR")
'sto dwadzieścia trzy euro czterdzieści pięć centów'
>>> numvox.words("-100", sign="minus", zero="omit", case="capital")
'Minus sto złotych'
"""

from numvox._numvox import (
    CHOICES,
    CURRENCIES,
    GROSZE_FORMS,
    STYLES,
    AmountOutOfRange,
    InvalidAmount,
    __version__,
    normalise,
    words,
)

__all__ = [
    "AmountOutOfRange",
    "CHOICES",
    "CURRENCIES",
    "GROSZE_FORMS",
    "InvalidAmount",
    "STYLES",
    "normalise",
    "words",
    "__version__",
]
