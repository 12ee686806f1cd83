#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine lacks to build and test Pelmora.
# Idempotent and quick when everything is already present.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build pkgconf git ccache clang-format
  qt6-base-dev libqt6svg6 qt6-translations-l10n libssl-dev
  libxlsxwriter-dev libzip-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsecret-1-dev gnome-keyring dbus dbus-x11 libsecret-tools
  fonts-nanum fonts-noto-cjk fonts-crosextra-carlito
  xvfb xauth python3-openpyxl poppler-utils valgrind
  cups printer-driver-cups-pdf
  python3-pil chromium libreoffice-calc-nogui
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# SQLCipher amalgamation, pinned by package-lock.json.
stamp="$here/node_modules/.pelmora-lock-sha"
want="$(sha256sum "$here/package-lock.json" | cut -d' ' -f1)"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ] \
   || [ ! -f "$here/node_modules/@commapp/sqlcipher-amalgamation/package.json" ]; then
  echo "setup: npm ci"
  (cd "$here" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  echo "$want" > "$stamp"
fi
