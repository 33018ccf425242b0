#!/bin/sh
# A reader that closes its end of the pipe is a failed write: a report on standard error and status 1.
programm="$1"
beispiel="$(dirname "$0")/../../examples/schueler.txt"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
mkfifo "$ordner/zu"
# The records are sent only after the reader has closed the pipe, so the filter always writes into it.
{ read _ < "$ordner/zu"; cat "$beispiel"; } |
  { "$programm" 2> "$ordner/fehler"; echo $? > "$ordner/status"; } |
  { exec 0<&-; echo > "$ordner/zu"; }
status="$(cat "$ordner/status")"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
grep -qx 'error writing to output file: Broken pipe' "$ordner/fehler" || { cat "$ordner/fehler" >&2; exit 1; }
[ "$(wc -l < "$ordner/fehler")" -eq 1 ] || { cat "$ordner/fehler" >&2; exit 1; }
