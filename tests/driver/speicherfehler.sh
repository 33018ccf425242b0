#!/bin/sh
# Running out of memory ends the process like a failed write: what was written is flushed, one line on
# standard error, status 1. Under an address-space limit, the second record's name is a quoted text the
# reader cannot hold; the first record's "Zeit: " line is still in the output buffer then.
programm="$1"
kopfzeile="$(head -n 1 "$(dirname "$0")/../golden/loop_leer.out")"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
{
  printf '"Anna".\n[]. []. []. []. []. []. []. []. []. []. []. []. [].\n[bDummy].\n"'
  head -c 1073741824 /dev/zero | tr '\0' x
  printf '".\n'
} | (ulimit -v 65536 && exec "$programm") > "$ordner/aus" 2> "$ordner/fehler"
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; cat "$ordner/fehler" >&2; exit 1; }
printf '%s\nSchüler: Anna\nDebug> Schwerpunkt: spUnzulaessig\nOk\nZeit: 0.0\n' "$kopfzeile" > "$ordner/erwartet"
sed 's/Zeit: [0-9][0-9]*\.0$/Zeit: 0.0/' "$ordner/aus" | cmp -s - "$ordner/erwartet" ||
  { echo "unexpected output:" >&2; cat "$ordner/aus" >&2; exit 1; }
printf 'error allocating memory: Cannot allocate memory\n' | cmp -s - "$ordner/fehler" ||
  { echo "unexpected report:" >&2; cat "$ordner/fehler" >&2; exit 1; }
