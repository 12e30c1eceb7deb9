#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian 12 package the game, its tests and its tools need (as root); skips what is there.
set -euo pipefail
# Recommends are not installed, so what the tests use of them is listed: xauth (xvfb-run needs it) and
# libfile-mimeinfo-perl (xdg-mime asks its mimetype for a file's type when no desktop is running);
# xfonts-base gives Xvfb the core fonts SDL's own message box (a collation's boxes) draws with.
# The package: scdoc writes the manual pages, dpkg-dev's dpkg-shlibdeps finds the .deb's library
# dependencies; lintian, appstream (appstreamcli) and man-db (man --warnings, lexgrog) check it.
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-pil python3-numpy zlib1g-dev fonts-liberation fonts-dancingscript
  xvfb xauth xdotool imagemagick x11-utils libxdamage-dev xfonts-base
  msmtp python3-aiosmtpd xdg-utils libfile-mimeinfo-perl shared-mime-info desktop-file-utils
  chromium
  scdoc dpkg-dev lintian appstream man-db
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
