#!/usr/bin/env python3
"""Independent reference for the three-stage unrestricted estimate of a universe total.

The textbook unbiased estimator for three-stage sampling, simple random sampling without
replacement at every stage (Cochran, Sampling Techniques, 3rd ed., chapter 11), computed in exact
rational arithmetic from the raw item values:

    Yhat = (N/n) sum_i (M_i/m_i) sum_j M_ij ybar_ij
    V    = N^2 (1 - n/N) s1^2 / n
         + (N/n) sum_i M_i^2 (1 - m_i/M_i) s2i^2 / m_i
         + (N/n) sum_i (M_i/m_i) sum_j M_ij^2 (1 - n_ij/M_ij) sij^2 / n_ij

Each variance is written with the finite-population correction (1 - f) rather than the product
forms the program uses, so that the two are independent routes to the same figures.  Run it to
print the figures the core test expects:  python3 three_stage_estimator.py
"""
from fractions import Fraction as F
from decimal import Decimal, getcontext
import math

getcontext().prec = 40

Z = {80: F("1.281551565545"), 90: F("1.644853626951"), 95: F("1.95996398454")}


def var(xs):
    n = len(xs)
    if n < 2:
        return F(0)
    mean = sum(xs) / n
    return sum((x - mean) ** 2 for x in xs) / (n - 1)


def estimate(N, pus):
    """pus: list of (M_i, [(M_ij, [values]), ...])."""
    n = len(pus)
    unit_estimates = []
    v2 = F(0)
    v3 = F(0)
    for M_i, sus in pus:
        m_i = len(sus)
        totals = []
        third = F(0)
        for M_ij, values in sus:
            n_ij = len(values)
            ybar = sum(values) / n_ij
            totals.append(M_ij * ybar)
            third += M_ij ** 2 * (1 - F(n_ij) / M_ij) * var(values) / n_ij
        unit_estimates.append(F(M_i, m_i) * sum(totals))
        v2 += F(M_i) ** 2 * (1 - F(m_i, M_i)) * var(totals) / m_i
        v3 += F(M_i, m_i) * third
    est = F(N, n) * sum(unit_estimates)
    v1 = F(N) ** 2 * (1 - F(n, N)) * var(unit_estimates) / n
    v2 *= F(N, n)
    v3 *= F(N, n)
    v = v1 + v2 + v3
    se = Decimal(v.numerator) / Decimal(v.denominator)
    se = se.sqrt()
    return est, v1, v2, v3, v, se


def show(name, N, pus):
    est, v1, v2, v3, v, se = estimate(N, pus)
    d = lambda f: Decimal(f.numerator) / Decimal(f.denominator)
    print(name)
    print("  estimate", d(est))
    print("  V1", d(v1), " V2", d(v2), " V3", d(v3), " V", d(v))
    print("  SE", se)
    for level in (80, 90, 95):
        p = Decimal(Z[level].numerator) / Decimal(Z[level].denominator) * se
        print("  %d%%: precision %s lower %s upper %s" % (level, p, d(est) - p, d(est) + p))


F_ = lambda xs: [F(x) for x in xs]

# The worked example of the three-stage estimator: N = 10, n = 2.
WORKED = [
    (4, [(5, F_([1, 3])), (6, F_([2, 2]))]),
    (3, [(4, F_([4, 6])), (2, F_([1, 2]))]),
]

# Unequal units: a primary unit sampled whole (m = M), one with a single secondary unit, a
# fractional third-stage universe, a secondary unit sampled whole (n = M), a single item, zero and
# negative values.
UNEQUAL = [
    (5, [(10, F_([12.5, 7.25, 0])), (8.5, F_([3, 4])), (20, F_([100]))]),
    (2, [(4, F_([1, 2, 3, 4])), (6, F_([-2, 5, 5]))]),
    (6, [(12, F_([30, 10.75, 22, 0, 8]))]),
]

# Examined and audited values (one pair an item): the examined, audited and difference kinds.
PAIRS = [
    (3, [(5, [(100, 90), (50, 50)]), (4, [(20, 0), (80, 75)])]),
    (4, [(7, [(10, 10), (30, 25), (60, 60)]), (3, [(45, 40), (15, 15)])]),
]


def kind(pairs_units, k):
    out = []
    for M_i, sus in pairs_units:
        out.append((M_i, [(M_ij, [F(a) if k == 0 else F(b) if k == 1 else F(a) - F(b)
                                   for a, b in items]) for M_ij, items in sus]))
    return out


if __name__ == "__main__":
    show("worked example, N = 10", 10, WORKED)
    show("unequal units, N = 7", 7, [(M, [(F(str(Mij)), v) for Mij, v in sus]) for M, sus in UNEQUAL])
    for k, word in enumerate(("examined", "audited", "difference")):
        show("pairs, N = 9, " + word, 9, kind(PAIRS, k))
