#!/bin/sh
# Rebuilds the pots game's own effect from its text source:
#   sound/sfx/pots.abc (tune 1) -> sound/sfx/pots_bloom.ogg, played when a level of the game is won.
# The notes become sound with abc2midi and fluidsynth on Debian's General MIDI sound font, and sox
# levels them to the loudness of every other effect (sound/recipes/effect_steps.sh). Every run gives
# the same file. Run from anywhere: sh sound/recipes/pots.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/effect_steps.sh"

abc2midi "$sound/sfx/pots.abc" 1 -o "$tmp/bloom.mid" >/dev/null
play "$tmp/bloom.mid" "$tmp/bloom.wav"
finish pots_bloom "$tmp/bloom.wav" 1.3 0.5
