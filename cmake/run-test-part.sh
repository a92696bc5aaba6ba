#!/bin/sh
# run-test-part.sh <test program> <part> <parts>
# Runs one part of a Qt Test program: every <parts>-th of its rows, from row <part> on. A long
# program split so is run by several runners at once, and each part keeps within its time-out
# on a busy machine.
set -eu
program=$1
part=$2
parts=$3
rows=$("$program" -datatags)
index=0
set --
while IFS= read -r line; do
    [ -n "$line" ] || continue
    if [ $((index % parts)) -eq $((part - 1)) ]; then
        # "<class> <function>" or "<class> <function> <tag>": run as "<function>[:<tag>]".
        rest=${line#* }
        function=${rest%% *}
        if [ "$rest" = "$function" ]; then
            set -- "$@" "$function"
        else
            set -- "$@" "$function:${rest#* }"
        fi
    fi
    index=$((index + 1))
done <<ROWS
$rows
ROWS
if [ $# -eq 0 ]; then
    echo "run-test-part.sh: part $part of $parts of $program has no rows" >&2
    exit 1
fi
exec "$program" "$@"
