#!/usr/bin/env bash
# The command line's one-shot and batch costs, two builds side by side in one run: instructions
# counted by callgrind (steady on a busy machine), then paired CPU times when farm-bench is at
# hand. The one-shot is also set against a C++ iostream hello world, its floor, and the batch
# against GNU units converting the same values when it is installed.
# Usage: bench/cli_against.sh BEFORE AFTER [LINES]   (two pelbrook-convert binaries; 100000 lines)
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
lines=${3:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '#include <iostream>\nint main() { std::cout << "Hello, world" << std::endl; }\n' > hello.cpp
g++ -O2 -o hello hello.cpp
# The mix of bench/CliBatchBench.cpp, a line of refused conversions and a line of good ones;
# and the mix's conversions as GNU units reads them (-t: a line with the value, one with the unit wanted).
awk -v n="$lines" 'BEGIN {
  split("mi\tkm|Feet\tMetres|Gallons (US)\tL|degF\tK|lb\tkg|kWh\tMJ", pairs, "|")
  split("mi km|ft m|usgallon L|tempF K|lb kg|kWh MJ", theirs, "|")
  for (i = 0; i < n; ++i) {
    print (i % 1000) ".25\t" pairs[i % 6 + 1] > "batch.txt"
    split(theirs[i % 6 + 1], their, " ")
    print (their[1] == "tempF" ? "tempF(" (i % 1000) ".25)" : (i % 1000) ".25 " their[1]) > "units.txt"
    print their[2] > "units.txt"
    print "-300\tdegC\tK" > "refused.txt"
    print "1.25\tmi\tkm" > "good.txt"
  }
}'

instructions() {  # a refused line makes the exit status 1: the count is still the count
  { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null || true; } |
    sed -n 's/.*Collected : //p'
}

row() {  # name, then the command after "$binary"; stdin from $input when set
  local name=$1
  shift
  local counts=()
  for binary in ./hello "$before" "$after"; do
    if [ "$binary" = ./hello ] && [ "$name" != one-shot ]; then continue; fi
    if [ -n "${input:-}" ]; then
      counts+=("$(instructions "$binary" "$@" < "$input")")
    else
      counts+=("$(instructions "$binary" "$@")")
    fi
  done
  if [ "$name" = one-shot ]; then
    awk -v h="${counts[0]}" -v b="${counts[1]}" -v a="${counts[2]}" 'BEGIN {
      printf "%-9s instructions  hello %d  before %d (%.2fx)  after %d (%.2fx)  after/before %.3f\n",
             "one-shot", h, b, b / h, a, a / h, a / b }'
  else
    awk -v n="$name" -v b="${counts[0]}" -v a="${counts[1]}" 'BEGIN {
      printf "%-9s instructions  before %d  after %d  after/before %.3f\n", n, b, a, a / b }'
  fi
}

if command -v valgrind > /dev/null; then
  input='' row one-shot 1 Miles Kilometres
  for name in batch refused good; do
    input=$name.txt row "$name" -
  done
fi
if command -v farm-bench > /dev/null; then
  farm-bench -n 30 --vs "$before 1 Miles Kilometres" -- "$after" 1 Miles Kilometres | grep -E '^(A|B) =|A/B cpu'
  farm-bench -n 30 --vs ./hello -- "$after" 1 Miles Kilometres | grep -E '^(A|B) =|A/B cpu'
  for name in batch refused; do
    farm-bench -n 10 --vs "sh -c 'exec $before - < $name.txt > /dev/null'" \
      -- sh -c "exec $after - < $name.txt > /dev/null" | grep -E '^(A|B) =|A/B cpu'
  done
  if command -v units > /dev/null; then  # GNU units (Debian package units) on the same conversions
    farm-bench -n 5 --timeout 600 --vs "sh -c 'exec units -t < units.txt > /dev/null'" \
      -- sh -c "exec $after - < batch.txt > /dev/null" | grep -E '^(A|B) =|A/B cpu'
  fi
fi
