#!/usr/bin/env bash
# Fails, naming the files, when a source differs from .clang-format. Run with --fix to format them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
list_sources() {
  find src tests host bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0
}
if [ "${1:-}" = "--fix" ]; then
  list_sources | xargs -0 -P "$(nproc)" -n 40 clang-format -i
  exit 0
fi
bad="$(list_sources | xargs -0 -P "$(nproc)" -n 40 sh -c \
  'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _)"
if [ -n "$bad" ]; then
  echo "Not in the house format (bash scripts/check_format.sh --fix):" >&2
  echo "$bad" | sed 's/^/  /' >&2
  exit 1
fi
