#include "ratio.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int runAndPrintRatios(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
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
