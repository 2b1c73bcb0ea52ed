#!/usr/bin/python3
"""Independent hand computation of the user guide's worked examples that the program's
worked-example test checks (tests/guide/worked_examples_test.cpp).  Every sum is exact
(fractions); only the final square roots and the limits are in floating point.  The formulas
are the textbook ones: Cochran, Sampling Techniques, 3rd ed. (1977), chapters 5, 9, 9A, 10 and
11; Rao, Hartley and Cochran (1962).  Run: /usr/bin/python3 worked_examples.py"""
from fractions import Fraction as F
from math import comb, sqrt, floor

FIXTURES = __file__.rsplit("/tests/", 1)[0] + "/tests/fixtures/"
Z = {"80": 1.281551565545, "90": 1.644853626951, "95": 1.95996398454, "99": 2.575829303549}


def numbers(path, skip_words=True):
    """The lines of a fixture as lists of numbers, the words left of them dropped."""
    rows = []
    for line in open(FIXTURES + path):
        fields = line.replace(",", " ").split()
        if not fields:
            continue
        values = []
        for f in reversed(fields):
            try:
                values.insert(0, F(f))
            except ValueError:
                break
        rows.append(values)
    return rows


def show(name, value):
    print(f"{name:28} {value}")


def limits(name, estimate, se, floor_at_zero=False, level="95"):
    low = estimate - Z[level] * se
    if floor_at_zero and low < 0:
        low = 0.0
    show(name + f".{level}.lower", low)
    show(name + f".{level}.upper", estimate + Z[level] * se)


def two_stage_attribute():
    """Cochran ch. 11 (11.24-11.25 with proportions): N = 10 primary units, M = 400 known."""
    units = numbers("guide/attribute-two-stage-three-units.txt")
    N, M, n = F(10), F(400), len(units)
    y = [Mi * a / m for Mi, m, a in units]
    ybar = sum(y) / n
    s1 = sum((v - ybar) ** 2 for v in y) / (n - 1)
    w = sum(Mi * Mi * (1 - m / Mi) * (a / m) * (1 - a / m) / (m - 1) for Mi, m, a in units)
    xbar = M / N
    rate = N * sum(y) / (n * M)
    v = (1 - n / N) * s1 / (n * xbar**2) + w / (n * N * xbar**2)
    se = sqrt(v)
    show("a2.rate", float(rate))
    show("a2.se", se)
    show("a2.quantity", float(rate * M))
    limits("a2", float(rate), se, True)
    limits("a2.quantity", float(rate * M), se * 400, True)


def three_stage_attribute():
    """Cochran 10.10, three stages with units of unequal size: N = 10 primary units, T = 1,800."""
    rows = numbers("guide/attribute-three-stage-two-branches.txt")
    N, T = F(10), F(1800)
    units, i = [], 0
    while i < len(rows):
        Mi, mi = rows[i]
        units.append((Mi, mi, rows[i + 1 : i + 1 + int(mi)]))
        i += 1 + int(mi)
    n = len(units)
    yi = [Mi / mi * sum(K * a / k for K, k, a in sec) for Mi, mi, sec in units]
    E = N / n * sum(yi)
    ybar = sum(yi) / n
    v1 = N * N * (1 - n / N) * sum((v - ybar) ** 2 for v in yi) / (n - 1) / n
    v2 = v3 = 0
    for (Mi, mi, sec), y in zip(units, yi):
        means = [K * a / k for K, k, a in sec]
        mean = sum(means) / mi
        s2 = sum((v - mean) ** 2 for v in means) / (mi - 1)
        v2 += N / n * Mi * Mi * (1 - mi / Mi) * s2 / mi
        v3 += N / n * Mi / mi * sum(
            K * K * (1 - k / K) * (k * (a / k) * (1 - a / k) / (k - 1)) / k for K, k, a in sec)
    v = v1 + v2 + v3
    show("a3.total", float(E))
    show("a3.se", sqrt(v))
    show("a3.rate", float(E / T))
    show("a3.rate.se", sqrt(v) / float(T))
    limits("a3", float(E), sqrt(v), True)


def rhc(units):
    """RHC estimate and variance over units (z, Zg, Ng, estimate, lower-stage variance)."""
    Zt = sum(u[1] for u in units)
    Nt = sum(u[2] for u in units)
    sq = sum(u[2] ** 2 for u in units)
    c = F(sq - Nt, Nt * Nt - sq)
    est = sum(Zg / z * y for z, Zg, Ng, y, v in units)
    between = c * sum(Zg / Zt * (y * Zt / z - est) ** 2 for z, Zg, Ng, y, v in units)
    within = sum(Zg / z * v for z, Zg, Ng, y, v in units)
    return est, between, within


def srs_unit(M, values):
    """A unit's estimated total M ybar and its variance M^2 (1 - m/M) s^2 / m."""
    m = len(values)
    mean = F(sum(values), m)
    s2 = sum((v - mean) ** 2 for v in values) / (m - 1) if m > 1 else 0
    return M * mean, M * M * (1 - F(m, M)) * s2 / m


def rhc_two_stage_attribute():
    data = numbers("rhc_attribute/two_stage_data.txt")
    summary = numbers("guide/rhc_attribute-two_stage_summary.txt")
    units = []
    for (_, m, a), (M, z, Zg, Ng) in zip(data, summary):
        y, v = srs_unit(M, [1] * int(a) + [0] * int(m - a))
        units.append((z, Zg, Ng, y, v))
    est, b, w = rhc(units)
    se = sqrt(b + w)
    show("ra2.total", float(est))
    show("ra2.between", float(b))
    show("ra2.within", float(w))
    show("ra2.se", se)
    limits("ra2", float(est), se)


def nested(primaries):
    """Three-stage RHC: each primary unit (z, Zg, Ng, secondaries) estimated over its
    secondaries, then the primary units."""
    firsts = []
    for z, Zg, Ng, secondaries in primaries:
        est, b, w = rhc(secondaries)
        firsts.append((z, Zg, Ng, est, b + w))
    return rhc(firsts)


def rhc_three_stage_attribute():
    rows = numbers("rhc_attribute/three_stage_units.txt")
    data = numbers("rhc_attribute/three_stage_data.txt")
    primaries, i, k = [], 0, 0
    while i < len(rows):
        Np, z, Zg, G, n = rows[i][-5:]
        secondaries = []
        for M, zs, Zs, Gs in (r[-4:] for r in rows[i + 1 : i + 1 + int(n)]):
            _, m, a = data[k]
            k += 1
            y, v = srs_unit(M, [1] * int(a) + [0] * int(m - a))
            secondaries.append((zs, Zs, Gs, y, v))
        primaries.append((z, Zg, G, secondaries))
        i += 1 + int(n)
    est, b, w = nested(primaries)
    se = sqrt(b + w)
    show("ra3.total", float(est))
    show("ra3.between", float(b))
    show("ra3.within", float(w))
    show("ra3.se", se)
    limits("ra3", float(est), se)


def rhc_three_stage_variable():
    rows = numbers("rhc_three_stage/units.txt")
    values = numbers("rhc_three_stage/values.txt")
    for kind, pick in (("1", lambda e, a: e), ("2", lambda e, a: a), ("3", lambda e, a: e - a)):
        primaries, i, k = [], 0, 0
        while i < len(rows):
            _, n, z, Zg, G = rows[i]
            secondaries = []
            for M, m, zs, Zs, Gs in rows[i + 1 : i + 1 + int(n)]:
                items = [pick(e, a) for _, e, a in values[k : k + int(m)]]
                k += int(m)
                y, v = srs_unit(M, items)
                secondaries.append((zs, Zs, Gs, y, v))
            primaries.append((z, Zg, G, secondaries))
            i += 1 + int(n)
        est, b, w = nested(primaries)
        se = sqrt(b + w)
        show(f"r3.{kind}.total", float(est))
        show(f"r3.{kind}.stage1", float(b))
        show(f"r3.{kind}.stages23", float(w))
        show(f"r3.{kind}.se", se)
        limits(f"r3.{kind}", float(est), se)


def stratified_cluster_attribute():
    """Cochran 9.9, ratio to size per stratum; the strata's projections add."""
    rows = numbers("stratified_cluster_attribute/three_strata.dat")
    i, total, variance, universe = 0, F(0), F(0), F(0)
    while i < len(rows):
        N, n, M = rows[i]
        clusters = rows[i + 1 : i + 1 + int(n)]
        i += 1 + int(n)
        r = sum(a for m, a in clusters) / sum(m for m, a in clusters)
        total += r * M
        universe += M
        if N != n:
            S = sum((a - r * m) ** 2 for m, a in clusters) / (n - 1)
            variance += (1 - n / N) * S / (n * (M / N) ** 2) * M * M
    se = sqrt(variance)
    show("ca.quantity", float(total))
    show("ca.rate", float(total / universe))
    show("ca.se", se / float(universe))
    show("ca.quantity.se", se)
    limits("ca", float(total / universe), se / float(universe))
    limits("ca.quantity", float(total), se)


def multistage_attribute():
    """Cochran 5.3 for proportions: universe weights."""
    rows = numbers("guide/multistage_attribute-two-strata.txt")
    N = sum(u for p, s, u in rows)
    P = sum(u / N * p for p, s, u in rows)
    se = sqrt(sum((u / N * s) ** 2 for p, s, u in rows))
    show("ma.rate", float(P))
    show("ma.se", se)
    show("ma.total", float(P * N / 100))
    limits("ma", float(P), se)


def error_rate_sample_size():
    """Differences that are the whole amount with probability p = r/100, else 0:
    variance p (s^2 + (1 - p) (T/N)^2); Cochran 4.6 for the size with the finite correction."""
    N, T, s, p, f = 5000, F(1000000), F(150), F(10, 100), F(15, 100)
    var = p * (s * s + (1 - p) * (T / N) ** 2)
    show("es.sigma", sqrt(var))
    show("es.mean", float(p * T / N))
    for level, z in Z.items():
        e = float(T * f / N * p) / z
        n = float(var) * N / (float(var) + N * e * e)
        show(f"es.{level}", floor(n + 0.5))


def unrestricted_attribute():
    """Exact hypergeometric limits by their definition (Cochran 3.13), every probability an exact
    fraction of binomial coefficients: 6 of 200 items from a universe of 5,000."""
    N, n, k = 5000, 200, 6

    def at_most(M, K):
        return F(sum(comb(M, x) * comb(N - M, n - x) for x in range(K + 1)), comb(N, n))

    p = F(k, n)
    show("ua.rate", float(p))
    show("ua.quantity", float(N * p))
    show("ua.se", N * sqrt(p * (1 - p) * (1 - F(n, N)) / (n - 1)))
    for level, alpha in (("80", F(1, 10)), ("90", F(1, 20)), ("95", F(1, 40))):
        upper = k  # the largest M with P(X <= k) > alpha; P(X <= k) falls as M grows
        while upper < N and at_most(upper + 1, k) > alpha:
            upper += 1
        lower = 0  # the smallest M with P(X >= k) > alpha; P(X >= k) grows with M
        while not 1 - at_most(lower, k - 1) > alpha:
            lower += 1
        show(f"ua.{level}.lower", lower)
        show(f"ua.{level}.upper", upper)


def stratified_attribute():
    """Cochran 5.52: universe weights, each stratum's variance with its finite correction."""
    strata = numbers("guide/attribute-three-strata.txt")
    N = sum(Nh for Nh, nh, kh in strata)
    rate = sum(Nh / N * kh / nh for Nh, nh, kh in strata)
    var = 0
    for h, (Nh, nh, kh) in enumerate(strata, 1):
        ph = kh / nh
        se2 = ph * (1 - ph) / (nh - 1) * (1 - nh / Nh)
        show(f"sa.{h}.rate", float(ph))
        show(f"sa.{h}.se", sqrt(se2))
        var += (Nh / N) ** 2 * se2
    show("sa.rate", float(rate))
    show("sa.se", sqrt(var))
    show("sa.quantity", float(rate * N))
    limits("sa", float(rate), sqrt(var))


def variable_sample_size():
    """Cochran 4.4 with the finite correction: mean 200, S = 150, N = 5,000, e = 5 percent."""
    N, mean, S, e = 5000, 200, 150, F(5, 100)
    E = float(mean * e * N)
    for level, z in Z.items():
        t = (E / (S * z)) ** 2
        show(f"vs.{level}", floor(N / (t / N + 1) + 0.5))


def neyman_allocation():
    """Cochran 5.25: shares N_h S_h / sum N_j S_j of 120 items, each rounded up."""
    strata = [(1000, 40), (400, 200), (100, 900)]
    total = sum(Nh * Sh for Nh, Sh in strata)
    shares = [-(-120 * Nh * Sh // total) for Nh, Sh in strata]  # rounded up, exactly
    for h, share in enumerate(shares, 1):
        show(f"na.{h}", share)
    show("na.total", sum(shares))


for example in (unrestricted_attribute, stratified_attribute, variable_sample_size,
                neyman_allocation, two_stage_attribute, three_stage_attribute, rhc_two_stage_attribute,
                rhc_three_stage_attribute, rhc_three_stage_variable,
                stratified_cluster_attribute, multistage_attribute, error_rate_sample_size):
    print(f"-- {example.__name__}")
    example()
