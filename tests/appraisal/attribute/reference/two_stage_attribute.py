#!/usr/bin/env python3
"""Two-stage attribute appraisal by the textbook formulas, in exact rational arithmetic.

The reference for tests/appraisal/attribute/two_stage/two_stage_appraisal_test.cpp.  Cochran,
Sampling Techniques, 3rd ed., chapter 11 (primary units of unequal size, unbiased estimate of the total
and, with M unknown, the ratio to size):
    total  Yhat = (N/n) sum M_i p_i
    V(Yhat) = N^2 (1 - n/N) s_1^2 / n + (N/n) sum M_i^2 (1 - m_i/M_i) s_2i^2 / m_i,
    s_2i^2 = m_i p_i q_i / (m_i - 1)  (0 when m_i = 1),
    s_1^2 the variance of y_i = M_i p_i about their mean (M known) or of the residuals
    y_i - r M_i (M unknown).
    rate r = Yhat / M (M known) or sum y_i / sum M_i; V(r) = V(Yhat) / M^2 with M replaced by
    N * mean(M_i) when unknown.
A rate cannot be negative: a lower limit below 0 is raised to 0 (and the lower quantity with it).
Only the square root and the z multiples are done in floating point, at the end.

Run: python3 two_stage_attribute.py   (prints r, SE and the limits of each case)
"""
from fractions import Fraction as F
from math import sqrt

Z = {80: 1.281551565545, 90: 1.644853626951, 95: 1.95996398454}


def appraise(N, M, units):
    n = len(units)
    y = [F(Mi) * F(a, m) for Mi, m, a in units]
    sumM = sum(Mi for Mi, _, _ in units)
    if M > 0:
        total = F(N, n) * sum(y)
        r = total / M
        mean = sum(y) / n
        s1 = sum((v - mean) ** 2 for v in y) / (n - 1)
        size = F(M)
    else:
        r = sum(y) / sumM
        s1 = sum((v - r * Mi) ** 2 for v, (Mi, _, _) in zip(y, units)) / (n - 1)
        size = F(N) * F(sumM, n)
    within = F(0)
    for Mi, m, a in units:
        if m > 1:
            p = F(a, m)
            s2 = F(m) * p * (1 - p) / (m - 1)
            within += F(Mi) ** 2 * (1 - F(m, Mi)) * s2 / m
    var_total = F(N) ** 2 * (1 - F(n, N)) * s1 / n + F(N, n) * within
    var_rate = var_total / size ** 2
    se = sqrt(var_rate)
    return float(r), se


CASES = [
    (10, 400, [(20, 5, 1), (30, 10, 3), (25, 5, 0)]),
    (10, 0, [(20, 5, 1), (30, 10, 3), (25, 5, 0)]),
    (40, 5000, [(120, 12, 1), (95, 10, 0), (210, 20, 4), (60, 1, 1)]),
]

if __name__ == "__main__":
    for N, M, units in CASES:
        r, se = appraise(N, M, units)
        print(f"N={N} M={M} units={units}")
        print(f"  r = {r:.12f}  SE = {se:.12f}")
        for level, z in Z.items():
            lo, hi = max(r - z * se, 0.0), r + z * se
            q = f"  quantities {M * lo:.4f} {M * hi:.4f}" if M > 0 else ""
            print(f"  {level}%: {lo:.10f} {hi:.10f}{q}")
