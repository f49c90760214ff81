#pragma once
// A display reporter that passes everything on to the one the command line
// asks for (--benchmark_format and the other standard flags), remembers
// each benchmark's time, and at the end prints every benchmark as a
// multiple of a base one measured in the same run. Ratios stay comparable
// across machines where raw times do not. The table follows the console
// output on stdout; with a machine-readable format it goes to stderr, so
// that stdout stays exactly what the format promises.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace pompel::bench {

class RatioReport final : public benchmark::BenchmarkReporter {
public:
    // `base` is the benchmark's name as registered, e.g. "BM_Cls". Call
    // after benchmark::Initialize, which reads the flags.
    explicit RatioReport(std::string base);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        std::string name;
        double ns = 0;     // the median of the repetitions, or the one run
        bool median = false;
    };
    void remember(const std::string& name, double ns, bool median);
    void print_ratios(std::ostream& out);

    std::string base_;
    benchmark::BenchmarkReporter& display_;  // the library's, as the flags chose it
    std::vector<Figure> figures_;
};

}  // namespace pompel::bench
