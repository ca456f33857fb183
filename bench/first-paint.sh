#!/usr/bin/env bash
# Start-up of the editor to its first painted frame, against an empty borderless window of the
# same size and against that window showing one line of text in the window font, which pays for
# the font system as the editor must; each as a whole process on the offscreen platform. Prints
# the medians of wall time and peak memory and the editor's figures as multiples of the other two;
# exits 1 when the editor takes more than 1.3 times the one-line window's time or 1.1 times its memory.
#
#   bench/first-paint.sh [folder of the built programs, default build/bin] [runs, default 21]
set -euo pipefail

bin=${1:-build/bin}
runs=${2:-21}
export QT_QPA_PLATFORM=offscreen

# One run: "microseconds kilobytes".
measure() {
    local start end peak
    start=$(date +%s%N)
    peak=$(/usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1)
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $peak"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

editor_runs=$(mktemp)
bare_runs=$(mktemp)
line_runs=$(mktemp)
trap 'rm -f "$editor_runs" "$bare_runs" "$line_runs"' EXIT

# Interleaved, so that a busy moment of the machine falls on all three alike.
for _ in $(seq "$runs"); do
    measure "$bin/bench-first-paint-editor" >>"$editor_runs"
    measure "$bin/bench-first-paint-bare" >>"$bare_runs"
    measure "$bin/bench-first-paint-line" >>"$line_runs"
done

editor_time=$(cut -d' ' -f1 "$editor_runs" | median)
bare_time=$(cut -d' ' -f1 "$bare_runs" | median)
line_time=$(cut -d' ' -f1 "$line_runs" | median)
editor_peak=$(cut -d' ' -f2 "$editor_runs" | median)
bare_peak=$(cut -d' ' -f2 "$bare_runs" | median)
line_peak=$(cut -d' ' -f2 "$line_runs" | median)

awk -v et="$editor_time" -v bt="$bare_time" -v lt="$line_time" \
    -v em="$editor_peak" -v bm="$bare_peak" -v lm="$line_peak" -v n="$runs" 'BEGIN {
    printf "first paint, median of %d runs   time (ms)   peak memory (KiB)\n", n
    printf "  bare window                    %9.1f   %17d\n", bt / 1000, bm
    printf "  one-line window                %9.1f   %17d\n", lt / 1000, lm
    printf "  editor                         %9.1f   %17d\n", et / 1000, em
    printf "  editor / bare                  %8.2fx   %16.2fx\n", et / bt, em / bm
    within = et / lt <= 1.3 && em / lm <= 1.1
    printf "  editor / one-line window       %8.2fx   %16.2fx   (limits: 1.3x, 1.1x%s)\n", et / lt, em / lm, within ? "" : ": OVER"
    exit !within
}'
