#include "run_with_ratios.h"

#include <QApplication>

// The window benchmarks draw real widgets; the offscreen platform needs no display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithRatios(argc, argv);
}
