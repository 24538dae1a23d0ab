#!/usr/bin/env bash
# The files the programs read beside themselves, in the build's bin/ folder:
#   images/hidImages/<picture>.png   the keyboard and mouse pictures
#   configDir/KeyInfo_<model>.config the key-layout copies (user configuration)
#   translation/<Language>.qm        the compiled translations
# taken from what the source tree holds (images/hidImages/*.png,
# images/configDir/KeyInfo_*.config, translations/*.ts).
#
#   scripts/check-beside-files.sh [BUILDDIR]           checks them: names each
#       file that is missing (or, for a copy, differs from its source) and
#       fails
#   scripts/check-beside-files.sh --remove [BUILDDIR]  removes them, so that
#       the next build shows whether the target built brings them
# BUILDDIR defaults to ./build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
remove=0
if [ "${1:-}" = --remove ]; then
  remove=1
  shift
fi
bin="${1:-$here/build}/bin"

# Lines "<source><tab><file in bin/>"; a .qm has no source to compare with.
expected() {
  local f
  for f in "$here"/images/hidImages/*.png; do
    printf '%s\t%s\n' "$f" "images/hidImages/${f##*/}"
  done
  for f in "$here"/images/configDir/KeyInfo_*.config; do
    printf '%s\t%s\n' "$f" "configDir/${f##*/}"
  done
  for f in "$here"/translations/*.ts; do
    f="${f##*/}"
    printf '%s\t%s\n' - "translation/${f%.ts}.qm"
  done
}

if [ "$remove" = 1 ]; then
  expected | while IFS=$'\t' read -r _ file; do rm -f "$bin/$file"; done
  exit 0
fi

missing=0
while IFS=$'\t' read -r source file; do
  if [ ! -s "$bin/$file" ]; then
    echo "missing beside the programs: $bin/$file" >&2
    missing=$((missing + 1))
  elif [ "$source" != - ] && ! cmp -s "$source" "$bin/$file"; then
    echo "differs from ${source#"$here"/}: $bin/$file" >&2
    missing=$((missing + 1))
  fi
done < <(expected)
if [ "$missing" -gt 0 ]; then
  echo "error: $missing file(s) the programs read beside themselves are not in place" >&2
  exit 1
fi
