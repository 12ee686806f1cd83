#!/usr/bin/env bash
# Sets up a fresh machine when needed, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${PELMORA_BUILD_DIR:-$here/build}"
# A file that differs from the house format fails the run before anything is built.
bash "$here/scripts/check_format.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
