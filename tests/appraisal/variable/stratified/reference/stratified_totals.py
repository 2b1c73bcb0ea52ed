#!/usr/bin/python3
# Independent reference for the stratified estimates: exact rational arithmetic (fractions) for
# the textbook formulas of the stratified total (Cochran, Sampling Techniques, 3rd ed., 5.3):
#   total = sum N_h ybar_h,  V = sum N_h (N_h - n_h) s_h^2 / n_h,  limits = total -/+ z sqrt(V)
# with s_h^2 the sample variance (divisor n_h - 1).  The same figures as R's survey package gives
# with svydesign(ids=~1, strata=~h, fpc=~N, data=d) and svytotal(~y, design).
# Run: /usr/bin/python3 stratified_totals.py
from fractions import Fraction as F
from math import sqrt

Z = [1.281551565545, 1.644853626951, 1.95996398454]


def stratum(N, ys):
    n = len(ys)
    mean = F(sum(F(y) for y in ys), n)
    s2 = sum((F(y) - mean) ** 2 for y in ys) / (n - 1) if n > 1 else F(0)
    var_total = F(N) * (N - n) * s2 / n
    return mean, s2, var_total


def report(name, strata):
    total = F(0)
    var = F(0)
    print(name)
    for h, (N, ys) in enumerate(strata, 1):
        mean, s2, v = stratum(N, ys)
        total += N * mean
        var += v
        se_mean = sqrt(s2) / sqrt(len(ys)) * sqrt((N - len(ys)) / N)
        print(f"  stratum {h}: mean {float(mean)!r} s {sqrt(s2)!r} se(mean) {se_mean!r} "
              f"var(total) {float(v)!r}")
    se = sqrt(var)
    print(f"  total {float(total)!r} variance {float(var)!r} se {se!r}")
    for z in Z:
        print(f"  z {z}: precision {z * se!r} limits {float(total) - z * se!r} "
              f"{float(total) + z * se!r}")


# The worked example of the stratified estimation: examined values only.
report("worked example", [(100, [10, 20, 30, 40]), (50, [5, 15])])
# A stratum of differences +5 and -5 beside an ordinary one: the first adds 2,000 to the
# variance of the total (N = 10, n = 2, s^2 = 50: 10 x 8 x 50 / 2).
report("plus and minus five", [(10, [5, -5]), (20, [1, 2, 3, 4])])
# Three strata of examined and audited values: the examined, audited and difference columns.
exam = [(200, [100, 250, 75, 310]), (120, [40, 60, 55]), (80, [1000, 980, 1010, 995, 1003])]
aud = [(200, [100, 240, 75, 300]), (120, [40, 60, 50]), (80, [1000, 980, 1000, 995, 1003])]
report("three strata, examined", exam)
report("three strata, audited", aud)
report("three strata, difference",
       [(N, [e - a for e, a in zip(es, as_)]) for (N, es), (_, as_) in zip(exam, aud)])
