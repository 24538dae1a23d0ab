#!/usr/bin/env bash
# The robustness stages of scripts/test.sh, after the normal build and tests:
#
#   asan  the libraries that hold parsers and threads (store, HID link, light
#         engine, application core, virtual device), the pages on them and
#         the LCD and firmware windows, and their tests, built with
#         AddressSanitizer + UndefinedBehaviorSanitizer      (build-asan/)
#   tsan  the threaded tests (transport, link, dispatch, key functions, macro
#         player, light tickers and streaming, fault scenarios) built with
#         ThreadSanitizer                                       (build-tsan/)
#   fuzz  every fuzz target, clang + libFuzzer, within QARVIX_FUZZ_TOTAL_SECONDS
#         (default 120) for the whole stage: the targets share the
#         time, as many at once as there are jobs            (build-fuzz/)
#
# Usage: stages.sh [asan] [tsan] [fuzz]   (no argument: all three)
# QARVIX_STAGE_BUILD_PREFIX=build-mine puts the folders at build-mine-asan...
# The sanitizer builds give each test three times its time limit
# (QARVIX_TEST_TIMEOUT_SCALE, cmake/QarvixSanitizers.cmake); the normal
# build's limits stay as they are.
# Each stage prints its wall time. A failing stage fails the script after
# the remaining stages ran.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
jobs="${QARVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export QT_QPA_PLATFORM=offscreen
supp="$here/tests/sanitizers"
p="${QARVIX_STAGE_BUILD_PREFIX:-build}"

# Test folders (under tests/) whose every test runs in the ASan stage, and
# single tests of other folders.
asan_dirs="store hid lighting keyboardview keypages devicepage badinput faults fuzz firmware"
asan_tests="test_datamanager test_dailylog"
# Threaded tests for the TSan stage (a CTest regular expression). The X11
# capture tests stay out: Xlib's callback thread is not instrumented.
tsan_regex='^(tst_hid|tst_key|tst_macroplay|tst_mouse|test_lightdealmain|test_virtuallightframes|tst_faults|test_effects_.*_e2e|test_mouselight|test_audiocapture|tst_bootloadertransfer|tst_firmwareupgrade)'

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(asan tsan fuzz)
failed=()

configure() { # folder, optimisation, cmake options...
  local dir="$1" opt="$2"; shift 2
  if [ ! -f "$here/$dir/CMakeCache.txt" ]; then
    local gen=()
    command -v ninja >/dev/null && gen=(-G Ninja)
    cmake -S "$here" -B "$here/$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$opt -g1" -DQARVIX_UNITY_LIBS=ON "$@" >/dev/null || return 1
  else
    # The compiler is chosen once: changing it would empty the cache.
    local opts=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$opt -g1")
    for o in "$@"; do
      [[ "$o" == -DCMAKE_CXX_COMPILER=* ]] || opts+=("$o")
    done
    cmake "$here/$dir" "${opts[@]}" >/dev/null || return 1
  fi
}

# The tests (of a folder of the build tree) that are executables of their
# own name, so that building them builds what they need.
test_targets() { # build folder, folder of the tests, ctest options...
  local dir="$1" testdir="$2"; shift 2
  local targets
  # make lists "... name", Ninja "name: phony".
  targets="$(cmake --build "$here/$dir" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p; s/^\([^ :/]*\): phony$/\1/p')"
  (cd "$here/$testdir" && ctest -N "$@" | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p') |
    while read -r t; do
      grep -qx "$t" <<<"$targets" && echo "$t"
    done
}

build() { # folder, targets...
  local dir="$1"; shift
  [ $# -gt 0 ] || { echo "no targets to build in $dir"; return 1; }
  cmake --build "$here/$dir" -j"$jobs" --target "$@" >"$here/$dir/build.log" 2>&1 ||
    { tail -n 60 "$here/$dir/build.log"; return 1; }
}

stage_asan() {
  # Unoptimised: its sources compile in less than half the time of -O1,
  # and its tests still run in a few minutes.
  configure $p-asan -O0 -DQARVIX_ASAN=ON || return 1
  local tests=()
  for d in $asan_dirs; do
    [ -d "$here/$p-asan/tests/$d" ] || continue
    mapfile -t -O "${#tests[@]}" tests < <(test_targets $p-asan "$p-asan/tests/$d")
  done
  tests+=($asan_tests)
  build $p-asan "${tests[@]}" || return 1
  local regex="^($(IFS='|'; echo "${tests[*]}"))\$"
  ASAN_OPTIONS="detect_leaks=1" \
  LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$here/$p-asan" --output-on-failure -j"$jobs" -R "$regex"
}

stage_tsan() {
  configure $p-tsan -O1 -DQARVIX_TSAN=ON || return 1
  local tests
  mapfile -t tests < <(test_targets $p-tsan $p-tsan -R "$tsan_regex")
  build $p-tsan "${tests[@]}" || return 1
  TSAN_OPTIONS="halt_on_error=0 exitcode=66 ignore_noninstrumented_modules=1 suppressions=$here/tests/hid/tsan.supp" \
    ctest --test-dir "$here/$p-tsan" --output-on-failure -j"$jobs" -R "$tsan_regex"
}

stage_fuzz() {
  local clang
  clang="$(command -v clang++-14 || command -v clang++ || true)"
  if [ -z "$clang" ]; then
    echo "clang++ not found: install clang-14 libclang-rt-14-dev (scripts/install-deps.sh does)"
    return 1
  fi
  # The stage's fuzzing time is fixed; each target gets its share of it,
  # the targets running $jobs at a time (at least 5 s each).
  local total="${QARVIX_FUZZ_TOTAL_SECONDS:-120}" count rounds each
  count="$(grep -cE '^  [a-z_]+:[A-Za-z]+\)?$' "$here/tests/fuzz/CMakeLists.txt")"
  rounds=$(( (count + jobs - 1) / jobs ))
  each=$(( total / (rounds > 0 ? rounds : 1) ))
  [ "$each" -ge 5 ] || each=5
  echo "fuzzing $count targets, $each s each, $jobs at a time"
  configure $p-fuzz -O1 -DCMAKE_CXX_COMPILER="$clang" -DQARVIX_FUZZ=ON \
    -DQARVIX_FUZZ_SECONDS="$each" || return 1
  local tests
  mapfile -t tests < <(test_targets $p-fuzz $p-fuzz -L fuzz)
  if [ ${#tests[@]} -eq 0 ]; then
    echo "no fuzz targets configured in $p-fuzz (QARVIX_FUZZ is off?)"
    return 1
  fi
  build $p-fuzz "${tests[@]}" tst_fuzzreplay || return 1
  ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0" LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$here/$p-fuzz" --output-on-failure -j"$jobs" -R '^(fuzz_|tst_fuzzreplay$)'
  local rc=$?
  if ls "$here/$p-fuzz/fuzz/artifacts/"* >/dev/null 2>&1; then
    echo "Inputs that broke a target are in $p-fuzz/fuzz/artifacts/; copy each into"
    echo "tests/fuzz/regressions/<target>/ once the fault is mended."
  fi
  return $rc
}

for s in "${stages[@]}"; do
  echo "==== $s stage"
  start=$(date +%s)
  "stage_$s"
  rc=$?
  echo "==== $s stage: $([ $rc -eq 0 ] && echo passed || echo FAILED) in $(( $(date +%s) - start )) s"
  [ $rc -eq 0 ] || failed+=("$s")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed stages: ${failed[*]}"
  exit 1
fi
