#!/usr/bin/env bash
# Installs the Debian 12 packages the program and its tests need.
# Idempotent: when everything is present it only checks and returns.
# apt and dpkg are run quietly: their output goes to a log that is shown
# (its last lines) only when they fail.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config ccache
  qtbase5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools
  libhidapi-dev libtinyxml-dev libcjson-dev libfftw3-dev libudev-dev
  libxtst-dev libx11-dev libsm-dev libice-dev libpulse-dev libgif-dev
  pulseaudio pulseaudio-utils libqt5multimedia5-plugins qttranslations5-l10n
  xvfb xauth xdotool dbus-daemon
  fonts-dejavu-core fonts-wqy-microhei fonts-font-awesome
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Access for the logged-in user to the supported devices' hidraw nodes.
if [ "$(id -u)" -eq 0 ]; then
  sh "$(dirname "$0")/../packaging/udev/install-udev-rule.sh" || echo "Could not install the udev rule"
fi

[ ${#missing[@]} -eq 0 ] && exit 0

# Runs a command with its output in a log; on failure prints the end of the
# log (where apt and dpkg put their errors) and returns the command's status.
quietly() {
  local log rc=0
  log="$(mktemp)"
  "$@" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "error: '$*' failed (exit status $rc); the end of its output:" >&2
    tail -n 40 "$log" >&2
  fi
  rm -f "$log"
  return "$rc"
}

echo "Missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt_opts=(-q -o Dpkg::Use-Pty=0 -o APT::Color=0)
  echo "Updating the package lists..."
  quietly apt-get "${apt_opts[@]}" update
  echo "Installing ${#missing[@]} package(s)..."
  quietly apt-get "${apt_opts[@]}" install -y --no-install-recommends "${missing[@]}"
  echo "Installed: ${missing[*]}"
else
  echo "Run this once, then try again:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
