#!/usr/bin/python3
"""The README's picture: a sheet using SŁOWNIE in a Polish LibreOffice, headless.

    /usr/bin/python3 sheets/libreoffice/screenshot.py build/native/sheets/libreoffice/numvox-1.2.0-linux_x86_64.oxt \
        sheets/libreoffice/calc.png

The extension is installed into a private profile in a temporary folder, as
the test does; Calc exports the sheet as PDF, and Ghostscript draws its first page.
"""

import os
import subprocess
import sys
import tempfile

import uno

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "sheets"))
from calc_test import NewSheetDocument, OfficeWithExtension, Property, kSessions  # noqa: E402

kRows = [  # amount, currency, choices
    (123.45, "", ""),
    (1001000.12, "", "grosze=words"),
    (22.10, "CZK", ""),
    (1, "EUR", "grosze=words"),
    (999999999999.995, "", ""),
    ("12,345", "", "style=classic"),
    (-5, "", ""),
    (7, "XYZ", ""),
]


def main():
    oxt, png = (os.path.abspath(path) for path in sys.argv[1:3])
    polish = [session for session in kSessions if session.Ui == "pl"][0]
    with tempfile.TemporaryDirectory(prefix="numvox-screenshot-") as work:
        with OfficeWithExtension("soffice", os.path.join(work, "profile"), polish, oxt) as (_, desktop, _):
            document = NewSheetDocument(desktop)
            sheet = document.Sheets.getByIndex(0)
            headings = ("Kwota", "Waluta", "Wybory", "Słownie", "Formuła", "Komunikat")
            for column, heading in enumerate(headings):
                cell = sheet.getCellByPosition(column, 0)
                cell.setString(heading)
                cell.CharWeight = 150.0
            for index, (amount, currency, choices) in enumerate(kRows):
                row = index + 2
                cell = sheet.getCellByPosition(0, index + 1)
                if isinstance(amount, str):
                    cell.setString(amount)
                else:
                    cell.setValue(amount)
                sheet.getCellByPosition(1, index + 1).setString(currency)
                sheet.getCellByPosition(2, index + 1).setString(choices)
                sheet.getCellByPosition(3, index + 1).FormulaLocal = "=SŁOWNIE(A%d;B%d;C%d)" % (row, row, row)
                sheet.getCellByPosition(4, index + 1).FormulaLocal = "=FORMUŁA(D%d)" % row
                sheet.getCellByPosition(5, index + 1).FormulaLocal = "=SŁOWNIE.KOMUNIKAT(A%d;B%d;C%d)" % (row, row, row)
            document.calculateAll()
            columns = sheet.Columns
            for column, width in enumerate((3900, 1700, 3000, 11000, 5300, 7000)):
                columns.getByIndex(column).Width = width
            for column in (3, 5):  # the words and the messages wrap
                columns.getByIndex(column).IsTextWrapped = True
            area = sheet.getCellRangeByPosition(0, 0, len(headings) - 1, len(kRows)).RangeAddress
            sheet.setPrintAreas((area,))
            # One landscape page with the grid and the column letters, as on screen.
            page = document.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
            page.IsLandscape, page.Width, page.Height = True, 29700, 21000
            page.HeaderIsOn = page.FooterIsOn = False
            page.PrintGrid = page.PrintHeaders = True
            page.ScaleToPagesX, page.ScaleToPagesY = 1, 1
            pdf = os.path.join(work, "sheet.pdf")
            document.storeToURL(uno.systemPathToFileUrl(pdf), (Property("FilterName", "calc_pdf_Export"),))
            document.close(True)
        # The first page, cut to what it shows.
        subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r150", "-dFirstPage=1",
                        "-dLastPage=1", "-dTextAlphaBits=4", "-dGraphicsAlphaBits=4", "-sOutputFile=" + png, pdf],
                       check=True)
        subprocess.run(["convert", png, "-trim", "-bordercolor", "white", "-border", "12", png], check=True)


if __name__ == "__main__":
    main()
