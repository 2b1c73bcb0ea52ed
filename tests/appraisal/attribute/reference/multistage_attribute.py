#!/usr/bin/env python3
"""Independent reference for the stratified multistage attribute combination.

Strata rates in percent p_h with standard errors se_h (percent) and universe sizes N_h are
combined with weights w_h = N_h / N (Cochran, Sampling Techniques, 3rd ed., section 5.3):
    P = sum w_h p_h,   SE = sqrt(sum (w_h se_h)^2),   total = N P / 100.
Computed exactly with fractions (the square root in floating point).
Run: python3 multistage_attribute.py
"""
from fractions import Fraction as F
import math

Z = [F("1.281551565545"), F("1.644853626951"), F("1.95996398454")]


def combine(strata):
    N = sum(F(n) for _, _, n in strata)
    P = sum(F(n) / N * F(p) for p, _, n in strata)
    V = sum((F(n) / N * F(se)) ** 2 for _, se, n in strata)
    se = math.sqrt(V)
    print("N =", N, " P =", float(P), " SE =", repr(se))
    print("total =", float(N * P / 100), " SE total =", repr(float(N) * se / 100))
    for z in Z:
        lo = float(P) - float(z) * se
        up = float(P) + float(z) * se
        print("  %r %r   %r %r" % (lo, up, lo * float(N) / 100, up * float(N) / 100))


# The worked example: N 1,000 at 10 % (se 2 %) and N 3,000 at 20 % (se 4 %).
combine([("10", "2", 1000), ("20", "4", 3000)])
# A true 0 % in the last stratum.
combine([("12.5", "1.5", 2500), ("0", "0", 500)])
