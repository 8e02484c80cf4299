#!/usr/bin/env python3
"""Holds Numvox.bas's Declares of numvox.dll against numvox.h and the DLL itself:

    check_vba_declares.py --module Numvox.bas --header numvox.h --dll numvox.dll --objdump OBJDUMP --bits 32|64

Each Declare of each block (#If VBA7 for 32- and 64-bit Office, #Else for the
older 32-bit one) names a call the DLL exports under its plain name, with as
many parameters as numvox.h, each of the C type's size and passed as it is
(a pointer by ByRef or ByVal LongPtr, a size by LongPtr, an int by Long, a
char by Byte, a double by Double), and returns what the header returns. In the
32-bit DLL, which no Office here can run, the call's own "ret N" pops exactly
the bytes the Declare pushes, the proof of __stdcall that 32-bit VBA needs.
"""

import argparse
import re
import subprocess
import sys


def Declares(module_text):
    """{block: {name: (parameters [(passing, type)], return type)}} of numvox.dll's Declares."""
    text = module_text.replace(" _\r\n", " ").replace(" _\n", " ")
    blocks, block = {}, None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("#If VBA7"):
            block = "VBA7"
        elif line.startswith("#Else") and block == "VBA7":
            block = "VBA6"
        elif line.startswith("#End If"):
            block = None
        match = re.match(r'Private Declare (?:PtrSafe )?(Function|Sub) (\w+) Lib "numvox\.dll" \((.*)\)(?: As (\w+))?$',
                         line)
        if match and block:
            parameters = []
            for parameter in filter(None, (p.strip() for p in match.group(3).split(","))):
                passing, _, kind = re.match(r"(ByVal|ByRef) (\w+) As (\w+)", parameter).groups()
                parameters.append((passing, kind))
            blocks.setdefault(block, {})[match.group(2)] = (parameters, match.group(4))
    return blocks


def HeaderCalls(header_text):
    """{name: ([C parameter types], C return type)} of numvox.h."""
    calls = {}
    pattern = r"NUMVOX_API (.+?)NUMVOX_CALL (numvox_\w+)\((.*?)\) NUMVOX_NOEXCEPT;"
    for returned, name, parameters in re.findall(pattern, header_text, re.S):
        types = [re.sub(r"\s*\b\w+$", "", " ".join(p.split())) for p in parameters.split(",")]
        calls[name] = ([] if types == ["void"] else types, returned.strip())
    return calls


def CSize(c_type, pointer):
    if c_type.endswith("*"):
        return pointer, "pointer"
    return {"size_t": (pointer, "integer"), "int": (4, "integer"), "unsigned int": (4, "integer"),
            "char": (1, "integer"), "double": (8, "double")}[c_type]


def VbaSize(passing, vba_type, pointer):
    if passing == "ByRef" or vba_type == "String":
        return pointer, "pointer"
    return {"LongPtr": (pointer, "pointer-sized"), "Long": (4, "integer"), "Byte": (1, "integer"),
            "Double": (8, "double")}[vba_type]


def Agrees(c_type, vba, pointer):
    c_size, c_kind = CSize(c_type, pointer)
    vba_size, vba_kind = VbaSize(vba[0], vba[1], pointer)
    if c_size != vba_size:
        return False
    # A pointer goes ByRef, or ByVal as a LongPtr (or a Long where both are 32 bits);
    # a size as a LongPtr; an integer never ByRef.
    if c_kind == "pointer":
        return vba_kind in ("pointer", "pointer-sized") or pointer == 4 and vba[1] == "Long"
    if vba_kind == "pointer":
        return False
    return c_kind == "double" if vba_kind == "double" else c_kind == "integer"


def StackBytes(parameters):
    """What a 32-bit __stdcall caller pushes: each argument in 4-byte slots."""
    return sum(8 if vba_type == "Double" and passing == "ByVal" else 4 for passing, vba_type in parameters)


def PoppedBytes(objdump, dll):
    """{export: N of the "ret $N" in its body}, from the export table and the disassembly."""
    listing = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    base = int(re.search(r"ImageBase\s+([0-9a-fA-F]+)", listing).group(1), 16)
    addresses = [int(a, 16) for a in re.findall(r"\+base\[ *\d+\] ([0-9a-f]+) Export RVA", listing)]
    names = re.findall(r"\t\[ *\d+\] (numvox_\w+)", listing.split("[Ordinal/Name Pointer] Table")[1])
    ordinals = sorted(set(addresses))
    popped = {}
    for name, address in zip(names, addresses):
        following = [a for a in ordinals if a > address]
        end = following[0] if following else address + 0x400
        body = subprocess.run([objdump, "-d", "--start-address=%#x" % (base + address),
                               "--stop-address=%#x" % (base + end), dll],
                              check=True, capture_output=True, text=True).stdout
        returns = set(int(n, 16) for n in re.findall(r"\tret +\$0x([0-9a-f]+)", body))
        if re.search(r"\tret *$", body, re.M):
            returns.add(0)
        popped[name] = returns
    return names, popped


def main():
    parser = argparse.ArgumentParser()
    for option in ("--module", "--header", "--dll", "--objdump"):
        parser.add_argument(option, required=True)
    parser.add_argument("--bits", type=int, choices=(32, 64), required=True)
    arguments = parser.parse_args()
    pointer = arguments.bits // 8

    with open(arguments.module, encoding="ascii") as file:
        blocks = Declares(file.read())
    with open(arguments.header, encoding="utf-8") as file:
        header = HeaderCalls(file.read())
    exported, popped = PoppedBytes(arguments.objdump, arguments.dll)

    failures = []
    if set(blocks) != {"VBA7", "VBA6"} or blocks["VBA7"].keys() != blocks["VBA6"].keys():
        failures.append("the #If VBA7 and #Else blocks declare different calls: %r" % {b: sorted(d) for b, d in blocks.items()})
    checked = 0
    for block, declares in sorted(blocks.items()):
        if block == "VBA6" and arguments.bits == 64:
            continue  # Office before VBA7 has no 64-bit edition
        for name, (parameters, returned) in sorted(declares.items()):
            what = "%s's %s (%d-bit)" % (block, name, arguments.bits)
            if name not in exported:
                failures.append("%s: numvox.dll exports no %s" % (what, name))
                continue
            c_parameters, c_returned = header[name]
            if len(parameters) != len(c_parameters):
                failures.append("%s: %d parameters, numvox.h has %d" % (what, len(parameters), len(c_parameters)))
                continue
            for index, (c_type, vba) in enumerate(zip(c_parameters, parameters)):
                if not Agrees(c_type, vba, pointer):
                    failures.append("%s: parameter %d is %s %s, numvox.h's is %s" % (what, index + 1, vba[0], vba[1], c_type))
            if not Agrees(c_returned, ("ByVal", returned), pointer):
                failures.append("%s: returns %s, numvox.h's returns %s" % (what, returned, c_returned))
            if arguments.bits == 32 and popped[name] != {StackBytes(parameters)}:
                failures.append("%s: the caller pushes %d bytes, the call pops %s" % (
                    what, StackBytes(parameters), sorted(popped[name]) or "none it can be seen to"))
            checked += 1
    for failure in failures:
        print("FAILED:", failure)
    print("%d Declares of numvox.dll checked against numvox.h and the %d-bit DLL" % (checked, arguments.bits))
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
