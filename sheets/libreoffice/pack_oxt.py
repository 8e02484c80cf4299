#!/usr/bin/env python3
"""Packs the Numvox extension for LibreOffice (.oxt) with the libraries given.

    pack_oxt.py --version 1.2.0 --rdb XNumvox.rdb --tables libnumvox.so \
        --library linux_x86_64=libnumvox.so [--library windows_x86=numvox.dll ...] --output numvox.oxt

The function wizard's lists of choices are read from the library of --tables,
so a new currency or kind of choice needs no change here.
"""

import argparse
import os
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "pythonpath"))
import numvox_library  # noqa: E402

# Where each platform's library goes in the extension, as numvox_library looks for it.
kLibraryNames = {"linux_x86_64": "libnumvox.so", "windows_x86": "numvox.dll", "windows_x86_64": "numvox.dll"}


def Fill(template, values):
    text = template
    for key, value in values.items():
        text = text.replace("@%s@" % key, value)
    assert "@" not in text.replace("xml:lang", ""), "a placeholder is left"
    return text


def Read(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as file:
        return file.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--rdb", required=True)
    parser.add_argument("--tables", required=True, help="a libnumvox this machine loads, for the lists of choices")
    parser.add_argument("--library", action="append", required=True, metavar="PLATFORM=FILE")
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    libraries = dict(item.split("=", 1) for item in arguments.library)
    for platform_name in libraries:
        if platform_name not in kLibraryNames:
            parser.error("no platform %s; there are %s" % (platform_name, ", ".join(kLibraryNames)))

    numvox_library._LibraryPath = lambda: arguments.tables
    kinds = numvox_library.Choices()
    currencies = dict(kinds)["currency"]
    others = "; ".join("%s=%s" % (kind, "|".join(names)) for kind, names in kinds if kind != "currency")
    parameters = Fill(Read("parameters.xcu.in"), {
        "CURRENCIES": ", ".join(currencies), "DEFAULT_CURRENCY": currencies[0], "CHOICES": others})
    configuration = Fill(Read("CalcAddIns.xcu.in"), {"PARAMETERS": parameters.rstrip("\n")})
    description = Fill(Read("description.xml.in"), {
        "VERSION": arguments.version, "PLATFORMS": ",".join(sorted(libraries))})

    temporary = arguments.output + ".part"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as oxt:
        oxt.writestr("META-INF/manifest.xml", Read("manifest.xml"))
        oxt.writestr("description.xml", description)
        oxt.writestr("CalcAddIns.xcu", configuration)
        for name in ("numvox_addin.py", "pythonpath/numvox_library.py", "description/pl.txt", "description/en.txt"):
            oxt.write(os.path.join(HERE, name), name)
        oxt.write(arguments.rdb, "XNumvox.rdb")
        for platform_name, path in sorted(libraries.items()):
            oxt.write(path, "libraries/%s/%s" % (platform_name, kLibraryNames[platform_name]))
    os.replace(temporary, arguments.output)


if __name__ == "__main__":
    main()
