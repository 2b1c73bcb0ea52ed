#!/usr/bin/env python3
"""Three-stage attribute appraisal from the items themselves, in exact rational arithmetic.

The reference for tests/appraisal/attribute/three_stage/three_stage_appraisal_test.cpp.  Each sampled
third-stage item is a 0/1 value (a(j) ones among the k(j) items of secondary unit j); every
stage's variance is the sample variance (divisor count - 1) of the estimated totals of the stage
below, as in Cochran, Sampling Techniques, 3rd ed., chapters 10-11 (unbiased multistage
variance, one finite-population factor per stage):
    Yhat_j  = K_j * mean of its items                       (third-stage total of SU j)
    Yhat_i  = (M_i / m_i) * sum_j Yhat_j                     (total of PU i)
    Yhat    = (N / n) * sum_i Yhat_i
    V(Yhat) = N^2 (1 - n/N) var_i(Yhat_i) / n
            + (N / n) sum_i M_i^2 (1 - m_i/M_i) var_j(Yhat_j) / m_i
            + (N / n) sum_i (M_i / m_i) sum_j K_j^2 (1 - k_j/K_j) var(items of j) / k_j
With T known the proportion is Yhat / T, its variance V(Yhat) / T^2.  With T unknown it is
Yhat / Xhat (Xhat the same estimator applied to the value 1 of every item), its variance the
same V applied to the residual items z = item - R * 1 (the linearised ratio variance), divided
by Xhat^2.  No program formula is used: only the definitions above.

Run: python3 three_stage_attribute.py   (prints R, SR, E, SE and the limits of each case)
"""
from fractions import Fraction as F
from math import sqrt

Z = {80: 1.281551565545, 90: 1.644853626951, 95: 1.95996398454}


def var(values):
    values = list(values)
    if len(values) < 2:
        return F(0)
    mean = sum(values) / len(values)
    return sum((v - mean) ** 2 for v in values) / (len(values) - 1)


def estimate(N, units, item_value):
    """units: [(M_i, [(K_j, items_j list of 0/1)...])]; item_value maps an item to its value."""
    n = len(units)
    pu_totals, second, third = [], F(0), F(0)
    for M, sus in units:
        m = len(sus)
        su_totals = []
        for K, items in sus:
            values = [item_value(v) for v in items]
            k = len(values)
            su_totals.append(F(K) * sum(values) / k)
            if k > 1:
                third += F(M, m) * F(K) ** 2 * (1 - F(k, K)) * var(values) / k
        pu_totals.append(F(M, m) * sum(su_totals))
        if m > 1:
            second += F(M) ** 2 * (1 - F(m, M)) * var(su_totals) / m
    total = F(N, n) * sum(pu_totals)
    variance = F(N) ** 2 * (1 - F(n, N)) * var(pu_totals) / n + F(N, n) * (second + third)
    return total, variance


def appraise(N, T, data):
    units = [(M, [(K, [1] * a + [0] * (k - a)) for K, k, a in sus]) for M, sus in data]
    E, VE = estimate(N, units, lambda v: F(v))
    if T > 0:
        R = E / T
        VR = VE / F(T) ** 2
    else:
        X, _ = estimate(N, units, lambda v: F(1))
        R = E / X
        _, VZ = estimate(N, units, lambda v: F(v) - R)
        VR = VZ / X ** 2
    return R, sqrt(VR), E, sqrt(VE)


CASES = [
    # (N, T, [(M_i, [(K_j, k_j, a_j), ...]), ...])
    (6, 0, [(10, [(40, 8, 2), (25, 5, 1), (30, 6, 0)]),
            (8, [(50, 10, 3), (20, 4, 2)])]),
    (6, 2000, [(10, [(40, 8, 2), (25, 5, 1), (30, 6, 0)]),
               (8, [(50, 10, 3), (20, 4, 2)])]),
    (20, 0, [(12, [(100, 10, 1), (80, 8, 0)]),
             (5, [(60, 6, 2), (60, 1, 1), (45, 45, 9)]),
             (9, [(30, 3, 0), (70, 7, 7)])]),
    # every lower limit below 0
    (10, 5000, [(20, [(50, 5, 0), (50, 5, 0)]),
                (20, [(50, 5, 3), (50, 5, 0)])]),
]

if __name__ == "__main__":
    for N, T, data in CASES:
        R, SR, E, SE = appraise(N, T, data)
        print(f"N={N} T={T}")
        print(f"  R = {float(R):.12f}  SR = {SR:.12f}  E = {float(E):.10f}  SE = {SE:.10f}")
        for level, z in Z.items():
            print(f"  {level}%: R {float(R) - z * SR:.10f} {float(R) + z * SR:.10f}"
                  f"  E {float(E) - z * SE:.6f} {float(E) + z * SE:.6f}")
