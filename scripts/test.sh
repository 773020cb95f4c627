#!/usr/bin/env bash
# Installs dependencies, builds with warnings as errors and runs every test; then the same
# suite built with clang under AddressSanitizer + UndefinedBehaviorSanitizer (with the
# libFuzzer harnesses, each run for a few seconds on its seed corpus), then the threaded
# tests under ThreadSanitizer; last the arm64 cross-build (scripts/arm64.sh). Fails as soon as
# any part fails.
#   FUZZ_SECONDS=N (default 5) sets the time per fuzzer; scripts/fuzz.sh runs them longer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=$(nproc)
SUPP="$PWD/scripts/sanitizers"

echo "== layout (clang-format)"
bash scripts/check-format.sh

echo "== 1/4 build and test (gcc, warnings as errors)"
# The benchmarks are built (not run) so a change that breaks them shows here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADVANE_WARNINGS_AS_ERRORS=ON -DROADVANE_TESTS=ON -DROADVANE_BENCH=ON
cmake --build build -j"$JOBS"
(cd build && ctest --output-on-failure -j"$JOBS")

# clang's warnings differ from gcc's; the gcc build above is the warnings gate.
# The sanitizer builds are optimised less and keep only line tables: reports still name
# file and line, and the builds cost less CPU (the test command's budget is two cores).
SAN_FLAGS=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG")
echo "== 2/4 build and test under ASan+UBSan (clang)"
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADVANE_TESTS=ON \
  -DROADVANE_ASAN=ON -DROADVANE_FUZZ=ON -DROADVANE_WARNINGS_AS_ERRORS=OFF "${SAN_FLAGS[@]}"
cmake --build build-asan -j"$JOBS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SUPP/ubsan.supp"
(cd build-asan && ctest --output-on-failure -j"$JOBS" --timeout 600)

echo "== 3/4 fuzzers on their seed corpora"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-5}" build-asan

echo "== 4/4 threaded tests under TSan (clang)"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADVANE_TESTS=ON \
  -DROADVANE_TSAN=ON -DROADVANE_WARNINGS_AS_ERRORS=OFF "${SAN_FLAGS[@]}"
cmake --build build-tsan -j"$JOBS" --target engine_tests kits_tests
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$SUPP/tsan.supp"
build-tsan/tests/engine/engine_tests --gtest_filter="$(cat scripts/sanitizers/threaded-tests.txt)"
# The simulated ad networks answer from their own threads.
build-tsan/tests/kits/kits_tests --gtest_filter="$(cat scripts/sanitizers/threaded-kit-tests.txt)" --gtest_repeat=5
# The phones' CPU: a cross-build for arm64, the whole suite run under qemu-user.
echo "== 5 arm64 cross-build and the suite under qemu-user"
bash scripts/arm64.sh
echo "== all passed"
