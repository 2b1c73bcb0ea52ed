#!/usr/bin/env python3
"""The Rao-Hartley-Cochran estimate of a total and its variance, in exact rational arithmetic.

The reference for the cases of tests/stats/rhc_variance_test.cpp.  Written from the estimator as
Rao, Hartley and Cochran (1962, JRSS B 24, 482-491) and Cochran (1977, Sampling Techniques,
3rd ed., chapter 9A) give it, not from the program's code:

    Yhat = sum_i (Z_g / z_i) Yhat_i                      Yhat_i = M_i ybar_i
    V    = c sum_i (Z_g / Z) (Yhat_i Z / z_i - Yhat)^2  +  sum_i (Z_g / z_i) v_i
    c    = (sum N_g^2 - N) / (N^2 - sum N_g^2),  N = sum N_g,  Z = sum Z_g
    v_i  = M_i (M_i - m_i) s_i^2 / m_i  (simple random second stage; 0 when m_i < 2)

The same formula one level down gives the three-stage figures: inside primary unit i the
secondary units play the units, with Z and N the sums of their groups' sizes and counts (the
total size and the number of secondary units that the second-stage draw split into groups, which
need not be the size z_i by which the primary unit itself was drawn); the primary unit's Yhat_i
and its total variance then enter the first stage.
Counts are the same estimator with p_i = a_i / m_i as the unit mean and 0/1 item values.

Every figure is a Fraction from the values as written; the square root and the limits are taken
with 40 significant digits.  Run: python3 rhc_variance.py
"""
from decimal import Decimal, getcontext
from fractions import Fraction as F

getcontext().prec = 40
Z80, Z90, Z95 = Decimal("1.281551565545"), Decimal("1.644853626951"), Decimal("1.95996398454")


def srs_unit(M, m, values):
    """Mean and variance of M * mean under simple random sampling of m of M elements."""
    values = [F(v) for v in values]
    assert len(values) == m
    mean = sum(values) / m if m > 0 else F(0)
    if m >= 2:
        s2 = sum((v - mean) ** 2 for v in values) / (m - 1)
        v = F(M) * (M - m) * s2 / m
    else:
        v = F(0)
    return mean * M, v


def rhc(units, Z=None, N=None):
    """units: (z, Zg, Ng, Yhat_i, v_i).  Returns the figures per unit and overall."""
    Z = sum(F(u[1]) for u in units) if Z is None else F(Z)
    N = sum(u[2] for u in units) if N is None else N
    S = sum(u[2] ** 2 for u in units)
    c = F(S - N, N * N - S)
    est = sum(F(Zg) / F(z) * y for z, Zg, Ng, y, v in units)
    rows = []
    for z, Zg, Ng, y, v in units:
        within = F(Zg) / F(z) * v
        between = c * F(Zg) / Z * (y * Z / F(z) - est) ** 2
        rows.append((F(Zg) / F(z) * y, within, between))
    W = sum(r[1] for r in rows)
    B = sum(r[2] for r in rows)
    return dict(rows=rows, estimate=est, within=W, between=B, total=W + B, c=c, N=N, Z=Z)


def dec(x):
    return Decimal(x.numerator) / Decimal(x.denominator)


def show(name, r):
    print(name)
    for i, (e, w, b) in enumerate(r["rows"], 1):
        print(f"  unit {i}: estimate {dec(e)}  within {dec(w)}  between {dec(b)}")
    se = dec(r["total"]).sqrt()
    print(f"  N {r['N']}  Z {dec(r['Z'])}  coefficient {dec(r['c'])}")
    print(f"  estimate {dec(r['estimate'])}  within {dec(r['within'])}  between {dec(r['between'])}")
    print(f"  total variance {dec(r['total'])}  standard error {se}")
    est = dec(r["estimate"])
    for level, z in ((80, Z80), (90, Z90), (95, Z95)):
        p = z * se
        print(f"  {level}%: precision {p}  lower {est - p}  upper {est + p}")


def two_stage(sampled_units):
    units = []
    for z, Zg, Ng, M, values in sampled_units:
        y, v = srs_unit(M, len(values), values)
        units.append((z, Zg, Ng, y, v))
    return rhc(units)


# Case 1: four units; unit 2's differences +5 and -5 sum to zero but still vary; unit 4 has a
# single sampled element.  (z, Z_g, N_g, M, values)
CASE_PLUS_MINUS = [
    ("30", "100", 3, 40, ["10", "20", "0", "30"]),
    ("20", "50", 2, 25, ["5", "-5", "0"]),
    ("45", "120", 4, 60, ["7", "9"]),
    ("10", "30", 1, 10, ["12"]),
]

# Case 2: a census unit (m = M) and a unit of large values close together (binary fractions, so
# that the values themselves are exact in double), with fractional sizes.
CASE_CENSUS_LARGE = [
    ("12.5", "40.25", 3, 8, ["1.5", "2.5", "4", "0", "7.25", "3", "3", "1"]),
    ("300", "900", 5, 1000,
     ["1000000.25", "1000000.5", "999999.75", "1000000.125", "1000000"]),
]

# The primary unit's size and count of secondary units are the unit file's; the second stage
# takes the sums of its secondary units' group sizes and counts instead.  They agree in cases 3
# and 8; in case 6 North's groups add up to 240 against a size of 250, and in case 9 every
# primary unit's groups differ from its size.
# Case 3: three stages, one value kind.  Primary units (z, Z_g, N_g, count of secondary units)
# with their secondary units (z, G, NG, M, values).
CASE_NESTED = [
    (("100", "300", 3, 4), [("30", "60", 2, 10, ["5", "0", "7"]),
                             ("40", "40", 2, 8, ["3", "1"])]),
    (("200", "500", 4, 5), [("80", "120", 3, 12, ["2", "2", "4", "0"]),
                             ("50", "80", 2, 6, ["0", "0"])]),
]

# Case 6: three stages, three primary units of two, three and two secondary units, with
# examined and audited values; the differences are examined - audited.  Secondary units
# (z, G, NG, M, [(examined, audited), ...]).  One unit's differences are all 0, another's
# examined values have a single item.
CASE_NESTED_PAIRS = [
    (("250", "1000", 4, 6), [("40", "100", 3, 20, [("12.5", "12.5"), ("7", "6"), ("0", "0")]),
                              ("35", "140", 3, 15, [("3.25", "3"), ("9", "9")])]),
    (("120", "600", 3, 9), [("10", "30", 3, 8, [("1", "1"), ("2", "2")]),
                             ("25", "50", 3, 12, [("4", "5"), ("6", "4"), ("8", "8"), ("0", "1")]),
                             ("15", "40", 3, 5, [("100", "90")])]),
    (("80", "400", 2, 4), [("30", "60", 2, 30, [("-2", "1"), ("5", "5"), ("11", "10")]),
                            ("20", "20", 2, 9, [("6", "6"), ("6", "3")])]),
]

# Case 4: counts.  Unit means are a_i / m_i of 0/1 items.  (z, Z_g, N_g, M, m, a)
CASE_COUNTS = [("50", "200", 3, 100, 10, 2), ("40", "120", 2, 80, 8, 0)]

# Case 5: the two-stage sample of tests/fixtures/rhc_two_stage (every carrier holds it): three
# primary units, examined and audited values, the differences derived.  South Clinic's
# differences are +5, -5 and 0.  (z, Z_g, N_g, M, [(examined, audited)])
CASE_FIXTURE = [
    ("30", "100", 3, 40, [(100, 90), (50, 50), (80, 70), (20, 20)]),
    ("20", "50", 2, 25, [(10, 5), (10, 15), (7, 7)]),
    ("45", "120", 4, 60, [(200, 180), (150, 150)]),
]

# Case 7: counts, a further two-stage attribute sample: a unit sampled in full (m = M), a unit
# with one sampled item that has the attribute, fractional sizes.  (z, Z_g, N_g, M, m, a)
CASE_COUNTS_FURTHER = [("12.5", "60", 4, 30, 30, 6), ("20", "45.5", 3, 50, 1, 1),
                       ("7", "21", 2, 40, 12, 5)]

# Case 8: counts in three stages (the appraisal's worked example).  Primary units (z, Z_g, N_g,
# count of secondary units) with their secondary units (z, G, NG, M, m, a).
CASE_NESTED_COUNTS = [
    (("10", "25", 2, 4), [("4", "5", 2, 100, 10, 2), ("3", "5", 2, 80, 8, 1)]),
    (("15", "25", 2, 3), [("6", "10", 2, 50, 5, 1), ("5", "5", 1, 60, 6, 0)]),
]

# Case 9: counts in three stages, a further sample: a secondary unit with no sampled item, one
# with a single sampled item, one sampled in full, three primary units.
CASE_NESTED_COUNTS_FURTHER = [
    (("40", "90", 3, 6), [("10", "25", 3, 20, 0, 0), ("5", "12.5", 3, 30, 4, 3)]),
    (("25", "70", 2, 5), [("8", "20", 2, 15, 1, 1), ("6", "18", 3, 12, 12, 2)]),
    (("30", "60", 2, 4), [("9", "20", 2, 25, 5, 2), ("11", "20", 2, 40, 10, 0)]),
]


def counts(m, a):
    return ["1"] * a + ["0"] * (m - a)


def nested_counts(case, name):
    first = []
    for (z, Zg, Ng, count), secondaries in case:
        inner = rhc([(sz, G, NG, *srs_unit(M, m, counts(m, a)))
                     for sz, G, NG, M, m, a in secondaries])
        show(f"{name}, inside primary unit of size {z}", inner)
        first.append((z, Zg, Ng, inner["estimate"], inner["total"]))
    show(f"{name}, over the primary units", rhc(first))


if __name__ == "__main__":
    show("two stages, a unit of +5 and -5", two_stage(CASE_PLUS_MINUS))
    show("two stages, a census unit and large values", two_stage(CASE_CENSUS_LARGE))

    first = []
    for (z, Zg, Ng, count), secondaries in CASE_NESTED:
        inner = rhc([(sz, G, NG, *srs_unit(M, len(v), v)) for sz, G, NG, M, v in secondaries])
        show(f"three stages, inside primary unit of size {z}", inner)
        first.append((z, Zg, Ng, inner["estimate"], inner["total"]))
    show("three stages, over the primary units", rhc(first))

    for kind, pick in (("examined", lambda e, a: e), ("audited", lambda e, a: a),
                       ("difference", lambda e, a: e - a)):
        show(f"two stages, the fixture sample, {kind}",
             two_stage([(z, Zg, Ng, M, [str(pick(e, a)) for e, a in items])
                        for z, Zg, Ng, M, items in CASE_FIXTURE]))

    show("counts", rhc([(z, Zg, Ng, *srs_unit(M, m, counts(m, a)))
                        for z, Zg, Ng, M, m, a in CASE_COUNTS]))
    show("counts, a further sample", rhc([(z, Zg, Ng, *srs_unit(M, m, counts(m, a)))
                                          for z, Zg, Ng, M, m, a in CASE_COUNTS_FURTHER]))
    nested_counts(CASE_NESTED_COUNTS, "counts in three stages")
    nested_counts(CASE_NESTED_COUNTS_FURTHER, "counts in three stages, a further sample")

    for kind, pick in (("examined", lambda e, a: e), ("audited", lambda e, a: a),
                       ("difference", lambda e, a: F(e) - F(a))):
        first = []
        for (z, Zg, Ng, count), secondaries in CASE_NESTED_PAIRS:
            inner = rhc([(sz, G, NG, *srs_unit(M, len(v), [pick(e, a) for e, a in v]))
                         for sz, G, NG, M, v in secondaries])
            show(f"three stages, {kind}, inside primary unit of size {z}", inner)
            first.append((z, Zg, Ng, inner["estimate"], inner["total"]))
        show(f"three stages, {kind}, over the primary units", rhc(first))
