#!/bin/sh
# Rooms only look down: a file includes nothing from a room above its own.
# Order from the bottom: engine/model, engine/queries, engine/checks, engine/selection, engine/report, driver.
quelle="$1"
cd "$quelle" || exit 1
stufe() {
  case "$1" in
    engine/model/*) echo 0 ;;
    engine/queries/*) echo 1 ;;
    engine/checks/*) echo 2 ;;
    engine/selection/*) echo 3 ;;
    engine/report/*) echo 4 ;;
    driver/*) echo 5 ;;
    *) echo 9 ;;
  esac
}
fehlschlag=0
for datei in engine/*/*.hpp engine/*/*.cpp driver/*.hpp driver/*.cpp; do
  eigene=$(stufe "$datei")
  for ziel in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$datei"); do
    if [ "$(stufe "$ziel")" -gt "$eigene" ]; then
      echo "$datei includes $ziel from a room above it" >&2
      fehlschlag=1
    fi
  done
done
exit $fehlschlag
