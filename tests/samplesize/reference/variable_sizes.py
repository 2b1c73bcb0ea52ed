#!/usr/bin/env python3
"""Independent reference for the variable sample sizes, in exact rational arithmetic.

Probe rule:      n = floor(N / (t / N + 1) + 1/2),  t = (m f N / (s z))^2
Error-rate rule: n = floor(v N / (v + N e^2) + 1/2), v = ((T/N)^2 (1 - p) + s^2) p,
                 e = T f / N * p / z, p = r / 100
Every quantity is a Fraction (the z constants are taken as the decimals they are written as),
so the printed sizes carry no rounding error.  Run: python3 variable_sizes.py
"""
from fractions import Fraction as F
import math

Z = [F("1.281551565545"), F("1.644853626951"), F("1.95996398454"), F("2.575829303549")]
FRACTIONS = [F("0.01"), F("0.02"), F("0.05"), F("0.10"), F("0.15")]


def half_up(q):
    return math.floor(q + F(1, 2))


def probe(N, m, s, f, z):
    t = (F(m) * f * N / (F(s) * z)) ** 2
    return half_up(F(N) / (t / N + 1))


def error_rate(N, T, s, r, f, z):
    p = F(r, 100)
    v = ((F(T) / N) ** 2 * (1 - p) + F(s) ** 2) * p
    e = F(T) * f / N * p / z
    return half_up(v * N / (v + N * e * e))


def table(fn):
    return [[fn(f, z) for z in Z] for f in FRACTIONS]


if __name__ == "__main__":
    print("probe N=1000 m=100 s=50:", table(lambda f, z: probe(1000, 100, 50, f, z)))
    print("probe N=5000 m=250 s=120:", table(lambda f, z: probe(5000, 250, 120, f, z)))
    print("probe N=40 m=12 s=2 (under 30):", table(lambda f, z: probe(40, 12, 2, f, z)))
    print("probe N=5000 m=250 s=120 f=0.0735:", [probe(5000, 250, 120, F("0.0735"), z) for z in Z])
    print("error N=1000 T=100000 s=50 r=10:", table(lambda f, z: error_rate(1000, 100000, 50, 10, f, z)))
    print("error N=25000 T=3125000 s=310.5 r=4:",
          table(lambda f, z: error_rate(25000, 3125000, F("310.5"), 4, f, z)))
