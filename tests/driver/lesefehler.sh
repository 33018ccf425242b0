#!/bin/sh
# Unreadable standard input is the reader's input error: echoed once, then the input counts as ended.
programm="$1"
kopfzeile="$(head -n 1 "$(dirname "$0")/../golden/loop_leer.out")"
ist="$(mktemp)"
trap 'rm -f "$ist" "$ist.erwartet"' EXIT
fehlschlag=0

pruefen() {  # exit status of the run, the system's text for its read error
  status=$1
  text="$2"
  [ "$status" -eq 0 ] || { echo "$text: exit status $status, expected 0" >&2; fehlschlag=1; }
  printf '%s\nerror("I/O error: read failed: %s", 1)Zeit: 0.0\n' "$kopfzeile" "$text" > "$ist.erwartet"
  sed 's/Zeit: [0-9][0-9]*\.0$/Zeit: 0.0/' "$ist" | cmp -s - "$ist.erwartet" ||
    { echo "$text: unexpected output:" >&2; cat "$ist" >&2; fehlschlag=1; }
}

"$programm" < / > "$ist" 2>&1
pruefen $? "Is a directory"
"$programm" <&- > "$ist" 2>&1
pruefen $? "Bad file descriptor"
exit $fehlschlag
