#!/usr/bin/env python3
"""Lays out, column by column, the body of the three-stage report for the worked example
(N = 10, n = 2; examined values) from the figures of three_stage_estimator.py, in the complete
and the summary form, as the report's column tables give them.  Prints the lines the report
test expects:  python3 report_lines.py
"""
import math


def grouped(value, decimals=0, zero_blank=False, lead_zero=True):
    """A number with thousands commas and `decimals` decimals, halves away from zero."""
    scaled = abs(value) * 10 ** decimals
    whole = int(math.floor(scaled + 0.5))
    if zero_blank and whole == 0:
        return ""
    ip, fp = divmod(whole, 10 ** decimals) if decimals else (whole, 0)
    text = "{:,}".format(ip)
    if decimals:
        if ip == 0 and not lead_zero:
            text = ""
        text += "." + str(fp).rjust(decimals, "0")
    return ("-" if value < 0 and whole else "") + text


def field(text, width):
    return " " * max(0, width - len(text)) + text


# Secondary units: id, n_ij, nonzero, mean, sd, M_ij; primary units: id, m_i, items, nonzero,
# mean of totals, M_i, estimate.
SECONDARY = [
    ("S1", 2, 2, 2.0, math.sqrt(2), 5),
    ("S2", 2, 2, 2.0, 0.0, 6),
    ("S3", 2, 2, 5.0, math.sqrt(2), 4),
    ("S4", 2, 2, 1.5, math.sqrt(0.5), 2),
]
PRIMARY = [("PU1", 2, 4, 4, 11.0, 4, 44.0, SECONDARY[0:2]),
           ("PU2", 2, 4, 4, 11.5, 3, 34.5, SECONDARY[2:4])]
ESTIMATE, SE = 392.5, 56.02454819094929568676
Z = (1.281551565545, 1.644853626951, 1.95996398454)


def su_line(s):
    sid, n, nz, mean, sd, M = s
    return ("  " + sid[:14].ljust(14) + " " + field(grouped(n, zero_blank=True), 6) + " " +
            field(grouped(nz), 6) + field(grouped(mean, 2, lead_zero=False), 12) + " " +
            field(grouped(sd, 2, lead_zero=False), 9) + " " * 5 +
            field(grouped(M, zero_blank=True), 6) + " " + field(grouped(mean * M), 15))


def combined(p):
    pid, m, items, nz, mt, M, est, _ = p
    return ("    COMBINED" + " " * 5 + field(grouped(items, zero_blank=True), 6) + " " * 8 +
            field(grouped(mt, zero_blank=True), 11) + " " * 11 +
            field(grouped(M, zero_blank=True), 10) + "  " + field(grouped(est, zero_blank=True), 14))


def summary(p):
    pid, m, items, nz, mt, M, est, _ = p
    return (pid[:17].ljust(17) + "  " + field(grouped(m, zero_blank=True), 9) + "  " +
            field(grouped(items, zero_blank=True), 9) + " " +
            field(grouped(nz, zero_blank=True), 9) + "  " +
            field(grouped(mt, zero_blank=True), 11) + "   " + field(grouped(est, zero_blank=True), 14))


def tail():
    out = ["", "                 STAGES                UNIVERSE         SAMPLED",
           "                   FIRST" + " " * 12 + field("10", 11) + " " * 9 + field("2", 7),
           "                   SECOND" + " " * 11 + field("7", 11) + " " * 9 + field("4", 7),
           "                   THIRD" + " " * 12 + field("17", 11) + " " * 9 + field("8", 7),
           "",
           "OVERALL POINT ESTIMATE" + " " * 42 + field(grouped(ESTIMATE), 15),
           "OVERALL STANDARD ERROR" + " " * 42 + field(grouped(SE), 15),
           "",
           " " * 40 + "CONFIDENCE LIMITS"]
    for level, z in zip((80, 90, 95), Z):
        p = z * SE
        out += [" " * 39 + "%d%% CONFIDENCE LEVEL" % level,
                " " * 11 + "LOWER LIMIT" + " " * 22 + field(grouped(ESTIMATE - p), 15),
                " " * 11 + "UPPER LIMIT" + " " * 22 + field(grouped(ESTIMATE + p), 15),
                " " * 11 + "PRECISION AMOUNT" + " " * 17 + field(grouped(p), 15),
                " " * 11 + "PRECISION PERCENT" + " " * 14 +
                field(grouped(100 * p / ESTIMATE, 2, lead_zero=False) + "%", 18),
                " " * 11 + "Z-VALUE USED" + field("%.12f" % z, 36),
                ""]
    return out


def body(complete):
    lines = ["       ----------------------- E X A M I N E D ------------------------"]
    if complete:
        lines += ["FIRST STAGE      SAMPLE  NON-",
                  "  SECOND STAGE    SIZE  ZEROES SAMPLE MEAN  STD.DEV.   UNIVERSE  POINT ESTIMATE",
                  "================ ====== ====== ===========  ======== ==========  =============="]
        for p in PRIMARY:
            lines.append(p[0][:16].ljust(16))
            lines += [su_line(s) for s in p[7]]
            lines += ["", combined(p), ""]
    else:
        lines += ["                   2nd STAGE  3rd STAGE   NONZERO",
                  "FIRST STAGE         SAMPLE     SAMPLE     ITEMS    SAMPLE MEAN   POINT ESTIMATE",
                  "=================  =========  =========  ========  ===========   =============="]
        lines += [summary(p) for p in PRIMARY]
    return lines + tail()


if __name__ == "__main__":
    for complete in (True, False):
        print("complete" if complete else "summary")
        for line in body(complete):
            print('    "%s",' % line)
