#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test; then the
# sanitizer and fuzz stages (tests/sanitizers/stages.sh: ASan+UBSan, TSan and
# libFuzzer builds in build-asan/, build-tsan/, build-fuzz/). QARVIX_QUICK=1,
# or ctest arguments (such as -R NAME), skip those stages.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# Only what the tests run (the benchmarks and the picture generator are
# built by scripts/build.sh).
"$here/scripts/build.sh" --target qarvix_tests
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$here/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" "$@"

if [ "${QARVIX_QUICK:-0}" != 1 ] && [ $# -eq 0 ]; then
  "$here/tests/sanitizers/stages.sh"
fi
