#!/usr/bin/env python3
"""Independent reference for the stratified variable sample sizes, in exact rational arithmetic.

Neyman allocation (Cochran, Sampling Techniques, 3rd ed., 5.5): stratum h gets the share
N_h S_h / sum(N_j S_j) of n, rounded up (floor(x + 1 - 1e-7)).  Then passes: a stratum above
its universe size is reduced to it, a stratum below 2 is raised to 2; the units left are shared
over the free strata by their shares, to the nearest (halves to even) for a known total, rounded
up for an unknown total.

Known total: the units left are n less the sizes of the fixed strata; the achieved precision at
z is z * sqrt(sum (S_h^2 / n_h)(1 - n_h / N_h) W_h^2) / m, W_h = N_h / N (Cochran 5.6).
Unknown total at precision e and z (Cochran 5.26):
    n = (sum W_h S_h)^2 / ((e m / z)^2 + sum W_h S_h^2 / N)
and once strata are fixed, for the free strata alone, the fixed strata's variance
sum W_h^2 S_h^2 (1/n_h - 1/N_h) being taken out of (e m / z)^2.

Every quantity is a Fraction (the z constants as the decimals they are written as); square roots
are taken with 40-digit decimals.  Run: python3 stratified_sizes.py
"""
from decimal import Decimal, getcontext
from fractions import Fraction as F
import math

getcontext().prec = 40
Z = [F("1.281551565545"), F("1.644853626951"), F("1.95996398454"), F("2.575829303549")]
TOL = F(1, 10**7)


def up(x):
    return math.floor(x + 1 - TOL)


def nearest(x):
    f = math.floor(x)
    d = x - f
    if d > F(1, 2) or (d == F(1, 2) and f % 2 == 1):
        return f + 1
    return f


def sqrt(q):
    return Decimal(q.numerator) / Decimal(q.denominator) if q == 0 else (
        Decimal(q.numerator) / Decimal(q.denominator)).sqrt()


def universe(strata):
    N = sum(F(n) for _, _, n in strata)
    m = sum(F(M) * F(n) for M, _, n in strata) / N
    var = sum(F(n) * (F(S) ** 2 + (F(M) - m) ** 2) for M, S, n in strata) / N
    return N, m, var


def allocate(strata, free_units, rounding):
    shares = [F(S) * F(n) for _, S, n in strata]
    total = sum(shares)
    shares = [s / total for s in shares]
    k = len(strata)
    fixed = [None] * k
    sizes = [up(s * free_units(sizes_=None, fixed=fixed)) for s in shares]
    under30 = any(s < 30 for s in sizes)
    reduced = False
    while True:
        moved = False
        for h, (_, _, n) in enumerate(strata):
            if fixed[h]:
                continue
            if sizes[h] > n:
                sizes[h] = n
                fixed[h] = "reduced"
                reduced = True
            elif sizes[h] < 2:
                sizes[h] = 2
                fixed[h] = "raised"
            else:
                continue
            under30 = under30 or sizes[h] < 30
            moved = True
        if not moved:
            break
        units = free_units(sizes_=sizes, fixed=fixed)
        left = sum(shares[h] for h in range(k) if not fixed[h])
        for h in range(k):
            if not fixed[h]:
                sizes[h] = rounding(shares[h] / left * units)
                under30 = under30 or sizes[h] < 30
    return sizes, under30, reduced


def known(strata, n):
    def free_units(sizes_, fixed):
        if sizes_ is None:
            return F(n)
        return F(n) - sum(sizes_[h] for h in range(len(strata)) if fixed[h])
    sizes, under30, reduced = allocate(strata, free_units, nearest)
    N, m, var = universe(strata)
    v = sum((F(S) ** 2 / s) * (1 - F(s) / F(Nh)) * (F(Nh) / N) ** 2
            for (_, S, Nh), s in zip(strata, sizes))
    se = sqrt(v)
    prec = [se * Decimal(z.numerator) / Decimal(z.denominator) / (Decimal(m.numerator) / Decimal(m.denominator)) for z in Z]
    return sizes, sum(sizes), under30, reduced, prec, m, sqrt(var), N


def unknown(strata, e, z):
    N, m, _ = universe(strata)
    allowed = (F(e) * m / z) ** 2

    def free_units(sizes_, fixed):
        a = sum(F(n) / N * F(S) for h, (_, S, n) in enumerate(strata) if not fixed[h])
        b = sum(F(S) ** 2 * F(n) / N for h, (_, S, n) in enumerate(strata) if not fixed[h])
        vf = 0 if sizes_ is None else sum(
            (F(n) / N) ** 2 * F(S) ** 2 * (F(1, sizes_[h]) - F(1, n))
            for h, (_, S, n) in enumerate(strata) if fixed[h])
        if a == 0:
            return 0
        return a * a / (allowed - vf + b / N)
    first = free_units(None, [None] * len(strata))
    sizes, under30, reduced = allocate(strata, free_units, up)
    v = sum((F(n) / N) ** 2 * F(S) ** 2 * (F(1, s) - F(1, n))
            for (_, S, n), s in zip(strata, sizes))
    reached = sqrt(v) * Decimal(z.numerator) / Decimal(z.denominator) / (
        Decimal(m.numerator) / Decimal(m.denominator))
    return float(first), sizes, sum(sizes), under30, reduced, reached


if __name__ == "__main__":
    print("known (50,10,1000),(40,20,500),(100,5,200), n=100:",
          known([(50, 10, 1000), (40, 20, 500), (100, 5, 200)], 100))
    print("known one capped (200,100,10),(50,5,1000), n=100:",
          known([(200, 100, 10), (50, 5, 1000)], 100))
    print("known two passes:",
          known([(100, 20, 10), (100, 10, 10), (100, 50, 20), (100, 1, 500)], 100))
    print("known raised: (10,100,2),(10,1,10)x3, n=8:",
          known([(10, 100, 2), (10, 1, 10), (10, 1, 10), (10, 1, 10)], 8))
    print("known one stratum (1,5,7) n=5:", known([(1, 5, 7)], 5))
    print("known large means (1000000.5,0.01,10),(1000000.25,0.01,10) n=4:",
          known([(F("1000000.5"), F("0.01"), 10), (F("1000000.25"), F("0.01"), 10)], 4))
    print("unknown no capping 5% 95%:",
          unknown([(100, 50, 1000), (500, 400, 200), (40, 10, 50)], F("0.05"), Z[2]))
    print("unknown one capping 1% 99%:",
          unknown([(100, 40, 1000), (800, 900, 60), (50, 20, 500)], F("0.01"), Z[3]))
    print("unknown two passes 2% 95%:",
          unknown([(50, 30, 2000), (900, 1500, 40), (200, 150, 300), (400, 600, 25)],
                  F("0.02"), Z[2]))
    print("unknown raised 2% 95%:",
          unknown([(10, 6000, 200), (100, 3000, 5000), (10, 1000, 200), (10, 100, 5000),
                   (1, 1, 400)], F("0.02"), Z[2]))
