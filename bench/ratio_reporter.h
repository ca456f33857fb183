#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// A benchmark that is to be compared with another one of the same run sets this label.
std::string BaselineLabel(std::string_view baseline);
// The same, and the run fails when the benchmark takes more than `limit` times its baseline.
std::string GuardLabel(std::string_view baseline, double limit);

// Prints the runs as the console does and keeps each one's time per iteration, so that
// every labelled benchmark can be shown as a multiple of its baseline at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    // False when a guard is broken.
    bool PrintRatios(std::ostream& out) const;

private:
    struct Timing {
        double seconds = 0;  // real time per iteration, the best of the repetitions
        std::string baseline;
        std::optional<double> limit;
    };
    std::map<std::string, Timing> timings_;
};
