#!/usr/bin/env python3
"""Reference figures for the unrestricted ratio appraisal tests.

The classical ratio estimator of a total (Cochran, Sampling Techniques, 3rd ed., 1977,
sections 6.2 to 6.4), computed with Python's decimal module (40 digits), independently of the
program:
  R = sum y / sum x,  Y_R = R X,
  v(Y_R) = N^2 (1 - n/N) / n * sum (y - R x)^2 / (n - 1),
  limits Y_R -/+ t se with Student t at n - 1 degrees of freedom.
The t values are the two-sided quantiles for 5 degrees of freedom, found by bisection on the
closed form of Student's distribution function for odd degrees of freedom,
  F(t) = 1/2 + (theta + sin theta cos theta (1 + 2/3 cos^2 theta)) / pi,  theta = atan(t / sqrt 5)
(Abramowitz and Stegun, 26.7.3).
The sample is the one of tests/fixtures/ratio/examined-audited.txt.
Run: python3 ratio_estimates.py
"""
import math
from decimal import Decimal as D, getcontext

getcontext().prec = 40

EXAMINED = [120, 250, 75, 310, 180, 95]
AUDITED = [118, 250, 70, 305, 180, 90]
N = D(600)
X = D(110000)


def t_quantile(p):
    def cdf(t):
        theta = math.atan(t / math.sqrt(5))
        c, s = math.cos(theta), math.sin(theta)
        return 0.5 + (theta + s * c * (1 + 2 / 3 * c * c)) / math.pi
    lo, hi = 0.0, 10.0
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if cdf(mid) < p else (lo, mid)
    return D(repr(lo))


T = {80: t_quantile(0.90), 90: t_quantile(0.95), 95: t_quantile(0.975)}
print("t:", T)


def kind(name, ys, xs):
    n = D(len(ys))
    ys = [D(v) for v in ys]
    xs = [D(v) for v in xs]
    mean = sum(ys) / n
    s = (sum((y - mean) ** 2 for y in ys) / (n - 1)).sqrt()
    r = sum(ys) / sum(xs)
    total = r * X
    squares = sum((y - r * x) ** 2 for y, x in zip(ys, xs))
    se = (N * N * (1 - n / N) / n * squares / (n - 1)).sqrt()
    print(f"{name}: mean {mean:.12f}  s {s:.12f}  R {r:.15f}  total {total:.10f}  se {se:.10f}")
    for level, t in T.items():
        p = t * se
        print(f"    {level}%: precision {p:.10f}  lower {total - p:.10f}  upper {total + p:.10f}"
              + (f"  percent {p / total * 100:.6f}%" if total > 0 else ""))


kind("examined", EXAMINED, EXAMINED)
kind("audited", AUDITED, EXAMINED)
kind("difference", [e - a for e, a in zip(EXAMINED, AUDITED)], EXAMINED)
