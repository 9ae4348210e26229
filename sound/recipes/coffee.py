"""Raw takes of the coffee game's own effects, built from the same blocks as noises.py:

- coffee_press: a machine button pushed home, a soft plastic click over a short spring;
- coffee_pour:  a thin stream filling a glass: shaped noise rising in pitch as the glass fills, with
                a few bubbles;
- coffee_spill: the stream missing the cup and splattering on the metal drip tray;
- coffee_bin:   a glass mug dropped into the bin, a dull knock and the lid flapping shut;
- coffee_wrong: the order card's gentle "not quite": two soft wooden knocks falling in pitch.

Usage: python3 coffee.py OUTDIR   (one mono 44.1 kHz WAV per sound, the same every run)
"""

import math
import sys

from noises import RATE, add, biquad, bubble, envelope, fade_out, modes, noise, silence, sweep_band, write_takes


def coffee_press(rng):
    out = silence(0.25)
    click = envelope(biquad(noise(rng, 0.03), "band", 3200, 1.4), 0.0005, 0.004)
    add(out, click, 0.0, 0.8)
    body = modes([(420, 1.0, 0.025), (910, 0.4, 0.015), (1730, 0.2, 0.01)], 0.12)
    add(out, body, 0.002, 0.6)
    release = envelope(biquad(noise(rng, 0.02), "band", 2400, 1.6), 0.0005, 0.003)
    add(out, release, 0.07, 0.35)
    return fade_out(out, 0.05)


def coffee_pour(rng):
    seconds = 0.75
    out = silence(seconds)
    # The stream: noise through a band whose centre climbs as the air column above the drink shortens.
    stream = sweep_band(noise(rng, seconds), 700, 1500, 2.5)
    for i in range(len(stream)):
        t = i / RATE
        stream[i] *= min(1.0, t / 0.04) * (0.7 + 0.3 * math.sin(2 * math.pi * 7 * t))
    add(out, stream, 0.0, 1.0)
    gurgle = biquad(noise(rng, seconds), "low", 380)
    add(out, envelope(gurgle, 0.02, 0.3), 0.0, 0.5)
    for _ in range(9):
        add(out, bubble(rng, rng.uniform(1.5, 3.2)), rng.uniform(0.05, 0.65), rng.uniform(0.08, 0.2))
    return fade_out(out, 0.15)


def coffee_spill(rng):
    seconds = 0.6
    out = silence(seconds)
    splat = envelope(biquad(noise(rng, 0.3), "band", 1800, 0.9), 0.002, 0.06)
    add(out, splat, 0.0, 0.9)
    tray = modes([(1150, 0.5, 0.05), (2630, 0.3, 0.03), (3900, 0.15, 0.02)], 0.3)
    add(out, tray, 0.0, 0.4)
    for _ in range(7):
        at = rng.uniform(0.05, 0.45)
        drop = envelope(biquad(noise(rng, 0.02), "band", rng.uniform(2500, 4200), 2.0), 0.0005, 0.004)
        add(out, drop, at, rng.uniform(0.2, 0.45))
    return fade_out(out, 0.15)


def coffee_bin(rng):
    out = silence(0.6)
    knock = modes([(180, 1.0, 0.06), (395, 0.5, 0.04), (1320, 0.25, 0.02)], 0.3, glide=0.05)
    add(out, knock, 0.0, 0.9)
    clink = modes([(2100, 0.35, 0.05), (3480, 0.2, 0.03)], 0.2)
    add(out, clink, 0.01, 0.5)
    lid = modes([(240, 0.8, 0.04), (610, 0.4, 0.025)], 0.2)
    add(out, lid, 0.22, 0.6)
    add(out, envelope(biquad(noise(rng, 0.05), "low", 1200), 0.001, 0.01), 0.22, 0.4)
    return fade_out(out, 0.15)


def coffee_wrong(rng):
    out = silence(0.7)
    for at, f in ((0.0, 520), (0.16, 390)):
        add(out, modes([(f, 1.0, 0.08), (f * 2.76, 0.3, 0.03), (f * 5.4, 0.1, 0.015)], 0.4), at, 0.8)
        add(out, envelope(biquad(noise(rng, 0.02), "band", 1800, 1.2), 0.0005, 0.003), at, 0.2)
    return fade_out(out, 0.2)


SOUNDS = {
    "coffee_press": coffee_press,
    "coffee_pour": coffee_pour,
    "coffee_spill": coffee_spill,
    "coffee_bin": coffee_bin,
    "coffee_wrong": coffee_wrong,
}
SEEDS = {"coffee_press": 2001, "coffee_pour": 2002, "coffee_spill": 2003, "coffee_bin": 2004, "coffee_wrong": 2005}


def main():
    write_takes(sys.argv[1], SOUNDS, SEEDS)


if __name__ == "__main__":
    main()
