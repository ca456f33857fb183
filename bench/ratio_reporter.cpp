#include "ratio_reporter.h"

#include <algorithm>
#include <iomanip>

namespace {

constexpr std::string_view kBaselinePrefix = "vs ";

}  // namespace

std::string BaselineLabel(std::string_view baseline)
{
    return std::string(kBaselinePrefix) + std::string(baseline);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        const auto [timing, added] = timings_.try_emplace(run.benchmark_name(), Timing{seconds, {}});
        timing->second.seconds = std::min(timing->second.seconds, seconds);
        if (run.report_label.starts_with(kBaselinePrefix))
            timing->second.baseline = run.report_label.substr(kBaselinePrefix.size());
    }
}

void RatioReporter::PrintRatios(std::ostream& out) const
{
    out << "\nTime per iteration as a multiple of its baseline's:\n";
    for (const auto& [name, timing] : timings_) {
        if (timing.baseline.empty())
            continue;
        const auto baseline = timings_.find(timing.baseline);
        out << "  " << std::left << std::setw(28) << name;
        if (baseline == timings_.end())
            out << "baseline " << timing.baseline << " did not run\n";
        else
            out << std::fixed << std::setprecision(2) << timing.seconds / baseline->second.seconds << " x "
                << timing.baseline << "\n";
    }
}
