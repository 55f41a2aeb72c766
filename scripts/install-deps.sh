#!/usr/bin/env bash
# Installs every Debian package the build, the editor and the tests need.
# Only missing packages are installed; nothing is done when all are present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libqscintilla2-qt6-dev
  qt6-webengine-dev
  qt6-multimedia-dev
  libcurl4-openssl-dev
  libenchant-2-dev hunspell-en-us hunspell
  libgif-dev
  xdg-utils
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils python3-pyftpdlib poppler-utils
  clang libclang-rt-14-dev
  libssl-dev
  chromium lftp vsftpd openssl
  fonts-dejavu-core
  dpkg-dev desktop-file-utils appstream man-db
  openbox xdotool libxcb1-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
