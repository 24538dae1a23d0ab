#!/bin/bash
# Starts the program under Xvfb once per theme (0 Black .. 4 Other) and saves
# pictures of its pages and of the settings dialog into the given folder;
# in the Black and Light themes also the keyboard view of each built-in
# keyboard model (selection, drag rectangle, hover card); and, in a second
# run per theme, the device page with a virtual keyboard and mouse plugged in;
# in a third, the firmware information dialog of three virtual devices; in a
# fourth, the LCD window of a virtual LCD keyboard; in a fifth, the firmware
# upgrade window: its rows, a complete, a running and a failed upgrade.
#   tools/screenshots/take_screenshots.sh OUTDIR [BUILDDIR]
# BUILDDIR defaults to ./build; the target qarvix_screenshot is built there.
# A run per theme also pictures the home page as virtual devices are plugged
# in one by one.
# Environment:
#   SHOT_LANGUAGE=N  the language the program starts in (1 Zh_SM, 2 Zh_TR,
#                    3 English, 4 Japanese, 5 Korean, 6 Russian, 7 Arabic,
#                    8 Spanish, 9 Portugal, 10 German, 11 Italian, 12 Polish,
#                    13 French, 14 Ukrainian, 15 Czech); default English
#   SHOT_ONLY=tour   only the tour: one run that pictures every page and
#                    window once (pictures <theme>-<name>-tour-*.png)
#   SHOT_THEME=N     the theme of the tour (default 0)
#   SHOT_BIN=PATH    a driver already built: nothing is built, so several
#                    runs can share one build (its translation/ folder
#                    beside it holds the languages)
#   tools/screenshots/take_screenshots.sh OUTDIR            # everything
#   SHOT_LANGUAGE=10 SHOT_ONLY=tour SHOT_BIN=build/bin/qarvix_screenshot \
#     tools/screenshots/take_screenshots.sh /tmp/shots-de
set -euo pipefail

out=${1:?usage: $0 OUTDIR [BUILDDIR]}
build=${2:-build}

language=${SHOT_LANGUAGE:-3}
case $language in
  [1-9]|1[0-5]) ;;
  *) echo "SHOT_LANGUAGE must be 1..15, not '$language'" >&2; exit 1 ;;
esac
# The translation file of each language, by its number.
languages=(Zh_SM Zh_TR English Japanese Korean Russian Arabic Spanish Portugal German Italian Polish French
  Ukrainian Czech)
only=${SHOT_ONLY:-}
case $only in
  ''|tour) ;;
  *) echo "SHOT_ONLY knows only 'tour', not '$only'" >&2; exit 1 ;;
esac
tour_theme=${SHOT_THEME:-0}
case $tour_theme in
  [0-4]) ;;
  *) echo "SHOT_THEME must be 0..4, not '$tour_theme'" >&2; exit 1 ;;
esac

mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -n "${SHOT_BIN:-}" ]; then
  [ -f "$SHOT_BIN" ] && [ -x "$SHOT_BIN" ] || { echo "SHOT_BIN: no program at $SHOT_BIN" >&2; exit 1; }
  bin=$(cd "$(dirname "$SHOT_BIN")" && pwd)/$(basename "$SHOT_BIN")
else
  # A build that fails elsewhere in the tree still leaves the last driver.
  if ! cmake --build "$build" --target qarvix_screenshot translations -j3 >/dev/null; then
    echo "warning: building qarvix_screenshot failed; using the last one built" >&2
  fi
  bin=$(find "$build" -type f -name qarvix_screenshot -perm -u+x | head -n1)
fi
[ -n "$bin" ] && [ -x "$bin" ] || { echo "qarvix_screenshot not found (${SHOT_BIN:-in $build})" >&2; exit 1; }
# The program loads <its folder>/translation/<Language>.qm; without it the
# texts stay English.
qm=$(dirname "$bin")/translation/${languages[language - 1]}.qm
[ -f "$qm" ] || echo "warning: $qm is missing (build the target translations): the texts stay English" >&2

# Translucent windows (the hover bubbles and their shadows) only look as on
# a desktop with a compositing manager: xcompmgr (Debian package xcompmgr)
# runs beside the program when it is installed.
run_in_display='command -v xcompmgr >/dev/null && { xcompmgr >/dev/null 2>&1 & }; exec "$0"'
command -v xcompmgr >/dev/null ||
  echo "note: xcompmgr is not installed; hover bubbles show black around them" >&2

status=0
# Seconds a run may take: the tour visits every page.
limit=60
[ "$only" = tour ] && limit=150
# One run of the driver in a fresh home: theme, a label for errors, then
# extra environment settings.
shoot() {
  local theme=$1 label=$2
  shift 2
  local root
  root=$(mktemp -d /tmp/qvshot-XXXXXX)
  mkdir -p "$root/data/qarvix_screenshot/UserConfig" "$root/config"
  # Start in the theme (the data manager falls back from 4 to 0 on builds
  # without their own configuration; the driver applies the theme again).
  printf '[Theme]\nselectThemeIndex=%s\n[Language]\nselectLanguageIndex=%s\n[AutoStart]\nisAutoStart=false\n' \
    "$theme" "$language" \
    > "$root/data/qarvix_screenshot/UserConfig/QarvixConfig.ini"
  if ! env HOME="$root" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" \
       XDG_RUNTIME_DIR="$root" QARVIX_SHOT_DIR="$out" QARVIX_SHOT_THEME="$theme" "$@" \
       timeout "$limit" xvfb-run -a -s "-screen 0 1920x1080x24" sh -c "$run_in_display" "$bin" >"$root/run.log" 2>&1; then
    echo "theme $theme ($label) failed:" >&2
    tail -n 20 "$root/run.log" >&2
    status=1
  fi
  grep '\.png$' "$root/run.log" || true
  rm -rf "$root"
}

if [ "$only" = tour ]; then
  shoot "$tour_theme" tour QARVIX_SHOT_TOUR=1
  exit $status
fi

for theme in 0 1 2 3 4; do
  shoot "$theme" "home page" QARVIX_SHOT_HOME=1
  shoot "$theme" pages QARVIX_SHOT_KEYBOARDS=1
  shoot "$theme" "virtual devices" QARVIX_SHOT_VIRTUAL=1
  shoot "$theme" "firmware information" QARVIX_SHOT_FIRMWAREINFO=1
  shoot "$theme" "LCD window" QARVIX_SHOT_LCD=1
  shoot "$theme" "firmware upgrade" QARVIX_SHOT_UPGRADE=1
done
exit $status
