#pragma once
// The targets rows set themselves: a row with a counter "max_X" beside its counter "X" (a ratio
// to its baseline, a growth between two sizes) fails the run when its X is above that. The display
// reporter is wrapped, so that the run also ends with every row's ratio (the mean over its
// repetitions, and their spread: the lowest and the highest where the row computes them, the
// median, the coefficient of variation) and the rows past their targets or failed, and the
// program's status tells whether there were any.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cele {

class Raport : public benchmark::BenchmarkReporter {
public:
    explicit Raport(benchmark::BenchmarkReporter* wewnetrzny) : wew_(wewnetrzny) {}
    bool ReportContext(const Context& c) override { return wew_->ReportContext(c); }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    // 0 every row within its target, 1 some past it or failed.
    int status() const { return niezgodne_ ? 1 : 0; }

private:
    struct Wiersz {
        std::string nazwa;
        std::vector<std::pair<std::string, double>> liczniki;  // the ratios and growths, with their targets
        // Of a repeated row, per counter the spread of its repetitions: "min", "median", "max", "cv".
        std::map<std::string, std::map<std::string, double>> rozrzut;
        std::string blad;
        bool przekroczony = false;
    };
    std::unique_ptr<benchmark::BenchmarkReporter> wew_;
    std::vector<Wiersz> wiersze_;
    int niezgodne_ = 0;
};

}  // namespace cele
