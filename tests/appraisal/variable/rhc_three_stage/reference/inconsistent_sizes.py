#!/usr/bin/env python3
"""The RHC three-stage variance of a sample whose unit file gives a primary unit a size z_i and a
count N_i that are not the sums of its secondary units' groups, in exact fractions.

The reference for the inconsistent-design test of rhc_three_stage_estimate_test.cpp.  Written
from the estimator of Rao, Hartley and Cochran (1962, JRSS B 24) and Cochran (1977, Sampling
Techniques, 3rd ed., 9A.8) in its probability form, not from the program's code:

    Yhat = sum_g (P_g / p_g) y_g,   p_g = z_g / Z,  P_g = Z_g / Z  (z of the unit drawn, Z_g of
                                                                   its group, Z of them all)
    v    = (sum N_g^2 - N) / (N^2 - sum N_g^2) * sum_g P_g (y_g / p_g - Yhat)^2

applied at both stages.  Stage 2, inside primary unit i: the draw split the primary unit's
secondary units into the groups of the sampled ones, so Z = sum G_s and N = sum NG_s over them
(whatever the unit file says of z_i and N_i); y_s = M_s ybar_s, and stage 3 adds
sum_s (G_s / z_s) M_s (M_s - m_s) s_s^2 / m_s.  Stage 1: Z = sum Zg_i, N = sum Ng_i, y_i the
primary unit's estimate, p_i = z_i / Z with z_i the size by which it was drawn, and the lower
stages add sum_i (P_i / p_i) V_i.

The data are the estimator's worked example, changed in two ways: primary unit 1 given z = 150
and N = 6 in the unit file (its groups hold 60 + 40 = 100 of size and 2 + 2 = 4 secondary
units); and, apart, its two groups given 3 secondary units each while the unit file says N = 4.

Run: python3 inconsistent_sizes.py
"""
from decimal import Decimal, getcontext
from fractions import Fraction as F

getcontext().prec = 40
Z80 = Decimal("1.281551565545")

# Primary units: (z_i, N_i from the unit file, Zg_i, Ng_i), secondary units (M, z, G, NG, values).
SECOND_PRIMARY_UNIT = ((200, 5, 500, 4),
                       [(12, 80, 120, 3, [2, 2, 4, 0]), (6, 50, 80, 2, [0, 0])])
OTHER_SIZE = [
    ((150, 6, 300, 3), [(10, 30, 60, 2, [5, 0, 7]), (8, 40, 40, 2, [3, 1])]),
    SECOND_PRIMARY_UNIT,
]
CROWDED_GROUPS = [
    ((100, 4, 300, 3), [(10, 30, 60, 3, [5, 0, 7]), (8, 40, 40, 3, [3, 1])]),
    SECOND_PRIMARY_UNIT,
]


def rhc(units):
    """units: (z, Z_g, N_g, y).  The estimate and the between-unit variance."""
    Z = sum(F(Zg) for _, Zg, _, _ in units)
    N = sum(Ng for _, _, Ng, _ in units)
    S = sum(Ng * Ng for _, _, Ng, _ in units)
    estimate = sum((F(Zg) / Z) / (F(z) / Z) * y for z, Zg, _, y in units)
    c = F(S - N, N * N - S)
    between = c * sum((F(Zg) / Z) * (y / (F(z) / Z) - estimate) ** 2 for z, Zg, _, y in units)
    return estimate, between, c


def dec(x):
    return Decimal(x.numerator) / Decimal(x.denominator)


def appraise(name, sample):
    print(name)
    first = []
    lower = F(0)
    for (z, N_file, Zg, Ng), secondaries in sample:
        units = []
        within = F(0)
        for M, zs, G, NG, values in secondaries:
            m = len(values)
            mean = F(sum(values), m)
            s2 = sum((F(v) - mean) ** 2 for v in values) / (m - 1)
            units.append((zs, G, NG, M * mean))
            within += F(G, zs) * M * (M - m) * s2 / m
        estimate, between, c = rhc(units)
        print(f"primary unit z={z}: estimate {dec(estimate)}  c2 {dec(c)}  within {dec(within)}"
              f"  between {dec(between)}  total {dec(within + between)}")
        first.append((z, Zg, Ng, estimate))
        lower += F(Zg, z) * (within + between)

    estimate, stage1, c1 = rhc(first)
    total = stage1 + lower
    se = dec(total).sqrt()
    print(f"overall: estimate {dec(estimate)}  c1 {dec(c1)}  stage 1 {dec(stage1)}"
          f"  stages 2 and 3 {dec(lower)}  variance {dec(total)}")
    print(f"  standard error {se}  80% precision {Z80 * se}  lower {dec(estimate) - Z80 * se}"
          f"  upper {dec(estimate) + Z80 * se}")


appraise("primary unit 1 of size 150 and 6 secondary units in the unit file", OTHER_SIZE)
appraise("primary unit 1 with groups of 3 and 3 secondary units of 4", CROWDED_GROUPS)
