#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only the missing ones).
set -euo pipefail
packages=(
    cmake g++ make pkg-config clang-format clang
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
    libopenal-dev libsndfile1-dev libbox2d-dev libsqlite3-dev libfontconfig-dev libdbus-1-dev
    fonts-comic-neue fonts-dejavu-core fonts-noto-color-emoji
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth sox
    dpkg-dev lintian desktop-file-utils appstream
)
if [ "${1:-}" = "--with-xvfb" ]; then shift; fi
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
