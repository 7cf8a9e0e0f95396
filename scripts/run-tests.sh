#!/usr/bin/env bash
# Sets up the machine when needed, builds the client, the tests and the
# benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test in that build: one build catches both wrong results and memory
# or undefined-behaviour faults.
# VAAR_TEST_BUILD=release tests the optimized build (build/release) instead;
# VAAR_JOBS limits the parallel compile and test jobs (default: all cores).
# VAAR_TEST_PHASE=build only builds, VAAR_TEST_PHASE=test only runs the tests
# of an earlier build (default: both).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
jobs="${VAAR_JOBS:-$(nproc)}"

if [ "${VAAR_TEST_BUILD:-sanitize}" = release ]; then
  dir="$root/build/release"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
else
  dir="$root/build/sanitize"
  # Line tables are enough for the sanitizers' stack traces and keep the
  # build and link light.
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAAR_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 >/dev/null
  # For programs run outside CTest; CTest gives each test program its own
  # options, with leak checking on for those that do not load the GPU driver.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
phase="${VAAR_TEST_PHASE:-all}"
if [ "$phase" != test ]; then
  cmake --build "$dir" -j "$jobs"
fi
if [ "$phase" != build ]; then
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
fi
