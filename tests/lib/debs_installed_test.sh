#!/usr/bin/env bash
# The Debian packages as apt installs them into /usr, used by a C program built
# through pkg-config and by numvox-words, then purged with nothing of theirs
# left. It changes the system, so it runs only under CI=true (.ci/run sets it)
# or NUMVOX_INSTALL_DEBS=1, and never where one of the packages is installed
# already; otherwise it says so and is skipped (exit status 77).
# Arguments: the packages' folder, the version, the source tree.
set -euo pipefail
packages=$1 version=$2 source=$3
DEBS=(libnumvox1 libnumvox-dev numvox-words)

if [ "${CI:-}" != true ] && [ "${NUMVOX_INSTALL_DEBS:-}" != 1 ]; then
  echo "Skipped: it installs into /usr. CI=true or NUMVOX_INSTALL_DEBS=1 runs it."
  exit 77
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
files=()
for p in "${DEBS[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    echo "$p is installed already; this test installs and removes its own, and leaves that one alone."
    exit 77
  fi
  files+=("$packages/${p}_${version}_$(dpkg --print-architecture).deb")
  [ -f "${files[-1]}" ] || { echo "No ${files[-1]}"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the packages hold, and which of their paths are not there before.
for p in "${files[@]}"; do dpkg-deb -c "$p"; done | awk '{ print substr($6, 2) }' | sort -u >"$work/paths"
absent=$(while read -r p; do [ -e "$p" ] || [ -L "$p" ] || echo "$p"; done <"$work/paths")

$sudo apt-get install -y -qq -o DPkg::Lock::Timeout=300 "${files[@]}" </dev/null >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; exit 1; }
result=0
(
  fail() { echo "FAILED: $*"; exit 1; }
  # A user's C program through pkg-config, on the library ldconfig found.
  [ "$(pkg-config --path numvox)" = "$(grep '/numvox\.pc$' "$work/paths")" ] ||
    fail "pkg-config reads $(pkg-config --path numvox)"
  # shellcheck disable=SC2046 # the flags are words
  cc -std=c90 -pedantic-errors -Werror -o "$work/consumer" "$source/tests/lib/consumer.c" \
    $(pkg-config --cflags --libs numvox) || fail "a C program does not build through pkg-config"
  found=$(ldd "$work/consumer" | awk '$1 == "libnumvox.so.1" { print $3 }')
  [ "$(readlink -f "$found")" = "$(readlink -f "$(grep '/libnumvox\.so\.1$' "$work/paths")")" ] ||
    fail "the C program uses ${found:-no libnumvox.so.1}, not the installed one"
  "$work/consumer" || fail "the C program"
  [ "$(numvox-words --separator , 123,45)" = "sto dwadzieścia trzy złote 45/100" ] || fail "numvox-words"
  [ "$(numvox-words --version)" = "numvox-words $version" ] || fail "numvox-words --version"
  echo "Installed ${DEBS[*]}: a C program built through pkg-config and numvox-words ran."
) || result=1

$sudo apt-get purge -y -qq -o DPkg::Lock::Timeout=300 "${DEBS[@]}" </dev/null >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; result=1; }
for p in "${DEBS[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'installed'; then echo "$p is still installed"; result=1; fi
done
while read -r p; do
  if [ -n "$p" ] && { [ -e "$p" ] || [ -L "$p" ]; }; then echo "$p is left behind"; result=1; fi
done <<<"$absent"
[ $result = 0 ] && echo "Removed them: nothing of theirs is left."
exit $result
