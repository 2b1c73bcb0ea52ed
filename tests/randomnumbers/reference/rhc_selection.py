#!/usr/bin/env python3
"""Independent reference for the RHC random-group selection, written from the method's
description (Rao, Hartley and Cochran's random groups, one unit drawn per group with probability
proportional to size) with Python integers and IEEE floats.  The classic random function and the
Wichmann-Hill steps come from tests/randomnumbers/reference/reference_draw.py.

Usage:
  rhc_selection.py trace            generator seeds whose first whole numbers over 1..8 are
                                    6, 3, 3, 8, 1 (the textbook trace of four units)
  rhc_selection.py select SEED1 SEED2 N_GROUPS SIZE...
                                    the random order, the groups and the unit drawn per group
  rhc_selection.py select-as-typed SEED1 SEED2 N_GROUPS SIZE...
                                    the same with the seeds used as they are, not rounded to
                                    two decimals (the earlier selection form)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'fixtures', 'randomnumbers'))
from reference_draw import ClassicRandom, f32, first_seed  # noqa: E402


def rounded_seed(seed):
    return round(seed * 100) / 100  # Python's round() takes halves to even


def wh_step(x, y, z):
    x = 171 * x % 30269
    y = 172 * y % 30307
    z = 170 * z % 30323
    u = x / 30269 + y / 30307 + z / 30323
    return x, y, z, u - int(u)


def order_seeds(seed1):
    rnd = ClassicRandom()
    rnd.draw_negative(-1.0)
    rnd.reseed(seed1)
    return [first_seed(rnd, m) for m in (30269, 30307, 30323)]


def random_order(n_units, seeds):
    """Unit i gets the i-th distinct number of 1..2N; the order sorts units by their numbers."""
    x, y, z = seeds
    frame = 2 * n_units
    taken = {}
    while len(taken) < n_units:
        x, y, z, u = wh_step(x, y, z)
        v = int(u * frame) + 1
        if v not in taken.values():
            taken[len(taken)] = v
    return sorted(range(n_units), key=lambda unit: taken[unit])


def select(seed1, seed2, n_groups, sizes, as_typed=False):
    s1, s2 = (seed1, seed2) if as_typed else (rounded_seed(seed1), rounded_seed(seed2))
    order = random_order(len(sizes), order_seeds(s1))
    q = len(sizes) // n_groups
    k = n_groups * (q + 1) - len(sizes)
    counts = [q] * k + [q + 1] * (n_groups - k)
    rnd = ClassicRandom()
    rnd.draw_negative(-1.0)
    rnd.reseed(s2)
    start = 0
    groups = []
    for count in counts:
        members = order[start:start + count]
        total = 0.0
        for unit in members:
            total += sizes[unit]
        r = rnd.next() * total
        running = 0.0
        chosen = members[-1]
        for unit in members:
            running += sizes[unit]
            if running >= r:
                chosen = unit
                break
        groups.append((start, count, total, chosen))
        start += count
    return order, groups


def trace():
    for x in range(1, 30269):
        for y in (1, 2, 3):
            xs, ys, zs = x, y, 1
            got = []
            for _ in range(5):
                xs, ys, zs, u = wh_step(xs, ys, zs)
                got.append(int(u * 8) + 1)
            if got == [6, 3, 3, 8, 1]:
                print(x, y, 1)
                return


if __name__ == '__main__':
    if sys.argv[1] == 'trace':
        trace()
    else:
        seed1, seed2, n_groups = float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
        sizes = [float(s) for s in sys.argv[5:]]
        order, groups = select(seed1, seed2, n_groups, sizes, sys.argv[1] == 'select-as-typed')
        print('order', ' '.join(str(u) for u in order))
        for start, count, total, chosen in groups:
            print('group', start, count, repr(total), chosen)
