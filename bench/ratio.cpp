#include "ratio.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps the fastest repetition of each benchmark: the least disturbed by the rest of the machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const auto [it, added] = times.try_emplace(run.run_name.function_name,
                                                       run.GetAdjustedRealTime());
            if (!added && run.GetAdjustedRealTime() < it->second)
                it->second = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int runAndPrintRatios(int argc, char** argv) {
    // Three repetitions unless asked otherwise; the ratio takes the fastest of each.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=3";
    args.push_back(repetitions.data());
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) args.pop_back();
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, time] : reporter.times) {
        const auto slash = name.find("/ours");
        if (slash == std::string::npos) continue;
        const std::string base = name.substr(0, slash);
        std::string rawName = name;
        rawName.replace(slash, 5, "/raw");
        const auto raw = reporter.times.find(rawName);
        if (raw == reporter.times.end() || raw->second <= 0) continue;
        std::printf("%s ours/raw = %.2f\n", base.c_str(), time / raw->second);
    }
    return 0;
}
