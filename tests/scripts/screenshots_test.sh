#!/usr/bin/env bash
# The pictures of docs/screens follow the program: scripts/screenshots.sh
# draws each of them anew with the built programs (offscreen, with the fonts
# the set-up installs, so a difference is a change of what a window shows),
# and every picture must equal the committed one byte for byte, none missing
# and none left over.
#   screenshots_test.sh PROGRAM_FOLDER SOURCE_DIR
set -uo pipefail
BIN=$1
SRC=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! bash "$SRC/scripts/screenshots.sh" --bin "$BIN" --out "$out/screens" > "$out/log" 2>&1; then
  echo "scripts/screenshots.sh failed:"
  tail -n 20 "$out/log"
  exit 1
fi
stale=()
for f in "$out/screens"/*.png; do
  name=$(basename "$f")
  if [ ! -f "$SRC/docs/screens/$name" ]; then
    stale+=("$name (new)")
  elif ! cmp -s "$f" "$SRC/docs/screens/$name"; then
    stale+=("$name")
  fi
done
for f in "$SRC/docs/screens"/*.png; do
  [ -f "$out/screens/$(basename "$f")" ] || stale+=("$(basename "$f") (no longer drawn)")
done
if [ ${#stale[@]} -gt 0 ]; then
  echo "docs/screens differs from what the program draws now (${#stale[@]} pictures):"
  printf '  %s\n' "${stale[@]}"
  echo "Look at the new pictures, then refresh them: scripts/screenshots.sh"
  exit 1
fi
echo "docs/screens: $(ls "$out/screens" | wc -l) pictures as the program draws them"
