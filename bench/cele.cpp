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
        // The other aggregates of a repeated row give the spread beside its mean (reported first).
        if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "mean") {
            const std::string& a = r.aggregate_name;
            if (a != "min" && a != "median" && a != "max" && a != "cv") continue;
            for (auto w = wiersze_.rbegin(); w != wiersze_.rend(); ++w) {
                if (w->nazwa != r.run_name.str()) continue;
                for (const auto& [nazwa, licznik] : r.counters)
                    if (wynikowy(nazwa) && nazwa.rfind("max_", 0) != 0) w->rozrzut[nazwa][a] = licznik.value;
                break;
            }
            continue;
        }
        // Repeated rows are judged by their mean, a single run by itself; a repeated row that
        // failed has no mean (the library aggregates only the repetitions that did not), so its
        // first failed repetition stands for it.
        if (r.run_type != Run::RT_Aggregate && r.repetitions > 1) {
            if (!r.error_occurred) continue;
            bool znany = false;
            for (const Wiersz& w : wiersze_) znany = znany || w.nazwa == r.run_name.str();
            if (znany) continue;
        }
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
    std::fprintf(out,
                 "\nRatios and growths (the mean over the repetitions; in brackets the lowest..highest, the median"
                 " and the coefficient of variation), with their targets:\n");
    for (const Wiersz& w : wiersze_) {
        std::string linia;
        for (const auto& [nazwa, wartosc] : w.liczniki) {
            char b[160];
            std::snprintf(b, sizeof b, "  %s %.2f", nazwa.c_str(), wartosc);
            linia += b;
            const auto r = w.rozrzut.find(nazwa);
            if (r == w.rozrzut.end()) continue;
            const auto& s = r->second;
            std::string spread;
            if (s.count("min") && s.count("max")) {
                std::snprintf(b, sizeof b, "%.2f..%.2f", s.at("min"), s.at("max"));
                spread += b;
            }
            if (s.count("median")) {
                std::snprintf(b, sizeof b, "%smedian %.2f", spread.empty() ? "" : ", ", s.at("median"));
                spread += b;
            }
            if (s.count("cv")) {
                std::snprintf(b, sizeof b, "%scv %.1f %%", spread.empty() ? "" : ", ", s.at("cv") * 100);
                spread += b;
            }
            linia += " [" + spread + "]";
        }
        std::fprintf(out, "  %-60s%s%s\n", w.nazwa.c_str(), linia.c_str(),
                     !w.blad.empty() ? ("  FAILED: " + w.blad).c_str() : w.przekroczony ? "  ABOVE ITS TARGET" : "");
    }
    if (niezgodne_) std::fprintf(out, "%d row(s) above their targets or failed\n", niezgodne_);
    else std::fprintf(out, "Every row within its target\n");
    std::fflush(out);
}

}  // namespace cele
