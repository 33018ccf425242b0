#!/bin/sh
# Runs one record stream through the filter and compares its standard output byte for byte
# with the expected file beside it; the elapsed seconds of "Zeit: " are set to 0.
set -u
programm="$1"
eingabe="$2"
erwartet="${eingabe%.in}.out"
ist="$(mktemp)"
trap 'rm -f "$ist" "$ist.n"' EXIT
"$programm" < "$eingabe" > "$ist"
status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status" >&2
  exit 1
fi
sed 's/Zeit: [0-9][0-9]*\.0$/Zeit: 0.0/' "$ist" > "$ist.n"
cmp "$ist.n" "$erwartet" || { diff "$ist.n" "$erwartet" | head -40; exit 1; }
