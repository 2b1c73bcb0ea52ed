#!/usr/bin/python3
# Lays out, column by column, the text-file body of the stratified report for the worked example
# (two strata: N = 100 with items 10, 20, 30, 40; N = 50 with items 5 and 15; examined values,
# complete output), from the figures of the textbook formulas computed here in Python and
# formatted with Python's decimal rounding (half away from zero).  Prints C++ string literals.
# Run: /usr/bin/python3 report_lines.py
from decimal import Decimal, ROUND_HALF_UP
from math import sqrt

T = {3: (1.637744353696, 2.353363434802, 3.182446305284),
     1: (3.077683537175, 6.313751514675, 12.706204736175)}
Z = (1.281551565545, 1.644853626951, 1.95996398454)


def fmt(x, decimals, grouped=True, zero_int=False):
    d = Decimal(x).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    if d == 0:
        d = abs(d)
    neg = d < 0
    s = f"{abs(d):,.{decimals}f}" if grouped else f"{abs(d):.{decimals}f}"
    ip, _, fp = s.partition(".")
    if ip == "0" and not zero_int:
        ip = ""
    out = ip + ("." + fp if decimals else "")
    return ("-" if neg else "") + out


def r(text, width):
    return " " * max(0, width - len(text)) + text


lines = []
strata = [(100, [10, 20, 30, 40]), (50, [5, 15])]
lines.append("         STRATUM     SAMPLE")
lines.append("          NUMBER      SIZE       VALUE OF SAMPLE   NONZERO ITEMS")
for h, (N, ys) in enumerate(strata, 1):
    lines.append(r(" " + str(h), 14) + r("  " + str(len(ys)), 12) +
                 r("     " + fmt(sum(ys), 2), 22) + r("      " + str(len(ys)), 16))
lines.append("")
lines.append("        TOTALS" + r("  6", 12) + r("     " + fmt(120, 2), 22) + r("      6", 16))
lines += ["", ""]
lines.append(" " * 11 + "----------------------- E X A M I N E D ------------------------")


def level_lines(level, lower, upper, amount, percent, label, factor):
    out = [" " * 39 + ("80", "90", "95")[level] + "% CONFIDENCE LEVEL"]
    out.append(" " * 11 + "LOWER LIMIT" + " " * 22 + r(fmt(lower, 0), 15))
    out.append(" " * 11 + "UPPER LIMIT" + " " * 22 + r(fmt(upper, 0), 15))
    out.append(" " * 11 + "PRECISION AMOUNT" + " " * 17 + r(fmt(amount, 0), 15))
    out.append(" " * 11 + "PRECISION PERCENT" + " " * 14 + r(fmt(percent * 100, 2) + "%", 18))
    out.append(" " * 11 + label + r(fmt(factor, 12, False, True), 36))
    out.append("")
    return out


total = 0.0
variance = 0.0
for h, (N, ys) in enumerate(strata, 1):
    n = len(ys)
    mean = sum(ys) / n
    s = sqrt(sum((y - mean) ** 2 for y in ys) / (n - 1))
    sigma = sqrt(sum((y - mean) ** 2 for y in ys) / n)
    kurt = sum((y - mean) ** 4 for y in ys) / n / sigma ** 4
    se = s / sqrt(n) * sqrt((N - n) / N)
    est = N * mean
    total += est
    variance += N * (N - n) * s * s / n
    lines.append(f"Stratum {h}  MEAN / UNIVERSE" + " " * 16 + r(fmt(mean, 2), 14) + " " * 4 +
                 r(fmt(N, 0), 15))
    lines.append(" " * 11 + "STANDARD DEVIATION" + " " * 13 + r(fmt(s, 2), 14))
    lines.append(" " * 11 + "SKEWNESS" + " " * 23 + r(fmt(0, 2), 14))
    lines.append(" " * 11 + "KURTOSIS" + " " * 23 + r(fmt(kurt, 2), 14))
    lines.append(" " * 11 + "STANDARD ERROR (MEAN)" + " " * 10 + r(fmt(se, 2), 14))
    lines.append(" " * 11 + "STANDARD ERROR (TOTAL)" + " " * 9 + r(fmt(se * N, 0, True, True), 14))
    lines.append(" " * 11 + "POINT ESTIMATE" + " " * 16 + r(fmt(est, 0, True, True), 15))
    lines.append("")
    lines.append(" " * 40 + "CONFIDENCE LIMITS")
    for level, t in enumerate(T[n - 1]):
        p = t * se
        lines += level_lines(level, est - N * p, N * p + est, N * p, p / mean, "T-VALUE USED", t)

se = sqrt(variance)
lines.append("OVERALL" + " " * 4 + "POINT ESTIMATE / UNIVERSE" + " " * 5 + r(fmt(total, 0), 15) +
             " " * 4 + r(fmt(150, 0), 15))
lines.append(" " * 11 + "STANDARD ERROR" + " " * 16 + r(fmt(se, 0), 15))
lines.append("")
lines.append(" " * 40 + "CONFIDENCE LIMITS")
for level, z in enumerate(Z):
    p = z * se
    lines += level_lines(level, total - p, total + p, p, p / total, "Z-VALUE USED", z)
lines.append("")

for line in lines:
    print('    "' + line + '",')
