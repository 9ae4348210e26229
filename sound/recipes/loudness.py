"""How loud a short sound seems: the highest RMS over any 100 ms of it, in dB below full scale.

Reads mono 32-bit float samples at 44.1 kHz on standard input (the recipe weights them first, as the
ear does, with less of the lows and a little more of the presence band) and prints that loudness.
"""

import array
import math
import sys

RATE = 44100
WINDOW = int(0.1 * RATE)
HOP = int(0.005 * RATE)


def loudness(samples):
    squares = [v * v for v in samples]
    if len(squares) < WINDOW:
        squares.extend([0.0] * (WINDOW - len(squares)))
    total = sum(squares[:WINDOW])
    best = total
    for start in range(HOP, len(squares) - WINDOW + 1, HOP):
        total = sum(squares[start:start + WINDOW])
        best = max(best, total)
    return 10 * math.log10(max(best / WINDOW, 1e-20))


def main():
    samples = array.array("f")
    samples.frombytes(sys.stdin.buffer.read())
    print(f"{loudness(samples):.2f}")


if __name__ == "__main__":
    main()
