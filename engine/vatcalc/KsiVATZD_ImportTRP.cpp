// The database procedure HYK.KsiVATZD_ImportTRP: the unpaid payment lines of the VAT register
// that qualify for bad-debt relief in a declaration period, one row per VAT rate group of each
// line, in the 65 columns of the POZZD layout (engine/vatcalc/vatzd_queues.h).
//
// Called as
//   exec HYK.KsiVATZD_ImportTRP side, quarterly, year, month, quarter, reference date, 0, 0
//                               [, payment type, payment number, payment line]
// side 0 the creditor (sales invoices), 1 the debtor (purchase invoices); month is used when
// quarterly is 0, quarter when it is 1; a reference date of 0 sets no limit; the two zeros are
// kept for the caller's sake and not read; with a payment GID only that payment line is looked at
// (it must meet the same rule). Rows come in the order of payment type, number and line, and
// within a line in the order of the document's VAT lines.
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/vatcalc/NiezaplaconeNaDzien.h"
#include "engine/vatcalc/VatZDDokumenty.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"

namespace {

using host::Value;

constexpr Short TypFakturySprzedazy = 2033;
constexpr Short TypFakturyZakupu = 1521;
constexpr Short TypProlongaty = 7942;
constexpr int MiesiaceWstecz = 36;

const std::vector<std::string>& kolumny() {
    static const std::vector<std::string> k = {
        "VATREJESTR", "UTYP", "VATROK", "VATMIESIAC", "VATDZIEN", "VATNUMER", "NUMERDOK", "DOKUMENTOBCY",
        "TRNDATA2", "TRNDATA3", "TRNDATAODPR", "SANDATAZGL", "SANDATAWPL", "TRNDATAODB", "DATAPO", "TRPTERMIN",
        "KNAAKRONIM", "KNAMIASTO", "URZAKRONIM", "URZMIASTO", "TTVGIDTYP", "TTVGIDNUMER", "ZAKSIEGOWANO",
        "KNTNUMER", "TRNTYP", "AKTYWNY", "NETTO", "VAT", "EXPONORM", "SPITYP", "STAN", "TRNLP", "FISKALNY",
        "KONTYP", "TTVGIDLP", "TRPGIDTYP", "TRPGIDNUMER", "TRPGIDLP", "TRVDATAOPPO", "STAWKAPOD", "FLAGAVAT",
        "RODZAJZAKUPU", "ODLICZENIAVAT", "STRUKTURA", "ZRODLOWA", "DEKLMIESIAC", "DEKLROK", "VATNALOD",
        "KNAGIDNUMER", "DETAL", "NRKOREKTU", "OPIS", "DZKIDENT", "KNAKODP", "KNAULICA", "KNAADRES", "KNANIPPREF",
        "KNANIPE", "KNAAKRONIM2", "KNANAZWA", "DATAROZ", "URZAKRONIM2", "URZNAZWA", "KOREKTEODLICZ", "BRUTTO"};
    return k;
}

std::int64_t argument(const std::vector<host::db::ProcArg>& args, std::size_t i) {
    const std::string t = host::CLIP(host::LEFT(args.at(i).text));
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc{} || end != t.data() + t.size())
        throw std::invalid_argument("KsiVATZD_ImportTRP: argument " + std::to_string(i + 1) + " is not a number: " + t);
    return v;
}

Decimal kwota(const Value& v) { return host::valueDecimal(v).value_or(Decimal{}).rescale(2); }
std::int64_t liczba(const Value& v) { return host::valueInt(v); }
std::string tekstZWartosci(const Value& v) { return host::CLIP(host::valueText(v)); }

// One VAT rate group of a document: its lines summed.
struct GrupaStawki {
    Decimal stawka;
    std::int64_t flaga = 0, struktura = 0, rodzaj = 0, odliczenia = 0, expo = 0;
    Decimal netto, vat;
    std::int64_t pierwszaLinia = 0;  // the group's first VAT line, which also gives the fields below
    Decimal zrodlowa;
    std::int64_t deklRok = 0, deklMiesiac = 0, vatNalOd = 0, dataOpPo = 0;
};

// The document's VAT lines grouped by rate, flag, structure, kind, deduction and ExpoNorm, in the
// order of their first line, with the lines of its corrections dated on or before `dzien` (0: any)
// added to their groups: the relief takes the invoice as corrected. Sales carry their amounts in the
// R columns, purchases in the P ones.
std::vector<GrupaStawki> grupyStawek(Short gidTyp, Long gidNumer, bool sprzedaz, Long dzien) {
    const std::string sql = std::string("SELECT TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat, TRV_Struktura, TRV_RodzajZakupu,"
                                        " TRV_OdliczeniaVat, TRV_ExpoNorm, ") +
                            (sprzedaz ? "TRV_NettoR, TRV_VatR, TRV_DataOP" : "TRV_NettoP, TRV_VatP, TRV_DataPO") +
                            ", TRV_Zrodlowa, TRV_DeklRok, TRV_DeklMiesiac, TRV_VatNalOd FROM HYK.TraVat"
                            " WHERE (TRV_GIDTyp = ?1 AND TRV_GIDNumer = ?2) OR EXISTS (SELECT 1 FROM HYK.TraNag K WHERE"
                            " K.TRN_GIDTyp = TRV_GIDTyp AND K.TRN_GIDNumer = TRV_GIDNumer AND K.TRN_ZwrTyp = ?1 AND"
                            " K.TRN_ZwrNumer = ?2 AND K.TRN_TrNTyp NOT IN (34, 35) AND (?3 = 0 OR K.TRN_Data2 <= ?3))"
                            " ORDER BY CASE WHEN TRV_GIDNumer = ?2 THEN 0 ELSE 1 END, TRV_GIDNumer, TRV_GIDLp";
    host::db::Statement st(sql);
    st.bindAll({std::int64_t(gidTyp), std::int64_t(gidNumer), std::int64_t(dzien)});
    std::vector<GrupaStawki> grupy;
    std::map<std::tuple<Decimal, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>, std::size_t>
        indeks;
    while (st.step()) {
        auto r = st.row();
        GrupaStawki l;
        l.pierwszaLinia = liczba(r[0]);
        l.stawka = kwota(r[1]);
        l.flaga = liczba(r[2]);
        l.struktura = liczba(r[3]);
        l.rodzaj = liczba(r[4]);
        l.odliczenia = liczba(r[5]);
        l.expo = liczba(r[6]);
        l.netto = kwota(r[7]);
        l.vat = kwota(r[8]);
        l.dataOpPo = liczba(r[9]);
        l.zrodlowa = kwota(r[10]);
        l.deklRok = liczba(r[11]);
        l.deklMiesiac = liczba(r[12]);
        l.vatNalOd = liczba(r[13]);
        auto klucz = std::make_tuple(l.stawka, l.flaga, l.struktura, l.rodzaj, l.odliczenia, l.expo);
        auto it = indeks.find(klucz);
        if (it == indeks.end()) {
            indeks.emplace(klucz, grupy.size());
            grupy.push_back(l);
        } else {
            grupy[it->second].netto += l.netto;
            grupy[it->second].vat += l.vat;
        }
    }
    return grupy;
}

struct Udzial {
    Decimal netto, vat;
};

// The unpaid amount of a payment line spread over the document's rate groups in proportion to
// their net and VAT amounts: each share is rounded to the grosz, and the last group takes what
// is left, so the shares of net and VAT add up to the unpaid amount exactly.
std::vector<Udzial> udzialy(const std::vector<GrupaStawki>& grupy, Decimal niezaplacone) {
    Decimal brutto, nettoDok;
    for (auto& g : grupy) {
        brutto += g.netto + g.vat;
        nettoDok += g.netto;
    }
    std::vector<Udzial> wynik(grupy.size());
    if (brutto.sign() <= 0 || grupy.empty()) return wynik;
    if (niezaplacone > brutto) niezaplacone = brutto;  // never more than the whole document
    const Decimal nettoRazem = (niezaplacone * nettoDok).div(brutto, 2);
    const Decimal vatRazem = niezaplacone - nettoRazem;
    Decimal sumaNetto, sumaVat;
    for (std::size_t i = 0; i + 1 < grupy.size(); ++i) {
        wynik[i].netto = (niezaplacone * grupy[i].netto).div(brutto, 2);
        wynik[i].vat = (niezaplacone * grupy[i].vat).div(brutto, 2);
        sumaNetto += wynik[i].netto;
        sumaVat += wynik[i].vat;
    }
    wynik.back().netto = nettoRazem - sumaNetto;
    wynik.back().vat = vatRazem - sumaVat;
    return wynik;
}

host::db::ResultSet importTRP(const std::vector<host::db::ProcArg>& args) {
    if (args.size() != 8 && args.size() != 11)
        throw std::invalid_argument("KsiVATZD_ImportTRP: 8 or 11 arguments expected, " + std::to_string(args.size()) +
                                    " given");
    const auto strona = argument(args, 0);
    const auto kwartalny = argument(args, 1);
    const auto rok = argument(args, 2);
    const auto miesiac = argument(args, 3);
    const auto kwartal = argument(args, 4);
    const auto dataOdniesienia = argument(args, 5);
    std::int64_t trpTyp = 0, trpNumer = 0, trpLp = 0;
    if (args.size() == 11) {
        trpTyp = argument(args, 8);
        trpNumer = argument(args, 9);
        trpLp = argument(args, 10);
    }
    if (strona != 0 && strona != 1) throw std::invalid_argument("KsiVATZD_ImportTRP: side must be 0 or 1");

    host::db::ResultSet rs;
    rs.columns = kolumny();
    const bool poKwartale = kwartalny != 0;
    const std::int64_t numerOkresu = poKwartale ? kwartal : miesiac;
    if (rok < 1801 || rok > 9999 || numerOkresu < 1 || numerOkresu > (poKwartale ? 4 : 12)) return rs;

    // The statutory rule of bad-debt relief (art. 89a and 89b of the VAT act), as applied here:
    //  - a sales invoice (creditor, side 0) or a purchase invoice (debtor, side 1) of the VAT
    //    register: approved, in a register, not itself a correction;
    //  - its payment line is still unpaid (remaining amount above 0);
    //  - the day its debt became bad (the 90th day after the due date; the 150th where the 90th
    //    falls before 2019, as the act read then: DzienZlegoDlugu) falls in the declaration
    //    period, the month or the quarter, and not after the reference date (when one is given):
    //    the correction belongs to the period in which those days have passed;
    //  - the invoice is dated not more than three years before the end of that period;
    //  - only taxed rate groups (VAT flag 1) with VAT in them: relief corrects the tax, and the tax
    //    base that goes with it; exempt, not-subject and 0 % groups have nothing to correct.
    // The amounts are the unpaid share of the payment line, spread over the rate groups (udzialy).
    const int r = int(rok), n = int(numerOkresu);
    const Long poczatek = poKwartale ? host::firstDayOfQuarter(r, n) : host::firstDayOfMonth(r, n);
    const Long koniec = poKwartale ? host::lastDayOfQuarter(r, n) : host::lastDayOfMonth(r, n);
    const Long granica = dataOdniesienia > 0 && dataOdniesienia < koniec ? Long(dataOdniesienia) : koniec;
    if (granica < poczatek) return rs;
    const Long najstarszaFaktura = host::addMonths(koniec, -MiesiaceWstecz);
    const bool sprzedaz = strona == 0;

    // A prolonged payment line (type 7942) belongs to the document it was prolonged from.
    host::db::Statement st(
        "SELECT p.TRP_GIDTyp, p.TRP_GIDNumer, p.TRP_GIDLp, p.TRP_Termin, p.TRP_Pozostaje, p.TRP_PozostajeSys,"
        " n.TRN_GIDTyp, n.TRN_GIDNumer, n.TRN_SpiTyp, n.TRN_TrNTyp, n.TRN_TrNNumer, n.TRN_TrNRok, n.TRN_TrNSeria,"
        " n.TRN_TrNMiesiac, n.TRN_VatRejestr, n.TRN_VatTyp, n.TRN_VatRok, n.TRN_VatMiesiac, n.TRN_VatDzien,"
        " n.TRN_VatNumer, n.TRN_DokumentObcy, n.TRN_Data2, n.TRN_Data3, n.TRN_DataOdprawyPotwierdzenia,"
        " n.TRN_DataOdb, n.TRN_DataPO, n.TRN_Zaksiegowano, n.TRN_KntNumer, n.TRN_Aktywny, n.TRN_Stan, n.TRN_TrNLp,"
        " n.TRN_Fiskalny, n.TRN_KonTyp, n.TRN_KnANumer, n.TRN_NrKorekty, n.TRN_Opis, n.TRN_KorektaOdlicz,"
        " a.KNA_Akronim, a.KNA_Miasto, a.KNA_KodP, a.KNA_Ulica, a.KNA_Adres, a.KNA_NipPrefiks, a.KNA_NipE,"
        " a.KNA_Nazwa1, a.KNA_Nazwa2, a.KNA_Nazwa3"
        " FROM HYK.TraPlat p"
        " JOIN HYK.TraNag n ON n.TRN_GIDNumer = CASE WHEN p.TRP_GIDTyp = ?1 THEN p.TRP_ProlZrdNumer ELSE p.TRP_GIDNumer END"
        "  AND n.TRN_GIDTyp = CASE WHEN p.TRP_GIDTyp = ?1 THEN p.TRP_ProlZrdTyp ELSE p.TRP_GIDTyp END"
        " LEFT JOIN HYK.KntAdresy a ON a.KNA_GIDNumer = n.TRN_KnANumer"
        // The due dates whose bad-debt day can fall in the period (the index's range); the day
        // itself is checked below.
        // A line paid now may have been unpaid on the reference date, and a line's remainder may be
        // lowered by the invoice's corrections: NiezaplaconeNaDzien decides below.
        " WHERE p.TRP_Termin BETWEEN ?2 - 150 AND ?3 - 90 AND p.TRP_Termin > 0 AND (p.TRP_Pozostaje > 0 OR"
        "  EXISTS (SELECT 1 FROM HYK.Rozrachunki r WHERE r.ROZ_Data > ?9 AND ?9 > 0 AND ((r.ROZ_TrpTyp = p.TRP_GIDTyp AND"
        "  r.ROZ_TrpNumer = p.TRP_GIDNumer AND r.ROZ_TrpLp = p.TRP_GIDLp) OR (r.ROZ_DokTyp = p.TRP_GIDTyp AND"
        "  r.ROZ_DokNumer = p.TRP_GIDNumer AND r.ROZ_DokLp = p.TRP_GIDLp))))"
        "  AND n.TRN_GIDTyp = ?4 AND n.TRN_VatKorekta = 0 AND n.TRN_VatRejestr <> '' AND n.TRN_Stan >= 3"
        "  AND n.TRN_Data2 >= ?5"
        "  AND (?6 = 0 OR (p.TRP_GIDTyp = ?6 AND p.TRP_GIDNumer = ?7 AND p.TRP_GIDLp = ?8))"
        " ORDER BY p.TRP_GIDTyp, p.TRP_GIDNumer, p.TRP_GIDLp");
    st.bindAll({std::int64_t(TypProlongaty), std::int64_t(poczatek), std::int64_t(granica),
                std::int64_t(sprzedaz ? TypFakturySprzedazy : TypFakturyZakupu), std::int64_t(najstarszaFaktura), trpTyp,
                trpNumer, trpLp, std::int64_t(dataOdniesienia)});

    std::pair<std::int64_t, std::int64_t> dokument{-1, -1};
    std::vector<GrupaStawki> grupy;
    while (st.step()) {
        const auto p = st.row();
        const Long zlyDlug = DzienZlegoDlugu(Long(liczba(p[3])));
        if (zlyDlug < poczatek || zlyDlug > granica) continue;
        const Short gidTyp = Short(liczba(p[6]));
        const Long gidNumer = Long(liczba(p[7]));
        if (dokument != std::make_pair(std::int64_t(gidTyp), std::int64_t(gidNumer))) {
            dokument = {gidTyp, gidNumer};
            grupy = grupyStawek(gidTyp, gidNumer, sprzedaz, Long(dataOdniesienia));
        }
        // What was unpaid on the reference date (payments recorded after it given back), net of the
        // invoice's corrections.
        const auto stan = vatzd::NiezaplaconeNaDzien(Short(liczba(p[0])), Long(liczba(p[1])), Short(liczba(p[2])),
                                                     Long(dataOdniesienia));
        if (!stan || stan->kwota.sign() <= 0) continue;
        const Decimal niezaplacone = stan->kwota;
        const auto podzial = udzialy(grupy, niezaplacone);
        const std::string numer = numerDokumentu(gidTyp, Short(liczba(p[8])), Short(liczba(p[9])), Long(liczba(p[10])),
                                                 Short(liczba(p[11])), tekstZWartosci(p[12]), Short(liczba(p[13])));
        std::string nazwa = tekstZWartosci(p[44]);
        for (int i : {45, 46})
            if (!tekstZWartosci(p[i]).empty()) nazwa += " " + tekstZWartosci(p[i]);
        for (std::size_t i = 0; i < grupy.size(); ++i) {
            const GrupaStawki& g = grupy[i];
            if (g.flaga != 1 || g.vat.isZero()) continue;
            const Udzial& u = podzial[i];
            if (u.netto.isZero() && u.vat.isZero()) continue;
            std::vector<Value> w = {
                tekstZWartosci(p[14]), liczba(p[15]), liczba(p[16]), liczba(p[17]), liczba(p[18]), liczba(p[19]), numer,
                tekstZWartosci(p[20]), liczba(p[21]), liczba(p[22]), liczba(p[23]), std::int64_t(0), std::int64_t(0),
                liczba(p[24]), liczba(p[25]), liczba(p[3]), tekstZWartosci(p[37]), tekstZWartosci(p[38]), std::string(), std::string(),
                std::int64_t(gidTyp), std::int64_t(gidNumer), liczba(p[26]), liczba(p[27]), liczba(p[9]),
                liczba(p[28]), u.netto, u.vat, g.expo, liczba(p[8]), liczba(p[29]), liczba(p[30]), liczba(p[31]),
                liczba(p[32]), g.pierwszaLinia, liczba(p[0]), liczba(p[1]), liczba(p[2]), g.dataOpPo, g.stawka,
                g.flaga, g.rodzaj, g.odliczenia, g.struktura, g.zrodlowa, g.deklMiesiac, g.deklRok, g.vatNalOd,
                liczba(p[33]), std::int64_t(0), tekstZWartosci(p[34]), tekstZWartosci(p[35]), std::string(), tekstZWartosci(p[39]),
                tekstZWartosci(p[40]), tekstZWartosci(p[41]), tekstZWartosci(p[42]), tekstZWartosci(p[43]), tekstZWartosci(p[37]), nazwa, std::int64_t(0),
                std::string(), std::string(), liczba(p[36]), u.netto + u.vat};
            rs.rows.push_back(std::move(w));
        }
    }
    return rs;
}

const bool importTRPRegistered = [] {
    host::db::registerProcedure("KsiVATZD_ImportTRP", importTRP);
    return true;
}();

}  // namespace
