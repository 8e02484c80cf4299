"""Builds the numvox package (pyproject.toml holds the rest): the library's
sources, as lib/sources.txt lists them for CMake too, compiled into a static
library that numvox._numvox links, exporting its init function alone; the
stub, written from the built module's tables; and the version, CMake's
project() line, which the C API's numvox_version() and so numvox.__version__
give too."""

import os
import pathlib
import re
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

# As CMake builds the library in a Release tree, without debug information.
FLAGS = ["-std=c++20", "-O3", "-g0", "-fvisibility=hidden", "-fvisibility-inlines-hidden", "-Wall", "-Wextra",
         "-Wpedantic"]


def project_version():
    text = pathlib.Path("CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"^project\(\s*Numvox\s+VERSION\s+([0-9]+(?:\.[0-9]+)*)", text, re.M)
    if not match:
        sys.exit("CMakeLists.txt has no project(Numvox VERSION ...) line to take the version from")
    return match[1]


def library_sources():
    lines = pathlib.Path("lib/sources.txt").read_text(encoding="utf-8").splitlines()
    return [line for line in lines if line and not line.startswith("#")]


class BuildExtension(build_ext):
    """The extension over the library, then its stub beside it."""

    def run(self):
        self.run_command("build_clib")  # which build_ext, run alone, would not
        super().run()
        package = pathlib.Path(self.get_ext_fullpath("numvox._numvox")).parent
        # The stub names the choices as the built module gives them.
        environment = dict(os.environ, PYTHONPATH=str(package.parent), PYTHONDONTWRITEBYTECODE="1")
        subprocess.run([sys.executable, "python/make_stub.py", "python/numvox/__init__.pyi.in",
                        str(package / "__init__.pyi")], env=environment, check=True)


VERSION = project_version()
setup(
    version=VERSION,
    package_dir={"": "python"},
    packages=["numvox"],
    package_data={"numvox": ["py.typed"]},
    include_package_data=False,  # the stub's template stays out of the wheel
    libraries=[("numvox_core", {
        "sources": library_sources(),
        "include_dirs": ["."],
        "macros": [("NUMVOX_VERSION", f'"{VERSION}"')],
        "cflags": FLAGS,
    })],
    ext_modules=[Extension(
        "numvox._numvox",
        ["python/numvox_module.cpp"],
        include_dirs=["."],
        language="c++",
        extra_compile_args=FLAGS,
        extra_link_args=["-Wl,--version-script=python/numvox_module.map"],
        depends=["python/numvox_module.map"],
    )],
    cmdclass={"build_ext": BuildExtension},
)
