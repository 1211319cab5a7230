// The register window's other tabs and sorts on the generated register (rejestr_vat_dane.h), each
// next to its own baseline: the plain SELECT of the same rows in the same order through the index
// of that order (the headers', the settlement lines', the stored sort keys' of KluczeRejestruVat),
// cut at a page, with only those rows' lines joined and summed, written by hand. Target for every
// case: its first page within 2x of its baseline (the counters "ratio", and "ratio_cpu" of the
// process's CPU time, which a loaded machine disturbs less; the run fails when a row is past it).
// The purchase registers; the tabs by date, VAT-7 and summary information over March 2026, the
// sorts over the whole period:
//   Rejestr_ZakladkaObowiazku, Rejestr_ZakladkaOdliczenia   the tax-obligation / deduction date
//                                       tabs: rows per document and settlement date, by that date;
//   Rejestr_ZakladkaVAT7                the VAT-7 tab: rows per document and deduction date, by the
//                                       register date, of the lines declared in the month;
//   Rejestr_ZakladkaVATUE               the summary-information tab: the documents with intra-
//                                       community lines declared in the month, by register date;
//   Rejestr_SortDataVat, Rejestr_SortNumeruFaktury, Rejestr_SortKontrahenta,
//   Rejestr_SortMiasta                  the tab by number sorted by the column "Data VAT",
//                                       "Numer faktury", "Kontrahent", "Miasto" (the computed
//                                       sorts; their order is the stored keys');
//   Rejestr_SortDataVatMalejaco, Rejestr_SortNumeruFakturyMalejaco, Rejestr_SortKontrahentaMalejaco,
//   Rejestr_SortMiastaMalejaco          the same sorts descending (a second click on the column),
//                                       the documents of one value still ascending;
//   Rejestr_SortDatyWystawienia, Rejestr_SortDatyWplywu, Rejestr_SortNumeruObcego, Rejestr_SortOCR,
//   Rejestr_SortRejestru, Rejestr_SortNumeruWRejestrze   the tab by number sorted by the header's
//                                       columns "Data wystawienia", "Data wpływu", the document's
//                                       own number, OCR, the register, the register number (their
//                                       order is the stored keys' too), each also "...Malejaco";
//   Rejestr_SortNetto, Rejestr_SortVat, Rejestr_SortBrutto   the tab by number sorted by the sums
//                                       of the documents' lines (their order is the stored sums'),
//                                       each also "...Malejaco";
//   Rejestr_SortKategoriiDaty, Rejestr_SortKategoriiDatyMalejaco   the tab by number sorted by the
//                                       date category (the highest of a document's lines; its
//                                       order is the stored category's), both ways;
//   Rejestr_SortMiastaIDataVat, Rejestr_SortKontrahentaIDatyWystawieniaMalejaco,
//   Rejestr_SortDataVatINumeruFaktury, Rejestr_SortDataVatMalejacoIKontrahenta,
//   Rejestr_SortRejestruIDatyWystawieniaMalejaco, Rejestr_SortNettoIDataVat,
//   Rejestr_SortDataVatIBruttoMalejaco   orders of two columns (the second one chosen after the
//                                       first): the first column's index walked, the documents
//                                       of each of its values sorted by the second;
//   Rejestr_ZakladkaObowiazku_SortKategoriiDaty, Rejestr_ZakladkaOdliczenia_SortKategoriiDatyMalejaco
//                                       the date tabs sorted by the date category (the highest of
//                                       the lines of each row, a document and a date);
//   Rejestr_SortNumeruFaktury_StronaWDol   a page down from the middle of that list (and of the
//                                       lists by the issue date, the document's own number and
//                                       the net sum);
//   Rejestr_SortNumeruFaktury_Znajdz       that list reloaded keeping a document in its middle
//                                       (the find of the document and the list from it).
// "_Bazowa" is the baseline of a case timed alone, "_NaPoczatek" the first page through the paging
// engine (one untimed call first, as a list open in the window has); both must give the same
// documents. Every iteration of a case's rows also times its baseline, the two in turns, and each
// repetition's ratio is theirs (Naprzemiennie in rejestr_vat_dane.h).
#include <string>
#include <vector>

#include "bench/rejestr_vat_dane.h"

namespace {

using namespace rejestr_bench;

const std::string Strona = std::to_string(NaStronie);
const Long marzec = host::dayNumber(2026, 3, 1), kwiecien = host::dayNumber(2026, 4, 1) - 1;

// Each baseline is the plainest SQLite work giving the page's rows: the index of the page's order
// walked and cut at a page (for a stored sort, the key rows every writer keeps, the order the list
// walks too, compared as their columns declare: by bytes, or PL), then only those rows' lines read
// and summed, on the program's connection and settings.
// A page's rows as the list shows them, from the page's keys `klucze` (a SELECT of x, the sort
// value, t and g, the document's type and number, in the list's order, cut at a page): the
// document number, the contractor, net and VAT of its lines that pass `linie` (and are settled
// on x when `poDacie`), gross; x descending when `malejaco`; with `drugi` ("y" or "y DESC") the
// keys also hold y, the second column of the order, between x and the document.
// With `dataWiersza`, y is the row's settlement date in that column: the row's lines are those of
// that date, and the rows of one x are ordered by the document, then y.
std::string wiersze(const std::string& klucze, const std::string& linie = "1=1", bool poDacie = false,
                    bool malejaco = false, const std::string& drugi = {}, const char* dataWiersza = nullptr) {
    return "SELECT h.t, h.g, CASE WHEN n.TRN_GIDNumer IS NOT NULL THEN NumerDokumentu(n.TRN_GIDTyp, n.TRN_SpiTyp, n.TRN_TrNTyp,"
           " n.TRN_TrNNumer, n.TRN_TrNRok, n.TRN_TrNSeria, n.TRN_TrNMiesiac) ELSE NumerDokumentu(d.SAN_GIDTyp, 0, d.SAN_SaNTyp,"
           " d.SAN_SaNNumer, d.SAN_SaNRok, d.SAN_SaNSeria, d.SAN_SaNMiesiac) END, a.KnA_Akronim, a.KnA_Miasto,"
           " SUM(s.TSV_NettoP + s.TSV_NettoR), SUM(s.TSV_VatP + s.TSV_VatR), SUM(s.TSV_NettoP + s.TSV_NettoR + s.TSV_VatP +"
           " s.TSV_VatR) FROM (" + klucze + ") h LEFT JOIN HYK.TraNag n ON n.TRN_GIDNumer = h.g AND n.TRN_GIDTyp = h.t"
           " LEFT JOIN HYK.SadNag d ON d.SAN_GIDNumer = h.g AND d.SAN_GIDTyp = h.t LEFT JOIN HYK.KntAdresy a ON"
           " a.KnA_GIDNumer = ifnull(n.TRN_KnANumer, d.SAN_KNANumer) JOIN HYK.TraVat v ON v.TRV_GIDTyp = h.t AND"
           " v.TRV_GIDNumer = h.g JOIN HYK.TraSVat s ON s.TSV_GIDTyp = v.TRV_GIDTyp AND s.TSV_GIDNumer = v.TRV_GIDNumer AND"
           " s.TSV_GIDLp = v.TRV_GIDLp" + (poDacie ? " AND s.TSV_DataOP = h.x" : "") +
           (dataWiersza ? std::string(" AND s.") + dataWiersza + " = h.y" : std::string()) + " WHERE " + linie +
           " GROUP BY h.x" + (drugi.empty() && !dataWiersza ? "" : ", h.y") + ", h.t, h.g ORDER BY h.x" +
           (malejaco ? " DESC" : "") + (drugi.empty() ? "" : ", h." + drugi) + ", h.t, h.g" + (dataWiersza ? ", h.y" : "");
}

// The tab by number sorted by a stored key (descending, with the documents still ascending, when
// `malejaco`: a second click on the column): each table's headers joined to their keys in the
// key's order, cut at a page, merged and cut again. With `drugi`, a second key column of the order
// (descending when `drugiMalejaco`): the first one's index walked, each value's documents sorted
// by the second.
std::string poKluczu(const char* klucz, bool malejaco = false, const char* drugi = nullptr, bool drugiMalejaco = false) {
    const std::string kierunek = malejaco ? " DESC" : "";
    const std::string y = drugi ? std::string(drugiMalejaco ? "y DESC" : "y") : std::string();
    auto galaz = [&](const char* tabela, const char* p, const char* kod) {
        return std::string("SELECT * FROM (SELECT k.") + klucz + " x, " + (drugi ? std::string("k.") + drugi + " y, " : "") +
               "k.KRV_GIDTyp t, k.KRV_GIDNumer g FROM HYK.KluczeRejestruVat"
               " k JOIN HYK." + tabela + " n ON n." + p + "GIDNumer = k.KRV_GIDNumer AND n." + p + "GIDTyp = k.KRV_GIDTyp"
               " WHERE k.KRV_Tabela = " + kod + " AND k.KRV_VatTyp = 1 AND k.KRV_Lp = 0" +
               // The descending order's index holds the documents with lines (all of them here).
               (malejaco ? " AND k.KRV_Linie = 1" : "") + " ORDER BY k." + klucz + kierunek +
               (drugi ? std::string(", k.") + drugi + (drugiMalejaco ? " DESC" : "") : std::string()) +
               ", k.KRV_GIDTyp, k.KRV_GIDNumer LIMIT " + Strona + ")";
    };
    return wiersze(galaz("TraNag", "TRN_", "1") + " UNION ALL " + galaz("SadNag", "SAN_", "10") + " ORDER BY x" + kierunek +
                       (drugi ? ", " + y : std::string()) + ", t, g LIMIT " + Strona,
                   "1=1", false, malejaco, y);
}

// A date tab of March: the settlement lines of the month's purchases (by the deduction date, the
// side's date) through the index of the tab's date, per document and date.
std::string poDacie(const char* data) {
    const std::string marca = "s.TSV_DataPO BETWEEN " + std::to_string(marzec) + " AND " + std::to_string(kwiecien);
    return wiersze(std::string("SELECT s.") + data + " x, s.TSV_GIDTyp t, s.TSV_GIDNumer g FROM HYK.TraSVat s LEFT JOIN"
                   " HYK.TraNag n ON n.TRN_GIDNumer = s.TSV_GIDNumer AND n.TRN_GIDTyp = s.TSV_GIDTyp LEFT JOIN HYK.SadNag d ON"
                   " d.SAN_GIDNumer = s.TSV_GIDNumer AND d.SAN_GIDTyp = s.TSV_GIDTyp WHERE " + marca +
                       " AND (n.TRN_VatTyp = 1 OR d.SAN_VatTyp = 1) GROUP BY x, t, g ORDER BY x, t, g LIMIT " + Strona,
                   marca, std::string(data) == "TSV_DataOP");
}

// A date tab of March sorted by the date category (descending when `malejaco`): the month's lines
// through the index of the side's date, grouped per document and the tab's date, each row by the
// highest category of its lines, sorted, cut at a page.
std::string poKategoriiNaDacie(const char* data, bool malejaco) {
    const std::string marca = "s.TSV_DataPO BETWEEN " + std::to_string(marzec) + " AND " + std::to_string(kwiecien);
    return wiersze(std::string("SELECT max(s.TSV_KatDatyOP) x, s.") + data + " y, s.TSV_GIDTyp t, s.TSV_GIDNumer g FROM"
                   " HYK.TraSVat s LEFT JOIN HYK.TraNag n ON n.TRN_GIDNumer = s.TSV_GIDNumer AND n.TRN_GIDTyp = s.TSV_GIDTyp"
                   " LEFT JOIN HYK.SadNag d ON d.SAN_GIDNumer = s.TSV_GIDNumer AND d.SAN_GIDTyp = s.TSV_GIDTyp WHERE " + marca +
                       " AND (n.TRN_VatTyp = 1 OR d.SAN_VatTyp = 1) GROUP BY y, t, g ORDER BY x" + (malejaco ? " DESC" : "") +
                       ", t, g, y LIMIT " + Strona,
                   marca, false, malejaco, {}, data);
}

// The VAT-7 / summary tab of March: the lines declared in the month (those of the tab) through
// the declaration month's index, with their documents, by the register date (x: the register
// date as one number).
std::string poDeklaracji(const char* warunek, bool poDacie) {
    const std::string linie = std::string("s.TSV_DeklRok = 2026 AND s.TSV_DeklMiesiac = 3 AND ") + warunek;
    auto galaz = [&](const char* tabela, const char* p) {
        return std::string("SELECT n.") + p + "VatRok * 10000 + n." + p + "VatMiesiac * 100 + n." + p + "VatDzien x, n." + p +
               "GIDTyp t, n." + p + "GIDNumer g" + (poDacie ? ", s.TSV_DataPO o" : "") + " FROM HYK.TraSVat s JOIN HYK.TraVat v"
               " ON v.TRV_GIDTyp = s.TSV_GIDTyp AND v.TRV_GIDNumer = s.TSV_GIDNumer AND v.TRV_GIDLp = s.TSV_GIDLp JOIN HYK." +
               tabela + " n ON n." + p + "GIDNumer = s.TSV_GIDNumer AND n." + p + "GIDTyp = s.TSV_GIDTyp WHERE n." + p +
               "VatTyp = 1 AND " + linie;
    };
    const std::string grupa = poDacie ? "x, t, g, o" : "x, t, g";
    return wiersze("SELECT x, t, g FROM (" + galaz("TraNag", "TRN_") + " UNION ALL " + galaz("SadNag", "SAN_") +
                       ") GROUP BY " + grupa + " ORDER BY " + grupa + " LIMIT " + Strona,
                   linie);
}

struct Przypadek {
    const char* nazwa;
    Byte zakladka;
    const char* naglowek;
    std::string bazowa;
    bool stronaWDol = false;  // with a page down from the middle of the list
};

std::vector<Przypadek>& przypadki() {
    static std::vector<Przypadek> p{
        {"ZakladkaObowiazku", Tab_WgDatyObowPodat, nullptr, poDacie("TSV_DataOP")},
        {"ZakladkaOdliczenia", Tab_WgPrawaDoOdliczenia, nullptr, poDacie("TSV_DataPO")},
        {"ZakladkaVAT7", Tab_VAT7, nullptr, poDeklaracji("s.TSV_Rozliczac = 1 AND v.TRV_FlagaVat = 1", true)},
        {"ZakladkaVATUE", Tab_VATUE, nullptr,
         poDeklaracji("v.TRV_ExpoNorm IN (6,7,8,9,10,11,12,13,16,17,18,19,20,21) AND s.TSV_RozliczacP = 1", false)},
        {"SortDataVat", Tab_WgNumeru, "DATAVAT", poKluczu("KRV_DataPO")},
        {"SortNumeruFaktury", Tab_WgNumeru, "NUMERFAKTURY", poKluczu("KRV_NumerDokumentu"), true},
        {"SortKontrahenta", Tab_WgNumeru, "KNAAKRONIM", poKluczu("KRV_Akronim")},
        {"SortMiasta", Tab_WgNumeru, "KNAMIASTO", poKluczu("KRV_Miasto")},
        {"SortDataVatMalejaco", Tab_WgNumeru, "-DATAVAT", poKluczu("KRV_DataPO", true)},
        {"SortNumeruFakturyMalejaco", Tab_WgNumeru, "-NUMERFAKTURY", poKluczu("KRV_NumerDokumentu", true)},
        {"SortKontrahentaMalejaco", Tab_WgNumeru, "-KNAAKRONIM", poKluczu("KRV_Akronim", true)},
        {"SortMiastaMalejaco", Tab_WgNumeru, "-KNAMIASTO", poKluczu("KRV_Miasto", true)},
        {"SortDatyWystawienia", Tab_WgNumeru, "DATAWYST", poKluczu("KRV_DataWyst"), true},
        {"SortDatyWplywu", Tab_WgNumeru, "DATAWPLYW", poKluczu("KRV_DataWplyw")},
        {"SortNumeruObcego", Tab_WgNumeru, "NUMERDOKUMENTU", poKluczu("KRV_DokumentObcy"), true},
        {"SortOCR", Tab_WgNumeru, "OCR", poKluczu("KRV_OCR")},
        {"SortRejestru", Tab_WgNumeru, "VATREJESTR", poKluczu("KRV_VatRejestr")},
        {"SortNumeruWRejestrze", Tab_WgNumeru, "VATNUMER", poKluczu("KRV_VatNumer")},
        {"SortDatyWystawieniaMalejaco", Tab_WgNumeru, "-DATAWYST", poKluczu("KRV_DataWyst", true)},
        {"SortDatyWplywuMalejaco", Tab_WgNumeru, "-DATAWPLYW", poKluczu("KRV_DataWplyw", true)},
        {"SortNumeruObcegoMalejaco", Tab_WgNumeru, "-NUMERDOKUMENTU", poKluczu("KRV_DokumentObcy", true)},
        {"SortOCRMalejaco", Tab_WgNumeru, "-OCR", poKluczu("KRV_OCR", true)},
        {"SortRejestruMalejaco", Tab_WgNumeru, "-VATREJESTR", poKluczu("KRV_VatRejestr", true)},
        {"SortNumeruWRejestrzeMalejaco", Tab_WgNumeru, "-VATNUMER", poKluczu("KRV_VatNumer", true)},
        {"SortNetto", Tab_WgNumeru, "NETTO", poKluczu("KRV_SumNetto"), true},
        {"SortVat", Tab_WgNumeru, "VAT", poKluczu("KRV_SumVat")},
        {"SortBrutto", Tab_WgNumeru, "BRUTTO", poKluczu("KRV_SumBrutto")},
        {"SortNettoMalejaco", Tab_WgNumeru, "-NETTO", poKluczu("KRV_SumNetto", true)},
        {"SortVatMalejaco", Tab_WgNumeru, "-VAT", poKluczu("KRV_SumVat", true)},
        {"SortBruttoMalejaco", Tab_WgNumeru, "-BRUTTO", poKluczu("KRV_SumBrutto", true)},
        {"SortKategoriiDaty", Tab_WgNumeru, "KATDATYOP:OPIS", poKluczu("KRV_KatDatyOP")},
        {"SortKategoriiDatyMalejaco", Tab_WgNumeru, "-KATDATYOP:OPIS", poKluczu("KRV_KatDatyOP", true)},
        // The date tabs by the date category (rows per document and date).
        {"ZakladkaObowiazku_SortKategoriiDaty", Tab_WgDatyObowPodat, "KATDATYOP:OPIS", poKategoriiNaDacie("TSV_DataOP", false)},
        {"ZakladkaOdliczenia_SortKategoriiDatyMalejaco", Tab_WgPrawaDoOdliczenia, "-KATDATYOP:OPIS",
         poKategoriiNaDacie("TSV_DataPO", true)},
        // Two columns: the first one's ties (a town, a register: about a hundred thousand
        // documents; a day: about a thousand) sorted by the second.
        {"SortMiastaIDataVat", Tab_WgNumeru, "KNAMIASTO,DATAVAT", poKluczu("KRV_Miasto", false, "KRV_DataPO")},
        {"SortKontrahentaIDatyWystawieniaMalejaco", Tab_WgNumeru, "KNAAKRONIM,-DATAWYST",
         poKluczu("KRV_Akronim", false, "KRV_DataWyst", true)},
        {"SortDataVatINumeruFaktury", Tab_WgNumeru, "DATAVAT,NUMERFAKTURY",
         poKluczu("KRV_DataPO", false, "KRV_NumerDokumentu"), true},
        {"SortDataVatMalejacoIKontrahenta", Tab_WgNumeru, "-DATAVAT,KNAAKRONIM",
         poKluczu("KRV_DataPO", true, "KRV_Akronim")},
        {"SortRejestruIDatyWystawieniaMalejaco", Tab_WgNumeru, "VATREJESTR,-DATAWYST",
         poKluczu("KRV_VatRejestr", false, "KRV_DataWyst", true)},
        {"SortNettoIDataVat", Tab_WgNumeru, "NETTO,DATAVAT", poKluczu("KRV_SumNetto", false, "KRV_DataPO")},
        {"SortDataVatIBruttoMalejaco", Tab_WgNumeru, "DATAVAT,-BRUTTO",
         poKluczu("KRV_DataPO", false, "KRV_SumBrutto", true)},
    };
    return p;
}

// The documents of the baseline's rows, in their order.
std::vector<std::pair<Long, Long>> dokumenty(const std::string& sql) {
    std::vector<std::pair<Long, Long>> out;
    host::db::runSqlParams(sql, {}, [&](const std::vector<host::Value>& r) {
        out.emplace_back(Long(host::valueInt(r[0])), Long(host::valueInt(r[1])));
    });
    return out;
}

// The baseline alone: its time and its plan.
void bazowa(benchmark::State& state, std::size_t i) {
    zbuduj();
    const Przypadek& p = przypadki()[i];
    pokazPlan(p.bazowa);
    std::vector<std::pair<Long, Long>> wiersze = dokumenty(p.bazowa);  // one untimed run first
    for (auto _ : state) wiersze = dokumenty(p.bazowa);
    state.counters["rows"] = double(wiersze.size());
}

// Every other row measures its case's baseline beside itself (Naprzemiennie).
Naprzemiennie zBazowa(const Przypadek& p) {
    return Naprzemiennie([&p] { (void)dokumenty(p.bazowa); });
}

// The list's documents, in their order.
std::vector<std::pair<Long, Long>> dokumenty(const host::Queue<QTLISTAREJESTRUVAT>& q) {
    std::vector<std::pair<Long, Long>> out;
    for (const auto& r : q) out.emplace_back(Long(r.GIDTyp), Long(r.GIDNumer));
    return out;
}

void naPoczatek(benchmark::State& state, std::size_t i) {
    zbuduj();
    const Przypadek& p = przypadki()[i];
    Lista l(p.zakladka, p.naglowek);
    if (l.e.NaPoczatek() != 0) return state.SkipWithError("first page failed");
    pokazPlan(l.e.OstatnieZapytanie().sql, l.e.OstatnieZapytanie().params);
    Naprzemiennie m = zBazowa(p);
    for (auto _ : state)
        if (!m(state, [&](Pomiar& t) { return t([&] { return l.e.NaPoczatek(); }) != 0 ? "first page failed" : nullptr; }))
            return;
    if (dokumenty(l.q) != dokumenty(p.bazowa)) return state.SkipWithError("the page's documents differ from the baseline's");
    m.wynik(state, l.q.records());
}

// A page down from the last row of a page loaded in the middle of the list sorted by the number.
void stronaWDol(benchmark::State& state, std::size_t i) {
    zbuduj();
    const Przypadek& p = przypadki()[i];
    Lista l(p.zakladka, p.naglowek);
    auto wSrodku = [&] {
        if (l.e.NaPoczatek() != 0) return false;
        for (int n = 0; n < 2; ++n) {
            l.e.ListaPozycjaKursora = Long(l.q.records());
            if (l.e.StronaWDol() != 0) return false;
        }
        l.e.ListaPozycjaKursora = Long(l.q.records());
        return true;
    };
    if (!wSrodku()) return state.SkipWithError("the list does not page");
    (void)l.e.StronaWDol();
    Naprzemiennie m = zBazowa(p);
    for (auto _ : state)
        if (!m(state, [&](Pomiar& t) -> const char* {
                state.PauseTiming();
                if (!wSrodku()) return "the list does not page";
                state.ResumeTiming();
                return t([&] { return l.e.StronaWDol(); }) != 0 ? "page move failed" : nullptr;
            }))
            return;
    m.wynik(state, std::size_t(l.e.PodajIleOstatnioZaladowano()));
}

// Under the sort by the document number: the list reloaded keeping a document in the middle of
// it (the find by the document's type and number, then the list from it), as after an edit.
void znajdz(benchmark::State& state, std::size_t i) {
    zbuduj();
    const Przypadek& p = przypadki()[i];
    Lista l(p.zakladka, p.naglowek);
    // Named apart, not bound: clang 14 captures no structured binding in a lambda.
    const Long typ = kolejnosc()[kolejnosc().size() / 2].first, numer = kolejnosc()[kolejnosc().size() / 2].second;
    auto szukaj = [&] { return l.p.Znajdz(PrzegladRejestru::Dokument(Short(typ), numer)); };
    if (szukaj() != 0) return state.SkipWithError("find failed");
    Naprzemiennie m = zBazowa(p);
    for (auto _ : state)
        if (!m(state, [&](Pomiar& t) { return t(szukaj) != 0 ? "find failed" : nullptr; })) return;
    if (l.q[0].GIDNumer != numer) return state.SkipWithError("the list does not start at the document");
    m.wynik(state, l.q.records());
}

const bool zarejestrowane = [] {
    using benchmark::RegisterBenchmark;
    for (std::size_t i = 0; i < przypadki().size(); ++i) {
        const std::string n = std::string("Rejestr_") + przypadki()[i].nazwa;
        RegisterBenchmark((n + "_Bazowa").c_str(), bazowa, i)->Unit(benchmark::kMillisecond);
        naprzemienny(RegisterBenchmark((n + "_NaPoczatek").c_str(), naPoczatek, i));
        if (przypadki()[i].stronaWDol) naprzemienny(RegisterBenchmark((n + "_StronaWDol").c_str(), stronaWDol, i));
        if (std::string(przypadki()[i].nazwa) == "SortNumeruFaktury")
            naprzemienny(RegisterBenchmark((n + "_Znajdz").c_str(), znajdz, i));
    }
    return true;
}();

}  // namespace
