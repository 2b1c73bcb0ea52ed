#!/usr/bin/env python3
"""The text copy of the RHC three-stage report for the estimator's worked example, laid out
field by field from the report's column layout (RJ(width, picture) fields, blanks counted as
written), with the figures computed here in exact fractions from the worked example's data.
The reference for tests/appraisal/variable/rhc_three_stage/rhc_three_stage_report_test.cpp.

Run: python3 report_lines.py   (prints one line per report line, between quotes)
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext
from fractions import Fraction as F

getcontext().prec = 40
Z = [Decimal("1.281551565545"), Decimal("1.644853626951"), Decimal("1.95996398454")]


def fmt(value, picture):
    """Picture formatting: '#' optional digit, '0' forced digit, ',' grouping, '.', '%'."""
    value = Decimal(value.numerator) / Decimal(value.denominator) if isinstance(value, F) else Decimal(value)
    percent = picture.endswith("%")
    if percent:
        value *= 100
        picture = picture[:-1]
    whole, _, decimals = picture.partition(".")
    q = Decimal(1).scaleb(-len(decimals))
    value = value.quantize(q, rounding=ROUND_HALF_UP)
    negative = value < 0
    value = abs(value)
    digits = f"{value:f}"
    ip, _, dp = digits.partition(".")
    forced = whole.count("0")
    if ip == "0" and forced == 0:
        ip = ""
    if "," in whole and ip:
        ip = f"{int(ip):,}"
    text = ip + ("." + dp if decimals else "")
    if negative and text.strip("0.,") != "":
        text = "-" + text
    return text + ("%" if percent else "")


def rj(width, value, picture):
    text = fmt(value, picture)
    return " " * (width - len(text)) + text


def centred(text):
    return " " * (int((80 - len(text)) / 2) - 1) + text


AUDIT = "Worked example"
DATA = "/audit/values.txt"
UNITS = "/audit/units.txt"
DATE, TIME = "3/7/2025", "14:05"
CAPTION = "*******E X A M I N E D*******"

# Worked example: P.U. (id, N_i, z, Zg, Ng), S.U.s (id, M, z, G, NG, values).
PUS = [
    (("PU1", 4, 100, 300, 3), [("SU1", 10, 30, 60, 2, [5, 0, 7]), ("SU2", 8, 40, 40, 2, [3, 1])]),
    (("PU2", 5, 200, 500, 4), [("SU3", 12, 80, 120, 3, [2, 2, 4, 0]), ("SU4", 6, 50, 80, 2, [0, 0])]),
]


def srs(M, values):
    m = len(values)
    mean = F(sum(values), m)
    s2 = sum((F(v) - mean) ** 2 for v in values) / (m - 1)
    return mean, F(M) * (M - m) * s2 / m


def heading_block(lines):
    lines.append(centred("Windows TOLVANE"))
    lines.append(centred("Statistical Software"))
    lines.append("Date: " + DATE + " " * 7 + "RHC THREE-STAGE VARIABLE APPRAISAL" + " " * 12 + "Time: " + TIME)
    lines.append(centred("AUDIT/REVIEW: " + AUDIT))
    lines.append("")


def main():
    lines = []
    # Figures.
    pu_fig = []
    for (pid, Ni, zi, Zg, Ng), sus in PUS:
        rows = []
        for sid, M, zs, G, NG, values in sus:
            mean, v = srs(M, values)
            rows.append((sid, M, len(values), F(G, zs), mean, F(G, zs) * mean * M, v, sum(values),
                         sum(1 for x in values if x != 0), zs, G, NG))
        Yi = sum(r[5] for r in rows)
        W = sum(r[3] * r[6] for r in rows)
        SN2 = sum(r[11] ** 2 for r in rows)
        c2 = F(SN2 - Ni, Ni * Ni - SN2)
        B = sum(c2 * r[10] * (r[1] * r[4] * F(zi) / r[9] - Yi) ** 2 / zi for r in rows)
        pu_fig.append((pid, zi, Zg, Ng, rows, Yi, W, B))
    N = sum(p[3] for p in pu_fig)
    Zt = sum(p[2] for p in pu_fig)
    Q = sum(p[3] ** 2 for p in pu_fig)
    Y = sum(F(p[2], p[1]) * p[5] for p in pu_fig)
    c1 = F(Q - N, N * N - Q)
    V1 = c1 * sum(F(p[2], Zt) * (p[5] * Zt / p[1] - Y) ** 2 for p in pu_fig)
    V23 = sum(F(p[2], p[1]) * (p[6] + p[7]) for p in pu_fig)
    se = (Decimal((V1 + V23).numerator) / Decimal((V1 + V23).denominator)).sqrt()

    # Data-table heading.
    heading_block(lines)
    lines.append(centred("DATA FILE USED: " + DATA))
    lines.append(centred("PRIMARY/SECONDARY UNIVERSE FILE USED: " + UNITS))
    lines.append("")
    lines.append(" " * 50 + CAPTION)
    lines.append("     **** SAMPLED UNITS ****        THIRD STAGE  SAMPLE     SAMPLE      NONZERO")
    lines.append("PRIMARY / SECONDARY IDENTIFICATION    UNIVERSE    SIZE       VALUE       COUNT")
    lines.append("==================================  ===========  ======  ============  ========")
    for pid, zi, Zg, Ng, rows, Yi, W, B in pu_fig:
        lines.append(pid)
        for sid, M, m, r, mean, est, v, T, c, *_ in rows:
            lines.append("    " + sid + " " * (34 - len(sid)) + rj(9, M, "#,###,###") + "  " + rj(6, m, "##,###")
                         + "  " + rj(12, T, "#,###,###.00") + "   " + rj(7, c, "###,##0"))
        lines.append("  Total" + " " * 27 + rj(13, sum(r[1] for r in rows), "#,###,###") + "  "
                     + rj(6, sum(r[2] for r in rows), "#,###,###") + "  "
                     + rj(22, sum(r[8] for r in rows), "#,###,###"))
    allrows = [r for p in pu_fig for r in p[4]]
    lines.append("")
    lines.append("          TOTALS" + " " * 17 + rj(14, sum(r[1] for r in allrows), "##,###,###,###") + " "
                 + rj(7, sum(r[2] for r in allrows), "###,###") + " "
                 + rj(13, sum(r[7] for r in allrows), "##,###,###.00") + "    "
                 + rj(6, sum(r[8] for r in allrows), "##,###"))
    lines.append("")
    # Point estimates (the first primary unit starts with its heading).
    for n, (pid, zi, Zg, Ng, rows, Yi, W, B) in enumerate(pu_fig):
        if n == 0:
            heading_block(lines)
            lines.append(centred("--- POINT ESTIMATES---"))
            lines.append(" " * 25 + CAPTION)
            lines.append("     **** SAMPLED UNITS ****                         SIZES            POINT    ")
            lines.append("PRIMARY / SECONDARY IDENTIFICATION  SAMPLE MEAN      RATIO           ESTIMATE  ")
            lines.append("==================================  ===========   ===========     =============")
        lines.append(pid)
        for sid, M, m, r, mean, est, *_ in rows:
            lines.append("    " + sid + " " * (29 - len(sid)) + rj(13, mean, "##,###,###.00") + "   "
                         + rj(11, r, "##,###.0000") + "     " + rj(13, est, "#,###,###,###"))
        lines.append("")
        lines.append("            TOTAL" + " " * 48 + rj(13, Yi, "#,###,###,###"))
        lines.append("")
    # Variance components per primary unit (the count is below 35 here: no new heading).
    lines.append("")
    lines.append(centred("--- VARIANCE COMPONENTS FOR PRIMARY UNITS ---"))
    lines.append("")
    lines.append("  **** SAMPLED UNITS ****           WITHIN         BETWEEN          TOTAL")
    lines.append("PRIMARY UNIT IDENTIFICATION        VARIANCE        VARIANCE        VARIANCE")
    lines.append("==============================  ==============  ==============  ==============")
    for pid, zi, Zg, Ng, rows, Yi, W, B in pu_fig:
        whole = lambda x: int((x + F(1, 2)).__floor__())
        lines.append(pid + " " * (31 - len(pid)) + rj(15, whole(W), "###,###,###,###") + " "
                     + rj(15, whole(B), "###,###,###,###") + " " + rj(15, whole(W + B), "###,###,###,###"))
    # Overall components (the count is below 37: three empty lines).
    lines += ["", "", ""]
    lines.append(centred("--- OVERALL VARIANCE COMPONENTS ---"))
    lines.append("")
    lines.append("        STAGE 1               STAGES 2 AND 3         TOTAL VARIANCE")
    lines.append("=======================  =======================  =======================")
    lines.append("")
    p = "###,###,###,###,###,###"
    lines.append(rj(23, V1, p) + "  " + rj(23, V23, p) + "  " + rj(23, V1 + V23, p))
    lines += ["", ""]
    # Summary.
    heading_block(lines)
    lines.append("")
    lines.append(centred(CAPTION))
    lines.append(centred("--- SUMMARY OF APPRAISAL RESULTS ---"))
    n = len(pu_fig)
    q = "###,###,###,###,###"
    lines.append("PRIMARY UNITS SAMPLED" + "  " + rj(34, n, q))
    lines.append("PRIMARY UNITS NOT SAMPLED" + "  " + rj(30, N - n, q))
    lines.append("TOTAL PRIMARY UNITS" + "  " + rj(36, N, q))
    Yd = Decimal(Y.numerator) / Decimal(Y.denominator)
    lines.append("OVERALL POINT ESTIMATE" + "  " + rj(33, Y, q))
    lines.append("OVERALL STANDARD ERROR" + "  " + rj(33, se, q))
    lines.append("")
    lines.append(" " * 40 + "CONFIDENCE LIMITS")
    for level, (name, z) in enumerate(zip(("80%", "90%", "95%"), Z)):
        prec = z * se
        lines.append(" " * 39 + name + " CONFIDENCE LEVEL")
        w = "###,###,###,###"
        lines.append(" " * 11 + "LOWER LIMIT" + " " * 22 + rj(15, Yd - prec, w))
        lines.append(" " * 11 + "UPPER LIMIT" + " " * 22 + rj(15, prec + Yd, w))
        lines.append(" " * 11 + "PRECISION AMOUNT" + " " * 17 + rj(15, prec, w))
        lines.append(" " * 11 + "PRECISION PERCENT" + " " * 14 + rj(18, prec / Yd, "###.00%"))
        zt = fmt(z, "#.000000000000")
        lines.append(" " * 11 + "Z-VALUE USED" + " " * (36 - len(zt)) + zt)
        if level < 2:
            lines.append("")
    for line in lines:
        print('    "' + line + '",')


main()
