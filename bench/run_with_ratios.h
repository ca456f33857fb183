#pragma once

// Runs the benchmarks named on the command line, prints their table, then each labelled
// benchmark as a multiple of its baseline. Returns main's exit status: 1 when a ratio is over its limit.
int RunBenchmarksWithRatios(int& argc, char** argv);
