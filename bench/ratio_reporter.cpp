#include "ratio_reporter.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace {

constexpr std::string_view kBaselinePrefix = "vs ";
constexpr std::string_view kLimitPrefix = " at most ";

}  // namespace

std::string BaselineLabel(std::string_view baseline)
{
    return std::string(kBaselinePrefix) + std::string(baseline);
}

std::string GuardLabel(std::string_view baseline, double limit)
{
    std::ostringstream label;
    label << BaselineLabel(baseline) << kLimitPrefix << limit;
    return label.str();
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        const auto [timing, added] = timings_.try_emplace(run.benchmark_name(), Timing{seconds, {}, {}});
        timing->second.seconds = std::min(timing->second.seconds, seconds);
        if (!run.report_label.starts_with(kBaselinePrefix))
            continue;
        std::string_view label = run.report_label;
        label.remove_prefix(kBaselinePrefix.size());
        const std::size_t limitAt = label.find(kLimitPrefix);
        timing->second.baseline = label.substr(0, limitAt);
        if (limitAt != std::string_view::npos)
            timing->second.limit = std::stod(std::string(label.substr(limitAt + kLimitPrefix.size())));
    }
}

bool RatioReporter::PrintRatios(std::ostream& out) const
{
    bool guardsHold = true;
    out << "\nTime per iteration as a multiple of its baseline's:\n";
    for (const auto& [name, timing] : timings_) {
        if (timing.baseline.empty())
            continue;
        const auto baseline = timings_.find(timing.baseline);
        out << "  " << std::left << std::setw(28) << name;
        if (baseline == timings_.end()) {
            out << "baseline " << timing.baseline << " did not run\n";
            continue;
        }
        const double ratio = timing.seconds / baseline->second.seconds;
        out << std::fixed << std::setprecision(2) << ratio << " x " << timing.baseline;
        if (timing.limit) {
            const bool holds = ratio <= *timing.limit;
            out << "  (guard: at most " << *timing.limit << " x, " << (holds ? "kept" : "BROKEN") << ")";
            guardsHold = guardsHold && holds;
        }
        out << "\n";
    }
    return guardsHold;
}
