#!/usr/bin/env bash
# Configures and builds the project into build/ (Release with debug info).
# QARVIX_JOBS=N builds with N jobs (default: one per core).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
jobs="${QARVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [ ! -f "$here/build/CMakeCache.txt" ]; then
  # Ninja keeps every core busy through the many short steps (moc, uic,
  # links) where make's recursive runs wait; a folder keeps the generator
  # it was made with. Line tables only (-g1): enough for debuggers' stacks,
  # half the objects.
  gen=()
  command -v ninja >/dev/null && gen=(-G Ninja)
  cmake -S "$here" -B "$here/build" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
fi
cmake --build "$here/build" -j"$jobs" "$@"
