#!/usr/bin/python3
# Independent reference for the two-stage variable appraisal's figures, written from the
# textbook and not from the program: Cochran, Sampling Techniques, 3rd ed. (1977), chapter 11,
# primary units of unequal size, the unbiased estimator of the universe total
#     Y^ = (N / n) * sum_i M_i * ybar_i
# and the unbiased estimate of its variance
#     v(Y^) = N^2 (1 - n/N) s_1u^2 / n + (N / n) * sum_i M_i^2 (1 - m_i/M_i) s_2i^2 / m_i
# where s_1u^2 is the variance of the estimated unit totals M_i * ybar_i among the n units and
# s_2i^2 the variance of the items within unit i.  Arithmetic is exact (fractions) up to the
# square root, which is taken to 30 digits; limits use the normal z of 80, 90 and 95 percent.
#
# Run: /usr/bin/python3 two_stage_total.py   (prints every case the tests use)
from decimal import Decimal, getcontext
from fractions import Fraction as F

getcontext().prec = 40
Z = [Decimal("1.281551565545"), Decimal("1.644853626951"), Decimal("1.95996398454")]

# (name, N, [(M_i, [values]), ...])
CASES = [
    ("three units of examined values", 10,
     [(20, [10, 12, 14]), (15, [5, 7]), (30, [20, 22, 18, 24])]),
    ("examined values of the two-column case", 8,
     [(12, [100, 50, 75]), (9, [30, 60]), (20, [10, 20, 40, 80])]),
    ("audited values of the two-column case", 8,
     [(12, [100, 45, 75]), (9, [30, "55.5"]), (20, [10, 20, 38, 80])]),
    ("differences of the two-column case", 8,
     [(12, [0, 5, 0]), (9, [0, "4.5"]), (20, [0, 0, 2, 0])]),
    ("a unit of +5 and -5 differences", 6,
     [(10, [5, -5]), (8, [1, 3]), (5, [2])]),
]


def var(values):
    m = len(values)
    if m < 2:
        return F(0)
    mean = sum(values) / m
    return sum((v - mean) ** 2 for v in values) / (m - 1)


def sqrt(x):
    return Decimal(x.numerator) / Decimal(x.denominator) if x == 0 else \
        (Decimal(x.numerator) / Decimal(x.denominator)).sqrt()


def case(name, N, units):
    n = len(units)
    units = [(M, [F(v) for v in vals]) for M, vals in units]
    totals = [M * sum(vals) / len(vals) for M, vals in units]
    Y = F(N, n) * sum(totals)
    tbar = sum(totals) / n
    s1 = sum((t - tbar) ** 2 for t in totals) / (n - 1)
    within = sum(F(M * M) * (1 - F(len(vals), M)) * var(vals) / len(vals) for M, vals in units)
    v = F(N * N) * (1 - F(n, N)) * s1 / n + F(N, n) * within
    se = sqrt(v)
    print(name)
    for i, ((M, vals), t) in enumerate(zip(units, totals), 1):
        print("  unit %d: mean %.12f  sd %.12f  total %.12f" %
              (i, sum(vals) / len(vals), float(sqrt(var(vals))), t))
    print("  estimate %.12f" % Y)
    print("  between variance %.12f  within component %.12f" % (s1, within))
    print("  standard error %s" % format(se, ".12f"))
    for z, level in zip(Z, (80, 90, 95)):
        p = z * se
        y = Decimal(Y.numerator) / Decimal(Y.denominator)
        print("  %d%%: precision %s  lower %s  upper %s" %
              (level, format(p, ".12f"), format(y - p, ".12f"), format(y + p, ".12f")))


for c in CASES:
    case(*c)
