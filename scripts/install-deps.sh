#!/usr/bin/env bash
# Installs the Debian 12 packages the program and its tests need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  qtbase5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools
  libhidapi-dev libtinyxml-dev libcjson-dev libfftw3-dev libudev-dev
  libxtst-dev libx11-dev libpulse-dev
  xvfb xauth xdotool
  fonts-dejavu-core fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Run this once, then try again:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
