#!/usr/bin/env python3
"""Writes the game's sounds and music as WAV files into data/Audio/, one per clip the sound records
name (data/Audio/AudioManager.json, data/Audio/AudioAssistant.json).

Run from anywhere: python3 tools/soundgen/soundgen.py [output folder]. Standard library only; every
clip draws its noise from a generator seeded by its own name, so a run writes the same files. The
files it writes are committed; the game only reads them. Looping clips are rendered on a circle
(tails wrap to the start, tones and filters are periodic over the clip) so they loop without a seam.
"""
import json
import math
import os
import random
import struct
import sys
import wave
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUDIO = os.path.join(ROOT, "data", "Audio")
SR = 22050
TAU = 2.0 * math.pi


def sec(seconds):
    return int(round(seconds * SR))


# ---- signals ----------------------------------------------------------------------------------


def blep(f, dt):
    """Rounds off a jump at phase 0 over one sample each side, so edges do not alias."""
    if f < dt:
        f /= dt
        return f + f - f * f - 1.0
    if f > 1.0 - dt:
        f = (f - 1.0) / dt
        return f * f + f + f + 1.0
    return 0.0


def wave_of(kind, phase, dt, duty=0.5):
    f = phase - math.floor(phase)
    if kind == "sine":
        return math.sin(TAU * f)
    if kind == "square":
        g = f - duty + (1.0 if f < duty else 0.0)
        return (1.0 if f < duty else -1.0) + blep(f, dt) - blep(g, dt)
    if kind == "tri":
        return 4.0 * abs(f - 0.5) - 1.0
    return 2.0 * f - 1.0 - blep(f, dt)  # saw


def sweep(f0, f1, n):
    """Frequency of each of n samples, gliding from f0 to f1 at an even musical rate."""
    if n <= 1 or f0 == f1:
        return [f0] * n
    r = math.log(f1 / f0) / (n - 1)
    return [f0 * math.exp(r * i) for i in range(n)]


def tone(freqs, kind="sine", duty=0.5, vibrato=(0.0, 0.0), vib_delay=0.0, phase=0.0):
    """An oscillator over per-sample frequencies, with an optional delayed vibrato (rate Hz, depth)."""
    rate, depth = vibrato
    out = []
    for i, f in enumerate(freqs):
        t = i / SR
        if depth and t > vib_delay:
            f *= 1.0 + depth * math.sin(TAU * rate * (t - vib_delay))
        out.append(wave_of(kind, phase, min(0.5, f / SR), duty))
        phase += f / SR
    return out


def looped_tone(freqs, kind="sine", duty=0.5):
    """A tone whose phase comes back to its start at the end of the clip: whole cycles only."""
    cycles = sum(freqs) / SR
    k = max(1, round(cycles))
    return tone([f * k / cycles for f in freqs], kind, duty)


def noise(n, rng):
    return [rng.random() * 2.0 - 1.0 for _ in range(n)]


def lowpass(x, cutoff, circular=False):
    """One-pole low-pass; cutoff in Hz, or a list of per-sample cutoffs. On a circle the filter is
    run once to settle, so the output's end meets its start."""
    cuts = cutoff if isinstance(cutoff, list) else [cutoff] * len(x)
    coef = [1.0 - math.exp(-TAU * min(c, SR * 0.45) / SR) for c in cuts]
    y = 0.0
    if circular:
        for v, a in zip(x, coef):
            y += a * (v - y)
    out = []
    for v, a in zip(x, coef):
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff, circular=False):
    return [v - l for v, l in zip(x, lowpass(x, cutoff, circular))]


def bandpass(x, low, high, circular=False):
    return highpass(lowpass(x, high, circular), low, circular)


def perc(n, attack, decay):
    """A fast rise, then an exponential fall with time constant `decay`."""
    a = max(1, sec(attack))
    return [i / a if i < a else math.exp(-(i - a) / (decay * SR)) for i in range(n)]


def adsr(n, attack, decay, sustain, release):
    a, d, r = max(1, sec(attack)), max(1, sec(decay)), max(1, sec(release))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        if i >= n - r:
            v *= (n - i) / r
        out.append(v)
    return out


def mul(*xs):
    out = list(xs[0])
    for x in xs[1:]:
        if isinstance(x, (int, float)):
            out = [v * x for v in out]
        else:
            out = [v * w for v, w in zip(out, x)]
    return out


def drive(x, k):
    """Soft saturation for punch; keeps the peak at 1."""
    t = math.tanh(k)
    return [math.tanh(k * v) / t for v in x]


def crackle(n, rng, density, decay, start=0.0, circular=False):
    """Sparse clicks, `density` per second, thinning out with time constant `decay` (0: steady)."""
    out = [0.0] * n
    for i in range(sec(start), n):
        t = (i - sec(start)) / SR
        p = density / SR * (math.exp(-t / decay) if decay else 1.0)
        if rng.random() < p:
            amp = rng.random() * 2.0 - 1.0
            for j in range(sec(0.004)):
                k = i + j
                if k >= n:
                    if not circular:
                        break
                    k %= n
                out[k] += amp * math.exp(-j / (0.0008 * SR))
    return out


class Clip:
    """A buffer the parts are mixed into; a looping one wraps every part's tail to its start."""

    def __init__(self, seconds, loop=False):
        self.s = [0.0] * sec(seconds)
        self.loop = loop

    def __len__(self):
        return len(self.s)

    def add(self, part, at=0.0, gain=1.0):
        n = len(self.s)
        start = sec(at)
        for i, v in enumerate(part):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            self.s[j] += v * gain
        return self


# ---- instruments --------------------------------------------------------------------------------

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """'C5', 'F#4', 'Bb3' to Hz."""
    semis = NOTE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def lead(f, length, vel=1.0, duty=0.25):
    n = sec(length + 0.05)
    body = tone([f] * n, "square", duty, vibrato=(5.5, 0.004), vib_delay=0.12)
    return mul(lowpass(body, 4200), adsr(n, 0.004, 0.07, 0.55, 0.05), vel)


def soft(f, length, vel=1.0):
    n = sec(length + 0.12)
    body = [0.6 * a + 0.4 * b for a, b in zip(tone([f] * n, "tri", vibrato=(4.5, 0.005), vib_delay=0.2),
                                              tone([f * 2] * n, "sine"))]
    return mul(body, adsr(n, 0.03, 0.2, 0.7, 0.12), vel)


def bass(f, length, vel=1.0):
    n = sec(length + 0.02)
    return mul(tone([f] * n, "tri"), adsr(n, 0.003, 0.05, 0.85, 0.03), vel)


def pluck(f, length, vel=1.0, duty=0.5):
    n = sec(length + 0.15)
    return mul(lowpass(tone([f] * n, "square", duty), 2600), perc(n, 0.002, 0.09), vel)


def bell(f, length, vel=1.0, decay=0.35):
    n = sec(length + decay * 3)
    body = [a + 0.3 * b + 0.1 * c for a, b, c in zip(tone([f] * n), tone([f * 2.0] * n), tone([f * 3.01] * n))]
    return mul(body, perc(n, 0.002, decay), vel)


def kick(vel=1.0):
    n = sec(0.22)
    return mul(tone(sweep(150, 42, n)), perc(n, 0.001, 0.07), vel)


def snare(rng, vel=1.0):
    n = sec(0.18)
    body = mul(tone(sweep(210, 170, n)), perc(n, 0.001, 0.04), 0.5)
    hiss = mul(highpass(noise(n, rng), 1200), perc(n, 0.001, 0.06))
    return mul([a + b for a, b in zip(body, hiss)], vel)


def hat(rng, vel=1.0, decay=0.02):
    n = sec(decay * 5)
    return mul(highpass(noise(n, rng), 6000), perc(n, 0.0005, decay), vel)


def melody(notes, step):
    """'C5 E5 - .': one note or '-' (hold the last) or '.' (rest) per step; gives (time, name, length)."""
    out = []
    for i, tok in enumerate(notes.split()):
        if tok == "-":
            t, name, length = out[-1]
            out[-1] = (t, name, length + step)
        elif tok != ".":
            out.append((i * step, tok, step))
    return out


# ---- the clips ------------------------------------------------------------------------------------
# Each maker takes its own seeded generator and returns (clip, level) where level is the peak and
# the RMS cap its samples are scaled to: effects loudest, the loops under them, music lowest.

FX = (0.75, 0.22)
UI = (0.60, 0.18)
JINGLE = (0.65, 0.18)
BED = (0.50, 0.13)
MUSIC = (0.35, 0.09)


def btn_click(rng):
    c = Clip(0.07)
    n = len(c)
    c.add(mul(tone(sweep(1500, 700, n), "sine"), perc(n, 0.001, 0.012)))
    c.add(mul(highpass(noise(sec(0.01), rng), 3000), perc(sec(0.01), 0.0005, 0.002)), gain=0.5)
    return c, UI


def shoot(rng):
    c = Clip(0.24)
    n = len(c)
    c.add(mul(highpass(noise(n, rng), 900), perc(n, 0.001, 0.022)), gain=1.8)
    c.add(mul(lowpass(noise(n, rng), 1400), perc(n, 0.001, 0.05)), gain=1.2)
    c.add(mul(tone(sweep(170, 45, n)), perc(n, 0.002, 0.045)), gain=0.9)
    c.s = drive(c.s, 2.0)
    return c, FX


def bazoka(rng):
    c = Clip(0.65)
    n = len(c)
    cut = [400 + 3200 * math.sin(math.pi * min(1.0, i / (0.45 * SR))) for i in range(n)]
    c.add(mul(lowpass(noise(n, rng), cut), adsr(n, 0.03, 0.25, 0.4, 0.3)))
    c.add(mul(tone(sweep(110, 38, n)), perc(n, 0.002, 0.09)), gain=1.4)
    c.add(mul(lowpass(tone(sweep(180, 900, n), "saw"), 1800), adsr(n, 0.05, 0.3, 0.3, 0.25)), gain=0.25)
    c.s = drive(c.s, 1.5)
    return c, FX


def explosion(rng, seconds, rumble_hz, decay):
    c = Clip(seconds)
    n = len(c)
    c.add(mul(lowpass(noise(n, rng), sweep(5000, 120, n)), perc(n, 0.003, decay)))
    c.add(mul(tone(sweep(rumble_hz, rumble_hz * 0.4, n)), perc(n, 0.004, decay * 1.2)), gain=1.2)
    c.add(mul(lowpass(tone(sweep(rumble_hz * 0.8, rumble_hz * 0.5, n), "square"), 300), perc(n, 0.01, decay)),
          gain=0.3)
    c.add(crackle(n, rng, 90, decay * 0.8, start=0.05), gain=0.35)
    c.s = drive(c.s, 2.5)
    return c


def bazoka2(rng):
    return explosion(rng, 0.9, 70, 0.22), FX


def boom_plane(rng):
    c = explosion(rng, 1.2, 55, 0.33)
    n = sec(0.05)
    c.add(mul(highpass(noise(n, rng), 2000), perc(n, 0.0005, 0.01)), gain=0.6)
    return c, FX


def smoke(rng):
    c = Clip(0.5)
    n = len(c)
    c.add(mul(bandpass(noise(n, rng), 180, 1100), perc(n, 0.035, 0.13)))
    c.add(mul(tone(sweep(240, 90, n)), perc(n, 0.01, 0.07)), gain=0.35)
    return c, FX


def fx_healing(rng):
    c = Clip(1.6, loop=True)
    for i, name in enumerate("C6 E6 G6 C7 G6 E6 D6 G6".split()):
        c.add(bell(hz(name), 0.2, 0.6 if i % 2 else 0.8, decay=0.3), at=i * 0.2)
    n = len(c)
    pad = looped_tone([hz("C5")] * n)
    fifth = looped_tone([hz("G5")] * n)
    shimmer = [0.5 + 0.5 * math.sin(TAU * 2 * i / n) for i in range(n)]
    c.add(mul([a + b for a, b in zip(pad, fifth)], shimmer), gain=0.12)
    return c, BED


def drone_spawn(rng):
    c = Clip(0.85)
    n = len(c)
    pitch = sweep(80, 420, n)
    rotor = tone(sweep(18, 46, n))
    body = lowpass(tone(pitch, "saw"), 2500)
    c.add(mul([b * (0.65 + 0.35 * r) for b, r in zip(body, rotor)], adsr(n, 0.06, 0.4, 0.8, 0.18)))
    c.add(mul(tone(sweep(300, 1300, n)), adsr(n, 0.2, 0.3, 0.6, 0.2)), gain=0.25)
    return c, FX


def pew(rng, length=0.14, f0=1800, f1=320):
    n = sec(length)
    shot = mul(lowpass(tone(sweep(f0, f1, n), "square", 0.3), 5000), perc(n, 0.002, 0.05))
    tick = mul(highpass(noise(n, rng), 3000), perc(n, 0.0005, 0.004))
    return [a + 0.6 * b for a, b in zip(shot, tick)]


def drone_atk(rng):
    c = Clip(0.5, loop=True)
    n = len(c)
    c.add(pew(rng), at=0.0).add(pew(rng, f0=1650, f1=300), at=0.25, gain=0.85)
    hum = looped_tone([120.0] * n, "saw")
    rotor = [0.6 + 0.4 * math.sin(TAU * 20 * i / n) for i in range(n)]
    c.add(mul(lowpass(hum, 900, circular=True), rotor), gain=0.15)
    return c, BED


def laze_twich(rng):
    c = Clip(0.8, loop=True)
    n = len(c)
    warble = [1.0 + 0.03 * math.sin(TAU * 8 * i / n) for i in range(n)]
    buzz = looped_tone([220.0 * w for w in warble], "saw")
    fifth = looped_tone([330.0 * w for w in warble], "square")
    tremolo = [0.75 + 0.25 * math.sin(TAU * 10 * i / n) for i in range(n)]
    body = lowpass([a + 0.5 * b for a, b in zip(buzz, fifth)], 3800, circular=True)
    c.add(mul(body, tremolo), gain=0.6)
    for at in (0.0, 0.4):
        z = sec(0.09)
        c.add(mul(tone(sweep(3200, 900, z)), perc(z, 0.001, 0.03)), at=at, gain=0.7)
    c.add(highpass(crackle(n, rng, 40, 0, circular=True), 2000, circular=True), gain=0.4)
    return c, BED


def warning_boss(rng):
    c = Clip(1.5, loop=True)
    n = len(c)
    freqs = [650 - 250 * math.cos(TAU * i / n) for i in range(n)]
    wail = [0.7 * a + 0.3 * b for a, b in zip(lowpass(looped_tone(freqs, "square"), 2200, circular=True),
                                              looped_tone(freqs))]
    c.add(wail)
    return c, (0.60, 0.15)


def growl(rng, seconds, f0, f1, rough=28.0, duty=0.4, cutoff=1200):
    """A low square-wave voice, roughened by a fast flutter, with a breath of noise."""
    n = sec(seconds)
    flutter = tone([rough] * n)
    voice = tone([f * (1.0 + 0.06 * v) for f, v in zip(sweep(f0, f1, n), flutter)], "square", duty)
    voice = [v * (0.7 + 0.3 * r) for v, r in zip(voice, flutter)]
    breath = lowpass(noise(n, rng), cutoff * 0.6)
    return [a + 0.35 * b for a, b in zip(lowpass(voice, cutoff), breath)]


def boss_sound(rng):
    c = Clip(4.0, loop=True)
    n = len(c)
    drone = [a + b for a, b in zip(looped_tone([55.0] * n, "saw"), looped_tone([55.25] * n, "saw"))]
    c.add(lowpass(drone, 380, circular=True), gain=0.35)
    for at in (0.0, 0.32, 2.0, 2.32):
        c.add(kick(1.4 if at in (0.0, 2.0) else 0.9), at=at)
    r = sec(1.5)
    c.add(mul(growl(rng, 1.5, 95, 68, cutoff=900), adsr(r, 0.18, 0.5, 0.7, 0.6)), at=0.8, gain=0.9)
    return c, (0.40, 0.10)


def grunt(rng, seconds, f0, f1, attack=0.015, cutoff=1200):
    c = Clip(seconds)
    n = len(c)
    c.add(mul(growl(rng, seconds, f0, f1, cutoff=cutoff), adsr(n, attack, seconds * 0.4, 0.6, seconds * 0.4)))
    return c


def spawn_enemy_basic(rng):
    return grunt(rng, 0.45, 130, 92), FX


def enemy_tank(rng):
    c = grunt(rng, 0.75, 82, 58, attack=0.04, cutoff=800)
    n = sec(0.5)
    clank = [a + 0.7 * b + 0.5 * d for a, b, d in zip(tone([420.0] * n), tone([667.0] * n), tone([1130.0] * n))]
    c.add(mul(clank, perc(n, 0.001, 0.09)), gain=0.5)
    c.add(mul(highpass(noise(sec(0.03), rng), 1500), perc(sec(0.03), 0.0005, 0.006)), gain=0.5)
    return c, FX


def basic_ene_atk(rng):
    c = grunt(rng, 0.28, 180, 118, attack=0.008)
    n = sec(0.12)
    c.add(mul(bandpass(noise(n, rng), 300, 1500), perc(n, 0.002, 0.03)), gain=0.4)
    return c, FX


def tank_ene_atk(rng):
    c = grunt(rng, 0.45, 100, 68, attack=0.01, cutoff=900)
    n = len(c)
    c.add(mul(tone(sweep(95, 38, n)), perc(n, 0.002, 0.08)), gain=0.9)
    return c, FX


def ombom(rng):
    c = Clip(0.95)
    n = sec(0.2)
    om = lowpass(tone(sweep(120, 100, n), "square"), 700)
    c.add(mul(om, adsr(n, 0.02, 0.08, 0.7, 0.06)), gain=0.6)
    boom = explosion(rng, 0.75, 115, 0.17)
    c.add(boom.s, at=0.2)
    return c, FX


def enemy_die(rng):
    c = Clip(0.35)
    n = sec(0.05)
    c.add(mul(tone(sweep(450, 1500, n)), perc(n, 0.001, 0.02)))
    m = sec(0.1)
    c.add(mul(bandpass(noise(m, rng), 500, 4000), perc(m, 0.001, 0.025)), at=0.03, gain=0.7)
    k = sec(0.28)
    c.add(mul(lowpass(tone(sweep(900, 260, k), "square", 0.5), 3000), perc(k, 0.005, 0.08)), at=0.06, gain=0.35)
    return c, FX


def flicker(n, rng):
    """A slow, periodic rise and fall of a fire's loudness."""
    parts = [(k, rng.random() * TAU, 0.12 / (1 + j)) for j, k in enumerate((3, 5, 7, 11))]
    return [0.75 + sum(a * math.sin(TAU * k * i / n + p) for k, p, a in parts) for i in range(n)]


def dragon_fire(rng):
    c = Clip(1.2, loop=True)
    n = len(c)
    c.add(mul(lowpass(noise(n, rng), 1500, circular=True), flicker(n, rng)))
    c.add(lowpass(noise(n, rng), 180, circular=True), gain=1.6)
    c.add(crackle(n, rng, 25, 0, circular=True), gain=0.5)
    return c, BED


def dragon_atk_gan(rng):
    c = Clip(1.0, loop=True)
    n = len(c)
    for at, f0 in ((0.0, 160), (0.5, 140)):
        g = sec(0.42)
        c.add(mul(growl(rng, 0.42, f0, f0 * 0.7, rough=32, cutoff=1500), adsr(g, 0.02, 0.15, 0.7, 0.2)), at=at)
    c.add(mul(lowpass(noise(n, rng), 900, circular=True), flicker(n, rng)), gain=0.3)
    return c, BED


def dragon_die(rng):
    c = Clip(1.9)
    n = sec(1.5)
    c.add(mul(growl(rng, 1.5, 230, 45, rough=30, cutoff=1600), adsr(n, 0.05, 0.5, 0.8, 0.9)))
    c.add(mul(lowpass(noise(n, rng), sweep(2500, 150, n)), perc(n, 0.05, 0.5)), gain=0.4)
    t = sec(0.5)
    c.add(mul(tone(sweep(90, 32, t)), perc(t, 0.003, 0.15)), at=1.3, gain=1.2)
    return c, FX


def coin(rng):
    c = Clip(0.34)
    c.add(pluck(hz("B5"), 0.07, 0.8), at=0.0)
    n = sec(0.27)
    c.add(mul(lowpass(tone([hz("E6")] * n, "square"), 6000), perc(n, 0.002, 0.08)), at=0.07)
    return c, UI


def rewarded(rng):
    c = Clip(1.5)
    for at, name in ((0.0, "G4"), (0.09, "C5"), (0.18, "E5")):
        c.add(lead(hz(name), 0.08), at=at)
    for name in ("C5", "E5", "G5"):
        c.add(lead(hz(name), 0.75, 0.6, duty=0.5), at=0.3)
    c.add(lead(hz("C6"), 0.75, 0.8), at=0.3)
    c.add(bass(hz("C3"), 0.9), at=0.3, gain=0.8)
    for i, name in enumerate("E7 G7 C7 E7 G7".split()):
        c.add(bell(hz(name), 0.05, 0.25, decay=0.1), at=0.4 + i * 0.09)
    return c, JINGLE


def arpeggio(names, step, hold, seconds, duty=0.5, under=None):
    c = Clip(seconds)
    names = names.split()
    for i, name in enumerate(names):
        last = i == len(names) - 1
        c.add(lead(hz(name), hold if last else step, 0.9, duty), at=i * step)
        if under:
            c.add(bass(hz(name) / 2, hold if last else step, 0.5), at=i * step)
    return c


def level_up(rng):
    return arpeggio("C5 E5 G5 C6 E6 G6", 0.065, 0.4, 0.85), JINGLE


def level_up2(rng):
    c = arpeggio("F5 A5 C6 F6 G5 B5 D6 G6", 0.055, 0.45, 1.0, duty=0.25, under=True)
    for i, name in enumerate("D7 G7".split()):
        c.add(bell(hz(name), 0.05, 0.4, decay=0.12), at=0.5 + i * 0.08)
    return c, JINGLE


def unlock_item(rng):
    c = Clip(0.95)
    n = sec(0.35)
    c.add(mul(tone(sweep(800, 3200, n)), adsr(n, 0.02, 0.1, 0.7, 0.1)), gain=0.3)
    notes = "C7 D7 E7 G7 A7 C8".split()
    for _ in range(12):
        at = rng.random() * 0.55
        c.add(bell(hz(notes[int(rng.random() * len(notes))]), 0.02, 0.35, decay=0.08), at=at)
    for name in ("C6", "E6", "G6"):
        c.add(bell(hz(name), 0.1, 0.5, decay=0.2), at=0.55)
    return c, JINGLE


def train_running(rng):
    c = Clip(1.6, loop=True)
    n = len(c)
    for i, accent in enumerate((1.0, 0.55, 0.8, 0.55)):
        m = sec(0.3)
        chuff = mul(bandpass(noise(m, rng), 300, 1800), perc(m, 0.012, 0.075), accent)
        c.add(chuff, at=i * 0.4, gain=1.6)
    for at in (0.18, 0.3, 0.98, 1.1):
        k = sec(0.05)
        clack = [a + 0.6 * b for a, b in zip(tone([2100.0] * k), tone([3150.0] * k))]
        c.add(mul(clack, perc(k, 0.0005, 0.01)), at=at, gain=0.35)
        c.add(mul(highpass(noise(k, rng), 2500), perc(k, 0.0005, 0.004)), at=at, gain=0.4)
    hum = lowpass(looped_tone([50.0] * n, "saw"), 250, circular=True)
    c.add(hum, gain=0.2)
    c.add(lowpass(noise(n, rng), 140, circular=True), gain=0.7)
    return c, BED


def win_game(rng):
    c = Clip(2.2)
    step = 0.15
    for t, name, length in melody("C5 E5 G5 C6 - G5 C6 E6 - - - - -", step):
        c.add(lead(hz(name), length), at=t)
    for t, name, length in melody("C3 . G3 . C4 - . E3 G3 - - - -", step):
        c.add(bass(hz(name), length), at=t, gain=0.8)
    for name in ("G5", "C6"):
        c.add(lead(hz(name), 0.9, 0.5, duty=0.5), at=7 * step)
    c.add(kick(), at=0.0).add(kick(), at=4 * step).add(kick(), at=7 * step)
    n = sec(1.3)
    c.add(mul(highpass(noise(n, rng), 4000), perc(n, 0.002, 0.35)), at=7 * step, gain=0.35)
    return c, JINGLE


def loser(rng):
    c = Clip(2.1)
    notes = (("G4", 0.0, 0.32), ("F#4", 0.36, 0.32), ("F4", 0.72, 0.32), ("E4", 1.08, 0.9))
    for name, at, length in notes:
        n = sec(length + 0.05)
        wah = [500 + 1600 * math.sin(math.pi * min(1.0, i / (0.3 * SR))) for i in range(n)]
        vib = (6.0, 0.012) if length > 0.5 else (0.0, 0.0)
        horn = tone([hz(name)] * n, "square", 0.5, vibrato=vib, vib_delay=0.15)
        c.add(mul(lowpass(horn, wah), adsr(n, 0.02, 0.1, 0.75, 0.12)), at=at)
        c.add(bass(hz(name) / 4, length, 0.6), at=at)
    return c, JINGLE


def song(bpm, beats, parts, rng):
    """A loop of `beats` beats; `parts` is a list of (kind, notes, step in beats, gain)."""
    beat = 60.0 / bpm
    c = Clip(beats * beat, loop=True)
    for kind, notes, step, gain in parts:
        for t, name, length in melody(notes, step * beat):
            if kind == "drums":
                hit = {"k": lambda: kick(), "s": lambda: snare(rng), "h": lambda: hat(rng),
                       "o": lambda: hat(rng, decay=0.08), "x": lambda: hat(rng, 0.5, decay=0.035)}[name]()
            else:
                hit = kind(hz(name), length)
            c.add(hit, at=t, gain=gain)
    return c


def gameplay(rng):
    lead_notes = ("C5 E5 G5 E5 C6 - G5 E5  D5 G5 B5 G5 D6 - B5 G5  C5 E5 A5 E5 C6 - A5 E5  "
                  "F5 A5 C6 A5 G5 F5 E5 D5  E5 - G5 - C6 B5 A5 G5  D5 - G5 - B5 A5 G5 F5  "
                  "A5 - C6 - A5 G5 F5 A5  G5 - B5 D6 G6 - . .")
    bass_notes = " ".join(" ".join([f"{r}2 {r}3"] * 4) for r in "C G A F C G F G".split())
    chords = " ".join(" ".join([f"{a} {b} {c} {b}"] * 2) for a, b, c in (
        ("C4", "E4", "G4"), ("B3", "D4", "G4"), ("C4", "E4", "A4"), ("C4", "F4", "A4"),
        ("C4", "E4", "G4"), ("B3", "D4", "G4"), ("C4", "F4", "A4"), ("B3", "D4", "G4")))
    drums = "k h s h k k s h " * 7 + "k h s h k s s s"
    return song(150, 32, [(lead, lead_notes, 0.5, 0.8), (bass, bass_notes, 0.5, 0.7),
                          (lambda f, l: pluck(f, l, duty=0.25), chords, 0.5, 0.22),
                          ("drums", drums, 0.5, 0.6)], rng), MUSIC


def home(rng):
    tune = "E5 G5 C6 - B5 A5 E5 -  F5 A5 C6 A5 G5 - F5 D5"
    arps = " ".join(f"{a} {b} {c} {b} {a} {b} {c} {b}" for a, b, c in (
        ("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")))
    roots = "C3 - - - A2 - - - F2 - - - G2 - - -"
    shaker = ". x " * 32
    return song(96, 16, [(soft, tune, 1.0, 0.7), (lambda f, l: pluck(f, l * 0.5, 0.8), arps, 0.5, 0.3),
                         (bass, roots, 1.0, 0.6), ("drums", shaker, 0.25, 0.25),
                         ("drums", "k . . . . . . . " * 4, 0.5, 0.35)], rng), MUSIC


def music_spin(rng):
    tune = ("F#5 A5 D6 A5  E5 A5 C#6 A5  F#5 B5 D6 B5  G5 B5 D6 E6  "
            "F#6 - D6 -  E6 - C#6 A5  B5 A5 G5 B5  A5 - . .")
    arps = " ".join(" ".join([f"{a} {b} {c} {d}"] * 4) for a, b, c, d in (
        ("D5", "F#5", "A5", "D6"), ("C#5", "E5", "A5", "C#6"), ("B4", "D5", "F#5", "B5"), ("B4", "D5", "G5", "B5"),
        ("D5", "F#5", "A5", "D6"), ("C#5", "E5", "A5", "C#6"), ("B4", "D5", "G5", "B5"), ("C#5", "E5", "A5", "C#6")))
    bass_notes = " ".join(f"{r}2 {r}3 {r}2 {r}3" for r in "D A B G D A G A".split())
    drums = "k h s h k h s h " * 7 + "k h s h k s s o"
    return song(180, 32, [(lead, tune, 1.0, 0.75), (lambda f, l: pluck(f, l, 0.7, duty=0.25), arps, 0.25, 0.25),
                          (bass, bass_notes, 1.0, 0.7), ("drums", drums, 0.5, 0.55)], rng), MUSIC


MAKERS = {
    "BtnClick": btn_click, "Home": home, "gameplay": gameplay, "WinGame": win_game, "loser": loser,
    "levelUp": level_up, "levelUp2": level_up2, "unlockitem": unlock_item, "musicspin": music_spin,
    "trainRunning": train_running, "Shoot": shoot, "bazoka": bazoka, "bazoka2": bazoka2,
    "boomPlane": boom_plane, "SFXSmoke": smoke, "fxHealing": fx_healing, "DroneSpawn": drone_spawn,
    "droneAtk": drone_atk, "LazeTwich": laze_twich, "warningBoss": warning_boss, "bosssound": boss_sound,
    "spawnEnemybasic": spawn_enemy_basic, "enemyTank": enemy_tank, "basicEneAtk": basic_ene_atk,
    "TankEneAtk": tank_ene_atk, "ombom": ombom, "Enemydie2": enemy_die, "Dragonfire": dragon_fire,
    "DragonAtkGan": dragon_atk_gan, "DragonDie": dragon_die, "Coin": coin, "Rewarded": rewarded,
}


# ---- output -------------------------------------------------------------------------------------


def record_clips():
    """Every clip name the sound records ask for, with whether its record loops."""
    clips = {}
    with open(os.path.join(AUDIO, "AudioManager.json")) as f:
        for s in json.load(f)["sounds"]:
            clips[s["clip"]] = s.get("loop", False)
    with open(os.path.join(AUDIO, "AudioAssistant.json")) as f:
        table = json.load(f)
        for s in table["sounds"]:
            for name in s["clips"]:
                clips.setdefault(name, False)
        for m in table.get("musics", []):
            clips[m["track"]] = True
    return clips


def finish(clip, level):
    peak, rms_cap = level
    s = clip.s
    mean = sum(s) / len(s)
    s = [v - mean for v in s]
    if not clip.loop:
        fade_in, fade_out = sec(0.002), sec(0.012)
        s = [v * min(1.0, i / fade_in, (len(s) - 1 - i) / fade_out) for i, v in enumerate(s)]
    top = max(abs(v) for v in s)
    rms = math.sqrt(sum(v * v for v in s) / len(s))
    gain = min(peak / top, rms_cap / rms)
    return [v * gain for v in s]


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SR)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in samples))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else AUDIO
    clips = record_clips()
    missing = sorted(set(clips) - set(MAKERS))
    extra = sorted(set(MAKERS) - set(clips))
    if missing or extra:
        sys.exit(f"soundgen: no maker for {missing}, no record for {extra}")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in MAKERS.items():
        clip, level = make(random.Random(zlib.crc32(name.encode())))
        if clips[name] and not clip.loop:
            sys.exit(f"soundgen: {name} loops in its record, so it must be made as a loop")
        write_wav(os.path.join(out_dir, name + ".wav"), finish(clip, level))
        print(f"{name}.wav {len(clip) / SR:.2f} s{' loop' if clip.loop else ''}")


if __name__ == "__main__":
    main()
