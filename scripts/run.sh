#!/usr/bin/env bash
# Sets up a fresh machine when needed, builds the program, puts it in the desktop's menu for
# this user and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${PELMORA_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel
if [ -x "$build/Pelmora" ]; then
  bash "$here/scripts/install_desktop_entry.sh" "$build" ||
    echo "run: Pelmora was not added to the desktop's menu." >&2
  exec "$build/Pelmora" "$@"
fi
echo "run: $build/Pelmora was not built." >&2
exit 1
