#!/bin/sh
# A failed write to standard output ends the process with status 1 and a report on standard error.
programm="$1"
fehler="$(mktemp)"
trap 'rm -f "$fehler"' EXIT
"$programm" < /dev/null > /dev/full 2> "$fehler"
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
grep -q '^error writing to output file: No space left on device$' "$fehler" || { cat "$fehler" >&2; exit 1; }
