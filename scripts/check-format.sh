#!/usr/bin/env bash
# Fails when a C++ file is not laid out as .clang-format says; prints the first differences.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror 2> /tmp/roadvane-format.$$; then
  head -40 /tmp/roadvane-format.$$
  echo "format check failed: lay the files above out with clang-format -i"
  rm -f /tmp/roadvane-format.$$
  exit 1
fi
rm -f /tmp/roadvane-format.$$
echo "format check: every C++ file is laid out by .clang-format"
