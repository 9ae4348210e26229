#!/bin/sh
# Rebuilds the pots game's own effect from its text source:
#   sound/sfx/pots.abc (tune 1) -> sound/sfx/pots_bloom.ogg, played when a level of the game is won.
# The notes become sound with abc2midi and fluidsynth on Debian's General MIDI sound font, and sox
# levels them to the loudness of every other effect (as sound/recipes/make.sh does). Every run gives
# the same file. Run from anywhere: sh sound/recipes/pots.sh
set -eu
export SOX_OPTS="-V1 -R"
here=$(cd "$(dirname "$0")" && pwd)
sound="$here/.."
font=/usr/share/sounds/sf2/default-GM.sf2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100
target=-19

abc2midi "$sound/sfx/pots.abc" 1 -o "$tmp/bloom.mid" >/dev/null
fluidsynth -ni -q -C 0 -R 1 -g 0.5 -r $rate -O float \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.8 \
    -o synth.reverb.level=0.6 -F "$tmp/bloom.wav" "$font" "$tmp/bloom.mid" 2>/dev/null

len=1.3
sox "$tmp/bloom.wav" -r $rate -c 1 -b 16 "$tmp/cut.wav" remix - trim 0 $len \
    highpass 70 lowpass 9000 fade h 0.002 $len 0.5
# The loudest 100 ms, weighted as the ear weights it, at the effects' level; the peak at -4 dB or below.
loud=$(sox "$tmp/cut.wav" -t raw -e floating-point -b 32 -c 1 -r $rate - highpass 60 treble 4 2000 |
    python3 "$here/loudness.py")
peak=$(sox "$tmp/cut.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
gain=$(awk -v t=$target -v l="$loud" -v p="$peak" 'BEGIN { g = t - l; if (p + g > -4) g = -4 - p; printf "%.2f", g }')
sox "$tmp/cut.wav" "$tmp/level.wav" gain "$gain"
sox "$tmp/level.wav" -C 4 "$sound/sfx/pots_bloom.ogg"
printf 'pots_bloom: %ss, gain %s dB\n' "$(soxi -D "$sound/sfx/pots_bloom.ogg")" "$gain"
