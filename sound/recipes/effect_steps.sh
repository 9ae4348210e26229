# The steps that the recipes of the game's music and effects share. A recipe sets `here` to its own
# folder and sources this file:   . "$here/effect_steps.sh"
# It then has $sound (the sound folder), a scratch folder $tmp that goes when the recipe ends, and the
# steps below. Every effect is made mono, cut to its length with a short fade, rounded off at the top,
# and set to the same loudness as the press tap: the loudest 100 ms, weighted as the ear weights it
# (less of the lows, a little more of the presence band), at -19 dB, with the peak kept at -4 dB or
# below.

# Keep sox to errors (the float WAVs from the synthesizer draw a harmless header warning), and let
# its dither repeat from run to run.
export SOX_OPTS="-V1 -R"
sound="$here/.."
font=/usr/share/sounds/sf2/default-GM.sf2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100
target=-19

# Plays a MIDI file on the sound font into a float WAV: no chorus (its wobble would not repeat
# from loop to loop), a medium room.
play() { # in.mid out.wav
    fluidsynth -ni -q -C 0 -R 1 -g 0.5 -r $rate -O float \
        -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.8 \
        -o synth.reverb.level=0.6 -F "$2" "$font" "$1" 2>/dev/null
}
loudness() { # file: prints its weighted loudness in dB
    sox "$1" -t raw -e floating-point -b 32 -c 1 -r $rate - highpass 60 treble 4 2000 |
        python3 "$here/loudness.py"
}
peak() { # file: prints its peak in dB
    sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}
level() { # in out: brought to the effects' loudness, the gain left in $gain
    gain=$(awk -v t=$target -v l="$(loudness "$1")" -v p="$(peak "$1")" \
        'BEGIN { g = t - l; if (p + g > -4) g = -4 - p; printf "%.2f", g }')
    sox "$1" "$2" gain "$gain"
}
store() { # in name: levelled and written as sound/sfx/<name>.ogg
    level "$1" "$tmp/$2.level.wav"
    sox "$tmp/$2.level.wav" -C 4 "$sound/sfx/$2.ogg"
    printf '%-16s %6ss  gain %6s dB\n' "$2" "$(soxi -D "$sound/sfx/$2.ogg")" "$gain"
}
finish() { # name input length fade [extra sox effects...]: cut, levelled and stored
    name=$1 input=$2 len=$3 fade=$4
    shift 4
    sox "$input" -r $rate -c 1 -b 16 "$tmp/$name.cut.wav" remix - trim 0 "$len" \
        highpass 70 lowpass 9000 "$@" fade h 0.002 "$len" "$fade"
    store "$tmp/$name.cut.wav" "$name"
}
