#!/usr/bin/env bash
# Installs dependencies, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Its own build folder: the test build keeps warnings as errors and its own options.
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DROADVANE_TESTS=OFF -DROADVANE_WARNINGS_AS_ERRORS=OFF
cmake --build build-play -j"$(nproc)" --target roadvane
exec ./build-play/main/roadvane "$@"
