/*
 * Builds the labels that tie a benchmark to a baseline, and reads them back from the finished
 * runs. ReportRuns keeps each benchmark's best CPU time per iteration, together with the baseline
 * and limit parsed from its label. PrintRatios, called after all runs, divides each labelled time
 * by its baseline's and checks the result against the limit. The label text is the only channel
 * between the two, so both prefixes are shared by the writer and the parser.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace {

constexpr std::string_view kBaselinePrefix = "vs ";
constexpr std::string_view kLimitPrefix = ", at most ";

}  // namespace

std::string BaselineLabel(std::string_view baseline, double limit)
{
    std::ostringstream label;
    label << kBaselinePrefix << baseline;
    // A limit of 0 or less writes no limit part, so the parser finds no ", at most " and the limit
    // stays 0. For example, ("X", 20) gives "vs X, at most 20x", and std::stod reads 20 and stops
    // at the trailing x.
    if (limit > 0)
        label << kLimitPrefix << limit << "x";
    return label.str();
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates, failed runs and runs with no iterations are skipped, so the minimum covers
        // only completed repetitions and never divides by zero.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        // try_emplace keeps an existing entry, so the repetitions of one benchmark fold into one
        // minimum that starts from infinity.
        const auto timing = timings_.try_emplace(run.benchmark_name()).first;
        timing->second.seconds = std::min(timing->second.seconds, seconds);
        if (!run.report_label.starts_with(kBaselinePrefix))
            continue;
        const std::string_view label = std::string_view(run.report_label).substr(kBaselinePrefix.size());
        const std::size_t limit = label.find(kLimitPrefix);
        timing->second.baseline = label.substr(0, limit);
        if (limit != std::string_view::npos)
            timing->second.limit = std::stod(std::string(label.substr(limit + kLimitPrefix.size())));
    }
}

bool RatioReporter::PrintRatios(std::ostream& out) const
{
    bool kept = true;
    out << "\nCPU time per iteration as a multiple of its baseline's:\n";
    for (const auto& [name, timing] : timings_) {
        if (timing.baseline.empty())
            continue;
        const auto baseline = timings_.find(timing.baseline);
        out << "  " << std::left << std::setw(28) << name;
        // A labelled benchmark whose baseline was filtered out or failed gets a note, not a ratio,
        // and does not affect the result.
        if (baseline == timings_.end()) {
            out << "baseline " << timing.baseline << " did not run\n";
            continue;
        }
        const double ratio = timing.seconds / baseline->second.seconds;
        out << std::fixed << std::setprecision(2) << ratio << " x " << timing.baseline;
        if (timing.limit > 0) {
            const bool within = ratio <= timing.limit;
            out << (within ? "  (limit " : "  OVER THE LIMIT of ") << timing.limit << " x" << (within ? ")" : "");
            kept = kept && within;
        }
        out << "\n";
    }
    return kept;
}
