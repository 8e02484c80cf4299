#!/usr/bin/env python3
"""numvox.words against num2words on the same 1000 amounts, in one run.

Like for like: both write the zloty and the grosze in grammatical words
(numvox's standard style with grosze in words; num2words' currency form).
Each library converts the whole list, as decimal.Decimal (money's type in
Python) and as float, in passes that take turns, one of each at a time, so
that a busy moment of the machine weighs on both alike; the fastest pass of
each counts, in processor time. Prints the time per amount and how many
times faster numvox is.

    PYTHONPATH=build/native/python python3 bench/python_vs_num2words.py
(or with the module installed, as README says); num2words is Debian's
python3-num2words, called as num2words(x, lang='pl', to='currency',
currency='PLN').
"""

import random
import sys
import time
from decimal import Decimal

import numvox
from num2words import num2words

COUNT = 1000
PASSES = 5


def amounts():
    """Integer parts of 1 to 12 digits, equally often, with random grosze."""
    rng = random.Random(20261216)
    result = []
    for _ in range(COUNT):
        digits = rng.randint(1, 12)
        integer = rng.randrange(10 ** (digits - 1) if digits > 1 else 0, 10**digits)
        result.append(Decimal(f"{integer}.{rng.randrange(100):02d}"))
    return result


def numvox_pass(values):
    words = numvox.words
    for value in values:
        words(value, separator=",", style="standard", grosze="words")


def num2words_pass(values):
    for value in values:
        num2words(value, lang="pl", to="currency", currency="PLN")


def fastest_in_turns(passes, values):
    """The fastest pass of each, the passes taking turns."""
    best = [float("inf")] * len(passes)
    for _ in range(PASSES):
        for i, one_pass in enumerate(passes):
            start = time.process_time()
            one_pass(values)
            best[i] = min(best[i], time.process_time() - start)
    return [b / len(values) for b in best]


def main():
    decimals = amounts()
    floats = [float(d) for d in decimals]
    print(f"{COUNT} amounts, fastest of {PASSES} passes, processor time per amount")
    print(f"  e.g. {decimals[1]}: {numvox.words(decimals[1], separator=',', style='standard', grosze='words')}")
    print(f"       num2words: {num2words(decimals[1], lang='pl', to='currency', currency='PLN')}")
    ratios = []
    for kind, values in (("Decimal", decimals), ("float", floats)):
        ours, theirs = fastest_in_turns((numvox_pass, num2words_pass), values)
        ratios.append(theirs / ours)
        print(f"  {kind:8} numvox.words {ours * 1e6:7.2f} us   num2words {theirs * 1e6:7.2f} us   "
              f"numvox {theirs / ours:5.1f}x faster")
    print(f"ratio: {min(ratios):.1f}x (the smaller of the two)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
