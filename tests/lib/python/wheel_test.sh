#!/bin/sh
# The Python package as a user builds and installs it: the sdist and the wheel
# built from it, offline, installed with pip into a fresh venv, where the
# module's tests, stubtest's among them, run on the installed copy.
#   wheel_test.sh SOURCES WORK PYTHON [COMPILER_LAUNCHER]
set -eu
sources=$1 work=$2 python=$3 launcher=${4:-}
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$work/dist" "$work/venv"
mkdir -p "$work"

# The compiler Python names, behind the tree's launcher (ccache), whose cache
# outlives the sdist's folder of each build.
if [ -n "$launcher" ]; then
  CC="$launcher $("$python" -c 'import sysconfig; print(sysconfig.get_config_var("CC"))')"
  CXX="$launcher $("$python" -c 'import sysconfig; print(sysconfig.get_config_var("CXX"))')"
  export CC CXX
fi
unset PYTHONPATH
export PYTHONDONTWRITEBYTECODE=1 PIP_DISABLE_PIP_VERSION_CHECK=1

# With neither --sdist nor --wheel, build makes the sdist and then the wheel
# from it alone, which shows the sdist holds all the build needs.
"$python" -m build --no-isolation --outdir "$work/dist" "$sources" >"$work/build.log" 2>&1 \
  || { cat "$work/build.log"; fail "python3 -m build"; }
set -- "$work"/dist/numvox-*.tar.gz
[ -f "$1" ] || fail "no sdist"
set -- "$work"/dist/numvox-*.whl
[ -f "$1" ] || fail "no wheel"
wheel=$1

# The venv sees the system's pytest, mypy and numpy, and pip; the package is
# its own.
"$python" -m venv --system-site-packages --without-pip "$work/venv"
venv_python=$work/venv/bin/python
"$venv_python" -m pip install --no-index --quiet "$wheel"
"$venv_python" -c 'import numvox, sys; assert numvox.__file__.startswith(sys.prefix + "/"), numvox.__file__' \
  || fail "numvox is not the venv's"
# The core is inside the module, which needs no libnumvox.
! objdump -p "$work"/venv/lib/python3*/site-packages/numvox/_numvox*.so | grep -q 'NEEDED.*libnumvox' \
  || fail "the module needs libnumvox"

cd "$work"
MYPY_CACHE_DIR="$work/mypy_cache" "$venv_python" -m pytest -q -p no:cacheprovider "$sources/tests/lib/python"
