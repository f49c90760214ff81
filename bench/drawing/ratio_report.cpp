#include "ratio_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace pompel::bench {

RatioReport::RatioReport(std::string base)
    : base_(std::move(base)), display_(*benchmark::CreateDefaultDisplayReporter()) {}

bool RatioReport::ReportContext(const Context& context) { return display_.ReportContext(context); }

void RatioReport::remember(const std::string& name, double ns, bool median) {
    auto known = std::find_if(figures_.begin(), figures_.end(), [&](const Figure& f) { return f.name == name; });
    if (known == figures_.end()) {
        figures_.push_back({name, ns, median});
    } else if (median || !known->median) {
        // A median outranks the single runs it was taken from.
        *known = {name, ns, median};
    }
}

void RatioReport::ReportRuns(const std::vector<Run>& runs) {
    display_.ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const double ns = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") remember(run.run_name.function_name, ns, true);
        } else {
            remember(run.run_name.function_name, ns, false);
        }
    }
}

void RatioReport::Finalize() {
    display_.Finalize();
    // Only the console format is for people; the others are for programs.
    const bool console = dynamic_cast<benchmark::ConsoleReporter*>(&display_) != nullptr;
    print_ratios(console ? display_.GetOutputStream() : display_.GetErrorStream());
}

void RatioReport::print_ratios(std::ostream& out) {
    auto base = std::find_if(figures_.begin(), figures_.end(), [&](const Figure& f) { return f.name == base_; });
    if (base == figures_.end() || base->ns <= 0) return;
    // The base first, then by name: repetitions may run in any order.
    std::sort(figures_.begin(), figures_.end(), [&](const Figure& a, const Figure& b) {
        if ((a.name == base_) != (b.name == base_)) return a.name == base_;
        return a.name < b.name;
    });
    base = figures_.begin();
    out << "\nEach benchmark as a multiple of " << base_ << " ("
        << (base->median ? "medians of the repetitions" : "single runs") << ", same run):\n";
    for (const Figure& f : figures_) {
        char line[96];
        std::snprintf(line, sizeof line, "  %-22s %10.2f us  %6.2f x\n", f.name.c_str(), f.ns / 1000.0,
                      f.ns / base->ns);
        out << line;
    }
    out.flush();
}

}  // namespace pompel::bench
