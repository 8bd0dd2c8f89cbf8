#pragma once
// The console report, and after each benchmark whether it met its limits: a counter
// "limit_<name>" bounds the counter "<name>"; "limit_us" and "limit_ms" bound the real time per
// iteration. PIANO_BENCHMARK_MAIN() is BENCHMARK_MAIN() with this report.

#include <benchmark/benchmark.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bench_support {

class LimitReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && boundedByLimits(run)) reportLimits(run);
    }

private:
    // Single runs, and the mean and median of repetitions; not their spread.
    static bool boundedByLimits(const Run& run) {
        return run.run_type != Run::RT_Aggregate || run.aggregate_name == "mean" || run.aggregate_name == "median";
    }

    void reportLimits(const Run& run) {
        const std::string prefix = "limit_";
        for (const auto& [name, limit] : run.counters) {
            if (name.rfind(prefix, 0) != 0) continue;
            const std::string what = name.substr(prefix.size());
            std::ostream& out = GetOutputStream();
            out << "  " << run.benchmark_name() << ": " << what << ' ';
            if (auto figure = measured(run, what))
                out << *figure << " against " << limit.value << (*figure <= limit.value ? ": met\n" : ": NOT MET\n");
            else
                out << "not measured\n";
        }
    }

    static std::optional<double> measured(const Run& run, const std::string& what) {
        if (auto found = run.counters.find(what); found != run.counters.end()) return found->second.value;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (what == "us") return seconds * 1e6;
        if (what == "ms") return seconds * 1e3;
        return std::nullopt;
    }
};

}  // namespace bench_support

#define PIANO_BENCHMARK_MAIN()                                             \
    int main(int argc, char** argv) {                                      \
        benchmark::Initialize(&argc, argv);                                \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        bench_support::LimitReporter reporter;                             \
        benchmark::RunSpecifiedBenchmarks(&reporter);                      \
        benchmark::Shutdown();                                             \
        return 0;                                                          \
    }
