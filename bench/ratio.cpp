/*
 * Pairs of benchmark functions, "ours" and "raw", are collected under one name. Each pair's two
 * sides are then registered with Google Benchmark once per repetition. The pairs run under a
 * reporter that keeps the fastest real time for each name. After the run, one ours/raw ratio is
 * printed per pair, followed by the figure lines gathered through addFigure. fastestOf and
 * fastestRun time hand-made runs outside the library, and addAgainst50ms turns such a time into a
 * figure line. Pairs and figures must be added before runAndPrintRatios, which reads them only
 * once.
 */
#include "ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Pair {
    std::string name;
    BenchmarkFunction ours;
    BenchmarkFunction raw;
    std::function<void(benchmark::internal::Benchmark*)> configure;
};

// The registry is built on first use, so registerPair works no matter how early it is called.
std::vector<Pair>& pairs() {
    static std::vector<Pair> registered;
    return registered;
}

std::vector<std::string>& figures() {
    static std::vector<std::string> lines;
    return lines;
}

// Keeps the fastest run of each benchmark: the least disturbed by the rest of the machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows are skipped, and so are runs that did no iterations.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            // Each repetition registers the same name again, so one name reports several times. If
            // tillsale/ours reports 12, 11 and 13 ms, the first value is stored and the minimum
            // then keeps 11.
            const auto [it, added] =
                times.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            if (!added) it->second = std::min(it->second, run.GetAdjustedRealTime());
        }
    }
    std::map<std::string, double> times;
};

} // namespace

void registerPair(const std::string& name, BenchmarkFunction ours, BenchmarkFunction raw,
                  const std::function<void(benchmark::internal::Benchmark*)>& configure) {
    pairs().push_back({name, ours, raw, configure});
}

void addFigure(const std::string& line) {
    figures().push_back(line);
}

int runAndPrintRatios(int argc, char** argv) {
    // This option is taken out of the arguments, so the library never sees it and does no
    // repetitions or aggregates of its own. It defaults to 3 and is at least 1; a value that is
    // not a number makes std::stoi throw.
    int repetitions = 3;
    const std::string option = "--benchmark_repetitions=";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(option, 0) == 0)
            repetitions = std::max(1, std::stoi(arg.substr(option.size())));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    // The repetition loop is the outer one, so the runs alternate: every pair's ours and raw, then
    // the same again for the next repetition.
    for (int r = 0; r < repetitions; ++r) {
        for (const Pair& pair : pairs()) {
            for (const auto& [side, function] :
                 {std::pair{"/ours", pair.ours}, {"/raw", pair.raw}}) {
                auto* b = benchmark::RegisterBenchmark((pair.name + side).c_str(), function);
                if (pair.configure) pair.configure(b);
            }
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Pair& pair : pairs()) {
        const auto ours = reporter.times.find(pair.name + "/ours");
        const auto raw = reporter.times.find(pair.name + "/raw");
        // No ratio is printed when a side never ran (for instance, filtered out by
        // --benchmark_filter) or when raw took no measurable time.
        if (ours == reporter.times.end() || raw == reporter.times.end() || raw->second <= 0)
            continue;
        std::printf("%s ours/raw = %.2f\n", pair.name.c_str(), ours->second / raw->second);
    }
    for (const std::string& line : figures())
        std::printf("%s\n", line.c_str());
    return 0;
}

double fastestOf(int runs, const std::function<void()>& before,
                 const std::function<double()>& timed, const std::function<void()>& after,
                 const char* failure) {
    // If every run fails, 1e9 is returned.
    double fastest = 1e9;
    for (int i = 0; i < runs; ++i) {
        before();
        const double ms = timed();
        // A negative time marks a failed run: its message is printed and the run is not counted,
        // but `after` still runs.
        if (ms < 0)
            std::fprintf(stderr, "%s\n", failure);
        else
            fastest = std::min(fastest, ms);
        after();
    }
    return fastest;
}

double fastestRun(int runs, const std::function<void()>& before, const std::function<void()>& timed,
                  const std::function<void()>& after) {
    // The failure text is empty, because a steady-clock duration is never negative.
    return fastestOf(
        runs, before,
        [&timed] {
            const auto start = std::chrono::steady_clock::now();
            timed();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        },
        after, "");
}

void addAgainst50ms(const std::string& name, double ms) {
    // Said as it comes too, after whatever its runs told.
    std::fprintf(stderr, "%s: fastest %.1f ms\n", name.c_str(), ms);
    char line[100];
    // The time is divided by 50, so 12.5 ms gives 0.25. Lines that would pass 99 characters are
    // cut by snprintf.
    std::snprintf(line, sizeof line, "%s ours/50ms = %.2f (%.1f ms)", name.c_str(), ms / 50, ms);
    addFigure(line);
}
