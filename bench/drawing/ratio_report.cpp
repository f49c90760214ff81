#include "ratio_report.h"

#include <algorithm>
#include <cstdio>

namespace pompel::bench {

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
    ConsoleReporter::ReportRuns(runs);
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
    ConsoleReporter::Finalize();
    auto base = std::find_if(figures_.begin(), figures_.end(), [&](const Figure& f) { return f.name == base_; });
    if (base == figures_.end() || base->ns <= 0) return;
    // The base first, then by name: repetitions may run in any order.
    std::sort(figures_.begin(), figures_.end(), [&](const Figure& a, const Figure& b) {
        if ((a.name == base_) != (b.name == base_)) return a.name == base_;
        return a.name < b.name;
    });
    base = figures_.begin();
    std::printf("\nEach benchmark as a multiple of %s (%s, same run):\n", base_.c_str(),
                base->median ? "medians of the repetitions" : "single runs");
    for (const Figure& f : figures_)
        std::printf("  %-22s %10.2f us  %6.2f x\n", f.name.c_str(), f.ns / 1000.0, f.ns / base->ns);
    std::fflush(stdout);
}

}  // namespace pompel::bench
