#!/usr/bin/env bash
# Sets up the machine when needed, builds the client, the tests and the
# benchmarks, and runs every test: once in the normal build and once in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Set VAAR_SKIP_SANITIZER_RUN=1 to run the normal build only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
jobs="$(nproc)"

configure_and_build() {
  local dir="$1"; shift
  cmake -S "$root" -B "$root/build/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$root/build/$dir" -j "$jobs"
}

configure_and_build release -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${VAAR_SKIP_SANITIZER_RUN:-0}" != 1 ]; then
  configure_and_build sanitize -DCMAKE_BUILD_TYPE=Debug -DVAAR_SANITIZE=ON -DVAAR_BUILD_BENCHMARKS=OFF
  echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build/sanitize" --output-on-failure -j "$jobs"
fi
echo "== tests"
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"
