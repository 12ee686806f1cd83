#!/usr/bin/env bash
# Puts Pelmora in the desktop's menu for this user: the desktop file of a build folder, which
# starts the program built there, and the icon, both under the user's XDG data folder.
set -euo pipefail
build="${1:?usage: install_desktop_entry.sh BUILD_DIR}"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
apps="$data/applications"
icons="$data/icons/hicolor/scalable/apps"
mkdir -p "$apps" "$icons"
install -m 0644 "$build/pelmora.svg" "$icons/pelmora.svg"
# Menus look the icon up by its name in the icon theme; written whole, then put in place, so a
# menu reading the folder meanwhile never sees half a file.
sed 's|^Icon=.*$|Icon=pelmora|' "$build/pelmora.desktop" >"$apps/.pelmora.desktop.new"
chmod 0644 "$apps/.pelmora.desktop.new"
mv -f "$apps/.pelmora.desktop.new" "$apps/pelmora.desktop"
# Desktops that keep a cache of the folder read it anew; the others watch the folder.
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database -q "$apps" || true
fi
