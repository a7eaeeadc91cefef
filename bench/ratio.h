#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using BenchmarkFunction = void (*)(benchmark::State&);

// Registers the pair "NAME/ours" and "NAME/raw"; `configure` sets units, iterations and the
// like on both.
void registerPair(const std::string& name, BenchmarkFunction ours, BenchmarkFunction raw,
                  const std::function<void(benchmark::internal::Benchmark*)>& configure = {});

// A figure measured outside the library, printed with the ratios ("memory ours/disk = X").
void addFigure(const std::string& line);

// The fastest of `runs` runs of `timed`, in milliseconds, each after `before` and followed by
// `after`, neither of them timed.
double fastestRun(int runs, const std::function<void()>& before, const std::function<void()>& timed,
                  const std::function<void()>& after);

// The fastest of `runs` runs of `timed`, each after `before` and followed by `after`, neither of
// them timed; `timed` gives its own milliseconds, or a negative figure for a run that failed,
// which is told with `failure` and left out.
double fastestOf(int runs, const std::function<void()>& before,
                 const std::function<double()>& timed, const std::function<void()>& after,
                 const char* failure);

// The figure "NAME ours/50ms = X (Y ms)": a step the clerk should never notice.
void addAgainst50ms(const std::string& name, double ms);

// Runs the registered pairs in turn (ours, raw, ours, raw …, three times unless
// --benchmark_repetitions says otherwise), so that a busy machine slows both alike, and prints
// for each pair the line "NAME ours/raw = X" of the fastest run of each (real time per
// iteration), then the figures.
int runAndPrintRatios(int argc, char** argv);
