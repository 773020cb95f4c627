#!/usr/bin/env bash
# The phones' CPU: cross-builds the game and every test program for arm64 (aarch64) with
# Debian's cross toolchain and runs the whole suite through CTest under qemu-user (the
# toolchain file names the emulator, so CTest, the tests' discovery and the tests that start
# the game all go through it), less the few tests listed in scripts/arm64-tests.txt. Only
# Debian packages; safe to run again (it installs only what is missing). Build folder:
# build-arm64. JOBS=N sets the build's and CTest's parallelism (default: every core).
#
# The emulator runs the arm64 programs with the multiarch root (-L /): their loader, libc and
# libstdc++ all come from the :arm64 packages in /lib/aarch64-linux-gnu. The cross
# toolchain's own libc6-arm64-cross in /usr/aarch64-linux-gnu is another Debian revision; a
# loader from there with the multiarch libc is a mismatched pair, and pthread_create then
# loops for ever (which once looked like "threads never start under qemu").
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"

echo "== arm64: cross toolchain and arm64 libraries"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $SUDO dpkg --add-architecture arm64
fi
PACKAGES=(
  crossbuild-essential-arm64 qemu-user-static libc6:arm64 libstdc++6:arm64
  libsdl2-dev:arm64 libgles-dev:arm64 libegl-dev:arm64 libgl1-mesa-dri:arm64
  libbullet-dev:arm64 libopenal-dev:arm64 libfreetype-dev:arm64 libharfbuzz-dev:arm64
  libfribidi-dev:arm64 libfontconfig-dev:arm64 libsqlite3-dev:arm64 libfmt-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

echo "== arm64: cross-build (the game, its tools and every test program)"
# -O1 without debug info: the cross-build is compiled to be run once by the tests, and
# optimisation level does not change the floats (no fast-math, no fused multiply-adds), so
# the golden run compares as it would at -O2. Debug info was most of the compile time.
cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG" \
  -DROADVANE_WARNINGS_AS_ERRORS=ON -DROADVANE_TESTS=ON -DROADVANE_BENCH=OFF
cmake --build build-arm64 -j"$JOBS" --target roadvane parking_solver engine_tests kits_tests game_tests \
  app_tests store_journey game_journey_check rv_kill_shim

echo "== arm64: the suite under qemu-aarch64"
qemu-aarch64-static -L / build-arm64/main/roadvane --version
skip="$(grep -v '^#' scripts/arm64-tests.txt | grep . | paste -sd'|')"
(cd build-arm64 && ctest -j"$JOBS" --output-on-failure --timeout 900 -E "$skip")
echo "== arm64 passed"
