#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
# every program named *_fuzzer that fuzz/CMakeLists.txt defines. The whole
# pass shares VAAR_FUZZ_TOTAL_SECONDS (default 600) evenly, at least 10 s a
# target, so that new targets do not lengthen the run; VAAR_FUZZ_SECONDS
# sets each target's time instead. The corpus grows in build/fuzz/corpus and is
# kept between runs (fuzz/seeds/<fuzzer>, when present, seeds it); a crash
# leaves its input in build/fuzz/crashes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVAAR_BUILD_FUZZERS=ON -DVAAR_BUILD_TESTS=OFF -DVAAR_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build/fuzz" -j "$(nproc)" --target vaar_fuzzers

fuzzers=()
for program in "$root"/build/fuzz/fuzz/*_fuzzer; do
  [ -x "$program" ] && fuzzers+=("$(basename "$program")")
done
if [ "${#fuzzers[@]}" -eq 0 ]; then
  echo "no fuzz target was built" >&2
  exit 1
fi
seconds="${VAAR_FUZZ_SECONDS:-$(( ${VAAR_FUZZ_TOTAL_SECONDS:-600} / ${#fuzzers[@]} ))}"
[ "$seconds" -ge 10 ] || seconds=10

for fuzzer in "${fuzzers[@]}"; do
  corpus="$root/build/fuzz/corpus/$fuzzer"
  crashes="$root/build/fuzz/crashes/$fuzzer"
  seeds=()
  [ -d "$root/fuzz/seeds/$fuzzer" ] && seeds=("$root/fuzz/seeds/$fuzzer")
  mkdir -p "$corpus" "$crashes"
  echo "== fuzzing $fuzzer for ${seconds}s"
  "$root/build/fuzz/fuzz/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$corpus" "${seeds[@]}"
done
