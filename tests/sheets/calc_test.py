#!/usr/bin/python3
"""The Numvox extension in LibreOffice Calc, headless: installed into a private
profile, a sheet of the shared table's amounts as numbers and as text with
SŁOWNIE and SŁOWNIE.KOMUNIKAT over them, recalculated and read back.

    calc_test.py --oxt numvox.oxt --cases tests/cases/conversions.tsv --work DIR

Run by Debian's python3, whose uno module talks to soffice. Every row whose
separator a sheet can have (',' in a Polish locale, '.' in an English one) is
checked in that locale: as text, and as a number wherever the text is a
float. soffice is killed at the end however the test ends.
"""

import argparse
import contextlib
import os
import shutil
import signal
import subprocess
import sys
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.task import XInteractionHandler
from com.sun.star.ucb import XCommandEnvironment

kVALUE = 519       # #VALUE!: a refused amount
kILLEGAL = 502     # Err:502: choices the library refuses


class TSession:
    """One LibreOffice: its UI's language and the locale it reads numbers in,
    hence the functions' names, the formula's argument separator and the
    decimal separator of the rows it takes."""

    def __init__(self, ui, locale, separator, names, argument_separator):
        self.Ui, self.Locale, self.Separator = ui, locale, separator
        self.Words, self.Message = names
        self.ArgumentSeparator = argument_separator

    def Formula(self, function, arguments):
        return "=%s(%s)" % (function, self.ArgumentSeparator.join(arguments))


kSeparators = ",."
kSessions = [TSession("pl", "pl-PL", ",", ("SŁOWNIE", "SŁOWNIE.KOMUNIKAT"), ";"),
             TSession("en-US", "en-US", ".", ("SLOWNIE", "SLOWNIE.KOMUNIKAT"), ",")]


class TApprover(unohelper.Base, XInteractionHandler, XCommandEnvironment):
    """Says yes to what installing an extension asks (there is no one to ask)."""

    def getInteractionHandler(self):
        return self

    def getProgressHandler(self):
        return None

    def handle(self, request):
        approve = uno.getTypeByName("com.sun.star.task.XInteractionApprove")
        for continuation in request.getContinuations():
            if continuation.queryInterface(approve):
                continuation.select()
                return


def Property(name, value):
    result = PropertyValue()
    result.Name, result.Value = name, value
    return result


def ReadCases(path):
    """(amount, separator, currency, choices text, outcome, normalised, words) for each row; the
    choices text holds the row's forms as they are, semicolons and all."""
    cases = []
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            amount, separator, style, grosze, currency, forms, outcome, normalised, words = line.split("\t")
            choices = " ".join(kind + "=" + name for kind, name in (("style", style), ("grosze", grosze)) if name)
            choices = " ".join(filter(None, (choices, forms)))
            cases.append((amount, separator, currency, choices, outcome, normalised, words))
    return cases


def WriteProfile(profile, session):
    """The session's UI language and locale, as Tools > Options > Language Settings sets them."""
    os.makedirs(os.path.join(profile, "user"))
    items = "".join(
        '<item oor:path="%s"><prop oor:name="%s" oor:op="fuse"><value>%s</value></prop></item>' % setting
        for setting in (("/org.openoffice.Office.Linguistic/General", "UILocale", session.Ui),
                        ("/org.openoffice.Setup/L10N", "ooSetupSystemLocale", session.Locale)))
    with open(os.path.join(profile, "user", "registrymodifications.xcu"), "w", encoding="utf-8") as file:
        file.write('<?xml version="1.0" encoding="UTF-8"?>\n<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
                   'xmlns:xs="http://www.w3.org/2001/XMLSchema">%s</oor:items>\n' % items)


def Connect(pipe, office, seconds):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + seconds
    while True:
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            if office.poll() is not None:
                raise RuntimeError("soffice ended with %s before it accepted a connection" % office.returncode)
            if time.monotonic() > deadline:
                raise RuntimeError("soffice accepted no connection in %d s" % seconds)
            time.sleep(0.2)


class TChecker:
    def __init__(self):
        self.Failures = []
        self.Checked = 0

    def Expect(self, what, actual, expected):
        self.Checked += 1
        if actual != expected:
            self.Failures.append("%s: %r, expected %r" % (what, actual, expected))


def Rows(cases, separator):
    """The sheet's rows in a locale of this decimal separator: (amount as the
    cell holds it, currency cell, choices cell, case). A row of the other usual
    separator is taken with its separator swapped, unless its text holds this
    one, which would then read otherwise."""
    rows = []
    for case in cases:
        amount, row_separator, currency, choices = case[:4]
        if row_separator not in kSeparators or row_separator != separator and separator in amount:
            continue
        amount = amount.replace(row_separator, separator)
        case = case[:5] + (case[5].replace(row_separator, separator),) + case[6:]
        if amount == "":
            continue  # a cell of no text is empty, and Calc's blank is 0 (CheckSheetRules)
        if amount.strip(" ") == "":
            # A text of spaces holds no amount to refuse: no words and no message, as in the window.
            case = case[:4] + ("converted", "", "")
        # Every other row names the currency in the choices text rather than its own argument.
        if currency and len(rows) % 4 >= 2:
            currency, choices = "", " ".join(filter(None, (choices, "currency=" + currency)))
        rows.append((amount, currency, choices, case))
        if kSeparators.replace(separator, "") in amount:
            continue  # the text is no number, but float() would read it
        try:
            rows.append((float(amount.replace(separator, ".")), currency, choices, case))
        except ValueError:
            pass  # no number a cell could hold
    return rows


def FillTable(sheet, rows, session):
    """Column A the amount, B the currency, C the choices, D SŁOWNIE, E SŁOWNIE.KOMUNIKAT,
    the formulas as a user types them in the session's language."""
    data = tuple((amount, currency, choices) for amount, currency, choices, _ in rows)
    sheet.getCellRangeByPosition(0, 0, 2, len(rows) - 1).setDataArray(data)
    for index in range(len(rows)):
        arguments = ["%s%d" % (column, index + 1) for column in "ABC"]
        sheet.getCellByPosition(3, index).FormulaLocal = session.Formula(session.Words, arguments)
        sheet.getCellByPosition(4, index).FormulaLocal = session.Formula(session.Message, arguments)


def Verify(document, sheet, rows, session, checker):
    separator, locale = session.Separator, session.Locale
    document.calculateAll()
    for index, (amount, currency, choices, case) in enumerate(rows):
        _, _, _, _, outcome, _, words = case
        what = "%s %r currency %r choices %r" % (locale, amount, currency, choices)
        cell = sheet.getCellByPosition(3, index)
        message = sheet.getCellByPosition(4, index).getString()
        if outcome == "converted":
            checker.Expect(what, (cell.getError(), cell.getString(), message), (0, words, ""))
        elif outcome == "options":
            checker.Expect(what + " (error)", cell.getError(), kILLEGAL)
            checker.Expect(what + " (message)", message.startswith("Nieprawidłowe wybory"), True)
        else:
            checker.Expect(what, (cell.getError(), message), (kVALUE, RefusalMessage(outcome, separator, choices)))


def RefusalMessage(outcome, separator, choices):
    """The core's message; with the sign "minus" the range reaches below zero."""
    if outcome == "invalid":
        return "Nieprawidlowa liczba"
    signed = "sign=minus" in choices.replace(";", " ").split()
    least = "-999999999999%s99" % separator if signed else "0%s00" % separator
    return "Kwota spoza zakresu %s - 999999999999%s99" % (least, separator)


def CheckTable(document, sheet, cases, session, checker):
    """The table in the session's locale, and Calc's own reading of a typed decimal in it."""
    rows = Rows(cases, session.Separator)
    FillTable(sheet, rows, session)
    Verify(document, sheet, rows, session, checker)
    probe = sheet.getCellByPosition(6, 0)
    probe.setFormula('=VALUE("2%s5")' % session.Separator)
    document.calculateAll()
    checker.Expect(session.Locale + ": Calc's own separator", probe.getValue(), 2.5)
    sheet.getCellRangeByPosition(0, 0, 6, len(rows)).clearContents(0xFFF)
    return len(rows)


def CheckSheetRules(document, sheet, checker):
    """What the spreadsheet adds: names in the Polish UI, empty amounts and
    cells, a cell given as a range, a currency named twice."""
    sheet.getCellRangeByName("A1:C4").setDataArray((("1,5", "", ""), ("", "EUR", ""), ("  ", "", ""), (1.0, "EUR", "")))
    sheet.getCellRangeByName("A2").setFormula('=""')  # an empty text, as a template's formulas give
    cases = [  # formula in the UI's language, expected error, text, message
        ('=SŁOWNIE(A1)', 0, "jeden złoty 50/100", None),
        ('=SŁOWNIE.KOMUNIKAT(2)', 0, "", None),
        ('=SŁOWNIE(A1;B2;"grosze=words")', 0, "jedno euro pięćdziesiąt centów", None),
        ('=SŁOWNIE(A5;B5)', 0, "zero złotych 00/100", None),   # empty cells: Calc's zero, the default currency
        ('=SŁOWNIE(A2)', 0, "", None),                        # an empty text holds no amount to refuse
        ('=SŁOWNIE(A3)', 0, "", None),                        # nor one of spaces
        ('=SŁOWNIE(A2;"XYZ")', kILLEGAL, None, "Nieprawidłowe wybory \u201ecurrency=XYZ\u201d; dostępne: "),
        ('=SŁOWNIE(A1:A1)', 0, "jeden złoty 50/100", None),
        ('=SŁOWNIE(A1:A2)', kILLEGAL, None, "Podaj jedną komórkę, nie zakres"),
        ('=SŁOWNIE(A4;B4;"currency=EUR")', kILLEGAL, None, "Nieprawidłowe wybory \u201ecurrency=EUR currency=EUR\u201d"),
        ('=SŁOWNIE(A4;1)', kILLEGAL, None, "Waluta i wybory są tekstem"),
        ('=SŁOWNIE(PRAWDA())', 0, "jeden złoty 00/100", None),  # a logical value is Calc's 1
    ]
    for row, (formula, _, _, _) in enumerate(cases):
        sheet.getCellByPosition(3, row).FormulaLocal = formula
        message = formula.replace("SŁOWNIE(", "SŁOWNIE.KOMUNIKAT(", 1)
        sheet.getCellByPosition(4, row).FormulaLocal = message
    document.calculateAll()
    for row, (formula, error, text, message) in enumerate(cases):
        cell = sheet.getCellByPosition(3, row)
        checker.Expect(formula + " (its name read back)", cell.FormulaLocal, formula)
        checker.Expect(formula, cell.getError(), error)
        if text is not None:
            checker.Expect(formula, cell.getString(), text)
        if message is not None:
            checker.Expect(formula + " (message)", sheet.getCellByPosition(4, row).getString()[:len(message)], message)
    # The ASCII name is the API's, as in a Calc of any other language.
    checker.Expect("the API's name", sheet.getCellByPosition(3, 0).getFormula(),
                   "=ORG.NUMVOX.SHEETS.NUMVOX.SLOWNIE(A1)")


@contextlib.contextmanager
def OfficeWithExtension(soffice, profile, session, oxt):
    """A headless LibreOffice of the session's language on a fresh private
    profile, with the extension installed: (its context, its desktop, the
    extension). soffice is killed however the block ends."""
    shutil.rmtree(profile, ignore_errors=True)
    WriteProfile(profile, session)
    pipe = "numvox-calc-%d" % os.getpid()
    office = subprocess.Popen(
        [soffice, "--headless", "--invisible", "--norestore", "--nologo", "--nodefault", "--nolockcheck",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--accept=pipe,name=%s;urp;" % pipe],
        stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        context = Connect(pipe, office, 90)
        # unopkg refuses a user profile to root, where CI runs; the office's own
        # extension manager installs into the private profile for any user.
        manager = context.getValueByName("/singletons/com.sun.star.deployment.ExtensionManager")
        extension = manager.addExtension(uno.systemPathToFileUrl(os.path.abspath(oxt)), (), "user", None, TApprover())
        desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        yield context, desktop, extension
        try:
            desktop.terminate()
        except Exception:
            pass  # the bridge goes down with the office
        office.wait(30)
    finally:
        if office.poll() is None:
            os.killpg(office.pid, signal.SIGKILL)
            office.wait()


def NewSheetDocument(desktop):
    return desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (Property("Hidden", True),))


def RunSession(arguments, session, cases, checker):
    """Installs the extension into a fresh private profile of a LibreOffice of
    the session's language and checks its sheet; soffice is killed however it ends."""
    profile = os.path.abspath(os.path.join(arguments.work, "profile-" + session.Ui))
    with OfficeWithExtension(arguments.soffice, profile, session, arguments.oxt) as (_, desktop, extension):
        checker.Expect("the extension's identifier", extension.getIdentifier().Value, "org.numvox.sheets")
        document = NewSheetDocument(desktop)
        sheet = document.Sheets.getByIndex(0)
        document.enableAutomaticCalculation(False)  # calculateAll() once the sheet is written
        count = CheckTable(document, sheet, cases, session, checker)
        if session.Ui == "pl":
            CheckSheetRules(document, sheet, checker)
        document.close(True)
        return count


def Timed(function, *arguments):
    started = time.monotonic()
    result = function(*arguments)
    return result, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--oxt", required=True)
    parser.add_argument("--cases", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--soffice", default="soffice")
    arguments = parser.parse_args()

    started = time.monotonic()
    cases = ReadCases(arguments.cases)
    checker = TChecker()
    counts = []
    for session in kSessions:
        count, seconds = Timed(RunSession, arguments, session, cases, checker)
        counts.append("%d in %s (%.1f s)" % (count, session.Locale, seconds))
    skipped = sum(1 for case in cases if case[1] not in kSeparators)
    print("Cells: %s (text and number), %d checks in %.1f s; %d rows have a separator no sheet has."
          % (", ".join(counts), checker.Checked, time.monotonic() - started, skipped))
    for failure in checker.Failures:
        print("FAILED:", failure)
    return 1 if checker.Failures else 0


if __name__ == "__main__":
    sys.exit(main())
