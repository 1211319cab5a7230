// The older summary forms in the host program's demo. Each built version adds one row to the table
// below: a small register of its two periods (intra-community supplies to MUELLER and KOVO, one of
// them triangular, an acquisition from LUMIERE, a service abroad), added once and recognised by its
// document numbers; through the engine, the summary of the first period stored in "Bufor", the
// summary of the second accepted, then a late supply to a declared customer and one to a new EU
// customer entered for the second period, and its correction computed and stored in "Bufor". A
// second run takes over the stored declarations and adds nothing.
#include <fmt/format.h>

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "forms/vatue/demo_starsze.h"

#include "forms/summary/form_data.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v2.h"
#include "forms/vatue/v3.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v4.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/seed_register.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"

// A namespace of its own: the file shares a unity batch with other demo steps.
namespace vatue_starsze_demo {
namespace {

using summary::SummaryVersion;

// Contractors of the sample.
constexpr Long KntMueller = 6, KntKovo = 7, KntLumiere = 8, KntSoftcloud = 9;

// One older version's part of the demo.
struct StarszaWersja {
    const SummaryVersion* ue;
    const SummaryVersion* uek;
    Short rodzaje[2];              // PON_TypPodatku of the summaries and of the correction
    int rok;
    Short okresy[2];               // PON_Miesiac of the two periods (a month, or a quarter)
    int miesiace[2];               // the month the register's documents of each period are dated in
    Long od;                       // the register's documents are numbered after this
};

// Document numbers from 600000 keep clear of the sample's and of the other demo registers; each
// row takes a hundred of them, the late documents the second fifty.
constexpr Long OdStarszych = 600000, SpoznioneOd = 50;

std::span<const StarszaWersja> starszeWersje() {
    static const StarszaWersja w[] = {
        {&vatue::ue4, &vatue::uek4, {vatue::ue4.id.monthlyKind, vatue::uek4.id.monthlyKind}, 2017, {8, 9}, {8, 9},
         OdStarszych},
        {&vatue::ue3b, &vatue::uek3b, {vatue::ue3b.id.monthlyKind, vatue::uek3b.id.monthlyKind}, 2017, {4, 5}, {4, 5},
         OdStarszych + 100},
        {&vatue::ue3, &vatue::uek3, {vatue::ue3.id.quarterlyKind, vatue::uek3.id.quarterlyKind}, 2015, {1, 2}, {2, 5},
         OdStarszych + 200},
        {&vatue::ue2, &vatue::uek2, {vatue::ue2.id.quarterlyKind, vatue::uek2.id.quarterlyKind}, 2012, {2, 3}, {5, 8},
         OdStarszych + 300},
        {&vatue::ue1, &vatue::uek1, {vatue::ue1.id.quarterlyKind, vatue::uek1.id.quarterlyKind}, 2007, {2, 3}, {5, 8},
         OdStarszych + 400},
    };
    return w;
}

// Names of the documents outlive the SQL built from them.
struct Rejestr {
    std::vector<host::db::seed::Dokument> dokumenty;
    std::deque<std::string> teksty;
    const char* tekst(std::string s) { return teksty.emplace_back(std::move(s)).c_str(); }
};

// The register of one period: the amounts differ by period, so that the two summaries differ.
void dokumentyOkresu(Rejestr& r, int miesiac, int i) {
    using namespace host::db::seed;
    using P = Platnosc;
    const auto kwota = [&](int zl) { return r.tekst(fmt::format("{}.00", zl)); };
    const auto id = [&](const char* co) { return r.tekst(fmt::format("{}{}", co, miesiac)); };
    r.dokumenty.push_back({id("S"), FS, KntMueller, miesiac, 4, 0, 6, "", nullptr, P::Zaplacona,
                           {{kwota(14000 + 1000 * i), "0", 1, 0}}});
    r.dokumenty.push_back({id("T"), FS, KntKovo, miesiac, 11, 0, 8, "", nullptr, P::Zaplacona,
                           {{kwota(9500 + 500 * i), "0", 1, 0}}});
    r.dokumenty.push_back({id("P"), FZ, KntLumiere, miesiac, 15, 3, 10,
                           r.tekst(fmt::format("LL/{:02}/{}", miesiac, 710 + i)), nullptr, P::Zaplacona,
                           {{kwota(5200 + 400 * i), "23", 1, 1}}});
    r.dokumenty.push_back({id("U"), FS, KntLumiere, miesiac, 22, 0, 21, "", nullptr, P::Zaplacona,
                           {{kwota(3200 + 300 * i), "np", 8, 0}}});
}

// The supplies entered after the second period's summary was accepted.
void spoznioneDokumenty(Rejestr& r, int miesiac) {
    using namespace host::db::seed;
    using P = Platnosc;
    r.dokumenty.push_back({"L1", FS, KntMueller, miesiac, 26, 0, 6, "", nullptr, P::Zaplacona, {{"2500.00", "0", 1, 0}}});
    r.dokumenty.push_back({"L2", FS, KntSoftcloud, miesiac, 28, 0, 6, "", nullptr, P::Zaplacona, {{"4300.00", "0", 1, 0}}});
}

// Adds a register once: found by its first document number, a rerun adds nothing.
bool dopisz(const Rejestr& r, int rok, Long od) {
    return host::db::seed::dopiszRejestrRaz(r.dokumenty, rok, od, "VATUE_STARSZE_DEMO");
}

// The register of the row's two periods, before the late supplies.
bool dopiszRejestr(const StarszaWersja& w) {
    Rejestr rejestr;
    for (int i = 0; i < 2; ++i) dokumentyOkresu(rejestr, w.miesiace[i], i);
    return dopisz(rejestr, w.rok, w.od);
}

bool krok(const StarszaWersja& w, std::string& raport) {
    using vatue::deklaracjaDemo;
    Rejestr spoznione;
    spoznioneDokumenty(spoznione, w.miesiace[1]);
    const auto [ue, uek] = w.rodzaje;
    return dopiszRejestr(w) && deklaracjaDemo(*w.ue, ue, w.rok, w.okresy[0], 0, raport) &&
           deklaracjaDemo(*w.ue, ue, w.rok, w.okresy[1], 1, raport) && dopisz(spoznione, w.rok, w.od + SpoznioneOd) &&
           deklaracjaDemo(*w.uek, uek, w.rok, w.okresy[1], 0, raport);
}

}  // namespace
}  // namespace vatue_starsze_demo

namespace vatue {

bool deklaracjaDemo(const summary::SummaryVersion& v, Short rodzaj, int rok, Short okres, Byte status, std::string& raport) {
    summary::SummaryData f(v, rodzaj);
    host::db::CLEAR<PodNag>();
    auto& p = host::db::buf<PodNag>();
    p.Rok = Short(rok);
    p.Miesiac = okres;
    f.ZadanieWejsciowe = f.Zadanie = 1;
    f.NowaDeklaracja = true;
    if (f.UstawStatus() != summary::Step::GoOn) return false;
    const bool nowa = f.Zadanie == 1;
    const bool bufor = p.Status == 0;
    if (bufor) {
        const bool dobrze = f.ObliczFormularz() == summary::Step::GoOn && [&] {
            p.Status = status;
            f.sStatus = status == 1 ? summary::StatusZaakceptowana : summary::StatusBufor;
            return f.ZapiszFormularz() == summary::Step::GoOn;
        }();
        if (!dobrze) {
            if (nowa) (void)f.UsunNaglowek();
            return false;
        }
    }
    raport += fmt::format("  {} for {:02}/{:04} ({}), number {}, status {}, id {}\n", v.id.title, p.Miesiac, p.Rok,
                          nowa ? "new" : bufor ? "taken over and recomputed" : "stored, shown as it is", p.Numer,
                          f.sStatus, p.GIDNumer);
    for (const auto& s : f.sekcje)
        if (s.def)
            raport += fmt::format("    section {}: {} {}\n", s.def->code,
                                  f.paryParzyste() ? s.detale.records() / 2
                                  : f.correction() ? s.pary.records()
                                                   : s.grupy.records(),
                                  f.correction() ? "pair(s)" : "position(s)");
    return true;
}

}  // namespace vatue

// The rows' registers (without the late supplies), each added once. The demo adds them before it
// computes any VAT-7 family declaration: a year's sales give the next year's declarations their
// deduction ratio, so a first run and a rerun must see the same sales. raport: what could not be
// added.
Short VATUE_STARSZE_REJESTRY_DEMO(std::string& raport) {
    Short wynik = 0;
    for (const auto& w : vatue_starsze_demo::starszeWersje())
        if (!vatue_starsze_demo::dopiszRejestr(w)) {
            raport += fmt::format("  the register of {} of {} could not be added\n", w.ue->id.title, w.rok);
            wynik = 1;
        }
    return wynik;
}

// raport: the description. 0 when every row's declarations were stored (or found stored).
Short VATUE_STARSZE_DEMO(std::string& raport) {
    host::db::BufferGuard<PodNag> zachowany;
    raport += "The older summary forms on their register:\n";
    Short wynik = 0;
    for (const auto& w : vatue_starsze_demo::starszeWersje())
        if (!vatue_starsze_demo::krok(w, raport)) {
            raport += fmt::format("  {} of {}: not stored\n", w.ue->id.title, w.rok);
            wynik = 1;
        }
    return wynik;
}

HOST_EXPORT(VATUE_STARSZE_REJESTRY_DEMO, "raport")
HOST_EXPORT(VATUE_STARSZE_DEMO, "raport")
