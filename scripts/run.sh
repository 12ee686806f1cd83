#!/usr/bin/env bash
# Sets up a fresh machine when needed, builds and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${PELMORA_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel
if [ -x "$build/Pelmora" ]; then
  exec "$build/Pelmora" "$@"
fi
echo "run: $build/Pelmora was not built." >&2
exit 1
