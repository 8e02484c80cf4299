#!/usr/bin/env python3
"""Checks the extension as it ships: a library for each platform it names, each
built for that platform, and the platforms in its description.

    check_oxt.py numvox-1.2.0.oxt
"""

import re
import struct
import sys
import zipfile

# The platform's library in the extension, and the machine its header names:
# ELF e_machine, or the PE file header's Machine.
kPlatforms = {
    "linux_x86_64": ("libnumvox.so", "elf", 62),
    "windows_x86": ("numvox.dll", "pe", 0x14C),
    "windows_x86_64": ("numvox.dll", "pe", 0x8664),
}


def Machine(data, kind):
    if kind == "elf":
        if data[:4] != b"\x7fELF":
            return None
        return struct.unpack_from("<H", data, 18)[0]
    if data[:2] != b"MZ":
        return None
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header:header + 4] != b"PE\0\0":
        return None
    return struct.unpack_from("<H", data, header + 4)[0]


def main(path):
    problems = []
    with zipfile.ZipFile(path) as oxt:
        names = set(oxt.namelist())
        description = oxt.read("description.xml").decode("utf-8")
        platforms = re.search(r'<platform value="([^"]*)"', description).group(1).split(",")
        if sorted(platforms) != sorted(kPlatforms):
            problems.append("description.xml names the platforms %s" % ",".join(platforms))
        for platform_name, (library, kind, machine) in kPlatforms.items():
            entry = "libraries/%s/%s" % (platform_name, library)
            if entry not in names:
                problems.append("no %s" % entry)
                continue
            found = Machine(oxt.read(entry), kind)
            if found != machine:
                problems.append("%s is built for machine %s, not %s" % (entry, found, machine))
        for needed in ("META-INF/manifest.xml", "CalcAddIns.xcu", "XNumvox.rdb", "numvox_addin.py",
                       "pythonpath/numvox_library.py"):
            if needed not in names:
                problems.append("no %s" % needed)
    for problem in problems:
        print("%s: %s" % (path, problem), file=sys.stderr)
    if not problems:
        print("%s: libraries for %s" % (path, ", ".join(sorted(kPlatforms))))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
