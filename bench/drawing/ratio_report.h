#pragma once
// A console reporter that also remembers each benchmark's time, and at the
// end prints every benchmark as a multiple of a base one measured in the
// same run. Ratios stay comparable across machines where raw times do not.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace pompel::bench {

class RatioReport final : public benchmark::ConsoleReporter {
public:
    // `base` is the benchmark's name as registered, e.g. "BM_Cls".
    explicit RatioReport(std::string base) : base_(std::move(base)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        std::string name;
        double ns = 0;     // the median of the repetitions, or the one run
        bool median = false;
    };
    void remember(const std::string& name, double ns, bool median);

    std::string base_;
    std::vector<Figure> figures_;
};

}  // namespace pompel::bench
