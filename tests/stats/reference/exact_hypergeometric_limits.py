#!/usr/bin/env python3
"""Exact hypergeometric confidence limits by their definition, in exact rational arithmetic.

The reference for the table of cases in tests/stats/hypergeometric_limits_test.cpp.  For a
universe of N items, a sample of n and k marked items in the sample, at tail probability alpha:
    upper = largest M with P(X <= k) > alpha        (N when k = n)
    lower = smallest M with P(X >= k) > alpha       (0 when k = 0)
P(X <= k) falls and P(X >= k) rises as M grows, so each limit is found by bisection on M, every
probability compared with alpha exactly (integers only, no floating point).  alpha is taken as
the exact decimal written (0.1 is 1/10).

Run: python3 exact_hypergeometric_limits.py   (prints the C++ rows of both tables)
"""
from fractions import Fraction
from math import comb

# Two-sided tails and their one-sided counterparts (the whole complement in one tail).
LEVELS = {80: ("0.10", "0.20"), 90: ("0.05", "0.10"), 95: ("0.025", "0.05")}

# (N, n, k, one_sided)
CASES = [
    (7, 3, 1, False),
    (20, 20, 5, False),
    (25, 24, 23, False),
    (50, 10, 2, False),
    (200, 30, 7, False),
    (500, 60, 0, False),
    (500, 60, 0, True),
    (500, 60, 60, True),
    (1000, 2, 1, False),
    (5000, 250, 12, False),
    (12345, 321, 45, False),
    (20000, 1200, 600, False),
    (100000, 500, 250, False),
    (1000000, 1000, 10, False),
    (1000000, 50, 49, False),
    (2147483647, 100, 1, False),
    (2147483647, 250, 0, True),
]


def count_at_most(N, n, M, k):
    """Sum over x <= k of C(M, x) C(N - M, n - x), an integer (P(X <= k) times C(N, n))."""
    xmin = max(0, n - (N - M))
    xmax = min(n, M)
    if k < xmin:
        return 0
    if k >= xmax:
        return comb(N, n)
    # Sum the shorter side exactly, term by term through the exact integer ratio.
    if k - xmin <= xmax - k:
        t = comb(M, xmin) * comb(N - M, n - xmin)
        total = t
        for x in range(xmin, k):
            t = t * (M - x) * (n - x) // ((x + 1) * (N - M - n + x + 1))
            total += t
        return total
    t = comb(M, xmax) * comb(N - M, n - xmax)
    above = t
    for x in range(xmax, k + 1, -1):
        # h(x - 1) = h(x) * x (N - M - n + x) / ((M - x + 1)(n - x + 1))
        t = t * x * (N - M - n + x) // ((M - x + 1) * (n - x + 1))
        above += t
    return comb(N, n) - above


def exceeds(count, total, alpha):
    return Fraction(count, total) > alpha


def upper_limit(N, n, k, alpha):
    if k == n:
        return N
    total = comb(N, n)
    lo, hi = k, N - (n - k) + 1  # P(X <= k) is 1 at M = k and 0 above N - (n - k)
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if exceeds(count_at_most(N, n, mid, k), total, alpha):
            lo = mid
        else:
            hi = mid
    return lo


def lower_limit(N, n, k, alpha):
    if k == 0:
        return 0
    total = comb(N, n)
    lo, hi = k - 1, N - (n - k)  # P(X >= k) is 0 at M = k - 1 and 1 at N - (n - k)
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if exceeds(total - count_at_most(N, n, mid, k - 1), total, alpha):
            hi = mid
        else:
            lo = mid
    return hi


def main():
    for N, n, k, one_sided in CASES:
        for level, (two, one) in LEVELS.items():
            alpha_text = one if one_sided else two
            alpha = Fraction(alpha_text)
            lower = lower_limit(N, n, k, alpha)
            upper = upper_limit(N, n, k, alpha)
            print(f"    {{{N}, {n}, {k}, {level}, {str(one_sided).lower()}, {lower}, {upper}}},")



# (N, n, M, K): cumulative probabilities for tests/stats/hypergeometric_cdf_test.cpp
CDF_CASES = [
    (3, 2, 1, 0),
    (1000, 100, 50, 5),
    (1000, 100, 88, 5),
    (1000, 100, 979, 99),
    (100000, 3000, 51168, 1500),
    (100000, 3000, 48832, 1499),
    (2147483647, 400, 35702407, 3),
    (2147483647, 400, 5923330, 2),
]


def print_cdf_cases():
    for N, n, M, K in CDF_CASES:
        value = Fraction(count_at_most(N, n, M, K), comb(N, n))
        print(f"    {{{N}, {n}, {M}, {K}, {float(value)!r}}},")


if __name__ == "__main__":
    main()
    print()
    print_cdf_cases()
