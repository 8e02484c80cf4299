#!/usr/bin/python3
"""SŁOWNIE against Calc's built-in NUMBERTEXT on a sheet of 10 000 amounts, in one run.

A headless LibreOffice with a private profile (the extension installed as
its test installs it) holds 10 000 amounts in column A, 1 to 12 integer
digits equally often with random grosze, as numbers; column B gets
=SLOWNIE(A1) or =NUMBERTEXT(A1;"pl-PL") on every row, in turns, and each
recalculation of the whole document (calculateAll) is timed in wall-clock
time, the office's own work. Prints the median and the fastest of each and
the ratio of the medians.

    /usr/bin/python3 bench/calc_vs_numbertext.py build/native/sheets/libreoffice/numvox-1.2.0-linux_x86_64.oxt

Debian's python3 (its uno module); the .oxt is built by the native tree.
"""

import os
import random
import statistics
import sys
import tempfile
import time


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "sheets"))
from calc_test import NewSheetDocument, OfficeWithExtension, kSessions  # noqa: E402

ROWS = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
ROUNDS = int(os.environ.get("ROUNDS", "7"))


def Amounts():
    rng = random.Random(20261216)
    result = []
    for _ in range(ROWS):
        digits = rng.randint(1, 12)
        integer = rng.randrange(10 ** (digits - 1) if digits > 1 else 0, 10 ** digits)
        result.append(integer + rng.randrange(100) / 100)
    return result


def main():
    oxt = os.path.abspath(sys.argv[1])
    english = [session for session in kSessions if session.Ui == "en-US"][0]
    with tempfile.TemporaryDirectory(prefix="numvox-bench-") as work, \
            OfficeWithExtension("soffice", os.path.join(work, "profile"), english, oxt) as (_, desktop, _):
        document = NewSheetDocument(desktop)
        document.enableAutomaticCalculation(False)
        sheet = document.Sheets.getByIndex(0)
        sheet.getCellRangeByPosition(0, 0, 0, ROWS - 1).setDataArray(tuple((a,) for a in Amounts()))
        formulas = {"SLOWNIE": '=SLOWNIE(A{0})', "NatNum12": '=TEXT(A{0};"[$-415][NatNum12 cardinal]0")'}
        column = sheet.getCellRangeByPosition(1, 0, 1, ROWS - 1)
        times = {name: [] for name in formulas}
        for _ in range(ROUNDS):
            for name, formula in formulas.items():
                column.setFormulaArray(tuple((formula.format(row),) for row in range(1, ROWS + 1)))
                started = time.perf_counter()
                document.calculateAll()
                times[name].append(time.perf_counter() - started)
                sample = sheet.getCellByPosition(1, 0)
                if sample.getError():
                    raise RuntimeError("%s gives error %d" % (name, sample.getError()))
                print("%-10s %.3f s  (B1: %s)" % (name, times[name][-1], sample.getString()), flush=True)
        document.close(True)
    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, values in times.items():
        print("%-10s median %.3f s, fastest %.3f s: %.1f µs a cell"
              % (name, medians[name], min(values), medians[name] / ROWS * 1e6))
    print("SLOWNIE / NatNum12: %.2f (medians of %d rounds of %d rows)"
          % (medians["SLOWNIE"] / medians["NatNum12"], ROUNDS, ROWS))


if __name__ == "__main__":
    main()
