// The floor of an .xls read done in a process of its own: a program started afresh for each
// read, as the reader program is, that sums the workbook named by its first argument
// (bare_freexl_sum.h, its first columns as the second says) and writes the sum.  It links
// freexl alone and confines nothing: what a reader costs beyond it is the reader's.
#include "bare_freexl_sum.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const auto sum = tolvane::bench::bareFreexlSum(
        argv[1], static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    if (!sum)
        return 1;
    std::printf("%.17g\n", *sum);
    return 0;
}
