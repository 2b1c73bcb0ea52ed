// The variance of the product of two independent estimates x and y, in the unbiased form of
// Goodman (1960), "On the exact variance of products", JASA 55, 708-713:
//   V(xy) = se(x)^2 y^2 + se(y)^2 x^2 - se(x)^2 se(y)^2.
// It can come out negative when both standard errors are large against the estimates; the
// caller decides what to do then (no standard error exists).
#pragma once

namespace tolvane::stats {

inline double productVariance(double x, double seX, double y, double seY) {
    const double varX = seX * seX;
    const double varY = seY * seY;
    return varX * (y * y) + varY * (x * x) - varX * varY;
}

} // namespace tolvane::stats
