#!/bin/sh
# Installs the udev rule that gives the logged-in user access to the hidraw
# nodes of the supported devices, and applies it to devices already plugged
# in. scripts/install-deps.sh runs it when it runs as root.
#
#   packaging/udev/install-udev-rule.sh            # into /etc/udev/rules.d (root)
#   packaging/udev/install-udev-rule.sh DIR        # into DIR only
set -eu
here=$(cd "$(dirname "$0")" && pwd)
name=70-qarvix-hid.rules
dir=${1:-/etc/udev/rules.d}

if [ $# -eq 0 ] && [ "$(id -u)" -ne 0 ]; then
    echo "Installing $name into $dir needs root: sudo sh $0" >&2
    exit 1
fi
mkdir -p "$dir"
if cmp -s "$here/$name" "$dir/$name"; then
    exit 0
fi
cp "$here/$name" "$dir/$name.tmp"
chmod 0644 "$dir/$name.tmp"
mv -f "$dir/$name.tmp" "$dir/$name"
echo "Installed $dir/$name"

# Only the system's own rule folder is live: reload it and replay the
# hidraw devices present so they get the access list now.
if [ $# -eq 0 ] && command -v udevadm >/dev/null 2>&1; then
    udevadm control --reload-rules 2>/dev/null || true
    udevadm trigger --subsystem-match=hidraw --action=change 2>/dev/null || true
fi
