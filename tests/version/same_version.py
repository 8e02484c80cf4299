#!/usr/bin/env python3
"""Every front end of a build tree reports the project's version, the one of
project() in CMakeLists.txt: prints what each one says, and fails naming
those that say another.

  same_version.py VERSION native --prefix P --libdir L [--python PYTHON --python-dir D] --cmake C
                                 --request-project R --work W
  same_version.py VERSION wasm --tarball T --node N --work W
  same_version.py VERSION windows --exe numvox.exe --windres W --work W
"""

import argparse
import ctypes
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tarfile


def run(*command, env=None):
    return subprocess.run(command, capture_output=True, text=True, env=env, timeout=120)


def output(*command, env=None):
    done = run(*command, env=env)
    if done.returncode != 0:
        return f"(failed: {done.stderr.strip() or done.stdout.strip()})"
    return done.stdout.strip()


def find_package_version(args, request):
    """What find_package(Numvox request) finds in the installed tree, or None."""
    build = os.path.join(args.work, "request-" + request)
    shutil.rmtree(build, ignore_errors=True)
    done = run(args.cmake, "-S", args.request_project, "-B", build, f"-DCMAKE_PREFIX_PATH={os.path.abspath(args.prefix)}",
               f"-DREQUEST={request}")
    found = re.search(r"^-- Numvox_VERSION=(.*)$", done.stdout, re.M)
    return found.group(1) if done.returncode == 0 and found else None


def native(args, version):
    lib = os.path.join(args.prefix, args.libdir)
    library = ctypes.CDLL(os.path.join(lib, "libnumvox.so.1"))
    library.numvox_version.restype = ctypes.c_char_p
    words = output(os.path.join(args.prefix, "bin", "numvox-words"), "--version")
    environment = dict(os.environ, PKG_CONFIG_PATH=os.path.join(lib, "pkgconfig"))
    major, minor, _ = version.split(".")
    rows = [
        ("numvox_version()", library.numvox_version().decode(), version),
        ("numvox-words --version", words, "numvox-words " + version),
        ("pkg-config --modversion numvox", output("pkg-config", "--modversion", "numvox", env=environment), version),
        ("libnumvox.so.1's file", os.path.basename(os.path.realpath(os.path.join(lib, "libnumvox.so.1"))),
         "libnumvox.so." + version),
    ]
    if args.python:
        python = dict(os.environ, PYTHONPATH=os.path.join(args.prefix, args.python_dir), PYTHONDONTWRITEBYTECODE="1")
        said = output(args.python, "-c", "import numvox; print(numvox.__version__)", env=python)
        rows.append(("Python numvox.__version__", said, version))
    # The CMake package takes a request of this major version up to this
    # one, and none of a later minor or major version.
    for request, wanted in ((f"{major}.{minor}", version), (version, version),
                            (f"{major}.{int(minor) + 1}", None), (f"{int(major) + 1}", None)):
        rows.append((f"find_package(Numvox {request})", find_package_version(args, request), wanted))
    return rows


def wasm(args, version):
    """The tarball as npm publishes it: its package.json, its name, and the
    version its module tells once loaded in Node."""
    package = os.path.join(args.work, "package")
    os.makedirs(package, exist_ok=True)
    with tarfile.open(args.tarball) as tarball:
        manifest = json.load(tarball.extractfile("package/package.json"))
        for name in ("numvox.js", "numvox-node.js", "numvox.wasm"):
            with open(os.path.join(package, name), "wb") as copy:
                copy.write(tarball.extractfile("package/" + name).read())
    # Node's entry, which reads the module's file; the other is the browsers'.
    module = "file://" + os.path.join(package, "numvox-node.js")
    script = f"const m = await import({json.dumps(module)}); await m.init(); console.log(m.version());"
    return [
        ("package.json", manifest["version"], version),
        ("the tarball's name", os.path.basename(args.tarball), f"numvox-{version}.tgz"),
        ("version() of the package", output(args.node, "--input-type=module", "-e", script), version),
    ]


def resources(path):
    """{(type, name): bytes} of a .res file; numbered types and names as ints."""
    data = open(path, "rb").read()
    found, position = {}, 0

    def identifier(at):
        if data[at:at + 2] == b"\xff\xff":
            return struct.unpack_from("<H", data, at + 2)[0], at + 4
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le"), end + 2

    while position + 8 <= len(data):
        size, header = struct.unpack_from("<II", data, position)
        kind, after = identifier(position + 8)
        name, _ = identifier(after)
        found[(kind, name)] = data[position + header:position + header + size]
        position += (header + size + 3) & ~3
    return found


def version_strings(block):
    """The VS_VERSIONINFO block's fixed part and its strings: ({field: value}, {name: text})."""
    strings = {}

    def node(at):
        length, value_length, text = struct.unpack_from("<HHH", block, at)
        end = at + 6
        while block[end:end + 2] != b"\0\0":
            end += 2
        key = block[at + 6:end].decode("utf-16-le")
        value_at = (end + 2 + 3) & ~3
        if text and value_length:
            strings[key] = block[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
        child = (value_at + (2 * value_length if text else value_length) + 3) & ~3
        while child < at + length:
            child = (node(child) + 3) & ~3
        return at + length

    node(0)
    signature = block.index(struct.pack("<I", 0xFEEF04BD))
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", block, signature + 8)
    fixed = {"FILEVERSION": file_ms, "FILEVERSION low": file_ls, "PRODUCTVERSION": product_ms,
             "PRODUCTVERSION low": product_ls}
    return fixed, strings


def caption(layout, name):
    """The Caption of the layout's object `name`."""
    found = re.search(r"object " + name + r":.*?^\s*Caption = '([^']*)'", layout, re.M | re.S)
    return found.group(1) if found else None


def windows(args, version):
    res = os.path.join(args.work, "numvox.res")
    subprocess.run([args.windres, "-i", args.exe, "-O", "res", "-o", res], check=True, timeout=120)
    found = resources(res)
    fixed, strings = version_strings(found[(16, 1)])  # RT_VERSION, VS_VERSION_INFO

    def parts(field):
        high, low = fixed[field], fixed[field + " low"]
        return f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"

    main_layout = found[(10, "TFORM1")].decode("cp1250")  # RT_RCDATA
    about_layout = found[(10, "TFORM2")].decode("cp1250")
    # The version record has four parts, the last 0; the main window's
    # caption names major.minor, the about window the whole version.
    four, short = version + ".0", version.rsplit(".", 1)[0]
    return [
        ("version record FILEVERSION", parts("FILEVERSION"), four),
        ("version record PRODUCTVERSION", parts("PRODUCTVERSION"), four),
        ("version record FileVersion", strings.get("FileVersion"), four),
        ("version record ProductVersion", strings.get("ProductVersion"), four),
        ("the main window's caption", caption(main_layout, "Form1"), "Numvox v" + short),
        ("the about window's heading", caption(about_layout, "Label4"), "Numvox v" + version),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("version")
    kinds = parser.add_subparsers(dest="tree", required=True)
    tree = kinds.add_parser("native")
    for option in ("--prefix", "--libdir", "--cmake", "--request-project", "--work"):
        tree.add_argument(option, required=True)
    tree.add_argument("--python")
    tree.add_argument("--python-dir")
    tree = kinds.add_parser("wasm")
    for option in ("--tarball", "--node", "--work"):
        tree.add_argument(option, required=True)
    tree = kinds.add_parser("windows")
    for option in ("--exe", "--windres", "--work"):
        tree.add_argument(option, required=True)
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    rows = {"native": native, "wasm": wasm, "windows": windows}[args.tree](args, args.version)
    print(f"The project's version: {args.version}")
    wrong = []
    for what, said, wanted in rows:
        print(f"  {what:36} {said if said is not None else '(none found)'}")
        if said != wanted:
            wrong.append(f"{what}: {said!r}, not {wanted!r}")
    if wrong:
        print("FAILED:\n  " + "\n  ".join(wrong))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
