"""Writes the package's stub from its template, with a keyword of words() for
every kind of choice, its names as the built module gives them from the
library's tables:
    make_stub.py TEMPLATE OUTPUT   (the built package on PYTHONPATH)"""

import importlib
import sys

# The built package, not the sources beside this script.
sys.path.remove(sys.path[0])
_numvox = importlib.import_module("numvox._numvox")


def parameter(kind, names):
    literal = ", ".join(f"\"{name}\"" for name in names)
    return f"    {kind}: Literal[{literal}] = \"{names[0]}\","


def main(template, output):
    text = open(template, encoding="utf-8").read()
    parameters = "\n".join(parameter(kind, list(names)) for kind, names in _numvox.CHOICES.items())
    text = text.replace("@CHOICES@", parameters)
    with open(output, "w", encoding="utf-8") as stub:
        stub.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
