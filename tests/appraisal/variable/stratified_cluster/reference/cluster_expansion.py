#!/usr/bin/env python3
"""Independent reference for the stratified cluster expansion estimate.

The design-based estimator of a total under stratified simple random sampling of whole clusters
without replacement (the estimate R's survey package gives with
svydesign(ids = ~1, strata = ~stratum, fpc = ~N_h) on one row per cluster and svytotal):
    T = sum_h N_h * ybar_h
    V = sum_h N_h^2 * (1 - n_h / N_h) * s_h^2 / n_h,   s_h^2 with divisor n_h - 1
computed in exact rational arithmetic, then printed to 17 significant digits.  R is not installed
here; this script stands in for it.  Run: python3 cluster_expansion.py
"""
from fractions import Fraction as F
import math

Z = {80: F("1.281551565545"), 90: F("1.644853626951"), 95: F("1.95996398454")}


def estimate(strata):
    total = F(0)
    var = F(0)
    for N, values in strata:
        N = F(N)
        n = len(values)
        ys = [F(v) for v in values]
        mean = sum(ys) / n
        total += N * mean
        if N != n:
            s2 = sum((y - mean) ** 2 for y in ys) / (n - 1)
            var += N * N * (1 - F(n) / N) * s2 / n
    return total, var


def show(name, strata):
    total, var = estimate(strata)
    se = math.sqrt(var)
    print(name)
    print("  T  =", repr(float(total)))
    print("  V  =", repr(float(var)))
    print("  SE =", repr(se))
    for level, z in Z.items():
        p = float(z) * se
        print("  %d: precision %r lower %r upper %r" % (level, p, float(total) - p, float(total) + p))


# The worked example: one stratum, N = 10, values 10, 20, 30.
show("example", [(10, ["10", "20", "30"])])
# The same stratum twice: the variances add.
show("two identical strata", [(10, ["10", "20", "30"])] * 2)
# A larger case: three strata with decimals, negatives and a stratum drawn whole.
show("three strata", [
    (40, ["1250.50", "980.25", "1410.75", "1105.00", "870.40"]),
    (25, ["-45.10", "310.00", "128.65"]),
    (4, ["500", "700", "650", "820"]),
])
