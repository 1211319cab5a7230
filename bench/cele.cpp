#include "bench/cele.h"

#include <cstdio>

namespace cele {

namespace {
bool wynikowy(const std::string& licznik) {
    return licznik == "ratio" || licznik == "ratio_cpu" || licznik == "growth" || licznik.rfind("max_", 0) == 0;
}
}  // namespace

void Raport::ReportRuns(const std::vector<Run>& runs) {
    wew_->ReportRuns(runs);
    for (const Run& r : runs) {
        // Repeated rows are judged by their mean, a single run by itself.
        if (r.run_type == Run::RT_Aggregate ? r.aggregate_name != "mean" : r.repetitions > 1) continue;
        Wiersz w;
        w.nazwa = r.run_name.str();
        if (r.error_occurred) w.blad = r.error_message;
        for (const auto& [nazwa, licznik] : r.counters)
            if (wynikowy(nazwa)) w.liczniki.emplace_back(nazwa, licznik.value);
        for (const auto& [nazwa, cel] : w.liczniki) {
            if (nazwa.rfind("max_", 0) != 0) continue;
            for (const auto& [inna, wartosc] : w.liczniki)
                if (inna == nazwa.substr(4) && wartosc > cel) w.przekroczony = true;
        }
        if (w.liczniki.empty() && w.blad.empty()) continue;
        if (w.przekroczony || !w.blad.empty()) ++niezgodne_;
        wiersze_.push_back(std::move(w));
    }
}

void Raport::Finalize() {
    wew_->Finalize();
    if (wiersze_.empty()) return;
    std::FILE* out = stdout;
    std::fprintf(out, "\nRatios and growths (the mean over the repetitions), with their targets:\n");
    for (const Wiersz& w : wiersze_) {
        std::string linia;
        for (const auto& [nazwa, wartosc] : w.liczniki) {
            char b[64];
            std::snprintf(b, sizeof b, "  %s %.2f", nazwa.c_str(), wartosc);
            linia += b;
        }
        std::fprintf(out, "  %-60s%s%s\n", w.nazwa.c_str(), linia.c_str(),
                     !w.blad.empty() ? ("  FAILED: " + w.blad).c_str() : w.przekroczony ? "  ABOVE ITS TARGET" : "");
    }
    if (niezgodne_) std::fprintf(out, "%d row(s) above their targets or failed\n", niezgodne_);
    else std::fprintf(out, "Every row within its target\n");
    std::fflush(out);
}

}  // namespace cele
