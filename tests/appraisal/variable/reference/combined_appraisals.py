#!/usr/bin/env python3
"""Reference figures for the stratified multistage and unknown-universe-size appraisal tests.

Computed from the textbook formulas with Python's decimal module (40 digits), independently of
the program:
  stratified multistage: T = sum T_h, V = sum se_h^2 (Cochran, Sampling Techniques, 5.2);
  unknown universe size: N^ = m1 N1, T = N^ m2, SE(N^) = N1 sqrt(1 - n1/N1) s1/sqrt(n1),
  SE(m2) = sqrt(1 - n2/N^) s2/sqrt(n2), V = SE(N^)^2 m2^2 + SE(m2)^2 N^2 - SE(N^)^2 SE(m2)^2
  (Goodman 1960, JASA 55, the unbiased variance of a product of independent estimates).
Run: python3 combined_appraisals.py
"""
from decimal import Decimal as D, getcontext

getcontext().prec = 40
Z = [D("1.281551565545"), D("1.644853626951"), D("1.95996398454")]


def limits(total, se):
    for z in Z:
        p = z * se
        print(f"    z={z}: precision {p:.10f}  lower {total - p:.10f}  upper {total + p:.10f}"
              + (f"  percent {p / total * 100:.6f}%" if total > 0 else ""))


def multistage(name, pairs):
    t = sum(D(e) for e, _ in pairs)
    v = sum(D(s) * D(s) for _, s in pairs)
    se = v.sqrt()
    print(f"{name}: T = {t}, V = {v}, SE = {se:.12f}")
    limits(t, se)


def unknown(name, N1, n1, m1, s1, n2, m2, s2):
    N1, n1, m1, s1, n2, m2, s2 = map(D, (N1, n1, m1, s1, n2, m2, s2))
    Nh = m1 * N1
    T = Nh * m2
    seN = N1 * (1 - n1 / N1).sqrt() * (s1 / n1.sqrt())
    sem = (1 - n2 / Nh).sqrt() * (s2 / n2.sqrt())
    V = seN ** 2 * m2 ** 2 + sem ** 2 * Nh ** 2 - seN ** 2 * sem ** 2
    se = V.sqrt()
    print(f"{name}: N^ = {Nh}, T = {T}, SE(N^) = {seN:.10f}, SE(m2) = {sem:.10f}, "
          f"V = {V:.10f}, SE = {se:.10f}")
    limits(T, se)


multistage("two strata", [("1000", "30"), ("2000", "40")])
multistage("three strata", [("12345.6", "120.5"), ("7890.1", "80.25"), ("1000", "0")])
unknown("worked example", 100, 10, 5, 2, 50, 20, 8)
unknown("second case", 2400, 60, "1.25", "0.5", 120, "84.5", "31.2")
