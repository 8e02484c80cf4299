#!/usr/bin/env bash
# numvox-words on a batch of amounts, --tsv, output to a file, and cat of the
# same file beside it: lines a second, the best of a few runs of each.
#   bench/cli_throughput.sh [path/to/numvox-words]   (LINES=1000000 RUNS=5)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build/native/cli/numvox-words}
lines=${LINES:-1000000}
runs=${RUNS:-5}
[ -x "$tool" ] || { echo "no $tool: build it first (./dev build)"; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Integer parts of 1 to 12 digits, equally often, with random grosze; the
# seed is fixed, so every run reads the same file.
awk -v n="$lines" 'BEGIN {
  srand(20261216)
  for (i = 0; i < n; i++) {
    digits = 1 + int(rand() * 12)
    s = digits == 1 ? int(rand() * 10) : 1 + int(rand() * 9)
    for (d = 1; d < digits; d++) s = s "" int(rand() * 10)
    printf "%s,%02d\n", s, int(rand() * 100)
  }
}' > "$dir/in"

# The fastest of the runs of a command: "elapsed processor" in seconds, the
# processor time (user and system) telling apart a busy machine.
fastest() {
  local best="" run
  for _ in $(seq "$runs"); do
    run=$( { TIMEFORMAT='%R %U %S'; time "$@"; } 2>&1 | awk '{ print $1, $2 + $3 }')
    if [ -z "$best" ] || awk -v a="${run%% *}" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then best=$run; fi
  done
  echo "$best"
}
convert() { "$tool" --separator , --tsv < "$dir/in" > "$dir/out" 2>/dev/null; }
copy() { cat "$dir/in" > "$dir/copy" 2>/dev/null; }

tool_time=$(fastest convert)
cat_time=$(fastest copy)
[ "$(wc -l < "$dir/out")" -eq "$lines" ] || { echo "numvox-words did not answer every line"; exit 1; }
! grep -q '^ERR' "$dir/out" || { echo "numvox-words refused a line of the batch"; exit 1; }

report() {  # name, "elapsed processor"
  awk -v name="$1" -v elapsed="${2%% *}" -v cpu="${2##* }" -v n="$lines" 'BEGIN {
    printf "%-26s %d lines in %.3f s (processor %.3f s): %.2f million lines/s\n", name, n, elapsed, cpu, n / elapsed / 1e6
  }'
}
report "numvox-words --tsv > file" "$tool_time"
report "cat > file" "$cat_time"
