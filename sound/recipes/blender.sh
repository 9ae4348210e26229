#!/bin/sh
# Rebuilds the blender game's effects from sox's own generators, no source files needed:
#   sound/sfx/blender_pour.ogg   a liquid glugging into the jar
#   sound/sfx/blender_plop.ogg   a berry dropping in
#   sound/sfx/blender_whirr.ogg  the blades running for the five seconds of a blend
#   sound/sfx/blender_bin.ogg    the jar tipped out into the bin
# Each is levelled to the loudness of every other effect (sound/recipes/effect_steps.sh). Every run
# gives the same files. Run from anywhere: sh sound/recipes/blender.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/effect_steps.sh"

# Glugs: three falling sine bubbles, each a quick pitch drop, over a soft wash.
for k in 1 2 3; do
    f=$((520 - k * 60))
    sox -n -r $rate -c 1 -b 16 "$tmp/g$k.wav" synth 0.11 sine $f-$((f / 2)) fade q 0.005 0.11 0.06
done
sox -n -r $rate -c 1 -b 16 "$tmp/wash.wav" synth 0.42 brownnoise lowpass 900 fade q 0.05 0.42 0.2 vol 0.25
sox "$tmp/g1.wav" "$tmp/g2.wav" "$tmp/g3.wav" "$tmp/glugs.wav" pad 0.02
sox -m "$tmp/glugs.wav" "$tmp/wash.wav" "$tmp/pour.wav" trim 0 0.42
store "$tmp/pour.wav" blender_pour

# Plop: a short rising then falling bubble.
sox -n -r $rate -c 1 -b 16 "$tmp/plop.wav" synth 0.16 sine 300-900 fade q 0.002 0.16 0.1 bend 0.05,-600,0.1
store "$tmp/plop.wav" blender_plop

# Whirr: a buzzing motor with a wobble, swelling in and running down at the end.
sox -n -r $rate -c 1 -b 16 "$tmp/motor.wav" synth 5 sawtooth 110 sawtooth 165 tremolo 18 40 lowpass 1800 vol 0.5
sox -n -r $rate -c 1 -b 16 "$tmp/hiss.wav" synth 5 pinknoise bandpass 1400 700 vol 0.25
sox -m "$tmp/motor.wav" "$tmp/hiss.wav" "$tmp/whirr.wav" fade t 0.25 5 0.6
store "$tmp/whirr.wav" blender_whirr

# Bin: a swish of noise and a low thump.
sox -n -r $rate -c 1 -b 16 "$tmp/swish.wav" synth 0.3 whitenoise bandpass 2500 2000 fade q 0.05 0.3 0.2 vol 0.4
sox -n -r $rate -c 1 -b 16 "$tmp/thump.wav" synth 0.2 sine 90-50 fade q 0.002 0.2 0.15
sox "$tmp/swish.wav" "$tmp/thump.wav" "$tmp/bin.wav"
store "$tmp/bin.wav" blender_bin
