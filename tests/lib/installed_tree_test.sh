#!/bin/sh
# The installed tree as a user meets it: its files, numvox-words, and a C
# program built through pkg-config and through find_package(Numvox).
#   installed_tree_test.sh PREFIX LIBDIR CONSUMER_C CC CMAKE WORK
set -eu
prefix=$1 libdir=$2 consumer=$3 cc=$4 cmake=$5 work=$6
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$work"
mkdir -p "$work"

for file in include/numvox.h "$libdir/libnumvox.a" "$libdir/pkgconfig/numvox.pc" \
    "$libdir/cmake/Numvox/NumvoxConfig.cmake" bin/numvox-words; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
# The link name leads to the versioned name, whose SONAME carries the ABI.
[ "$(readlink "$prefix/$libdir/libnumvox.so")" = libnumvox.so.1 ] || fail "libnumvox.so does not lead to libnumvox.so.1"
objdump -p "$prefix/$libdir/libnumvox.so.1" | grep -Eq 'SONAME +libnumvox\.so\.1$' || fail "no SONAME libnumvox.so.1"

words=$("$prefix/bin/numvox-words" --separator , --style standard --grosze words 1,01)
[ "$words" = "jeden złoty jeden grosz" ] || fail "numvox-words wrote '$words'"

# pkg-config, and the program runs on the installed shared library.
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[ "$(pkg-config --modversion numvox)" != "" ] || fail "pkg-config knows no numvox"
# shellcheck disable=SC2046 # the flags are words
"$cc" -std=c90 -pedantic-errors -Werror -o "$work/pkgconfig_consumer" "$consumer" $(pkg-config --cflags --libs numvox)
LD_LIBRARY_PATH="$prefix/$libdir" ldd "$work/pkgconfig_consumer" | grep -q "$prefix/$libdir/libnumvox.so.1" \
  || fail "the pkg-config build does not use the installed libnumvox.so.1"
LD_LIBRARY_PATH="$prefix/$libdir" "$work/pkgconfig_consumer"

# find_package(Numvox): Numvox::numvox and Numvox::numvox_static.
"$cmake" -S "$(dirname "$0")/consumer" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCONSUMER_SOURCE="$consumer" -DCMAKE_C_COMPILER="$cc" >"$work/cmake.log" 2>&1 \
  || { cat "$work/cmake.log"; fail "find_package(Numvox) failed"; }
"$cmake" --build "$work/cmake" >>"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "the CMake consumer does not build"; }
"$work/cmake/shared_consumer"
"$work/cmake/static_consumer"
if objdump -p "$work/cmake/static_consumer" | grep -q 'NEEDED.*libnumvox'; then
  fail "the static consumer needs libnumvox.so"
fi
echo "installed tree: files, numvox-words, pkg-config and find_package(Numvox) all work"
