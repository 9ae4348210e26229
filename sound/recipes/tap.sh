#!/bin/sh
# The press sound: a soft, short tap on a small wooden block. Two damped partials of the block (a low
# knock and its woody overtone) and a breath of filtered noise for the strike, mixed, rounded off with
# a low-pass and a whisper of room, and made even in loudness with the game's other effects.
# Renders sound/ui/tap.ogg; run from anywhere: sh sound/recipes/tap.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../ui/tap.ogg"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100

# The knock: a low partial that dies away quickly, bent down a little as a struck block does.
sox -n -r $rate -c 1 "$tmp/knock.wav" synth 0.16 sine 540-470 fade l 0.002 0.16 0.15 gain -3
# The wood: a higher partial that dies away sooner still.
sox -n -r $rate -c 1 "$tmp/wood.wav" synth 0.07 sine 1320-1240 fade l 0.001 0.07 0.068 gain -11
# The strike: a few milliseconds of soft, band-limited noise.
sox -n -r $rate -c 1 "$tmp/strike.wav" synth 0.012 pinknoise fade l 0 0.012 0.011 \
    sinc 500-3000 gain -14

sox -m "$tmp/knock.wav" "$tmp/wood.wav" "$tmp/strike.wav" "$tmp/mix.wav"
sox "$tmp/mix.wav" "$tmp/room.wav" lowpass 2600 reverb 12 40 60 pad 0 0.05 trim 0 0.2 \
    fade l 0 0.2 0.06 norm -6
sox "$tmp/room.wav" -C 4 "$out"
