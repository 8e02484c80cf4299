"""Writes the package's stub from its template, with the names of the choices
as the built module gives them from the library's tables:
    make_stub.py TEMPLATE OUTPUT   (the built package on PYTHONPATH)"""

import importlib
import sys

# The built package, not the sources beside this script.
sys.path.remove(sys.path[0])
_numvox = importlib.import_module("numvox._numvox")


def literal(names):
    return ", ".join(f"\"{name}\"" for name in names)


def main(template, output):
    text = open(template, encoding="utf-8").read()
    for key, names in (("STYLES", _numvox.STYLES), ("GROSZE_FORMS", _numvox.GROSZE_FORMS),
                       ("CURRENCIES", _numvox.CURRENCIES)):
        text = text.replace(f"@{key}@", literal(names))
    for key, names in (("STYLE", _numvox.STYLES), ("GROSZE", _numvox.GROSZE_FORMS), ("CURRENCY", _numvox.CURRENCIES)):
        text = text.replace(f"@{key}@", literal(names[:1]))
    with open(output, "w", encoding="utf-8") as stub:
        stub.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
