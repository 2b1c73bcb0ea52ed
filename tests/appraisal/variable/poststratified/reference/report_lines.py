#!/usr/bin/python3
"""Lays out, column by column, the text-file body of the poststratified report for the worked
example (N_1 = 100 with items 10 and 20, N_2 = 300 with items 5, 7 and 9; examined values;
complete output) from the figures of Cochran's equation 5A.9 computed here (see
poststratified_variance.py), formatted with decimal rounding half away from zero.  Prints C++
string literals for poststratified_report_test.cpp.  Run: /usr/bin/python3 report_lines.py
"""
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction as F

Z = (Decimal("1.281551565545"), Decimal("1.644853626951"), Decimal("1.95996398454"))


def fmt(x, decimals, percent=False):
    d = Decimal(x) * (100 if percent else 1)
    d = d.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    neg = d < 0
    s = f"{abs(d):,.{decimals}f}"
    ip, _, fp = s.partition(".")
    if ip == "0":
        ip = ""
    out = ip + ("." + fp if decimals else "")
    return ("-" if neg and out else "") + out + ("%" if percent else "")


def r(text, width):
    return " " * max(0, width - len(text)) + text


def dec(f):
    return Decimal(f.numerator) / Decimal(f.denominator)


strata = [(100, [10, 20]), (300, [5, 7, 9])]
N = sum(Nh for Nh, _ in strata)
n = sum(len(v) for _, v in strata)
lines = [" " * 11 + "------------------------E X A M I N E D-------------------------"]


def levels(figures, trailing):
    out = [" " * 40 + "CONFIDENCE LIMITS"]
    for i, z in enumerate(Z):
        lower, upper, amount, percent = figures(z)
        out.append(" " * 39 + f"{(80, 90, 95)[i]}% CONFIDENCE LEVEL")
        out.append(" " * 11 + "LOWER LIMIT" + " " * 22 + r(fmt(lower, 0), 15))
        out.append(" " * 11 + "UPPER LIMIT" + " " * 22 + r(fmt(upper, 0), 15))
        out.append(" " * 11 + "PRECISION AMOUNT" + " " * 17 + r(fmt(amount, 0), 15))
        out.append(" " * 11 + "PRECISION PERCENT" + " " * 14 + r(fmt(percent, 2, True), 18))
        out.append(" " * 11 + "Z-VALUE USED" + r(f"{z:.12f}", 36))
        out.append("")
    return out + [""] * trailing


A = B = total = F(0)
for h, (Nh, ys) in enumerate(strata, 1):
    nh = len(ys)
    mean = F(sum(ys), nh)
    s2 = sum((y - mean) ** 2 for y in ys) / (nh - 1)
    W = F(Nh, N)
    se = dec(W * F(N, n) * (N - n) * s2 + F(N, n) ** 2 * (1 - W) * s2).sqrt()
    est = Nh * mean
    total += est
    A += W * s2
    B += (1 - W) * s2
    lines.append(f"Stratum {h}  SAMPLE SIZE / UNIVERSE SIZE" + " " * 7 + r(str(nh), 11) +
                 " " * 4 + r(fmt(Nh, 0), 15))
    lines.append(" " * 11 + "MEAN" + " " * 27 + r(fmt(dec(mean), 2), 14))
    lines.append(" " * 11 + "STANDARD DEVIATION" + " " * 13 + r(fmt(dec(s2).sqrt(), 2), 14))
    lines.append(" " * 11 + "STANDARD ERROR (TOTAL)" + " " * 9 + r(fmt(se, 2), 14))
    lines.append(" " * 11 + "POINT ESTIMATE" + " " * 16 + r(fmt(dec(est), 0), 15))
    lines.append("")
    e = dec(est)
    lines += levels(lambda z: (e - z * se, e + z * se, z * se, z * se / e), 0)

se0 = N * dec((1 - F(n, N)) / n * A + F(1, n * n) * B).sqrt()
t = dec(total)
lines.append("OVERALL    SAMPLE SIZE / UNIVERSE SIZE   " + r(str(n), 15) + " " * 4 + r(str(N), 15))
lines.append(" " * 11 + "POINT ESTIMATE           " + " " * 5 + r(fmt(t, 0), 15))
lines.append(" " * 11 + "STANDARD ERROR (TOTAL)" + " " * 8 + r(fmt(se0, 0), 15))
lines.append("")
lines += levels(lambda z: (t - z * se0, t + z * se0, z * se0, z * se0 / t), 1)
for line in lines:
    print(f'    "{line}",')
