#include "engine/vatcalc/ObliczVatUE.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/vatcalc/OkresArgumentu.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

using host::Queue;

namespace vatcalc {

ServiceCall::ServiceCall(std::string_view procedureName) { manager_.UstawInfoProcedury(procedureName); }

ServiceCall::~ServiceCall() {
    if (!ended_) manager_.Zakonczenie();
}

bool ServiceCall::start() {
    if (!manager_.Inicjalizacja()) return false;
    // OtworzTabelePodElem: the table is only the connection of the queries.
    return host::db::VTCHECKOPEN("", "PodElem", users_) == 0;
}

Short ServiceCall::ZakonczProcedure() {
    // Every exit passes here, a refused start included.
    if (!ended_) manager_.Zakonczenie();
    ended_ = true;
    return Wynik;
}

Months monthsOf(Short rok, Short okres, Byte kwartalnie, bool may2004) {
    if (kwartalnie != 1) return {okres, okres};
    Months m{Short(3 * okres - 2), Short(3 * okres)};
    if (may2004 && rok == 2004 && okres == 2) m.first = 5;
    return m;
}

std::string periodCondition(Short rok, Short okres, Byte kwartalnie, bool may2004) {
    if (kwartalnie != 1) return fmt::format("= {}", okres);
    Months m = monthsOf(rok, okres, kwartalnie, may2004);
    return fmt::format("BETWEEN {} AND {}", m.first, m.last);
}

bool postedOnly() { return host::Grupa_konfiguracji().IdentyfikatorFirmy == FirmaTylkoZaksiegowane; }

Byte truncationSwitch() {
    // The configuration group has no field for this switch yet; it is read from the group's store
    // by name, so the field can join the group later without a change of stored data.
    try {
        host::db::Statement st(
            "SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND "
            "USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'ObcinanieKwotVATUE' ORDER BY USU_ID DESC LIMIT 1");
        if (st.step()) return Byte(host::valueInt(st.column(0)) != 0);
    } catch (const host::db::DbError&) {
    }
    return 0;
}

namespace {

// A line has one header: a trade document's, else a customs document's; its address is that one's.
constexpr const char* addressColumns =
    "CASE WHEN TRN_GIDNumer IS NOT NULL THEN TRN_KNATyp ELSE SAN_KNATyp END KNATyp, "
    "CASE WHEN TRN_GIDNumer IS NOT NULL THEN TRN_KNANumer ELSE SAN_KNANumer END KNANumer, ";

// The lines that the VAT-UE sums of those `lines` selects, with their headers (the FROM and WHERE
// of the statements over them).
std::string linesFrom(const VatUeQuery& q, std::string_view lines) {
    std::string from = "FROM HYK.TraVat ";
    from += "LEFT JOIN HYK.TraNag ON TRN_GIDTyp=TRV_GIDTyp AND TRN_GIDNumer=TRV_GIDNumer AND TRN_Stan>=3 ";
    if (q.postedOnly) from += "AND TRN_Zaksiegowano=1 ";
    from += fmt::format("AND (TRV_ExpoNorm IN({}) OR TRN_TrnTyp NOT IN({})) ", rules::acquisitionKinds,
                        rules::excludedTransactionTypes);
    from += "LEFT JOIN HYK.SadNag ON SAN_GIDTyp=TRV_GIDTyp AND SAN_GIDNumer=TRV_GIDNumer AND SAN_Stan>=3 ";
    if (q.postedOnly) from += "AND SAN_Zaksiegowano=1 ";
    from += "WHERE " + std::string(lines) + " AND TRV_RozliczacP=1 ";
    from += fmt::format("AND TRV_GIDTyp NOT IN ({}) ", rules::excludedDocumentTypes);
    // The kinds by the line alone, so that the month's other lines (most of a company's) are
    // left before their headers are read. Supplies and services are what the company sold: a
    // purchase of such a kind (a service bought abroad, kind 21) is in neither; acquisitions are
    // of any document.
    from += fmt::format("AND (TRV_ExpoNorm IN({0}) OR TRV_ExpoNorm IN({1}){2}) ", rules::acquisitionKinds,
                        rules::supplyKinds, q.servicesAmongSupplies ? "" : " AND TRV_RodzajZakupu IN (1, 5, 8)");
    from += fmt::format("AND (TRV_ExpoNorm IN({}) OR TRN_GIDNumer IS NULL OR TRN_VatTyp <> 1) ",
                        rules::acquisitionKinds);
    from += "AND (TRN_GIDNumer IS NOT NULL OR SAN_GIDNumer IS NOT NULL)";
    return from;
}

// The lines of the period, the year and its first and last month bound as ?1 to ?3. The linked
// corrections of other periods are left last, once the line's own columns have left the domestic
// lines.
std::string linesFrom(const VatUeQuery& q) {
    return linesFrom(q, rules::summaryLinesOfPeriod()) + " AND " + rules::summaryLinesExclusionOfPeriod();
}

// A contractor's country and VAT number as the summary writes them (blanks and hyphens out, upper
// case): cards typed "DE 811907980" and "DE811907980" are one contractor, one position.
constexpr const char* krajKlucz = "UPPER(TRIM(ISNULL(KNA_NIPPrefiks, '')))";
constexpr const char* nipKlucz = "UPPER(REPLACE(REPLACE(ISNULL(KNA_NIPE, ''), ' ', ''), '-', ''))";

}  // namespace

std::string vatUeQueryText(const VatUeQuery& q) {
    // Each line of the period once, with the kind it counts in: acquisitions by their export kind,
    // supplies and services by the purchase kind (services count among the supplies where the
    // form has no section of their own). A line of the supplies' and services' kinds leaves out
    // trade documents of the excluded transaction types; a customs document has none.
    const std::string kind = fmt::format("CASE WHEN TRV_ExpoNorm IN({}) THEN 2 WHEN TRV_RodzajZakupu IN (1, 5) THEN 1 "
                                         "ELSE {} END",
                                         rules::acquisitionKinds, q.servicesAmongSupplies ? 1 : 3);
    const std::string triangular = fmt::format("CASE WHEN TRV_ExpoNorm IN({},{}) THEN 1 ELSE 0 END",
                                               rules::triangularSupplies, rules::triangularAcquisitions);
    const std::string lines = "SELECT " + kind + " Rodzaj, " + triangular + " Trojstronne, " + addressColumns +
                              "TRV_NettoP+TRV_NettoR Netto " + linesFrom(q);
    // Summed by whole-number keys; the addresses' texts join only the groups.
    const std::string groups = "SELECT Rodzaj, Trojstronne, KNATyp, KNANumer, SUM(Netto) Wartosc FROM (" + lines +
                               ") l GROUP BY Rodzaj, Trojstronne, KNATyp, KNANumer";
    const std::string address = "JOIN HYK.KntAdresy ON KNA_GIDTyp=g.KNATyp AND KNA_GIDNumer=g.KNANumer ";
    if (q.perAddress)
        return fmt::format("SELECT {}, {}, g.Wartosc, g.Trojstronne, KNA_KntNumer, g.Rodzaj, KNA_KnAPierwotny, "
                           "KNA_GIDNumer, ISNULL(Knt_Akronim, KNA_Akronim) FROM (",
                           krajKlucz, nipKlucz) +
               groups + ") g " + address +
               "LEFT JOIN HYK.KntKarty ON Knt_GIDTyp=KNA_KntTyp AND Knt_GIDNumer=KNA_KntNumer WHERE g.Wartosc<>0 "
               "ORDER BY 6, 1, 2, 4, 5, 8";
    // Whole units as 64-bit integers: the host database's convert(int, ...) overflows above
    // 2^31-1, which a year of a large company's supplies can pass.
    const char* amount = q.truncate ? "convert(bigint, SUM(g.Wartosc))" : "ROUND(SUM(g.Wartosc),0)";
    return fmt::format("SELECT {0} Kraj, {1} Nip, {2}, g.Trojstronne, MIN(KNA_KntNumer), g.Rodzaj FROM (", krajKlucz,
                       nipKlucz, amount) +
           groups + ") g " + address +
           fmt::format("GROUP BY g.Rodzaj, {}, {}, g.Trojstronne HAVING SUM(g.Wartosc)<>0 ORDER BY 6, 1, 2, 4", krajKlucz,
                       nipKlucz);
}

std::vector<host::Value> vatUeQueryParams(const VatUeQuery& q) {
    return {std::int64_t{q.rok}, std::int64_t{q.months.first}, std::int64_t{q.months.last}};
}

std::string vatUeDocumentsQueryText(const VatUeQuery& q) {
    // A purchase by the number its seller gave it, every other document by its own.
    const std::string lines =
        std::string("SELECT ") + addressColumns +
        "CASE WHEN TRN_GIDNumer IS NULL THEN SAN_NumerSAD WHEN TRN_DokumentObcy <> '' AND (TRN_VatTyp = 1 OR "
        "TRN_TrNTyp = 1) THEN TRN_DokumentObcy ELSE HYK.NumerDokumentu(TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, "
        "TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac) END Numer " +
        linesFrom(q);
    return "SELECT DISTINCT ISNULL(Knt_Akronim, KNA_Akronim), l.Numer FROM (" + lines +
           ") l JOIN HYK.KntAdresy ON KNA_GIDTyp=l.KNATyp AND KNA_GIDNumer=l.KNANumer "
           "LEFT JOIN HYK.KntKarty ON Knt_GIDTyp=KNA_KntTyp AND Knt_GIDNumer=KNA_KntNumer " +
           fmt::format("WHERE {} = UPPER(TRIM(?)) AND {} = UPPER(REPLACE(REPLACE(?, ' ', ''), '-', '')) ORDER BY 1, 2",
                       krajKlucz, nipKlucz);
}

bool documentInSummaries(Short rok, Short miesiac, Long numer) {
    VatUeQuery q;
    q.servicesAmongSupplies = true;
    q.postedOnly = postedOnly();
    const std::string okres = rules::summaryPeriodOfLine("TRV_GIDTyp", "TRV_GIDNumer", "TRV_DeklRok", "TRV_DeklMiesiac");
    const std::string text = "SELECT EXISTS (SELECT 1 " +
                             linesFrom(q, "TRV_GIDTyp = (SELECT n.TRN_GIDTyp FROM HYK.TraNag n WHERE n.TRN_GIDNumer = ?1) "
                                          "AND TRV_GIDNumer = ?1 AND " + okres + " = ?2 * 100 + ?3") + ")";
    try {
        return host::valueInt(host::db::scalar(text, {std::int64_t{numer}, std::int64_t{rok}, std::int64_t{miesiac}})) != 0;
    } catch (const host::db::DbError&) {
        return true;  // unread: named rather than left out
    }
}

namespace rules {
bool euSummaryKind(Long exponorm) {
    // The lists read once into the kinds they name: an import asks for every document.
    static const std::vector<Long> rodzaje = [] {
        std::vector<Long> out;
        for (std::string_view lista : {std::string_view(supplyKinds), std::string_view(acquisitionKinds)}) {
            while (!lista.empty()) {
                const std::size_t przecinek = lista.find(',');
                const std::string_view liczba = lista.substr(0, przecinek);
                Long k = 0;
                std::from_chars(liczba.data(), liczba.data() + liczba.size(), k);
                out.push_back(k);
                lista = przecinek == std::string_view::npos ? std::string_view() : lista.substr(przecinek + 1);
            }
        }
        return out;
    }();
    return std::find(rodzaje.begin(), rodzaje.end(), exponorm) != rodzaje.end();
}
std::string summaryPeriodOfLine(std::string_view typ, std::string_view numer, std::string_view rok,
                                std::string_view miesiac) {
    return fmt::format("coalesce((select z.TRN_VatRok * 100 + z.TRN_VatMiesiac from HYK.TraNag k join HYK.TraNag z on "
                       "z.TRN_GIDNumer = k.TRN_ZwrNumer and z.TRN_GIDTyp = k.TRN_ZwrTyp and z.TRN_GIDNumer <> "
                       "k.TRN_GIDNumer where k.TRN_GIDNumer = {1} and k.TRN_GIDTyp = {0}), {2} * 100 + {3})",
                       typ, numer, rok, miesiac);
}
namespace {
// The corrections linked to a document other than themselves, all of them or those whose corrected
// document (TraNag z) is of a period: each set read once a statement from the corrections' own
// index, so a line pays one probe of a small set rather than a lookup of its document.
std::string korektyPowiazane(std::string_view okresKorygowanego) {
    return fmt::format("select k.TRN_GIDTyp, k.TRN_GIDNumer from HYK.TraNag k cross join HYK.TraNag z on "
                       "k.TRN_ZwrNumer = z.TRN_GIDNumer and k.TRN_ZwrTyp = z.TRN_GIDTyp and k.TRN_GIDNumer <> "
                       "z.TRN_GIDNumer where k.TRN_ZwrNumer > 0{}{}",
                       okresKorygowanego.empty() ? "" : " and ", okresKorygowanego);
}
}  // namespace

std::string summaryLinesCondition(std::string_view typ, std::string_view numer, std::string_view wlasnyOkres,
                                  std::string_view okresKorygowanego) {
    return fmt::format("({2} or ({0}, {1}) in ({3}))", typ, numer, wlasnyOkres, korektyPowiazane(okresKorygowanego));
}
std::string summaryLinesExclusion(std::string_view typ, std::string_view numer, std::string_view okresKorygowanego) {
    return fmt::format("(({0}, {1}) not in ({2}) or ({0}, {1}) in ({3}))", typ, numer, korektyPowiazane(""),
                       korektyPowiazane(okresKorygowanego));
}
std::string summaryPeriodCondition(std::string_view typ, std::string_view numer, std::string_view rok,
                                   std::string_view miesiac, int od, int do_) {
    // The months by their index: a range of one year by its months, a longer one by its years and
    // then exactly.
    auto okres = [&](std::string_view r, std::string_view m) {
        return (od / 100 == do_ / 100
                    ? fmt::format("{} = {} and {} between {} and {}", r, od / 100, m, od % 100, do_ % 100)
                    : fmt::format("{} between {} and {}", r, od / 100, do_ / 100)) +
               fmt::format(" and {} * 100 + {} between {} and {}", r, m, od, do_);
    };
    const std::string korygowanego = okres("z.TRN_VatRok", "z.TRN_VatMiesiac");
    return summaryLinesCondition(typ, numer, okres(rok, miesiac), korygowanego) + " and " +
           summaryLinesExclusion(typ, numer, korygowanego);
}
constexpr const char* OkresKorygowanegoParametrow = "z.TRN_VatRok = ?1 AND z.TRN_VatMiesiac BETWEEN ?2 AND ?3";
std::string summaryLinesOfPeriod() {
    return summaryLinesCondition("TRV_GIDTyp", "TRV_GIDNumer", "TRV_DeklRok = ?1 AND TRV_DeklMiesiac BETWEEN ?2 AND ?3",
                                 OkresKorygowanegoParametrow);
}
std::string summaryLinesExclusionOfPeriod() {
    return summaryLinesExclusion("TRV_GIDTyp", "TRV_GIDNumer", OkresKorygowanegoParametrow);
}
}  // namespace rules

}  // namespace vatcalc

namespace {

using namespace vatcalc;

// Result rows of HYK.KsiObliczVatUE.
struct QTWIERSZEVATUE {
    std::string KRAJ;
    std::string NIP;
    std::int64_t WARTOSC = 0;  // whole units
    Long TROJSTRONNE = 0;
    Long KNTNUMER = 0;
    Byte RODZAJ = 0;
    static const host::Layout<QTWIERSZEVATUE>& layout() {
        using R = QTWIERSZEVATUE;
        using host::fld;
        static const host::Layout<R> l{{fld("KRAJ", &R::KRAJ, 20), fld("NIP", &R::NIP, 20),
                                        fld("WARTOSC", &R::WARTOSC), fld("TROJSTRONNE", &R::TROJSTRONNE),
                                        fld("KNTNUMER", &R::KNTNUMER), fld("RODZAJ", &R::RODZAJ)}};
        return l;
    }
};

// Result rows of HYK.KsiObliczVatUE_2.
struct QTWIERSZEVATUE2 {
    std::string KRAJ;
    std::string NIP;
    Decimal WARTOSC;
    Long TROJSTRONNE = 0;
    Long KNTNUMER = 0;
    Byte RODZAJ = 0;
    Long KNAPIERWOTNY = 0;
    Long KNANUMER = 0;
    std::string AKRONIM;
    static const host::Layout<QTWIERSZEVATUE2>& layout() {
        using R = QTWIERSZEVATUE2;
        using host::fld;
        static const host::Layout<R> l{{fld("KRAJ", &R::KRAJ, 20), fld("NIP", &R::NIP, 20),
                                        fld("WARTOSC", &R::WARTOSC, 15, 2), fld("TROJSTRONNE", &R::TROJSTRONNE),
                                        fld("KNTNUMER", &R::KNTNUMER), fld("RODZAJ", &R::RODZAJ),
                                        fld("KNAPIERWOTNY", &R::KNAPIERWOTNY), fld("KNANUMER", &R::KNANUMER),
                                        fld("AKRONIM", &R::AKRONIM, 50)}};
        return l;
    }
};

template <class Row>
Queue<Row>& targetOf(Byte rodzaj, Queue<Row>& dostawy, Queue<Row>& nabycia, Queue<Row>& uslugi) {
    return rodzaj == 2 ? nabycia : rodzaj == 3 ? uslugi : dostawy;
}

// The register statement of the older versions into the three queues (prefix, VAT number, whole
// amount and flag of each row; services only when the form has their section). A failure leaves
// them empty.
template <class Row>
[[nodiscard]] bool readSections(const VatUeQuery& q, bool withServices, Queue<Row>& dostawy, Queue<Row>& nabycia,
                                Queue<Row>& uslugi) {
    dostawy.free();
    nabycia.free();
    uslugi.free();
    const int rc = host::db::runSqlParams(vatUeQueryText(q), vatUeQueryParams(q), [&](const std::vector<host::Value>& r) {
        const auto rodzaj = Byte(host::valueInt(r[5]));
        if (rodzaj == 3 && !withServices) return;
        auto& target = targetOf(rodzaj, dostawy, nabycia, uslugi);
        target.buf = Row{};
        target.fillBuffer(std::vector<host::Value>(r.begin(), r.begin() + 4));
        target.add();
    });
    if (rc != 0) {
        dostawy.free();
        nabycia.free();
        uslugi.free();
        return false;
    }
    return true;
}

// The procedure's call: numbers only, so nothing from outside reaches the statement.
std::string procedureCall(const char* procedure, Short rok, Short okres, Byte wersja, Byte kwartalnie, int sixth,
                          bool posted) {
    return fmt::format("exec HYK.{} {}, {}, {}, {}, 0, {}, {}", procedure, rok, okres, int(wersja), int(kwartalnie),
                       sixth, posted ? 1 : 0);
}

}  // namespace

Short OBLICZ_VATUE(Short rok, Short okres, Queue<QTTRANSAKCJE>& dostawy, Queue<QTTRANSAKCJE>& nabycia,
                   Queue<QTTRANSAKCJE>& uslugi, Byte kwartalnie, Byte wersja) {
    vatcalc::okres::miesiacLubKwartal(2, "okres", okres, kwartalnie == 1);
    ServiceCall call("Oblicz_VATUE");
    if (!call.start()) return call.ZakonczProcedure();
    VatUeQuery q;
    q.postedOnly = postedOnly();
    q.truncate = truncationSwitch() != 0;
    dostawy.free();
    nabycia.free();
    uslugi.free();
    q.rok = rok;
    q.months = monthsOf(rok, okres, kwartalnie, true);
    // Up to version 1 there is no services section, and a quarter counts supplies of every
    // purchase kind.
    q.servicesAmongSupplies = kwartalnie == 1 && wersja < 2;
    if (!readSections(q, wersja >= 2, dostawy, nabycia, uslugi)) return call.ZakonczProcedure();
    call.Wynik = 1;
    return call.ZakonczProcedure();
}

Short OBLICZ_VATUE_201520(Short rok, Short okres, Queue<QTTRANSAKCJE2>& dostawy, Queue<QTTRANSAKCJE2>& nabycia,
                          Queue<QTTRANSAKCJE2>& uslugi, Byte kwartalnie, Byte wersja) {
    vatcalc::okres::miesiacLubKwartal(2, "okres", okres, kwartalnie == 1);
    ServiceCall call("Oblicz_VATUE_201520");
    if (!call.start()) return call.ZakonczProcedure();
    const bool posted = postedOnly();
    const Byte truncate = truncationSwitch();
    dostawy.free();
    nabycia.free();
    uslugi.free();
    Queue<QTWIERSZEVATUE> wiersze;
    if (wersja >= 4) {
        // A failed read fails the computation: empty sections taken for a result would let a
        // declaration be accepted with nothing in it.
        host::db::CLAQueryClass query;
        if (query.WczytajDoKolejki(procedureCall("KsiObliczVatUE", rok, okres, wersja, kwartalnie, truncate, posted),
                                   wiersze) != 0)
            return call.ZakonczProcedure();
        for (const auto& w : wiersze) {
            auto& target = targetOf(w.RODZAJ, dostawy, nabycia, uslugi);
            target.buf = QTTRANSAKCJE2{};
            target.buf.Kraj = w.KRAJ;
            target.buf.Nip = w.NIP;
            target.buf.Wartosc = Decimal(static_cast<long long>(w.WARTOSC)).rescale(2);
            target.buf.Trojstronne = w.TROJSTRONNE;
            target.buf.KntNumer = w.KNTNUMER;
            target.add();
        }
    } else {
        VatUeQuery q;
        q.postedOnly = posted;
        q.truncate = truncate != 0;
        q.rok = rok;
        q.months = monthsOf(rok, okres, kwartalnie, true);
        if (!readSections(q, true, dostawy, nabycia, uslugi)) return call.ZakonczProcedure();
    }
    call.Wynik = 1;
    return call.ZakonczProcedure();
}

Short OBLICZ_VATUE_201601(Short rok, Short okres, Queue<QTTRANSAKCJE3B>& dostawy, Queue<QTTRANSAKCJE3B>& nabycia,
                          Queue<QTTRANSAKCJE3B>& uslugi, Byte kwartalnie, Byte wersja) {
    vatcalc::okres::miesiacLubKwartal(2, "okres", okres, kwartalnie == 1);
    ServiceCall call("Oblicz_VATUE_201601");
    if (!call.start()) return call.ZakonczProcedure();
    const bool posted = postedOnly();
    dostawy.free();
    nabycia.free();
    uslugi.free();
    Queue<QTWIERSZEVATUE2> wiersze;
    // One execution: every row of the procedure lands in the row queue once. A failed read fails
    // the computation, as in the older versions.
    host::db::CLAQueryClass query;
    if (query.WczytajDoKolejki(procedureCall("KsiObliczVatUE_2", rok, okres, wersja, kwartalnie, 0, posted),
                               wiersze) != 0)
        return call.ZakonczProcedure();
    for (const auto& w : wiersze) {
        auto& target = targetOf(w.RODZAJ, dostawy, nabycia, uslugi);
        target.buf = QTTRANSAKCJE3B{};
        target.buf.Kraj = w.KRAJ;
        target.buf.Nip = w.NIP;
        target.buf.Wartosc = w.WARTOSC;
        target.buf.Trojstronne = w.TROJSTRONNE;
        target.buf.KntNumer = w.KNTNUMER;
        target.buf.KnaPierwotny = w.KNAPIERWOTNY;
        target.buf.KnaNumer = w.KNANUMER;
        target.buf.Akronim = w.AKRONIM;
        target.add();
    }
    call.Wynik = 1;
    return call.ZakonczProcedure();
}

std::string DOKUMENTYPOZYCJIUE(Short rok, Short okres, Byte kwartalnie, std::string kraj, std::string nip) {
    vatcalc::okres::miesiacLubKwartal(2, "okres", okres, kwartalnie == 1);
    // Every line the computations may sum: the services among the supplies or apart.
    VatUeQuery q;
    q.rok = rok;
    q.months = monthsOf(rok, okres, kwartalnie, true);
    q.servicesAmongSupplies = true;
    q.postedOnly = postedOnly();
    std::vector<host::Value> par = vatUeQueryParams(q);
    par.push_back(std::move(kraj));
    par.push_back(std::move(nip));
    std::string wynik, akronim;
    const int rc = host::db::runSqlParams(vatUeDocumentsQueryText(q), par, [&](const std::vector<host::Value>& r) {
        const std::string a = host::CLIP(host::valueText(r[0]));
        if (wynik.empty() || a != akronim) wynik += (wynik.empty() ? "" : "; ") + a + ": ";
        else wynik += ", ";
        akronim = a;
        wynik += host::CLIP(host::valueText(r[1]));
    });
    return rc == 0 ? wynik : std::string("?");
}

HOST_EXPORT(OBLICZ_VATUE, "rok", "okres", "dostawy", "nabycia", "uslugi", "kwartalnie", "wersja")
HOST_EXPORT(OBLICZ_VATUE_201520, "rok", "okres", "dostawy", "nabycia", "uslugi", "kwartalnie", "wersja")
HOST_EXPORT(OBLICZ_VATUE_201601, "rok", "okres", "dostawy", "nabycia", "uslugi", "kwartalnie", "wersja")
HOST_EXPORT(DOKUMENTYPOZYCJIUE, "rok", "okres", "kwartalnie", "kraj", "nip")
