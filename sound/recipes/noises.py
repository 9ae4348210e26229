"""Raw takes of the game's noisy effects: water, paper, clay, coins, a cup and a camera.

Each sound is built from the physics of the thing in a simple way: struck objects ring as a few damped
partials (modes) at their own, not quite harmonic, ratios; water is shaped noise plus the short rising
whistles of small bubbles; paper is noise swept through a moving band with a crackle on top. Nothing
here is loud or final: the recipe filters, levels and encodes these takes.

Usage: python3 noises.py OUTDIR   (writes one mono 44.1 kHz WAV per sound, the same every run)
"""

import math
import random
import struct
import sys
import wave

RATE = 44100


# --- building blocks -----------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(dst, src, at=0.0, gain=1.0):
    """Mixes src into dst starting at `at` seconds, growing dst as needed."""
    start = int(at * RATE)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += gain * v
    return dst


def biquad(x, kind, freq, q=0.707):
    """A second-order filter (low-, high- or band-pass) of the usual audio kind."""
    w = 2 * math.pi * freq / RATE
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    if kind == "low":
        b0, b1, b2 = (1 - c) / 2, 1 - c, (1 - c) / 2
    elif kind == "high":
        b0, b1, b2 = (1 + c) / 2, -(1 + c), (1 + c) / 2
    else:  # band, unit gain at the centre
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * c, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def sweep_band(x, f_from, f_to, q):
    """A band-pass whose centre glides (exponentially) from f_from to f_to over the sound."""
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    n = max(1, len(x) - 1)
    for i, v in enumerate(x):
        f = f_from * (f_to / f_from) ** (i / n)
        w = 2 * math.pi * f / RATE
        alpha = math.sin(w) / (2 * q)
        c = math.cos(w)
        a0 = 1 + alpha
        out = (alpha * v - alpha * x2 + 2 * c * y1 - (1 - alpha) * y2) / a0
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def envelope(x, attack, decay_tau, hold=0.0):
    """Rises over `attack` s, holds, then dies away exponentially with time constant decay_tau."""
    out = []
    for i, v in enumerate(x):
        t = i / RATE
        if t < attack:
            g = 0.5 - 0.5 * math.cos(math.pi * t / attack)
        elif t < attack + hold:
            g = 1.0
        else:
            g = math.exp(-(t - attack - hold) / decay_tau)
        out.append(v * g)
    return out


def modes(partials, seconds, glide=0.0, attack=0.0015):
    """A struck object: [(frequency, amplitude, decay time constant)], each a damped sine.
    `glide` bends every partial down by that fraction over the first 50 ms, as a body settles."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for f, a, tau in partials:
        phase = 0.0
        for i in range(n):
            t = i / RATE
            bend = 1.0 + glide * math.exp(-t / 0.05)
            phase += 2 * math.pi * f * bend / RATE
            rise = min(1.0, t / attack) if attack > 0 else 1.0
            out[i] += a * rise * math.exp(-t / tau) * math.sin(phase)
    return out


def bubble(rng, radius_mm, seconds=0.05):
    """A small bubble: a sine whose pitch rises as it nears the surface, dying away fast.
    Its pitch follows the bubble's size (about 3.3 kHz for a 1 mm bubble)."""
    f0 = 3300.0 / radius_mm
    tau = 0.006 + 0.004 * radius_mm
    n = int(seconds * RATE)
    out = []
    phase = rng.uniform(0, 2 * math.pi)
    for i in range(n):
        t = i / RATE
        f = f0 * (1 + 0.6 * t / seconds)
        phase += 2 * math.pi * f / RATE
        rise = min(1.0, t / 0.0008)
        out.append(rise * math.exp(-t / tau) * math.sin(phase))
    return out


def fade_out(x, seconds):
    n = int(seconds * RATE)
    for i in range(max(0, len(x) - n), len(x)):
        k = (len(x) - i) / n
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * k)
    return x


# --- the sounds ----------------------------------------------------------------------------------

def watering(rng):
    """Water pouring from a can onto leaves and soil: a soft stream with droplets in it."""
    length = 1.6
    stream = biquad(biquad(noise(rng, length), "band", 1500, 0.6), "low", 4500)
    # The stream flutters a little, unevenly, as the can tilts and the water breaks on the leaves.
    wobble = biquad(biquad(noise(rng, length), "low", 12), "low", 12)
    depth = 0.5 / max(1e-9, max(abs(w) for w in wobble))
    flutter = [0.7 + depth * w for w in wobble]
    stream = [s * f for s, f in zip(stream, flutter)]
    out = [0.35 * v for v in stream]
    t = 0.05
    while t < length - 0.1:
        add(out, bubble(rng, rng.uniform(1.2, 2.8)), t, rng.uniform(0.08, 0.22))
        t += rng.expovariate(70.0)
    out = envelope(out, 0.12, 10.0)
    return fade_out(out, 0.45)


def splash(rng):
    """Something dropped into the pond: a round plop, a spray of water, and a few drops after."""
    out = silence(0.8)
    # The plop: the cavity closing rings low and rises.
    plop = []
    phase = 0.0
    for i in range(int(0.12 * RATE)):
        t = i / RATE
        f = 260 + 900 * (t / 0.12)
        phase += 2 * math.pi * f / RATE
        plop.append(min(1.0, t / 0.002) * math.exp(-t / 0.035) * math.sin(phase))
    add(out, plop, 0.0, 0.8)
    spray = envelope(biquad(biquad(noise(rng, 0.5), "band", 1800, 0.7), "low", 5000), 0.004, 0.09)
    add(out, spray, 0.01, 0.7)
    for _ in range(14):
        add(out, bubble(rng, rng.uniform(1.3, 3.2)), rng.uniform(0.06, 0.55), rng.uniform(0.05, 0.2))
    return fade_out(out, 0.2)


def page_turn(rng):
    """A page of a thick book turned over: a swish that rises and falls, crisp edges, a soft flap."""
    length = 0.5
    body = sweep_band(noise(rng, length), 900, 3200, 0.9)
    shape = [math.sin(math.pi * min(1.0, i / (length * RATE))) ** 1.5 for i in range(len(body))]
    out = [0.9 * b * s for b, s in zip(body, shape)]
    # Crackle: the paper's fibres give small, sparse ticks.
    crackle = [0.0] * len(out)
    for i in range(len(out)):
        if rng.random() < 0.004 * shape[i]:
            crackle[i] = rng.uniform(-1, 1)
    crackle = biquad(biquad(crackle, "high", 2500), "low", 7000)
    out = [o + 1.2 * c for o, c in zip(out, crackle)]
    flap = envelope(biquad(noise(rng, 0.12), "low", 600), 0.005, 0.03)
    add(out, flap, length - 0.09, 0.9)
    return fade_out(out, 0.06)


def shutter(rng):
    """A small camera: the shutter opens and closes, two quick soft clicks with a metal ring."""
    out = silence(0.3)
    for at, pitch, gain in ((0.0, 1.0, 1.0), (0.075, 0.86, 0.8)):
        strike = envelope(biquad(noise(rng, 0.02), "band", 3000 * pitch, 1.2), 0.0005, 0.0025)
        ring = modes([(1850 * pitch, 0.5, 0.010), (3170 * pitch, 0.35, 0.007), (4630 * pitch, 0.2, 0.005)],
                     0.06, attack=0.0004)
        add(out, strike, at, gain)
        add(out, ring, at, 0.6 * gain)
    return fade_out(out, 0.05)


def pots_step(rng):
    """A clay pot set down on the bench: a hollow, earthy knock with a grain of soil."""
    out = modes([(300, 1.0, 0.060), (705, 0.55, 0.035), (1290, 0.3, 0.022), (2010, 0.15, 0.012)],
                0.3, glide=0.03)
    thud = envelope(biquad(noise(rng, 0.08), "low", 900), 0.002, 0.012)
    add(out, thud, 0.0, 0.7)
    grit = envelope(biquad(noise(rng, 0.1), "band", 2500, 0.8), 0.003, 0.02)
    add(out, grit, 0.004, 0.15)
    return fade_out(out, 0.06)


def coin(rng, base):
    """One small coin landing on others: high, inharmonic, short partials."""
    ratios = [(1.0, 1.0, 0.045), (1.52, 0.6, 0.035), (2.34, 0.45, 0.025), (2.95, 0.3, 0.018),
              (3.61, 0.22, 0.014), (4.43, 0.15, 0.010), (5.27, 0.1, 0.008)]
    # Each mode is a close pair, as a coin is never quite round: the pair beats into a shimmer.
    partials = []
    for r, a, tau in ratios:
        f = base * r * rng.uniform(0.99, 1.01)
        partials += [(f, a, tau), (f * 1.004, 0.6 * a, tau * 0.8)]
    sound = modes(partials, 0.25)
    tick = envelope(biquad(noise(rng, 0.01), "high", 3000), 0.0003, 0.0015)
    return add(sound, tick, 0.0, 0.4)


def sale(rng):
    """A sale: two coins dropped into a little pouch of others."""
    out = silence(0.6)
    add(out, coin(rng, 1900), 0.0, 1.0)
    add(out, coin(rng, 2230), 0.085, 0.8)
    add(out, coin(rng, 2060), 0.16, 0.45)
    return fade_out(out, 0.15)


def cup(rng):
    """A china cup set on its saucer: a bright, short ring."""
    out = modes([(1680, 1.0, 0.08), (2890, 0.5, 0.06), (4410, 0.25, 0.04), (6120, 0.1, 0.025)], 0.5)
    tick = envelope(biquad(noise(rng, 0.01), "band", 4000, 1.0), 0.0003, 0.002)
    return fade_out(add(out, tick, 0.0, 0.5), 0.1)


def lake_plop(rng):
    """A wet piece of litter dropped into a wooden crate: a hollow knock, a light rattle, a drip."""
    out = silence(0.6)
    knock = modes([(196, 1.0, 0.07), (431, 0.55, 0.05), (770, 0.25, 0.03), (1210, 0.1, 0.02)], 0.4, glide=0.04)
    add(out, knock, 0.0, 0.9)
    thud = envelope(biquad(noise(rng, 0.08), "low", 900), 0.001, 0.012)
    add(out, thud, 0.0, 0.6)
    rattle = envelope(biquad(noise(rng, 0.12), "band", 2600, 1.2), 0.002, 0.03)
    add(out, rattle, 0.05, 0.25)
    for at in (0.18, 0.31):
        add(out, bubble(rng, rng.uniform(1.6, 2.4)), at, 0.25)
    return fade_out(out, 0.15)


def lake_bump(rng):
    """A fish that was poked darts off: a quick flick of its tail through the water and a startled
    bloop that falls away."""
    out = silence(0.55)
    flick = envelope(sweep_band(noise(rng, 0.25), 700, 2600, 1.5), 0.01, 0.06)
    add(out, flick, 0.0, 0.8)
    bloop = []
    phase = 0.0
    for i in range(int(0.22 * RATE)):
        t = i / RATE
        f = 620 - 330 * (t / 0.22)
        phase += 2 * math.pi * f / RATE
        bloop.append(min(1.0, t / 0.004) * math.exp(-t / 0.07) * math.sin(phase))
    add(out, bloop, 0.04, 0.7)
    for _ in range(5):
        add(out, bubble(rng, rng.uniform(1.4, 2.6)), rng.uniform(0.1, 0.4), rng.uniform(0.05, 0.15))
    return fade_out(out, 0.15)


SOUNDS = {
    "watering": watering,
    "splash": splash,
    "page_turn": page_turn,
    "shutter": shutter,
    "pots_step": pots_step,
    "sale": sale,
    "cup": cup,
    "lake_plop": lake_plop,
    "lake_bump": lake_bump,
}

# Each sound draws its noise from a generator of its own, so that adding a sound changes no other.
SEEDS = {
    "cup": 1000,
    "page_turn": 1001,
    "pots_step": 1002,
    "sale": 1003,
    "shutter": 1004,
    "splash": 1005,
    "watering": 1006,
    "lake_bump": 1007,
    "lake_plop": 1008,
}


def write(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.5 / peak
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in samples))


def write_takes(outdir, sounds, seeds, names=()):
    """Writes each sound (only the named ones, when any are named) as OUTDIR/<name>.wav, drawn from its
    own seed."""
    for name in sorted(sounds):
        if not names or name in names:
            write(f"{outdir}/{name}.wav", sounds[name](random.Random(seeds[name])))


def main():
    write_takes(sys.argv[1], SOUNDS, SEEDS, sys.argv[2:])


if __name__ == "__main__":
    main()
