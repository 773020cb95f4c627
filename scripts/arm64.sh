#!/usr/bin/env bash
# The phones' CPU: cross-builds for arm64 (aarch64) with Debian's cross toolchain and runs,
# under qemu-user, the tests where the two CPUs differ (floating point, char signedness,
# memory order): the engine's tests that start no thread. Only Debian packages; safe to
# run again (it installs only what is missing). Build folder: build-arm64.
#
# Left out for now: every test that starts a thread, and everything that runs the game
# (the golden run, the runner's journeys, the store): under this Debian's
# qemu-aarch64-static (7.2) even a plain std::thread never starts (the guest spins inside
# pthread_create before mapping the new stack), and the game starts the ad networks'
# threads on its first frame. See docs/TESTING.md "arm64".
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"

echo "== arm64: cross toolchain and arm64 libraries"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $SUDO dpkg --add-architecture arm64
fi
PACKAGES=(
  crossbuild-essential-arm64 qemu-user-static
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

echo "== arm64: cross-build (the game and the engine's tests)"
# The build's own icon tool runs through the emulator named in the toolchain file.
cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADVANE_WARNINGS_AS_ERRORS=ON -DROADVANE_TESTS=ON -DROADVANE_BENCH=OFF
cmake --build build-arm64 -j"$JOBS" --target roadvane engine_tests

echo "== arm64: engine tests under qemu-aarch64"
EMU=(qemu-aarch64-static -L /usr/aarch64-linux-gnu)
"${EMU[@]}" build-arm64/main/roadvane --version
ALSOFT_DRIVERS=null "${EMU[@]}" build-arm64/tests/engine/engine_tests \
  --gtest_filter="$(cat scripts/arm64-tests.txt)"
echo "== arm64 passed"
