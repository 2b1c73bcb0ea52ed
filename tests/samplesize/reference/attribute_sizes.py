#!/usr/bin/env python3
"""Independent reference for the attribute sample sizes.

The exact two-sided interval at trial size n: the expected count x = round(p/100 * n) (halves
to even), U = the largest universe count K with P(X <= x) > tail, L = the smallest K with
P(X >= x) > tail, X hypergeometric (N, K, n).  The probabilities are compared exactly, as sums
of integer products of binomial coefficients (no floating point, no scaling, no coarse start
searches).  The width U/N - L/N and the precision R = r/100 are then formed in double
precision, as the procedure states them, so that widths that equal R in exact arithmetic are
decided as the program decides them (N = 40, p = 50, r = 30 has widths of exactly 0.3 at 20 to
22; N = 100,000, p = 1, r = 1.5 has two neighbours exactly 0.00001 either side of R).

The search steps follow the procedure: start size from the normal approximation with the
finite-population correction, step = start / 10, bracketing, bisection with at least one
midpoint, the neighbour closer to R (a tie takes the smaller); a trial size below 2 gives -99,
a trial size above N gives N.  The start size and x are formed in double precision in the same
order as the program forms them, so that both follow the same path.

For universes too large for exact integer sums (N = 1,000,000 with samples near 37,000) the
script has a second, floating method (--large): each tail probability is summed outward from
x in double precision, its first term from log-gamma values (mpmath, 40 digits), until the
terms no longer count.  It shares no code with the program either.

Run: python3 attribute_sizes.py [--large]
"""
from fractions import Fraction as F
import math

LEVELS = [(1.28155, F("0.10")), (1.64485, F("0.05")), (1.95996, F("0.025")), (2.57583, F("0.005"))]


def cdf_exceeds(N, n, K, x, tail):
    """P(X <= x) > tail for X ~ hypergeometric(N, K marked, n drawn), exactly."""
    lo = max(0, n - (N - K))
    if x < lo:
        return False  # probability 0
    hi = min(x, K, n)
    term = math.comb(K, lo) * math.comb(N - K, n - lo)
    total = term
    for i in range(lo, hi):
        term = term * (K - i) * (n - i) // ((i + 1) * (N - K - n + i + 1))
        total += term
    return total * tail.denominator > tail.numerator * math.comb(N, n)


def upper(N, n, x, tail):
    if x == n:
        return N
    lo, hi = x, N - n + x  # P(X <= x) > tail holds at K = x; the answer lies in [lo, hi]
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if cdf_exceeds(N, n, mid, x, tail):
            lo = mid
        else:
            hi = mid - 1
    return lo


def lower(N, n, x, tail):
    if x == 0:
        return 0
    # P(X >= x) = 1 - P(X <= x - 1) > tail  <=>  not (P(X <= x - 1) >= 1 - tail)
    def ok(K):
        return not cdf_exceeds_or_equal(N, n, K, x - 1, 1 - tail)
    lo, hi = x, N
    while lo < hi:
        mid = (lo + hi) // 2
        if ok(mid):
            hi = mid
        else:
            lo = mid + 1
    return lo


def cdf_exceeds_or_equal(N, n, K, x, bound):
    lo = max(0, n - (N - K))
    if x < lo:
        return bound <= 0
    hi = min(x, K, n)
    term = math.comb(K, lo) * math.comb(N - K, n - lo)
    total = term
    for i in range(lo, hi):
        term = term * (K - i) * (n - i) // ((i + 1) * (N - K - n + i + 1))
        total += term
    return total * bound.denominator >= bound.numerator * math.comb(N, n)


WIDTH = None  # the width function in use


def width(N, n, p, tail):
    if WIDTH is not None:
        return WIDTH(N, n, p, float(tail))
    x = round(p / 100 * n)  # Python rounds halves to even, in double precision
    return upper(N, n, x, tail) / N - lower(N, n, x, tail) / N


def search(N, p, r, level):
    z, tail = LEVELS[level]
    R = r / 100
    start = round((p / 100 * N * (1 - p / 100)) / ((r / (200 * z)) ** 2 * (N - 1) + p * (100 - p) / 10000))
    step = round(start / 10)
    if step == 0:
        return -99

    class End(Exception):
        def __init__(self, size):
            self.size = size

    def w(n):
        if n < 2:
            raise End(-99)
        if n > N:
            raise End(N)
        return width(N, n, p, tail)

    try:
        n = start
        cur = w(n)
        if R <= cur:
            while True:
                n += step
                cur = w(n)
                if not R <= cur:
                    break
            lo, hi = n - step, n
        else:
            while True:
                n -= step
                cur = w(n)
                if not R > cur:
                    break
            lo, hi = n, n + step
        while True:
            n = round((lo + hi) / 2)
            cur = w(n)
            if R >= cur:
                hi = n
            else:
                lo = n
            if hi - lo <= 1:
                break
        d_lo = abs(w(lo) - R)
        d_hi = abs(w(hi) - R)
        return hi if d_lo > d_hi else lo
    except End as end:
        return end.size


def log_comb(a, b):
    """log C(a, b); to 40 digits with mpmath where it is installed, since math.lgamma's
    absolute error grows with its argument (about 1e-6 at a billion)."""
    try:
        import mpmath
    except ImportError:
        return math.lgamma(a + 1) - math.lgamma(b + 1) - math.lgamma(a - b + 1)
    mpmath.mp.dps = 40
    return float(mpmath.loggamma(a + 1) - mpmath.loggamma(b + 1) - mpmath.loggamma(a - b + 1))


def tail_probability(N, n, K, x, lower_tail):
    """P(X <= x) (lower_tail) or P(X >= x), summed outward from x in double precision."""
    lo, hi = max(0, n - (N - K)), min(n, K)
    if lower_tail and x < lo or not lower_tail and x > hi:
        return 0.0
    if lower_tail and x >= hi or not lower_tail and x <= lo:
        return 1.0
    term = math.exp(log_comb(K, x) + log_comb(N - K, n - x) - log_comb(N, n))
    total, i = term, x
    while term > total * 1e-17:
        if lower_tail:
            if i == lo:
                break
            term *= i * (N - K - n + i) / ((K - i + 1) * (n - i + 1))
            i -= 1
        else:
            if i == hi:
                break
            term *= (K - i) * (n - i) / ((i + 1) * (N - K - n + i + 1))
            i += 1
        total += term
    return total


def large_width(N, n, p, tail):
    x = round(p / 100 * n)
    if x == n:
        U = N
    else:
        lo, hi = x, N - n + x
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if tail_probability(N, n, mid, x, True) > tail:
                lo = mid
            else:
                hi = mid - 1
        U = lo
    if x == 0:
        L = 0
    else:
        lo, hi = x, N
        while lo < hi:
            mid = (lo + hi) // 2
            if tail_probability(N, n, mid, x, False) > tail:
                hi = mid
            else:
                lo = mid + 1
        L = lo
    return U / N - L / N


CASES = [
    (10000, 5, 4),
    (1000, 10, 10),
    (5000, 2.5, 3),
    (20000, 50, 8),
    (300, 30, 20),
    (40, 50, 30),
    (2000, 98, 6),
    (100000, 1, 1.5),
]

LARGE_CASES = [(1000000, 50, 1), (999999999, 50, 1)]

if __name__ == "__main__":
    import sys
    if "--large" in sys.argv:
        WIDTH = large_width
        for N, p, r in LARGE_CASES:
            print(f"N={N} p={p} r={r}:", [search(N, p, r, level) for level in range(4)])
        sys.exit(0)
    # Spot checks of the limits against the textbook-style table of exact limits for
    # N = 1000, n = 100, k = 5 (two-sided 80 percent: 26 to 88).
    assert (lower(1000, 100, 5, F("0.10")), upper(1000, 100, 5, F("0.10"))) == (26, 88)
    assert (lower(1000, 100, 50, F("0.025")), upper(1000, 100, 50, F("0.025"))) == (404, 596)
    for N, p, r in CASES:
        print(f"N={N} p={p} r={r}:", [search(N, p, r, level) for level in range(4)])
