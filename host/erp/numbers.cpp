#include "host/erp/numbers.h"

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"

namespace {

struct Symbol {
    Short typ;
    const char* symbol;
};

// Symbols of the document types when DokDefinicje has no row for the type.
constexpr Symbol kSymboleTypow[] = {
    {2033, "FS"}, {2041, "FSK"}, {1521, "FZ"}, {1529, "FZK"}, {2036, "FW"}, {2044, "FWK"}, {3376, "SAD"},
};

// Transaction types that number their documents in a sequence of their own (the document
// interface numbers by type and transaction type), so their texts must not look like the
// invoices of the same document type.
constexpr Symbol kSymboleTransakcji[] = {
    {22, "AFW"},   // AFW document
    {34, "KZDZ"},  // debtor-side bad-debt correction
    {35, "KZDS"},  // creditor-side bad-debt correction
};

template <std::size_t N>
const char* znajdz(const Symbol (&tabela)[N], Short typ) {
    for (auto& s : tabela)
        if (s.typ == typ) return s.symbol;
    return nullptr;
}

std::map<Short, std::string>*& symboleTransakcji() {
    thread_local std::map<Short, std::string>* m = nullptr;
    return m;
}

std::string symbolZDefinicji(Short typ) {
    auto* kept = symboleTransakcji();
    if (kept)
        if (auto it = kept->find(typ); it != kept->end()) return it->second;
    try {
        host::Value v = host::db::scalar(
            "SELECT DOK_Symbol FROM HYK.DokDefinicje WHERE DOK_GIDTyp = ? ORDER BY DOK_FrsID LIMIT 1",
            {std::int64_t(typ)});
        std::string symbol = host::CLIP(host::valueText(v));
        if (kept) kept->emplace(typ, symbol);
        return symbol;
    } catch (const host::db::DbError&) {
        return {};
    }
}

}  // namespace

SymboleWTransakcji::SymboleWTransakcji() {
    if (!symboleTransakcji()) symboleTransakcji() = new std::map<Short, std::string>;
}
SymboleWTransakcji::~SymboleWTransakcji() {
    delete symboleTransakcji();
    symboleTransakcji() = nullptr;
}

std::string symbolDokumentu(Short gidTyp, Short spiTyp, Short trnTyp) {
    if (const char* s = znajdz(kSymboleTransakcji, trnTyp)) return s;
    // The document's type, then its source's when that is another (each asked of the table once).
    for (Short typ : {gidTyp, spiTyp != gidTyp ? spiTyp : Short(0)}) {
        if (typ == 0) continue;
        std::string s = symbolZDefinicji(typ);
        if (!s.empty()) return s;
        if (const char* w = znajdz(kSymboleTypow, typ)) return w;
    }
    return std::to_string(gidTyp);
}

namespace {

// The database function: NumerDokumentu(gidtyp, spityp, trntyp, trnnumer, trnrok, trnseria, trnmiesiac).
const bool registered = [] {
    host::db::registerScalarFunction("NumerDokumentu", 7, [](const std::vector<host::Value>& a) -> host::Value {
        return numerDokumentu(Short(host::valueInt(a[0])), Short(host::valueInt(a[1])), Short(host::valueInt(a[2])),
                              Long(host::valueInt(a[3])), Short(host::valueInt(a[4])), host::valueText(a[5]),
                              Short(host::valueInt(a[6])));
    });
    return true;
}();

}  // namespace

std::string numerDokumentu(Short gidTyp, Short spiTyp, Short trnTyp, Long trnNumer, Short trnRok,
                           std::string_view trnSeria, Short trnMiesiac) {
    if (gidTyp == 0) return {};
    return numerDokumentuSymbolu(symbolDokumentu(gidTyp, spiTyp, trnTyp), trnNumer, trnRok, trnSeria, trnMiesiac);
}

std::string numerDokumentuSymbolu(std::string_view symbol, Long trnNumer, Short trnRok, std::string_view trnSeria,
                                  Short trnMiesiac) {
    // Written into one buffer: every saved document of an import is named so in its log.
    fmt::memory_buffer tekst;
    auto out = std::back_inserter(tekst);
    fmt::format_to(out, "{}-{}", symbol, trnNumer);
    if (trnMiesiac >= 1 && trnMiesiac <= 12) fmt::format_to(out, "/{:02}", trnMiesiac);
    fmt::format_to(out, "/{}", trnRok);
    const std::string seria = host::CLIP(host::LEFT(trnSeria));
    if (!seria.empty()) fmt::format_to(out, "/{}", seria);
    return fmt::to_string(tekst);
}

std::string SYMBOLTYPUDOKUMENTU(Short gidTyp) { return symbolDokumentu(gidTyp, 0, 0); }

std::string FORMATUJNUMERDOKUMENTU(const TraNag& n) {
    return numerDokumentu(n.GIDTyp, n.SpiTyp, n.TrNTyp, n.TrNNumer, n.TrNRok, n.TrNSeria, n.TrNMiesiac);
}

std::string FORMATUJNUMERDOKUMENTU() { return FORMATUJNUMERDOKUMENTU(host::db::buf<TraNag>()); }

namespace {

using host::erp::tabela::Brak;

struct Kod {
    Short od, doTypu;
    Short tabela;
};
// GID types by range. Declarations are every type of the declaration families (VAT-7 with its
// annexes, the VAT-UE/VAT-27/VAT-7K/VAT-7D/VAT-ZD types, the user-defined declarations and the
// payroll declarations: PIT-4 and PIT-8A, DRA, PPK).
constexpr Kod kKodyTabel[] = {
    {host::erp::typ::DeklaracjaPit, host::erp::typ::DeklaracjaPit, host::erp::tabela::PodNag},
    {host::erp::typ::DeklaracjaDra, host::erp::typ::DeklaracjaDra, host::erp::tabela::PodNag},
    {host::erp::typ::DeklaracjaPpk, host::erp::typ::DeklaracjaPpk, host::erp::tabela::PodNag},
    {1521, 1529, host::erp::tabela::TraNag},  {2033, 2044, host::erp::tabela::TraNag},
    {784, 784, host::erp::tabela::Zapisy},    {3376, 3376, host::erp::tabela::SadNag},
    {3392, 3392, host::erp::tabela::ImpNag},  {3840, 3840, host::erp::tabela::UpoNag},
    {4096, 4096, host::erp::tabela::PozycjaBO}, {4144, 4144, host::erp::tabela::MemNag},
    {4608, 4608, host::erp::tabela::KompNag}, {5632, 5632, host::erp::tabela::PikNag},
    {2768, 2771, host::erp::tabela::PodNag},  {7680, 7719, host::erp::tabela::PodNag},
};

struct NazwaDeklaracji {
    Short typ;
    const char* nazwa;
};
constexpr NazwaDeklaracji kNazwyDeklaracji[] = {
    {2768, "VAT-7"},  {2769, "ORD-ZU"}, {2770, "VAT-ZZ"}, {2771, "VAT-ZT"},   {7686, "VAT-UE"},
    {7689, "VAT-UEK"}, {7696, "VAT-7K"}, {7697, "VAT-27"}, {7698, "VAT-27K"}, {7712, "VAT-7D"},
    {7714, "VAT-ZD"}, {7691, "DEKL"},
};

// One GID type holds both tax-advance declarations: the tax kind tells them apart.
std::string nazwaDeklaracji(Short typ, Short typPodatku) {
    switch (typ) {
    case host::erp::typ::DeklaracjaPit: return typPodatku == 6 ? "PIT-8A" : "PIT-4";
    case host::erp::typ::DeklaracjaDra: return "DRA";
    case host::erp::typ::DeklaracjaPpk: return "PPK";
    }
    for (auto& n : kNazwyDeklaracji)
        if (n.typ == typ) return n.nazwa;
    return std::to_string(typ);
}

struct Naglowek {
    Short tabela;
    const char* tabelaSql;
    const char* prefiks;
    const char* symbol;
};
// The headers that carry only a number and a date.
constexpr Naglowek kNaglowki[] = {
    {host::erp::tabela::MemNag, "MemNag", "MEN", "PK"},   {host::erp::tabela::PikNag, "PikNag", "PIN", "LP"},
    {host::erp::tabela::ImpNag, "ImpNag", "IMN", "IMP"},  {host::erp::tabela::UpoNag, "UpoNag", "UPN", "UP"},
    {host::erp::tabela::KompNag, "KompNag", "KMN", "KOMP"},
};

}  // namespace

std::string FORMATUJNUMERZAPISU(const Zapisy& z) {
    if (z.GIDNumer == 0) return {};
    return fmt::format("{}-{}/{}", host::CLIP(z.Rejestr), z.Numer, z.Rok);
}
std::string FORMATUJNUMERZAPISU() { return FORMATUJNUMERZAPISU(host::db::buf<Zapisy>()); }

std::string FORMATUJNUMERDOKUMENTUDEKL(const PodNag& p) {
    if (p.GIDTyp == 0) return {};
    std::string tekst = fmt::format("{}-{}", nazwaDeklaracji(p.GIDTyp, p.TypPodatku), p.Numer);
    if (p.Miesiac >= 1 && p.Miesiac <= 12) tekst += fmt::format("/{:02}", p.Miesiac);
    else if (p.Kwartal >= 1 && p.Kwartal <= 4) tekst += fmt::format("/{}K", p.Kwartal);
    return tekst + fmt::format("/{}", p.Rok);
}
std::string FORMATUJNUMERDOKUMENTUDEKL() { return FORMATUJNUMERDOKUMENTUDEKL(host::db::buf<PodNag>()); }
std::string FORMATUJNUMERDOKUMENTUGUS(const PodNag& p) {
    return p.GIDTyp == 0 ? std::string() : fmt::format("{}-{}/{}", nazwaDeklaracji(p.GIDTyp, p.TypPodatku), p.Numer, p.Rok);
}

Short GIDTYP2TABELA(Short gidTyp) {
    for (auto& k : kKodyTabel)
        if (gidTyp >= k.od && gidTyp <= k.doTypu) return k.tabela;
    return Brak;
}

Byte CZYKOREKTA(Short gidTyp) { return gidTyp == 1529 || gidTyp == 2041 || gidTyp == 2044 ? 1 : 0; }

Byte PARAMETRYDOKUMENTU(Short gidTyp, Long gidNumer, std::string& numer, Long& data) {
    numer = "?";
    data = 0;
    const Short kod = GIDTYP2TABELA(gidTyp);
    auto wiersz = [&](const std::string& sql) {
        host::db::Statement st(sql);
        st.bindAll({std::int64_t(gidNumer)});
        if (!st.step()) return std::vector<host::Value>{};
        return st.row();
    };
    try {
        if (kod == host::erp::tabela::TraNag || kod == host::erp::tabela::SadNag) {
            const bool sad = kod == host::erp::tabela::SadNag;
            auto w = wiersz(sad ? "SELECT SAN_GIDTyp, SAN_GIDTyp, SAN_SaNTyp, SAN_SaNNumer, SAN_SaNRok, SAN_SaNSeria, "
                                  "SAN_SaNMiesiac, SAN_DataZgloszenia FROM HYK.SadNag WHERE SAN_GIDNumer = ?"
                                : "SELECT TrN_GIDTyp, TrN_SpiTyp, TrN_TrNTyp, TrN_TrNNumer, TrN_TrNRok, TrN_TrNSeria, "
                                  "TrN_TrNMiesiac, TrN_Data2 FROM HYK.TraNag WHERE TrN_GIDNumer = ?");
            if (w.empty()) return 0;
            using host::valueInt;
            numer = numerDokumentu(Short(valueInt(w[0])), Short(valueInt(w[1])), Short(valueInt(w[2])),
                                   Long(valueInt(w[3])), Short(valueInt(w[4])), host::valueText(w[5]),
                                   Short(valueInt(w[6])));
            data = Long(valueInt(w[7]));
            return 1;
        }
        if (kod == host::erp::tabela::Zapisy) {
            auto w = wiersz("SELECT KAZ_Rejestr, KAZ_Numer, KAZ_Rok, KAZ_Data FROM HYK.Zapisy WHERE KAZ_GIDNumer = ?");
            if (w.empty()) return 0;
            Zapisy z;
            z.GIDNumer = gidNumer;
            z.Rejestr = host::valueText(w[0]);
            z.Numer = Long(host::valueInt(w[1]));
            z.Rok = Short(host::valueInt(w[2]));
            numer = FORMATUJNUMERZAPISU(z);
            data = Long(host::valueInt(w[3]));
            return 1;
        }
        if (kod == host::erp::tabela::PodNag) {
            auto w = wiersz("SELECT PON_GIDTyp, PON_Numer, PON_Rok, PON_Miesiac, PON_Kwartal, PON_DataObliczenia, "
                            "PON_TypPodatku FROM HYK.PodNag WHERE PON_GIDNumer = ?");
            if (w.empty()) return 0;
            PodNag p;
            p.GIDTyp = Short(host::valueInt(w[0]));
            p.Numer = Long(host::valueInt(w[1]));
            p.Rok = Short(host::valueInt(w[2]));
            p.Miesiac = Short(host::valueInt(w[3]));
            p.Kwartal = Short(host::valueInt(w[4]));
            p.TypPodatku = Short(host::valueInt(w[6]));
            numer = FORMATUJNUMERDOKUMENTUDEKL(p);
            data = Long(host::valueInt(w[5]));
            return 1;
        }
        for (auto& n : kNaglowki) {
            if (n.tabela != kod) continue;
            auto w = wiersz(fmt::format("SELECT {0}_Numer, {0}_Data FROM HYK.{1} WHERE {0}_GIDNumer = ?", n.prefiks,
                                        n.tabelaSql));
            if (w.empty()) return 0;
            data = Long(host::valueInt(w[1]));
            numer = fmt::format("{}-{}/{}", n.symbol, host::valueInt(w[0]), host::calendarDate(data).year);
            return 1;
        }
    } catch (const host::db::DbError&) {
        return 0;
    }
    return 0;
}

HOST_EXPORT(GIDTYP2TABELA, "gidTyp")
HOST_EXPORT(CZYKOREKTA, "gidTyp")
HOST_EXPORT(PARAMETRYDOKUMENTU, "gidTyp", "gidNumer", "numer", "data")
