#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test; then the
# sanitizer and fuzz stages (tests/sanitizers/stages.sh: ASan+UBSan, TSan and
# libFuzzer builds in build-asan/, build-tsan/, build-fuzz/). QARVIX_QUICK=1,
# or ctest arguments (such as -R NAME), skip those stages.
# QARVIX_JOBS=N builds and tests with N jobs (default: one per core).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# The two programs first, each built on its own with the files it reads
# beside itself (pictures, key-layout copies, translations) taken away: each
# must bring them, as a user builds only the one target the README names.
# The tests build them too, so this check comes before.
for program in qarvix-virtual qarvix; do
  "$here/scripts/check-beside-files.sh" --remove "$here/build"
  "$here/scripts/build.sh" --target "$program"
  "$here/scripts/check-beside-files.sh" "$here/build"
done
# Only what the tests run (the benchmarks and the picture generator are
# built by scripts/build.sh).
"$here/scripts/build.sh" --target qarvix_tests
jobs="${QARVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cd "$here/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" "$@"

if [ "${QARVIX_QUICK:-0}" != 1 ] && [ $# -eq 0 ]; then
  "$here/tests/sanitizers/stages.sh"
fi
