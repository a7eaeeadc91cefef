#pragma once

#include <benchmark/benchmark.h>

// Runs the registered benchmarks and prints, for every pair named "NAME/ours" and
// "NAME/raw", the line "NAME ours/raw = X" (real time per iteration).
int runAndPrintRatios(int argc, char** argv);
