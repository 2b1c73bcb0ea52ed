#!/usr/bin/env python3
"""Independent reference for the poststratified estimate of a total.

Cochran, Sampling Techniques, 3rd ed. (1977), equation 5A.9: a simple random sample of n from
N items, sorted afterwards into strata of known sizes N_h (W_h = N_h / N), estimates the total
by sum N_h ybar_h with variance

    V = N^2 [ (1 - n/N)/n * sum W_h s_h^2 + 1/n^2 * sum (1 - W_h) s_h^2 ].

The share of stratum h is W_h (N/n)(N - n) s_h^2 + (N/n)^2 (1 - W_h) s_h^2.  Everything is
computed in exact fractions (s_h^2 from the deviations about the exact mean, divisor n_h - 1)
and the square roots in 40-digit decimals; limits use z = 1.281551565545, 1.644853626951,
1.95996398454.  Run with /usr/bin/python3; the printed figures are the expected values of
tests/appraisal/variable/poststratified/poststratified_estimate_test.cpp.
"""
from decimal import Decimal, getcontext
from fractions import Fraction as F

getcontext().prec = 40
Z = [Decimal("1.281551565545"), Decimal("1.644853626951"), Decimal("1.95996398454")]


def sqrt(x):
    return Decimal(x.numerator) / Decimal(x.denominator) if x == 0 else (
        Decimal(x.numerator) / Decimal(x.denominator)).sqrt()


def variance(values):
    n = len(values)
    if n < 2:
        return F(0)
    mean = sum(values, F(0)) / n
    return sum(((v - mean) ** 2 for v in values), F(0)) / (n - 1)


def appraise(name, strata):
    """strata: list of (N_h, [values of one kind])."""
    N = sum(Nh for Nh, _ in strata)
    n = sum(len(v) for _, v in strata)
    A = B = total = F(0)
    print(name)
    for h, (Nh, values) in enumerate(strata, 1):
        nh = len(values)
        mean = sum(values, F(0)) / nh
        s2 = variance(values)
        W = F(Nh, N)
        share = W * F(N, n) * (N - n) * s2 + F(N, n) ** 2 * (1 - W) * s2
        se = sqrt(share)
        est = Nh * mean
        total += est
        A += W * s2
        B += (1 - W) * s2
        print(f"  stratum {h}: mean {float(mean)!r} sd {sqrt(s2)} estimate {float(est)!r}")
        print(f"    share {float(share)!r} se {se}")
        print(f"    precision {[str(z * se) for z in Z]}")
    v = (1 - F(n, N)) / n * A + F(1, n * n) * B
    se0 = N * sqrt(v)
    print(f"  overall: estimate {float(total)!r} A {float(A)!r} B {float(B)!r}")
    print(f"    se {se0}")
    print(f"    precision {[str(z * se0) for z in Z]}")
    print(f"    lower {[str(Decimal(total.numerator) / total.denominator - z * se0) for z in Z]}")


def D(text):
    return F(text)


# The worked example of the poststratified estimator: two strata of 100 and 300 items.
appraise("worked example", [(100, [D("10"), D("20")]), (300, [D("5"), D("7"), D("9")])])

# A further case: three strata, examined and audited values; the differences of the third
# stratum (5, -5, 0) sum to exactly zero but vary.
pairs = [
    (250, [("120", "120"), ("85.5", "80"), ("230", "230"), ("64.25", "60.25")]),
    (400, [("40", "40"), ("310", "300"), ("55", "55"), ("18", "18"), ("92.75", "90")]),
    (150, [("500", "495"), ("275", "280"), ("333.33", "333.33")]),
]
for kind, pick in (("examined", lambda e, a: e), ("audited", lambda e, a: a),
                   ("difference", lambda e, a: e - a)):
    appraise("three strata, " + kind,
             [(Nh, [pick(D(e), D(a)) for e, a in items]) for Nh, items in pairs])
