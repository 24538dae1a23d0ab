#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$here/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" "$@"
