#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# Builds the libFuzzer targets with clang in build/fuzz and runs each for the given number
# of seconds (default 30), starting from the seeds in fuzz/corpus/<target>/. Inputs the
# fuzzers discover stay in build/fuzz; a crashing input is saved there and fails the run.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
targets=(expression_fuzzer parse_float_fuzzer int_readers_fuzzer number_text_fuzzer cli_batch_fuzzer)
# The expression target must reach texts past the evaluator's 32,767-character limit.
declare -A max_len=([expression_fuzzer]=40000)

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DPELBROOK_BUILD_UI=OFF -DPELBROOK_BUILD_BENCH=OFF -DPELBROOK_FUZZ=ON
cmake --build "$build" --target "${targets[@]}" -j2

failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  dictionary="$root/fuzz/${target%_fuzzer}.dict"
  options=(-max_total_time="$seconds" -timeout=5 -print_final_stats=1 -artifact_prefix="$artifacts/")
  [[ -f "$dictionary" ]] && options+=(-dict="$dictionary")
  [[ -n "${max_len[$target]:-}" ]] && options+=(-max_len="${max_len[$target]}")
  echo "== $target for ${seconds}s"
  if ! "$build/fuzz/$target" "${options[@]}" "$corpus" "$root/fuzz/corpus/$target"; then
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/artifacts)" >&2
  exit 1
fi
echo "fuzzing: no faults in ${targets[*]}"
