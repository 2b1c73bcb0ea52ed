// The processor time of the reading children a benchmark's reads started and waited for, which
// the benchmark's own CPU column leaves out (they are other processes): shown per iteration as
// the counter child_cpu_ms, and the part of it spent in the system for them as child_sys_ms (the
// pipe's writes, the file's reads).
#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace tolvane::bench {

class ChildProcessorTime {
public:
    ChildProcessorTime() : start_(childrenSeconds()), startInSystem_(childrenSeconds(true)) {}

    void report(benchmark::State& state) const {
        state.counters["child_cpu_ms"] = benchmark::Counter((childrenSeconds() - start_) * 1e3,
                                                            benchmark::Counter::kAvgIterations);
        state.counters["child_sys_ms"] = benchmark::Counter(
            (childrenSeconds(true) - startInSystem_) * 1e3, benchmark::Counter::kAvgIterations);
    }

private:
    static double childrenSeconds(bool inSystemOnly = false) {
        rusage usage{};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        const auto seconds = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
        };
        return (inSystemOnly ? 0.0 : seconds(usage.ru_utime)) + seconds(usage.ru_stime);
    }

    double start_;
    double startInSystem_;
};

} // namespace tolvane::bench
