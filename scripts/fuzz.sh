#!/usr/bin/env bash
# Runs every libFuzzer harness (fuzz/) for a given time each, starting from its seed corpus.
#   bash scripts/fuzz.sh [SECONDS_PER_FUZZER] [BUILD_DIR]
# SECONDS_PER_FUZZER defaults to 60. BUILD_DIR (default build-asan) is configured with clang,
# ASan+UBSan and the harnesses if it does not exist yet. New inputs go to BUILD_DIR/fuzz-out,
# never into the seed corpus in the tree; a crash leaves its input there and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
BUILD=${2:-build-asan}
FUZZERS=(script cars traffic highway axes store looks rigs style zombie heading window loc ads levels runtuning)
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROADVANE_ASAN=ON -DROADVANE_FUZZ=ON -DROADVANE_TESTS=ON -DROADVANE_WARNINGS_AS_ERRORS=OFF
fi
targets=(); for f in "${FUZZERS[@]}"; do targets+=("fuzz_$f"); done
cmake --build "$BUILD" -j"$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
for f in "${FUZZERS[@]}"; do
  out="$BUILD/fuzz-out/$f"
  mkdir -p "$out/corpus"
  echo "== fuzz_$f for ${SECONDS_EACH}s"
  "$BUILD/fuzz/fuzz_$f" -max_total_time="$SECONDS_EACH" -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$out/" "$out/corpus" "fuzz/corpus/$f" 2>"$out/log.txt" ||
    { tail -40 "$out/log.txt"; echo "fuzz_$f found a fault: $out"; exit 1; }
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$out/log.txt" | tail -1 || true
done
