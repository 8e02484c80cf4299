#!/bin/sh
# The Debian packages of this tree as apt would meet them: each one's files
# (dpkg-deb -c) and control fields (dpkg-deb -f), the shared library's shlibs
# and ldconfig trigger.
#   debs_test.sh PACKAGES_DIR VERSION LIBDIR
set -eu
dir=$1 version=$2 libdir=$3
fail() { echo "FAILED: $*"; exit 1; }
arch=$(dpkg --print-architecture)

# The .deb of a package, named as Debian names them.
deb() {  # package
  echo "$dir/$1_${version}_$arch.deb"
}
for package in libnumvox1 libnumvox-dev numvox-words; do
  [ -f "$(deb $package)" ] || fail "no $(deb $package); there are: $(ls "$dir"/*.deb 2>/dev/null)"
done

# The package's files and links, one a line ("path" or "path -> target"),
# sorted; directories left out.
contents() {  # package
  dpkg-deb -c "$(deb "$1")" | awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sort
}

expect_contents() {  # package, expected lines
  package=$1; shift
  expected=$(printf '%s\n' "$@" | sort)
  actual=$(contents "$package")
  [ "$actual" = "$expected" ] || fail "$package holds
$actual
and not
$expected"
}

field() {  # package, field
  dpkg-deb -f "$(deb "$1")" "$2"
}

lib=./usr/$libdir
expect_contents libnumvox1 "$lib/libnumvox.so.1 -> libnumvox.so.$version" "$lib/libnumvox.so.$version"
expect_contents libnumvox-dev "./usr/include/numvox.h" "$lib/libnumvox.so -> libnumvox.so.1" "$lib/libnumvox.a" \
  "$lib/pkgconfig/numvox.pc" "$lib/cmake/Numvox/NumvoxConfig.cmake" "$lib/cmake/Numvox/NumvoxConfigVersion.cmake" \
  "$lib/cmake/Numvox/NumvoxTargets.cmake" "$lib/cmake/Numvox/NumvoxTargets-release.cmake"
expect_contents numvox-words "./usr/bin/numvox-words"

for package in libnumvox1 libnumvox-dev numvox-words; do
  [ "$(field $package Package)" = $package ] || fail "$package is named $(field $package Package)"
  [ "$(field $package Version)" = "$version" ] || fail "$package has the version $(field $package Version)"
  [ "$(field $package Architecture)" = "$arch" ] || fail "$package is for $(field $package Architecture)"
  echo "$package: Depends: $(field $package Depends)"
done

# The dependencies: what the binaries need, read from them; the development
# files need their own library's version and nothing else.
depends() { field "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//' | sort | tr '\n' ' '; }
[ "$(depends libnumvox1)" = "libc6 libgcc-s1 libstdc++6 " ] || fail "libnumvox1 depends on $(depends libnumvox1)"
[ "$(field libnumvox-dev Depends)" = "libnumvox1 (= $version)" ] \
  || fail "libnumvox-dev depends on $(field libnumvox-dev Depends)"
[ "$(depends numvox-words)" = "libc6 libgcc-s1 libstdc++6 " ] || fail "numvox-words depends on $(depends numvox-words)"
field libnumvox1 Depends | grep -Eq 'libc6 \(>= [0-9.]+\)' || fail "libnumvox1 names no version of libc6"

# A package built against the library depends on libnumvox1 of this version
# or later; ldconfig runs when it comes and goes.
control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
dpkg-deb -e "$(deb libnumvox1)" "$control"
[ "$(cat "$control/shlibs")" = "libnumvox 1 libnumvox1 (>= $version)" ] || fail "libnumvox1's shlibs: $(cat "$control/shlibs")"
grep -q ldconfig "$control/postinst" || fail "libnumvox1 runs no ldconfig when installed"
echo "Debian packages: libnumvox1, libnumvox-dev and numvox-words $version hold what they should"
