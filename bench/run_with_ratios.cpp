#include "run_with_ratios.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <unistd.h>

int RunBenchmarksWithRatios(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Colours only on a terminal: piped into a file the escape codes would bury the figures.
    RatioReporter reporter(::isatty(STDOUT_FILENO) ? RatioReporter::OO_Defaults : RatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool kept = reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return kept ? 0 : 1;
}
