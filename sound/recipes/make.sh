#!/bin/sh
# Rebuilds the game's music loop and shared effects from their text sources:
#   sound/music/main.abc  -> sound/music/main.ogg   (the pond waltz, a seamless 75 s loop)
#   sound/sfx/tunes.abc   -> the played effects (click, refusal, achievement, coffee_success)
#   sound/recipes/noises.py -> the noisy effects (watering, splash, page_turn, shutter, pots_step, sale,
#                              and the lake game's lake_plop and lake_bump)
# Notes become sound with abc2midi and fluidsynth on the General MIDI sound font that Debian ships;
# sox filters, levels and encodes. Every run gives the same files.
# Run from anywhere: sh sound/recipes/make.sh          (sound/recipes/tap.sh makes sound/ui/tap.ogg)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/effect_steps.sh"

# --- music -----------------------------------------------------------------------------------------
# The tune is 40 bars of 3/4 at 96 a minute: exactly 75 s. It is rendered once with its ring-out; the
# ring-out (the sound after 75 s) is then laid back over the start, which is just what one hears when
# the loop plays on, so the end flows into the beginning without a seam or a cut-off tail.
loop=$((75 * rate))
abc2midi "$sound/music/main.abc" 1 -o "$tmp/main.mid" >/dev/null
play "$tmp/main.mid" "$tmp/main_raw.wav"
# Gentle mastering before the fold, so that filters see the ring-out too: no rumble, a softer top.
sox "$tmp/main_raw.wav" "$tmp/main_eq.wav" highpass 35 treble -2 6000
sox "$tmp/main_eq.wav" "$tmp/main_body.wav" trim 0 ${loop}s
sox "$tmp/main_eq.wav" "$tmp/main_ring.wav" trim ${loop}s
sox -m -v 1 "$tmp/main_body.wav" -v 1 "$tmp/main_ring.wav" "$tmp/main_fold.wav" trim 0 ${loop}s
sox "$tmp/main_fold.wav" "$tmp/main_norm.wav" norm -7
sox "$tmp/main_norm.wav" -C 3 "$sound/music/main.ogg"

# --- effects ---------------------------------------------------------------------------------------
# The played effects.
for tune in 1:click 2:refusal 3:achievement 4:coffee_tune; do
    abc2midi "$sound/sfx/tunes.abc" "${tune%%:*}" -o "$tmp/${tune#*:}.mid" >/dev/null
    play "$tmp/${tune#*:}.mid" "$tmp/${tune#*:}.wav"
done
# The noisy effects, and the cup that starts the coffee.
python3 "$here/noises.py" "$tmp"

finish click "$tmp/click.wav" 0.22 0.12
finish refusal "$tmp/refusal.wav" 0.7 0.25
finish achievement "$tmp/achievement.wav" 1.8 0.9
# Coffee: the cup clinks on its saucer, then the vibraphone answers.
sox "$tmp/cup.wav" "$tmp/cup_level.wav" channels 2 norm -16
sox "$tmp/coffee_tune.wav" "$tmp/coffee_tune_level.wav" norm -3
sox -m -v 1 "$tmp/cup_level.wav" -v 1 "$tmp/coffee_tune_level.wav" "$tmp/coffee_success.wav" norm -6
finish coffee_success "$tmp/coffee_success.wav" 1.2 0.6
finish watering "$tmp/watering.wav" 1.6 0.4 reverb 20 50 50
finish splash "$tmp/splash.wav" 0.8 0.25 reverb 15 50 40
finish page_turn "$tmp/page_turn.wav" 0.5 0.08 lowpass 5500 reverb 10 50 30
finish shutter "$tmp/shutter.wav" 0.3 0.08 lowpass 7000 reverb 10 50 30
finish pots_step "$tmp/pots_step.wav" 0.3 0.08 reverb 12 50 40
finish sale "$tmp/sale.wav" 0.6 0.2 lowpass 7000 reverb 15 50 40
# The lake game: litter into its box, a poked fish.
finish lake_plop "$tmp/lake_plop.wav" 0.6 0.15 reverb 12 50 40
finish lake_bump "$tmp/lake_bump.wav" 0.55 0.15 lowpass 6000 reverb 15 50 40

# --- measures ------------------------------------------------------------------------------------
# Length, peak, RMS, and the weighted loudness the effects were levelled to.
printf '%-24s %8s %8s %8s %8s\n' file seconds peak rms loud
for f in "$sound/music/main.ogg" "$sound"/sfx/*.ogg "$sound/ui/tap.ogg"; do
    rms=$(sox "$f" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    printf '%-24s %8.3f %8s %8s %8s\n' "${f#"$sound/"}" "$(soxi -D "$f")" "$(peak "$f")" "$rms" \
        "$(loudness "$f")"
done
