#!/usr/bin/env python3
"""Independent reference for the stratified cluster attribute appraisal.

Cochran, Sampling Techniques, 3rd ed., section 9.9: in stratum h a simple random sample of n_h of
the N_h clusters; cluster j has m_hj sampled units of which a_hj meet the criteria.  With the
mean cluster size known, Mbar_h = M_h / N_h,
    r_h   = sum a_hj / sum m_hj
    Q_h   = r_h * M_h
    V(r_h) = (1 - n_h / N_h) / (n_h * Mbar_h^2) * sum (a_hj - r_h m_hj)^2 / (n_h - 1)
    Q = sum Q_h,  V(Q) = sum V(r_h) M_h^2,  r = Q / M,  SE(r) = sqrt(V(Q)) / M.
R's svyratio on the design svydesign(ids = ~1, strata = ~stratum, fpc = ~N_h) with one row per
cluster takes the same residuals but divides by the estimated total of m instead of the known
M_h; a test comparing with it must rescale by (estimated size / M_h)^2.  R is not installed
here; this script computes the estimator exactly in rational arithmetic and prints it.
Run: python3 cluster_attribute.py
"""
from fractions import Fraction as F
import math

Z = [F("1.281551565545"), F("1.644853626951"), F("1.95996398454")]


def appraise(strata):
    Q = F(0)
    V = F(0)
    M = F(0)
    for N, Mh, clusters in strata:
        n = len(clusters)
        a = sum(F(c[1]) for c in clusters)
        m = sum(F(c[0]) for c in clusters)
        r = a / m
        Q += r * Mh
        M += Mh
        if N != n:
            S = sum((F(c[1]) - F(c[0]) * r) ** 2 for c in clusters)
            mbar = F(Mh) / N
            var_r = (1 - F(n) / N) / (n * mbar * mbar) * S / (n - 1)
            V += var_r * F(Mh) ** 2
    r = Q / M
    se_q = math.sqrt(V)
    se_r = math.sqrt(V / (M * M))
    print("Q =", repr(float(Q)), " r =", repr(float(r)))
    print("SE(Q) =", repr(se_q), " SE(r) =", repr(se_r))
    for z in Z:
        pr = float(z) * se_r
        pq = float(z) * se_q
        print("  rate %r %r   total %r %r" % (float(r) - pr, pr + float(r), float(Q) - pq, pq + float(Q)))


# Three strata, the last sampled whole.  (N, M, [(m, a), ...])
appraise([
    (40, 1200, [(30, 3), (25, 0), (20, 2)]),
    (25, 800, [(20, 2), (18, 5)]),
    (3, 90, [(30, 1), (30, 0), (30, 2)]),
])
