#pragma once

#include <benchmark/benchmark.h>

#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

// A benchmark that is to be compared with another one of the same run sets this label; with a
// limit, the run fails when it takes more than `limit` times its baseline.
std::string BaselineLabel(std::string_view baseline, double limit = 0);

// Prints the runs as the console does and keeps each one's time per iteration, so that
// every labelled benchmark can be shown as a multiple of its baseline at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    // Returns false when a ratio is over its limit.
    bool PrintRatios(std::ostream& out) const;

private:
    struct Timing {
        // CPU time per iteration, the best of the repetitions: on a machine shared with other
        // work the wall time scatters far more.
        double seconds = std::numeric_limits<double>::infinity();
        std::string baseline;
        double limit = 0;  // none when 0
    };
    std::map<std::string, Timing> timings_;
};
