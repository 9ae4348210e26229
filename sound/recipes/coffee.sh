#!/bin/sh
# Rebuilds the coffee game's own effects from their recipe, sound/recipes/coffee.py:
#   coffee_press, coffee_pour, coffee_spill, coffee_bin, coffee_wrong -> sound/sfx/<name>.ogg
# Each take is made mono, cut to its length with a short fade, rounded off at the top, and levelled as
# every other effect (sound/recipes/effect_steps.sh). Every run gives the same files.
# Run from anywhere: sh sound/recipes/coffee.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/effect_steps.sh"

(cd "$here" && python3 coffee.py "$tmp")

finish coffee_press "$tmp/coffee_press.wav" 0.25 0.05 reverb 8 50 30
finish coffee_pour "$tmp/coffee_pour.wav" 0.75 0.15 reverb 12 50 40
finish coffee_spill "$tmp/coffee_spill.wav" 0.6 0.15 reverb 12 50 40
finish coffee_bin "$tmp/coffee_bin.wav" 0.6 0.15 reverb 12 50 40
finish coffee_wrong "$tmp/coffee_wrong.wav" 0.7 0.2 reverb 15 50 40
