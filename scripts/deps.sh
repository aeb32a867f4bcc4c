#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
# As root it runs apt-get; otherwise it names the missing packages and stops.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libmpg123-dev
  libcairo2-dev libfreetype-dev nlohmann-json3-dev libpugixml-dev
  libpng-dev clang-16 libclang-rt-16-dev clang-format
  fonts-noto-color-emoji fonts-comic-neue lame
  libgtest-dev libgmock-dev libbenchmark-dev
  libegl1 libgles2 libegl-mesa0 libgl1-mesa-dri libegl-dev libgles-dev
  locales-all
  openjdk-17-jdk-headless
  libzip-dev
  # The arm64 cross build (the arm64 preset) and qemu-user, which runs its tests here.
  g++-aarch64-linux-gnu qemu-user
  libsdl2-dev:arm64 libmpg123-dev:arm64 libpugixml-dev:arm64 libpng-dev:arm64 libzip-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libegl-dev:arm64
  libegl1:arm64 libgles2:arm64 libegl-mesa0:arm64 libgl1-mesa-dri:arm64
)
# A virtual display, for windowed runs without a display (play.sh) and the windowed tests.
if [[ "${VELK_WINDOWED:-0}" == 1 ]]; then
  PACKAGES+=(xvfb)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "velk: missing Debian packages: ${missing[*]}" >&2
  echo "velk: install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "velk: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
# Packages of the cross build's target come from the same archive once its architecture is added.
dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
