#!/usr/bin/env python3
"""Independent reference for the frames draws: the numbers 1..N of reference_draw.py over the
frames' universe, each turned into its frame, sub-frame and item by counting the items of the
frames one by one (Python integers, no floating point in the mapping).

Usage: reference_frames.py [--full-precision] SEED SEQUENTIAL SPARES LOW-HIGH[/LOW2-HIGH2] ...
With --full-precision the classic function is reseeded from the seed as the number it is, not
from its two-decimal text (the earlier single-stage frames form).
A frame written LOW-HIGH is a range of items; LOW-HIGH/LOW2-HIGH2 is a range of sub-frames,
each holding the items LOW2..HIGH2.  Prints each row as order:number:frame[:sub-frame]:item,
the sequential rows ascending by number, then the spares in the order drawn."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_draw  # noqa: E402


def parse(frame):
    first, _, second = frame.partition('/')
    low, high = (int(v) for v in first.split('-'))
    if second:
        low2, high2 = (int(v) for v in second.split('-'))
        return low, high, low2, high2
    return low, high, None, None


def place(r, frames):
    """Walks the frames until the r-th item of the universe is reached."""
    for index, (low, high, low2, high2) in enumerate(frames, start=1):
        per_sub = 1 if low2 is None else high2 - low2 + 1
        items = (high - low + 1) * per_sub
        if r <= items:
            if low2 is None:
                return (index, low + r - 1)
            sub, item = divmod(r - 1, per_sub)
            return (index, low + sub, low2 + item)
        r -= items
    raise ValueError('number beyond the universe')


def rows(seed, sequential, spares, frames):
    size = sum((h - l + 1) * (1 if l2 is None else h2 - l2 + 1) for l, h, l2, h2 in frames)
    _, walk, spare_list, _ = reference_draw.draw(seed, 1, size, sequential, spares)
    return ([(o, v) + place(v, frames) for o, v in walk],
            [(o, v) + place(v, frames) for o, v in spare_list])


def full_precision_seeds(seed):
    rnd = reference_draw.ClassicRandom()
    rnd.draw_negative(-1.0)
    rnd.reseed(seed)
    return [reference_draw.first_seed(rnd, m) for m in (30269, 30307, 30323)]


if __name__ == '__main__':
    args = sys.argv[1:]
    if args[0] == '--full-precision':
        reference_draw.seeds_for = full_precision_seeds
        args = args[1:]
    seed = float(args[0])
    seq, spa = int(args[1]), int(args[2])
    frames = [parse(f) for f in args[3:]]
    sequential_rows, spare_rows = rows(seed, seq, spa, frames)
    print('sequential', ' '.join(':'.join(str(v) for v in row) for row in sequential_rows))
    print('spares', ' '.join(':'.join(str(v) for v in row) for row in spare_rows))
