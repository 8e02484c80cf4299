"""Money amounts in Polish words, as on invoices.

>>> import numvox
>>> numvox.words("123,45", separator=",")
'sto dwadzieścia trzy złote 45/100'
"""

from numvox._numvox import AmountOutOfRange, InvalidAmount, __version__, normalise, words

__all__ = ["AmountOutOfRange", "InvalidAmount", "normalise", "words", "__version__"]
