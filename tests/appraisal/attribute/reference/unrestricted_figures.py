#!/usr/bin/env python3
"""Reference figures of the unrestricted attribute results, computed exactly with fractions.

For each universe N, sample n and count k it prints what the results form and the report
must both show: the projected quantity k N / n rounded to a whole number with a half going to
the even neighbour, and the rate k / n as a percentage rounded half up to three decimals, in
the picture "###.000%" (no digit before the point below 1 percent).  With --search it lists
rates k / n that a rounding by hand in binary floating point, Int(p * 100 * 1000 + 0.5) / 1000,
gets wrong.
"""
from fractions import Fraction
import math
import sys


def projected(N, n, k):
    q, r = divmod(k * N, n)
    if 2 * r > n or (2 * r == n and q % 2 == 1):
        q += 1
    return q


def percent_text(p):
    thousandths = math.floor(p * 100 * 1000 + Fraction(1, 2))
    whole, frac = divmod(thousandths, 1000)
    return ("%d" % whole if whole else "") + ".%03d%%" % frac


CASES = [
    (10000, 320, 23),
    (10, 4, 1),
    (14, 4, 1),
    (1000, 3, 1),
    (1000, 200, 1),
    (5000, 640, 3),
    (1000000, 1600, 33),
    (4000, 320, 41),
    (640, 320, 189),
]

if "--search" in sys.argv:
    for n in range(2, 700):
        for k in range(1, n):
            exact = percent_text(Fraction(k, n))
            by_hand = math.floor((k / n) * 100 * 1000 + 0.5) / 1000
            if ("%.3f" % by_hand).lstrip("0") + "%" != exact:
                print(k, n, exact)
else:
    for N, n, k in CASES:
        print(N, n, k, projected(N, n, k), percent_text(Fraction(k, n)))
