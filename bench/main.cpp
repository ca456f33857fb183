/*
 * Entry point of the benchmark program; the ratio-reporting runner does all the work.
 */
#include "run_with_ratios.h"

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv);
}
