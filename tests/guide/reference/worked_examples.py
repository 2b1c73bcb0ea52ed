#!/usr/bin/python3
"""Independent hand computation of the user guide's worked examples that the program's
worked-example test checks (tests/guide/worked_examples_test.cpp).  Every sum is exact
(fractions); only the final square roots, the Student t values and the limits are in floating
point.  The formulas are the textbook ones: Cochran, Sampling Techniques, 3rd ed. (1977),
chapters 2, 3, 4, 5, 5A, 9, 9A, 10 and 11; Rao, Hartley and Cochran (1962); Goodman (1960).
Each figure is rounded as the guide prints it and compared with the guide's own
\\*[fig KEY VALUE] marks; the script exits with 1 when a figure differs or when the guide prints
a figure that no example here computes.  Run: /usr/bin/python3 worked_examples.py"""
import re
import sys
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction as F
from glob import glob
from math import atan, comb, cos, floor, pi, sin, sqrt

ROOT = __file__.rsplit("/tests/", 1)[0]
# The example files by the names the guide gives them: guide/example-files.txt lists the fixture
# behind each name.
EXAMPLE_FILES = {line.split()[0]: ROOT + "/tests/fixtures/" + line.split()[1]
            for line in open(ROOT + "/guide/example-files.txt")
            if line.strip() and not line.startswith("#")}
Z = {"80": 1.281551565545, "90": 1.644853626951, "95": 1.95996398454, "99": 2.575829303549}
COMPUTED = {}  # KEY -> the value computed here


def numbers(path, skip_words=True):
    """The lines of an example file as lists of numbers, the words left of them dropped."""
    rows = []
    for line in open(EXAMPLE_FILES[path]):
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


def free_form(path):
    """A free-form data file: in each blank-separated number only digits, "." and "-" count
    ($310.25 is 310.25, 1,045.10 is 1045.10); the value 3E33 marks the end of the group."""
    rows = []
    for line in open(EXAMPLE_FILES[path]):
        row = []
        for token in line.upper().split():
            if token == "3E33":
                return rows
            row.append(F("".join(c for c in token if c in "0123456789.-")))
        if row:
            rows.append(row)
    return rows


def show(name, value):
    COMPUTED[name] = value
    print(f"{name:28} {value}")


def limits(name, estimate, se, floor_at_zero=False, level="95", factor=None):
    """estimate -+ factor se, factor the normal quantile of the level unless given."""
    factor = Z[level] if factor is None else factor
    low = estimate - factor * se
    if floor_at_zero and low < 0:
        low = 0.0
    show(name + f".{level}.lower", low)
    show(name + f".{level}.upper", estimate + factor * se)


def student_t(level, df):
    """The two-sided Student t value: A(t | df) = P(|T| <= t) = level/100, found by bisection
    on the closed form of A (Abramowitz and Stegun 26.7.3 and 26.7.4)."""

    def a(t):
        theta = atan(t / sqrt(df))
        c2 = cos(theta) ** 2
        if df % 2:
            term, total = cos(theta), cos(theta) if df > 1 else 0.0
            for k in range(3, df - 1, 2):
                term *= c2 * (k - 1) / k
                total += term
            return 2 / pi * (theta + sin(theta) * total)
        term, total = 1.0, 1.0
        for k in range(2, df - 1, 2):
            term *= c2 * (k - 1) / k
            total += term
        return sin(theta) * total

    low, high = 0.0, 1000.0
    for _ in range(200):
        mid = (low + high) / 2
        low, high = (mid, high) if a(mid) < level / 100 else (low, mid)
    return (low + high) / 2


def variance(values):
    """The sample variance s^2 (divisor n - 1), exactly; 0 for fewer than two values."""
    n = len(values)
    if n < 2:
        return F(0)
    mean = F(sum(values), n)
    return sum((v - mean) ** 2 for v in values) / (n - 1)


def two_stage(N, units):
    """Cochran 11.24-11.25 (10.8 with unequal sizes): N primary units, of which the sampled
    ones are (M_i, values of the m_i sampled secondary units).  The unbiased total and its
    variance."""
    n = len(units)
    totals = [M * F(sum(v), len(v)) for M, v in units]
    between = N * N * (1 - F(n, N)) * variance(totals) / n
    within = F(N, n) * sum(M * M * (1 - F(len(v), M)) * variance(v) / len(v) for M, v in units)
    return F(N, n) * sum(totals), between + within


def three_stage(N, units):
    """Cochran 10.10 with units of unequal size: the sampled primary units are (M_i, m_i,
    secondary units (K_ij, values of the k_ij sampled third-stage units)).  The unbiased total
    and its variance."""
    n = len(units)
    estimates, v2, v3 = [], F(0), F(0)
    for M, m, secondaries in units:
        unit_totals = [K * F(sum(v), len(v)) for K, v in secondaries]
        estimates.append(F(M, m) * sum(unit_totals))
        v2 += M * M * (1 - F(m, M)) * variance(unit_totals) / m
        v3 += F(M, m) * sum(
            K * K * (1 - F(len(v), K)) * variance(v) / len(v) for K, v in secondaries)
    v1 = N * N * (1 - F(n, N)) * variance(estimates) / n
    return F(N, n) * sum(estimates), v1 + F(N, n) * (v2 + v3)


def counts(m, a):
    """m sampled units of which a have the characteristic, as values 1 and 0."""
    return [1] * int(a) + [0] * int(m - a)


def two_stage_attribute():
    """The two-stage total of counts over M = 400 secondary units in N = 10 primary units."""
    units = numbers("approvals-units.txt")
    M = F(400)
    total, v = two_stage(10, [(Mi, counts(m, a)) for Mi, m, a in units])
    rate, se = total / M, sqrt(v) / float(M)
    show("a2.rate", float(rate))
    show("a2.se", se)
    show("a2.quantity", float(rate * M))
    limits("a2", float(rate), se, True)
    limits("a2.quantity", float(rate * M), se * 400, True)


def three_stage_attribute():
    """The three-stage total of counts: N = 10 primary units, T = 1,800 items."""
    rows = numbers("approvals-branches.txt")
    T = F(1800)
    units, i = [], 0
    while i < len(rows):
        Mi, mi = rows[i]
        sec = [(K, counts(k, a)) for K, k, a in rows[i + 1 : i + 1 + int(mi)]]
        units.append((Mi, mi, sec))
        i += 1 + int(mi)
    E, v = three_stage(10, units)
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
    return M * F(sum(values), m), M * M * (1 - F(m, M)) * variance(values) / m


def rhc_two_stage_attribute():
    data = numbers("approvals-rhc2-items.txt")
    summary = numbers("approvals-rhc2-units.txt")
    units = []
    for (_, m, a), (M, z, Zg, Ng) in zip(data, summary):
        y, v = srs_unit(M, counts(m, a))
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
    rows = numbers("approvals-rhc3-units.txt")
    data = numbers("approvals-rhc3-items.txt")
    primaries, i, k = [], 0, 0
    while i < len(rows):
        Np, z, Zg, G, n = rows[i][-5:]
        secondaries = []
        for M, zs, Zs, Gs in (r[-4:] for r in rows[i + 1 : i + 1 + int(n)]):
            _, m, a = data[k]
            k += 1
            y, v = srs_unit(M, counts(m, a))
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
    rows = numbers("clinics-rhc3-units.txt")
    values = numbers("clinics-rhc3-items.txt")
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
    rows = numbers("approvals-clusters.dat")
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
    rows = numbers("approvals-multistage.txt")
    N = sum(u for p, s, u in rows)
    P = sum(u / N * p for p, s, u in rows)
    se = sqrt(sum((u / N * s) ** 2 for p, s, u in rows))
    show("ma.rate", float(P) / 100)
    show("ma.se", se / 100)
    show("ma.total", float(P * N / 100))
    limits("ma", float(P) / 100, se / 100)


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
    strata = numbers("approvals-strata.txt")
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


def neyman_allocation_reduced():
    """Cochran 5.25 with a stratum over its universe: a known total of 200 over four strata; the
    first shares rounded up, a stratum above its universe reduced to it, and the units left
    shared again over the others in proportion, rounded to the nearest (halves to even)."""
    strata = [(2000, 50), (500, 300), (40, 3000), (300, 10)]
    total, n = sum(Nh * Sh for Nh, Sh in strata), 200
    shares = [F(Nh * Sh, total) for Nh, Sh in strata]
    sizes = [-(-share * n // 1) for share in shares]  # rounded up, exactly
    reduced = [False] * len(strata)
    while True:
        newly = [h for h, (Nh, _) in enumerate(strata) if not reduced[h] and sizes[h] > Nh]
        if not newly:
            break
        for h in newly:
            sizes[h], reduced[h] = strata[h][0], True
        left = n - sum(strata[h][0] for h in range(len(strata)) if reduced[h])
        rest = sum(shares[h] for h in range(len(strata)) if not reduced[h])
        for h in range(len(strata)):
            if not reduced[h]:
                sizes[h] = round(shares[h] / rest * left)  # Fraction rounds halves to even
    for h, size in enumerate(sizes, 1):
        show(f"nr.{h}", size)
    show("nr.total", sum(sizes))
    # The precision reached, a share of the universe mean: z SE(ybar_st) / ybar, with
    # V(ybar_st) = sum W_h^2 S_h^2 / n_h (1 - n_h / N_h) (Cochran 5.3).
    means = [500, 2000, 9000, 80]
    N = sum(Nh for Nh, _ in strata)
    mean = F(sum(Nh * M for (Nh, _), M in zip(strata, means)), N)
    v = sum(F(Nh, N) ** 2 * F(Sh * Sh, n_h) * (1 - F(n_h, Nh))
            for (Nh, Sh), n_h in zip(strata, sizes))
    show("nr.precision.95", Z["95"] * sqrt(v) / mean)


def kinds(pairs):
    """Examined and audited amounts as the three kinds: examined, audited, difference."""
    return {"1": [e for e, a in pairs], "2": [a for e, a in pairs], "3": [e - a for e, a in pairs]}


def totals(prefix, kind, estimate, v, factor=None):
    se = sqrt(v)
    show(f"{prefix}.{kind}.total", float(estimate))
    show(f"{prefix}.{kind}.se", se)
    limits(f"{prefix}.{kind}", float(estimate), se, factor=factor)


def unrestricted_variable():
    """Cochran 2.4-2.6: N ybar, the standard error of the mean s / sqrt(n) sqrt(1 - n/N) (the
    figure printed), limits N ybar -+ t N SE with Student's t on n - 1 degrees of freedom."""
    N = 250
    rows = free_form("payables.txt")
    pairs = [row[-2:] for row in rows]
    n = len(pairs)
    show("vu.two-kinds.n", n)
    # Read as one kind of value, every number after a line's item number is an item.
    singles = [value for row in rows for value in row[1:]]
    show("vu.one-kind.n", len(singles))
    show("vu.one-kind.total", float(N * F(sum(singles), len(singles))))
    t = student_t(95, n - 1)
    for kind, values in kinds(pairs).items():
        mean = F(sum(values), n)
        se = sqrt(variance(values) / n * (1 - F(n, N)))
        show(f"vu.{kind}.total", float(N * mean))
        if f"{kind}" == "1":
            show("vu.1.total.exact", float(N * mean))  # printed to the cent beside the form's
        show(f"vu.{kind}.se", se)
        limits(f"vu.{kind}", float(N * mean), N * se, factor=t)


def stratified_variable():
    """Cochran 5.3, theorem 5.3: sum N_h ybar_h, variance sum N_h^2 (1 - n_h/N_h) s_h^2 / n_h;
    the data file holds the strata's items one stratum after the other."""
    strata = numbers("receivables-strata.txt")
    values = [row[-1] for row in numbers("receivables-sample.txt")]
    estimate, v, at = F(0), F(0), 0
    for _, Nh, nh in strata:
        y = values[at : at + int(nh)]
        at += int(nh)
        estimate += Nh * F(sum(y), len(y))
        v += Nh * Nh * (1 - nh / Nh) * variance(y) / nh
    totals("sv", 1, estimate, v)


def poststratified_variable():
    """Cochran 5A.9, equation 5A.41: sum N_h ybar_h, variance
    N^2 (1 - f) / n sum W_h s_h^2 + N^2 / n^2 sum (1 - W_h) s_h^2."""
    strata = numbers("inventory-classes.txt")
    values = [row[-1] for row in numbers("inventory-sample.txt")]
    N, n = sum(Nh for _, Nh, nh in strata), len(values)
    estimate, a, b, at = F(0), F(0), F(0), 0
    for _, Nh, nh in strata:
        y = values[at : at + int(nh)]
        at += int(nh)
        W = Nh / N
        estimate += Nh * F(sum(y), len(y))
        a += W * variance(y)
        b += (1 - W) * variance(y)
    totals("pv", 1, estimate, N * N * (1 - F(n, N)) / n * a + N * N / (n * n) * b)


def two_stage_variable():
    """3 of N = 8 primary units; the universe file gives each unit's M_i and m_i, the data file
    its m_i items' examined and audited amounts in the units' order."""
    units = numbers("claims-units.txt")
    pairs = [row[-2:] for row in numbers("claims-sample.txt")]
    for kind in "123":
        sample, at = [], 0
        for _, M, m in units:
            sample.append((M, kinds(pairs[at : at + int(m)])[kind]))
            at += int(m)
        totals("tv", kind, *two_stage(8, sample))


def three_stage_variable():
    """2 of N = 10 primary units: (M_i, m_i) of each, (K_ij, k_ij) of their secondary units,
    and the items' examined amounts, in the units' order."""
    primaries = numbers("vouchers-districts.txt")
    secondaries = iter(numbers("vouchers-offices.txt"))
    values = iter(row[1] for row in numbers("vouchers-items.txt"))
    units = []
    for M, m in primaries:
        sec = []
        for K, k in (next(secondaries) for _ in range(int(m))):
            sec.append((K, [next(values) for _ in range(int(k))]))
        units.append((M, m, sec))
    totals("3v", 1, *three_stage(10, units))
    show("3v.1.total.exact", COMPUTED["3v.1.total"])  # printed to the cent beside the form's


def rhc_two_stage_variable():
    """RHC over three primary units: each line of the unit file is (M_i, m_i, z_i, Z_g, N_g),
    then the units' m_i items' examined and audited amounts in the units' order."""
    units = numbers("clinics-rhc2-units.txt")
    pairs = [row[-2:] for row in numbers("clinics-rhc2-items.txt")]
    for kind in "123":
        sample, at = [], 0
        for M, m, z, Zg, Ng in units:
            y, v = srs_unit(M, kinds(pairs[at : at + int(m)])[kind])
            at += int(m)
            sample.append((z, Zg, Ng, y, v))
        est, b, w = rhc(sample)
        show(f"rv.{kind}.between", float(b))
        show(f"rv.{kind}.within", float(w))
        totals("rv", kind, est, b + w)


def stratified_cluster_variable():
    """Cochran 9.2 and 9.15: in each stratum n_h of N_h clusters examined whole, the total
    N_h / n_h sum y_hi with variance N_h^2 (1 - n_h/N_h) s_h^2 / n_h; the strata add."""
    rows = numbers("branches.txt")
    estimate, v, i = F(0), F(0), 0
    while i < len(rows):
        if not rows[i]:  # the blank line between two strata
            i += 1
            continue
        N, n = rows[i]
        y = [row[-1] for row in rows[i + 1 : i + 1 + int(n)]]
        i += 1 + int(n)
        estimate += N / n * sum(y)
        v += N * N * (1 - n / N) * variance(y) / n
    show("cv.total", float(estimate))
    show("cv.se", sqrt(v))
    limits("cv", float(estimate), sqrt(v))


def multistage_variable():
    """Cochran 5.3: independent strata's totals add, and so do their variances."""
    rows = numbers("regions.txt")
    estimate = sum(T for T, se in rows)
    se = sqrt(sum(se * se for T, se in rows))
    show("mv.total", float(estimate))
    show("mv.se", se)
    limits("mv", float(estimate), se)


def unknown_universe():
    """Goodman (1960), the unbiased variance of the product of two independent estimates:
    N^ = m1 N1 from a first sample, the mean m2 of a second."""
    N1, n1, m1, s1 = F(10000), F(100), F(5, 2), F(6, 5)
    n2, m2, s2 = F(200), F(150), F(40)
    Nh = m1 * N1
    varN = N1 * N1 * (1 - n1 / N1) * s1 * s1 / n1
    varm = (1 - n2 / Nh) * s2 * s2 / n2
    v = varN * m2 * m2 + varm * Nh * Nh - varN * varm
    show("uu.n", float(Nh))
    show("uu.seN", sqrt(varN))
    show("uu.seMean", sqrt(varm))
    show("uu.total", float(Nh * m2))
    show("uu.se", sqrt(v))
    limits("uu", float(Nh * m2), sqrt(v))


def attribute_sample_size():
    """p = 10, r = 6, N = 10,000 by the search of tests/samplesize/reference/attribute_sizes.py
    (exact limits in integer arithmetic, written independently of the program): the size is the
    one of the two neighbours around the precision whose width is closer to it, so at 80 and 90
    percent it is not the smallest size whose interval is at most 6 points wide."""
    sys.dont_write_bytecode = True  # leave no cache folder in the source tree
    sys.path.insert(0, ROOT + "/tests/samplesize/reference")
    from attribute_sizes import search

    for level, name in enumerate(("80", "90", "95", "99")):
        show(f"as.{name}", search(10000, 10, 6, level))


def printed_figures():
    """KEY -> VALUE of every \\*[fig KEY VALUE] in the guide's sources."""
    figures = {}
    for path in sorted(glob(ROOT + "/guide/src/*.ms")):
        for key, value in re.findall(r"\\\*\[fig (\S+) ([^\]]+)\]", open(path).read()):
            figures[key] = value
    return figures


def as_printed(value, printed):
    """value rounded and grouped as the printed figure is: its decimals, thousands commas (a
    figure the program shows without them, as the sample-size grids do, is compared without
    them) and percent sign; halves away from zero."""
    percent = printed.endswith("%")
    number = printed.rstrip("%")
    places = len(number.split(".")[1]) if "." in number else 0
    exact = Decimal(value) * (100 if percent else 1)
    rounded = exact.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    text = f"{rounded:,.{places}f}"
    if "," not in printed:
        text = text.replace(",", "")
    return (text.lstrip("-") if rounded == 0 else text) + ("%" if percent else "")


EXAMPLES = (unrestricted_attribute, stratified_attribute, variable_sample_size, neyman_allocation,
            neyman_allocation_reduced,
            two_stage_attribute, three_stage_attribute, rhc_two_stage_attribute,
            rhc_three_stage_attribute, rhc_three_stage_variable, stratified_cluster_attribute,
            multistage_attribute, error_rate_sample_size, unrestricted_variable,
            stratified_variable, poststratified_variable, two_stage_variable, three_stage_variable,
            rhc_two_stage_variable, stratified_cluster_variable, multistage_variable,
            unknown_universe, attribute_sample_size)

for example in EXAMPLES:
    print(f"-- {example.__name__}")
    example()

printed, wrong = printed_figures(), 0
print("-- against the guide")
for key, value in COMPUTED.items():
    if key not in printed:
        print(f"{key}: the guide does not print it (computed {value})")
        wrong += 1
    elif as_printed(value, printed[key]) != printed[key]:
        print(f"{key}: the guide prints {printed[key]}, computed {as_printed(value, printed[key])}"
              f" ({value})")
        wrong += 1
for key in printed.keys() - COMPUTED.keys():
    print(f"{key}: the guide prints {printed[key]}, which no example here computes")
    wrong += 1
print(f"{len(COMPUTED)} figures computed, {wrong} differ from the guide")
sys.exit(1 if wrong else 0)
