#!/bin/sh
# Rebuilds the coffee game's own effects from their recipe, sound/recipes/coffee.py:
#   coffee_press, coffee_pour, coffee_spill, coffee_bin, coffee_wrong -> sound/sfx/<name>.ogg
# Each take is made mono, cut to its length with a short fade, rounded off at the top, and levelled as
# every other effect (sound/recipes/make.sh): the loudest 100 ms, weighted as the ear weights it, at
# -19 dB, the peak at -4 dB or below. Every run gives the same files.
# Run from anywhere: sh sound/recipes/coffee.sh
set -eu
export SOX_OPTS="-V1 -R"
here=$(cd "$(dirname "$0")" && pwd)
sound="$here/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100
target=-19

(cd "$here" && python3 coffee.py "$tmp")

finish() { # name length fade [extra sox effects...]
    name=$1 len=$2 fade=$3
    shift 3
    sox "$tmp/$name.wav" -r $rate -c 1 -b 16 "$tmp/$name.cut.wav" remix - trim 0 "$len" \
        highpass 70 lowpass 9000 "$@" fade h 0.002 "$len" "$fade"
    loud=$(sox "$tmp/$name.cut.wav" -t raw -e floating-point -b 32 -c 1 -r $rate - highpass 60 treble 4 2000 |
        python3 "$here/loudness.py")
    peak=$(sox "$tmp/$name.cut.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    gain=$(awk -v t=$target -v l="$loud" -v p="$peak" 'BEGIN { g = t - l; if (p + g > -4) g = -4 - p; printf "%.2f", g }')
    sox "$tmp/$name.cut.wav" "$tmp/$name.level.wav" gain "$gain"
    sox "$tmp/$name.level.wav" -C 4 "$sound/sfx/$name.ogg"
    printf '%-14s %6ss  gain %6s dB\n' "$name" "$(soxi -D "$sound/sfx/$name.ogg")" "$gain"
}

finish coffee_press 0.25 0.05 reverb 8 50 30
finish coffee_pour 0.75 0.15 reverb 12 50 40
finish coffee_spill 0.6 0.15 reverb 12 50 40
finish coffee_bin 0.6 0.15 reverb 12 50 40
finish coffee_wrong 0.7 0.2 reverb 15 50 40
