#include "engine/vatregister/ZapytanieRejestru.h"

#include <fmt/format.h>

#include "engine/exports/Daty.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/paging/QueryPaging.h"
#include "host/db/schema/vatregister.h"
#include "host/rt/date.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <set>

namespace vatregister {

namespace {

constexpr const char* DataZYmdTrn = "datediff(d, '18001228',HYK.ymd(TRN_VatRok,TRN_VatMiesiac,TRN_VatDzien))";

std::string gdzie(const std::string& warunek) {
    std::string w = warunek;
    while (!w.empty() && w.back() == ' ') w.pop_back();
    return w.empty() ? std::string() : " where (" + w + ")";
}

void dodajNiepuste(std::string& lista, const std::string& wyrazenie) {
    if (!wyrazenie.empty()) lista += ", " + wyrazenie;
}

}  // namespace

Long ZapytanieRejestru::UstawWyrazeniaDat() {
    DataVAT.clear(), DataVAT_TRN.clear(), DataVAT_SAN.clear();
    DataWyst.clear(), DataWyst_TRN.clear(), DataWyst_SAN.clear();
    DataWplyw.clear(), DataWplyw_TRN.clear(), DataWplyw_SAN.clear();
    const Byte tab = s_.NrZakladki;
    if (tab == Tab_WgDatyObowPodat || tab == Tab_WgPrawaDoOdliczenia) {
        // The date tabs show the settlement date the tab is about, whatever the register side.
        DataVAT = tab == Tab_WgDatyObowPodat ? "TSV_dataOP TTV_DataVat" : "TSV_dataPO TTV_DataVat";
    } else if (tab == Tab_VAT7 && sprzedaz() && s_.Przed2014Widoczny) {
        DataVAT = s_.Przed2014 ? "datediff(d, '18001228',HYK.ymd(TTV_VatRok,TTV_VatMiesiac,TTV_VatDzien)) TTV_DataVat"
                               : "TSV_dataOP TTV_DataVat";
    } else if (tab == Tab_WgNumeru && !sprzedaz()) {
        DataVAT_TRN = "TRN_DataPO TTV_DataVat";
        DataVAT_SAN = "SAN_DataPO";
    } else if (tab == Tab_VAT7) {
        DataVAT = sprzedaz() ? "TSV_dataOP TTV_DataVat" : "TSV_dataPO TTV_DataVat";
    } else {
        DataVAT_TRN = std::string("case when TRN_GIDTyp=2041 and TRN_DataOdb<>0 then TRN_DataOdb else ") + DataZYmdTrn +
                      " end TTV_DataVat";
        DataVAT_SAN = "datediff(d, '18001228',HYK.ymd(SAN_VatRok,SAN_VatMiesiac,SAN_VatDzien))";
    }
    if (!sprzedaz()) {
        DataWyst_TRN = "TRN_Data2 TTV_DataWyst";
        DataWyst_SAN = "case when SAN_GIDTyp=3376 then SAN_DataZgloszenia else SAN_DataWplywu end";
        DataWplyw_TRN = std::string(DataZYmdTrn) + " TTV_DataWplyw";
        DataWplyw_SAN = "SAN_DataWplywu";
    } else {
        DataWyst_TRN =
            "case when TRN_ExpoNorm in (2,3,4,5,14,15,23) then case when TRN_GIDTyp=2037 then "
            "TrN_DataOdprawyPotwierdzenia else TRN_Data2 end else TRN_Data2 end TTV_DataWyst";
        DataWyst_SAN = "SAN_DataWplywu";
        DataWplyw_TRN = "TRN_Data3 TTV_DataWplyw";
        DataWplyw_SAN = "SAN_DataZgloszenia";
    }
    return 0;
}

std::string ZapytanieRejestru::KolumnaDatyRozliczenia() const {
    switch (s_.NrZakladki) {
        case Tab_WgDatyObowPodat: return "TSV_dataOP";
        case Tab_WgPrawaDoOdliczenia: return "TSV_DataPO";
        case Tab_VAT7: return sprzedaz() ? "TSV_dataOP" : "TSV_DataPO";
        default: return {};
    }
}

std::string ZapytanieRejestru::nazwaKna() const {
    return s_.WyswietlanieDanychKontrahenta == 1 ? "KNA.KnA_Nazwa1+' '+KNA.KnA_Nazwa2+' '+KNA.KnA_Nazwa3"
                                                 : "KNA.KnA_Akronim";
}
std::string ZapytanieRejestru::nazwaKnaTrv() const {
    return s_.WyswietlanieDanychKontrahenta == 1 ? "KNATRV.KnA_Nazwa1+' '+KNATRV.KnA_Nazwa2+' '+KNATRV.KnA_Nazwa3"
                                                 : "KNATRV.KnA_Akronim";
}
std::string ZapytanieRejestru::nazwaUrz() const {
    return s_.WyswietlanieDanychKontrahenta == 1 ? "Urz_Nazwa+' '+Urz_Nazwa1" : "Urz_Akronim";
}

std::string ZapytanieRejestru::selectTrn() const {
    std::string trn =
        "select trn_vatRejestr Ttv_VaTRejestr, 1 ttv_uTyp, trn_vatRok ttv_VatRok, trn_vatMiesiac ttv_VatMiesiac,"
        " trn_vatDzien ttv_VatDzien, trn_vatNumer ttv_vatNumer, trn_vatTyp ttv_vatTyp, TrN_TrnNumer ttv_trnNumer,"
        " TrN_TrNRok ttv_trnrok, Trn_TrnSeria ttv_trnseria, Trn_TrnMiesiac ttv_trnmiesiac,"
        " TrN_DokumentObcy ttv_dokumentObcy, TRN_KorektaDanych TTV_KorektaDanych, TRN_OCR TTV_OCR,"
        " trn_data2 ttv_trndata2, trn_data3 ttv_trndata3,"
        " case when (trn_gidtyp = 2037 or trn_gidtyp = 2045) and TRN_ExpoNorm in (2,3,4,5,14,15,23) then"
        " TrN_DataOdprawyPotwierdzenia else trn_data2 end ttv_trndataodprawy,"
        " 0 ttv_SaNdataZgl, 0 ttv_SaNdataWplyw, trn_DataOdb ttv_trnDataOdb, trn_DataPO ttv_DataPO, " +
        s_.KntAdresTraNag +
        " ttv_knanumer, trn_knptyp ttv_knptyp, trn_knpnumer ttv_knpnumer, trn_gidtyp ttv_gidtyp,"
        " trn_gidnumer ttv_gidnumer, trn_Zaksiegowano ttv_zaksiegowano, trn_NieKsiegowac ttv_NieKsiegowac,"
        " trn_kntnumer ttv_kntnumer, trn_TrnTyp ttv_trnTyp, trn_Aktywny ttv_Aktywny, trn_SpiTyp ttv_SpiTyp,"
        " trn_Stan ttv_Stan, trn_TrnLp ttv_TrnLp, trn_Fiskalny ttv_Fiskalny, trn_KonTyp ttv_KonTyp,"
        " trn_gidlp ttv_gidlp, trn_ExpoNorm ttv_ExpoNorm";
    dodajNiepuste(trn, DataVAT_TRN);
    dodajNiepuste(trn, DataWyst_TRN);
    dodajNiepuste(trn, DataWplyw_TRN);
    return trn;
}

std::string ZapytanieRejestru::selectSan() const {
    std::string san =
        "select san_vatRejestr, 10, San_vatRok, san_vatMiesiac, san_vatDzien, san_vatNumer, san_vatTyp,"
        " SaN_SaNNumer, SaN_SaNRok, SaN_SaNSeria, SaN_SaNMiesiac, SaN_NumerSAD, 0, 0, 0, 0, 0,"
        " SAN_DataZgloszenia, SAN_DataWplywu, 0, San_DataPO, " +
        s_.KntAdresSadNag +
        ", san_pdmtyp, san_pdmnumer, san_gidtyp, san_gidnumer, san_Zaksiegowano, san_NieKsiegowac, San_kntnumer,"
        " San_SanTyp, San_Aktywny, 0, San_Stan, SAN_SanLp, 0, 0, san_gidlp, san_ExpoNorm";
    dodajNiepuste(san, DataVAT_SAN);
    dodajNiepuste(san, DataWyst_SAN);
    dodajNiepuste(san, DataWplyw_SAN);
    return san;
}

std::string ZapytanieRejestru::unia() const {
    return "(" + selectTrn() + " from HYK.TraNag TRN" + gdzie(s_.WarunekTraNag) + " union all " + selectSan() +
           " from HYK.SadNag" + gdzie(s_.WarunekSadNag) + " ) u1 ";
}

std::string ZapytanieRejestru::uniaProsta() const {
    std::string trn = "select ";
    std::string san = "select ";
    if (s_.StatusVatWgDat) {
        trn += "trn_VatTyp ttv_VatTyp, trn_ExpoNorm ttv_ExpoNorm, trn_Data2 ttv_trnData2,"
               " case when (trn_gidtyp = 2037 or trn_gidtyp = 2045) and TRN_ExpoNorm in (2,3,4,5,14,15,23) then"
               " TrN_DataOdprawyPotwierdzenia else trn_data2 end ttv_trndataodprawy, 0 TTV_SANDataZgl,"
               " 0 TTV_SANDataWplyw, ";
        san += "San_VatTyp, San_ExpoNorm, 0, 0, SAN_DataZgloszenia, SAN_DataWplywu, ";
    }
    trn += "trn_vatRejestr Ttv_VaTRejestr, trn_vatrok ttv_vatrok, trn_vatmiesiac ttv_vatmiesiac,"
           " trn_vatnumer ttv_vatnumer, trn_vatDzien ttv_VatDzien, trn_gidtyp ttv_gidtyp, trn_gidnumer ttv_gidnumer,"
           " 1 ttv_uTyp, " +
           s_.KntAdresTraNag + " ttv_knanumer, trn_knptyp ttv_knptyp, trn_knpnumer ttv_knpnumer";
    san += "San_VatRejestr, San_vatrok, San_vatmiesiac, San_vatnumer, San_vatDzien, San_GidTyp, San_gidnumer, 10, " +
           s_.KntAdresSadNag + ", san_pdmtyp, san_pdmnumer";
    dodajNiepuste(trn, DataVAT_TRN);
    dodajNiepuste(trn, DataWyst_TRN);
    dodajNiepuste(trn, DataWplyw_TRN);
    dodajNiepuste(san, DataVAT_SAN);
    dodajNiepuste(san, DataWyst_SAN);
    dodajNiepuste(san, DataWplyw_SAN);
    trn += ", TrN_TrnNumer ttv_trnNumer, TrN_TrNRok ttv_trnrok, Trn_TrnSeria ttv_trnseria,"
           " Trn_TrnMiesiac ttv_trnmiesiac, TrN_SpiTyp TTV_SpiTyp, TrN_TrNTyp TTV_TrnTyp,"
           " TRN_DokumentObcy TTV_DokumentObcy, TRN_KorektaDanych TTV_KorektaDanych, TRN_OCR TTV_OCR";
    san += ", SaN_SaNNumer, SaN_SaNRok, SaN_SaNSeria, SaN_SaNMiesiac, 0, SaN_SanTyp, SaN_NumerSAD, 0, 0";
    return "( " + trn + " from HYK.TraNag TRN with(nolock) " + gdzie(s_.WarunekTraNag) + " union all " + san +
           " from HYK.SadNag with(nolock) " + gdzie(s_.WarunekSadNag) + " ) u1";
}

std::string ZapytanieRejestru::PodajZlaczeniaKontrahenta() const {
    return " left join HYK.KntAdresy KNA on ttv_knanumer = KNA.KnA_GIDNumer left join HYK.KntKarty KNT on "
           "KNA.KnA_KNTNumer=KNT.KNT_GIDNumer left join HYK.KntAdresy KNATRV on TRV_knanumer = KNATRV.KnA_GIDNumer "
           "left join HYK.KntKarty KNTTRV on KNATRV.KnA_KNTNumer=KNTTRV.KNT_GIDNumer left join HYK.Urzedy on "
           "ttv_knptyp = urz_gidtyp and ttv_knpnumer = urz_gidnumer";
}

std::string ZapytanieRejestru::zlaczenia() const {
    const std::string j = s_.DokBezVAT ? " left join" : " join";
    return j + " HYK.TraVat on ttv_Gidtyp = trv_gidtyp and ttv_gidnumer = trv_gidnumer" + j +
           " HYK.TraSVat on trv_Gidtyp = tsv_gidtyp and trv_gidnumer = tsv_gidnumer and trv_gidLp = tsv_gidLp";
}

namespace {
const char* ZlaczenieNaglowkow =
    " left join HYK.TraNag on ttv_uTyp = 1 and ttv_gidnumer = trn_gidnumer left join HYK.SadNag on ttv_uTyp = 10 and "
    "ttv_gidnumer = san_gidnumer";
}

namespace {

std::vector<std::string> pozycjeListy(std::string_view lista) { return paging::ElementyListy(lista); }

// A header condition with the filter's archived-register check as a set read once per statement:
// a walk checks every document it passes, and the set gives the same documents.
std::string zbioremRejestrow(std::string w) {
    for (const char* k : {"TrN_VatRejestr", "San_VatRejestr"}) {
        const std::string z = WarunekRejestruNiearchiwalnego(k), zbior = ZbiorRejestrowNiearchiwalnych(k);
        for (std::size_t at; (at = w.find(z)) != std::string::npos;) w.replace(at, z.size(), zbior);
    }
    return w;
}

// A header condition under the register's own order with the registers a set (the registers not
// archived): the register period's equalities become checks of each row. The order's index
// cannot seek by them, the register standing before them, and as equalities they keep the database
// from taking that index's order for the rest of the sort: it would sort each register's documents
// of the period for one page, every document of the first register checked for its lines first.
std::string okresSprawdzanyWierszami(std::string w) {
    bool zbior = false;
    for (const char* k : {"TrN_VatRejestr", "San_VatRejestr"})
        zbior = zbior || w.find(WarunekRejestruNiearchiwalnego(k)) != std::string::npos ||
                w.find(ZbiorRejestrowNiearchiwalnych(k)) != std::string::npos;
    if (!zbior) return w;
    for (const std::string k : {"TrN_VatRok =", "TrN_VatMiesiac =", "San_VatRok =", "San_VatMiesiac ="})
        for (std::size_t at = 0; (at = w.find(k, at)) != std::string::npos; at += k.size() + 1) {
            const char przed = at ? w[at - 1] : ' ';
            if (przed == ' ' || przed == '(') w.insert(at, "+");
            else if (przed != '+') at -= 1;  // part of another name: step past it
        }
    return w;
}

// The header condition `warunek` said over the document's key row, or nullopt: only when it is
// the register side and the register (or the set of registers not archived) the key row holds as
// the header does (the header's triggers keep them), so that a walk of the keys passes the same
// documents without reading their headers.
std::optional<std::string> warunekKlucza(const std::string& warunek) {
    auto przytnij = [](std::string t) {
        const auto a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    };
    auto cyfry = [](const std::string& t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    // A text as quoted for the statement: its own quotes doubled.
    auto cytat = [](const std::string& t) {
        if (t.size() < 2 || t.front() != '\'' || t.back() != '\'') return false;
        for (std::size_t i = 1; i + 1 < t.size(); ++i)
            if (t[i] == '\'' && t[++i] != '\'') return false;
        return true;
    };
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t e = warunek.find(" AND ", at);
        const std::string t = przytnij(warunek.substr(at, e == std::string::npos ? std::string::npos : e - at));
        std::string k;
        for (const std::string p : {"TrN_", "San_"}) {
            const std::string typ = p + "VatTyp =", rejestr = p + "VatRejestr =";
            if (t.rfind(typ, 0) == 0 && cyfry(t.substr(typ.size()))) k = "k.KRV_VatTyp = " + t.substr(typ.size());
            else if (t.rfind(rejestr, 0) == 0 && cytat(t.substr(rejestr.size())))
                k = "+k.KRV_VatRejestr = " + t.substr(rejestr.size());  // a check, not the walk's index
            else if (t == przytnij(WarunekRejestruNiearchiwalnego(p + "VatRejestr")))
                k = przytnij(ZbiorRejestrowNiearchiwalnych("k.KRV_VatRejestr"));
        }
        if (k.empty() && !t.empty()) return std::nullopt;
        if (!k.empty()) out += (out.empty() ? "" : " and ") + k;
        if (e == std::string::npos) return out;
        at = e + 5;
    }
}

std::string wielkie(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The stored key (KluczeRejestruVat, KRV_ and this name) of a header column the list sorts by, or
// "": the dates only when every listed document is of the list's register side (`jednaStrona`),
// as the key holds them as the document's own side shows them.
std::string kluczNaglowka(const std::string& kolumna, bool jednaStrona) {
    static const std::pair<const char*, const char*> klucze[] = {
        {"TTV_DATAWYST", "DataWyst"}, {"TTV_DATAWPLYW", "DataWplyw"}, {"TTV_DOKUMENTOBCY", "DokumentObcy"},
        {"TTV_OCR", "OCR"}, {"TTV_VATREJESTR", "VatRejestr"}, {"TTV_VATNUMER", "VatNumer"}};
    for (const auto& [k, klucz] : klucze)
        if (kolumna == k) return kolumna.rfind("TTV_DATAW", 0) == 0 && !jednaStrona ? std::string() : std::string(klucz);
    return {};
}

// The stored value (KluczeRejestruVat, KRV_ and this name) of a column the list computes over a
// document's lines (the sums, the highest date category), or null.
const char* kluczSumy(const std::string& kolumna) {
    return kolumna == "TTV_SUMNETTO"    ? "SumNetto"
           : kolumna == "TTV_SUMVAT"    ? "SumVat"
           : kolumna == "TTV_SUMBRUTTO" ? "SumBrutto"
           : kolumna == "TSV_KATDATYOP" ? "KatDatyOP"
                                        : nullptr;
}

// The name an item of the trade arm gives its column (its last word).
std::string aliasPozycji(const std::string& p) {
    const auto b = p.find_last_of(' ');
    return b == std::string::npos ? p : p.substr(b + 1);
}

// Whether an item of the trade arm is a text column of the header as it stands.
bool tekstNaglowka(const std::string& p) {
    const auto b = p.find_last_of(' ');
    if (b == std::string::npos) return false;
    const auto* k = TraNag::table().findColumn(p.substr(0, b));
    return k && k->spec.type == host::FieldType::String;
}

// The bound of a walk over its own columns: as row values ("(a, b) > (?, ?)", which the database
// seeks to through the index of the order) when the columns sort one way, else the engine's
// condition. A column named twice (the tab's date, sorted by and a key) is compared once.
paging::Warunek warunekWiersza(const std::vector<paging::QTPOLAZAPYTANIA>& kolumny, const paging::Granica& g) {
    const bool malejaco = kolumny.front().Malejaco != 0;
    for (const auto& k : kolumny)
        if ((k.Malejaco != 0) != malejaco) return paging::WarunekGranicy(kolumny, false, g);
    paging::Warunek w;
    auto porownaj = [&](const char* op, const std::vector<host::Value>& wartosci) {
        if (wartosci.empty() || std::holds_alternative<std::monostate>(wartosci.front())) return;
        std::string lewa, prawa;
        std::set<std::string> wziete;
        for (std::size_t i = 0; i < kolumny.size() && i < wartosci.size(); ++i) {
            if (!wziete.insert(wielkie(kolumny[i].Nazwa)).second) continue;
            lewa += (lewa.empty() ? "" : ", ") + kolumny[i].Nazwa;
            prawa += prawa.empty() ? "?" : ", ?";
            w.params.push_back(wartosci[i]);
        }
        std::string o = op;
        if (malejaco)
            for (char& c : o) c = c == '<' ? '>' : c == '>' ? '<' : c;
        w.sql += (w.sql.empty() ? "" : " and ") + ("(" + lewa + ") " + o + " (" + prawa + ")");
    };
    switch (g.typ) {
        case 0: return {};
        case 1: porownaj("<=", g.od); break;
        case 5: porownaj(">=", g.do_); break;
        case 6: case 11: porownaj(">=", g.od); break;
        case 10: porownaj(">", g.od); break;
        case 12: porownaj("<", g.do_); break;
        case 13: porownaj("<=", g.do_); break;
        case 14: porownaj(">=", g.od), porownaj("<", g.do_); break;
        case 15: porownaj(">=", g.od), porownaj("<=", g.do_); break;
        case 16: porownaj(">", g.od), porownaj("<", g.do_); break;
        case 17: porownaj(">", g.od), porownaj("<=", g.do_); break;
        default: return paging::WarunekGranicy(kolumny, false, g);
    }
    if (w.sql.empty()) w.sql = "1=1";
    return w;
}

}  // namespace

// An order of two or more columns walks the first one's index from the page's bound and sorts the
// documents of each value it passes by the rest (a stored key per pair of columns would be an
// index per pair); documents that lack a stored value the order reads (a data correction's
// contractor, sums and category) join every page instead.
paging::ZrodloStrony ZapytanieRejestru::PodajFromStrony(const std::vector<paging::QTPOLAZAPYTANIA>& sortowanie,
                                                       const paging::Granica& granica, bool wstecz, long top,
                                                       const std::string& filtr, bool grupowanieStrony) const {
    if (s_.DokBezVAT || s_.Platnosc || sortowanie.empty()) return {};
    const std::string trn = selectTrn(), san = selectSan();
    const auto kolTrn = pozycjeListy(std::string_view(trn).substr(7)), kolSan = pozycjeListy(std::string_view(san).substr(7));
    if (kolTrn.size() != kolSan.size()) return {};
    // The customs arm names its columns as the trade arm does, so that both read by the sort's names.
    std::set<std::string> naglowek;
    std::string sanZNazwami = "select ";
    for (std::size_t i = 0; i < kolTrn.size(); ++i) {
        const std::string a = aliasPozycji(kolTrn[i]);
        naglowek.insert(wielkie(a));
        sanZNazwami += (i ? ", " : "") + kolSan[i] + " " + a;
    }
    // Where the walk reads each column of the sort: a column of the document header (b), a stored
    // key of the document (k, KluczeRejestruVat), or the settlement line's date on the tabs whose
    // rows are per document and date. The contractor's keys come from the address the list shows
    // only with the default address columns.
    enum class Zrodlo { Naglowek, Klucz, Linia };
    const std::string linia = wielkie(KolumnaDatyRozliczenia());
    const bool domyslneAdresy = s_.KntAdresTraNag == StanZapytania{}.KntAdresTraNag &&
                                s_.KntAdresSadNag == StanZapytania{}.KntAdresSadNag;
    // The keys of the order only (the contractor of a data correction's row) are no column a walk
    // reads: the walk ends at the document's keys, the document at a strict bound joins the page
    // whole, and the page's bound over every key then keeps exactly the page's rows.
    std::vector<paging::QTPOLAZAPYTANIA> kolumny;
    std::vector<std::string> kluczeKolejnosci;
    for (const auto& k : sortowanie) {
        if (k.PosPolaWKolejce < 0) kluczeKolejnosci.push_back(k.Nazwa);
        else if (!kluczeKolejnosci.empty()) return {};  // they come last
        else kolumny.push_back(k);
    }
    if (kolumny.empty()) return {};
    // The user's order has a column after the first (the document's keys follow the last one).
    const bool dwieKolumny = kolumny.size() > 1 && wielkie(kolumny[1].Nazwa) != "TTV_GIDTYP";
    // The register and its period in their order (the list's own order by number): the headers'
    // index of the register gives the whole order, which the register's stored key would not.
    const bool porzadekRejestru = kolumny.size() > 1 && wielkie(kolumny[0].Nazwa) == "TTV_VATREJESTR" &&
                                  wielkie(kolumny[1].Nazwa) == "TTV_VATROK";
    std::vector<Zrodlo> zrodla;
    // What gives each column's value over the page's FROM: a computed column's expression, the
    // tab's date column for the date the tab shows, else the column itself.
    std::vector<std::string> wartosci;
    bool kontrahent = false, kluczDokumentu = false, suma = false;
    // Which columns are the contractor's keys (read from the key row of the row's own line), and
    // the stored values of a document some documents have none of (the sums and the date category
    // of a data correction, whose rows each have their own): the walk passes over such documents,
    // and they join every page instead, which orders them by the page's own values.
    std::vector<bool> kontrahentKolumna;
    std::vector<std::string> bezWartosci;
    // The date category of a row of the tabs that read the lines: the highest of the row's lines,
    // taken by the walk over them (its groups bounded after grouping).
    const std::string kategoriaLinii = "max(TSV_KatDatyOP)";
    bool agregat = false;
    std::vector<std::string> nazwyKolumn;  // the sort's own names (the engine orders and bounds by them)
    for (const auto& k : kolumny) nazwyKolumn.push_back(k.Nazwa);
    for (auto& k : kolumny) {
        const std::string n = wielkie(k.Nazwa);
        wartosci.push_back(k.Wyrazenie.empty() ? k.Nazwa : k.Wyrazenie);
        std::string w;
        Zrodlo z = Zrodlo::Klucz;
        if (n == "TTV_GIDTYP" || n == "TTV_GIDNUMER") {
            w = n, z = Zrodlo::Naglowek;  // read from the driving table below
        } else if (n == "TTV_NUMERDOKUMENTU") {
            w = "k.KRV_NumerDokumentu", kluczDokumentu = true;
        } else if (n == "TTV_PDMAKRONIM" || n == "TTV_PDMMIASTO") {
            if (!domyslneAdresy) return {};
            w = n == "TTV_PDMMIASTO" ? "k.KRV_Miasto" : s_.WyswietlanieDanychKontrahenta == 1 ? "k.KRV_Nazwa" : "k.KRV_Akronim";
            kontrahentKolumna.resize(std::size_t(&k - kolumny.data()) + 1);
            kontrahentKolumna.back() = true;
            // The page's rows read the key of their own line (text compared by bytes, as walked).
            wartosci.back() = "KRVS." + w.substr(2);
            kontrahent = true;
        } else if (n == "TTV_DATAVAT") {
            if (!DataVAT.empty()) {
                // The date of the tab's rows; any other date computed over the rows has no key.
                const std::string kol = wielkie(DataVAT.substr(0, DataVAT.find(' ')));
                if (kol != linia) return {};
                w = kol, z = Zrodlo::Linia;
                wartosci.back() = KolumnaDatyRozliczenia();
            } else {
                w = wielkie(DataVAT_TRN) == "TRN_DATAPO TTV_DATAVAT" ? "k.KRV_DataPO" : "k.KRV_DataVat";
                kluczDokumentu = true;
            }
        } else if (!linia.empty() && n == linia) {
            w = n, z = Zrodlo::Linia;
        } else if (n == "TSV_KATDATYOP" && s_.NrZakladki != Tab_WgNumeru) {
            // Rows per document and date (or with the period on the lines): the highest category of
            // the lines of the row that pass the list's conditions, which no stored value of the
            // document holds. The walk groups the period's lines as the rows group and orders the
            // groups by it.
            w = kategoriaLinii, z = Zrodlo::Linia, agregat = true;
        } else if (const char* sumaKlucza = kluczSumy(n);
                   sumaKlucza && s_.NrZakladki == Tab_WgNumeru && WarunekKazdejLinii(filtr)) {
            // A document's value over all its lines (one row per document on this tab, no
            // condition on the lines): the stored value's index gives the order. The three sums
            // are stored all or none, so one of them tells.
            w = std::string("k.KRV_") + sumaKlucza, kluczDokumentu = suma = true;
            const std::string brak = std::string(sumaKlucza) == "KatDatyOP" ? "k.KRV_KatDatyOP" : "k.KRV_SumNetto";
            if (std::find(bezWartosci.begin(), bezWartosci.end(), brak) == bezWartosci.end()) bezWartosci.push_back(brak);
        } else if (const std::string klucz = kluczNaglowka(n, s_.VatTyp != 0);
                   !klucz.empty() && k.Wyrazenie.empty() && &k == &kolumny.front() && !porzadekRejestru) {
            // A header column that leads the order: its stored key's index gives the order (the
            // headers' indexes start with other columns); a second column sorts its ties.
            w = "k.KRV_" + klucz, kluczDokumentu = true;
        } else if (k.Wyrazenie.empty() && naglowek.count(n)) {
            w = "b." + k.Nazwa, z = Zrodlo::Naglowek;
        } else {
            return {};
        }
        k.Nazwa = w;
        k.Wyrazenie.clear();
        zrodla.push_back(z);
    }
    kontrahentKolumna.resize(kolumny.size());
    // A contractor's keys and the other keys of a document are one key row, the document's, but
    // on a data correction (a contractor per line, the document's row without one): under such
    // an order those join every page, as the documents without a stored value do.
    const bool zKluczem = kontrahent || kluczDokumentu;
    const bool kontrahentZDokumentem = kontrahent && kluczDokumentu;
    if (kontrahentZDokumentem)
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            if (kontrahentKolumna[i]) {
                bezWartosci.push_back(kolumny[i].Nazwa);
                break;
            }
    // The rows are per document and date, or the tab's period is a condition on the lines (the
    // VAT-7 and summary tabs: the declaration month): the walk reads the lines, so that the
    // database may start from the lines of the period rather than from the order's index.
    const bool poLiniach =
        std::find(zrodla.begin(), zrodla.end(), Zrodlo::Linia) != zrodla.end() || s_.NrZakladki != Tab_WgNumeru;
    // The document's type and number as the table that leads the walk has them, so that its
    // index gives the whole order.
    const Zrodlo prowadzi = zrodla.front();
    for (auto& k : kolumny) {
        if (k.Nazwa != "TTV_GIDTYP" && k.Nazwa != "TTV_GIDNUMER") continue;
        const bool typ = k.Nazwa == "TTV_GIDTYP";
        k.Nazwa = prowadzi == Zrodlo::Klucz   ? (typ ? "k.KRV_GIDTyp" : "k.KRV_GIDNumer")
                  : prowadzi == Zrodlo::Linia ? (typ ? "TSV_GIDTyp" : "TSV_GIDNumer")
                                              : (typ ? "b.ttv_gidtyp" : "b.ttv_gidnumer");
    }
    // A column sorted by and also a key (the tab's date) is walked once.
    std::string wybor, order, grupa;
    std::set<std::string> wziete;
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const std::string a = "RVW" + std::to_string(i + 1);
        wybor += ", " + kolumny[i].Nazwa + " " + a;
        if (!wziete.insert(wielkie(kolumny[i].Nazwa)).second) continue;
        order += (order.empty() ? "" : ", ") + a + ((kolumny[i].Malejaco != 0) != wstecz ? " desc" : "");
        if (kolumny[i].Nazwa != kategoriaLinii) grupa += (grupa.empty() ? "" : ", ") + kolumny[i].Nazwa;
    }
    paging::Warunek warunekGranicy = warunekWiersza(kolumny, granica);
    // An order of more columns than the stored key's index holds walks that index from the first
    // column's bound, taken inclusive (its ties go on past the bound by the next columns), and
    // sorts each value's documents by the rest.
    if (zrodla.front() == Zrodlo::Klucz && dwieKolumny && !warunekGranicy.empty()) {
        paging::Granica g = granica;
        g.typ = g.typ == 10 ? 11 : g.typ == 12 ? 13 : g.typ >= 14 && g.typ <= 17 ? 15 : g.typ;
        const paging::Warunek prowadzaca = warunekWiersza({kolumny.front()}, g);
        if (!prowadzaca.empty() && prowadzaca.sql != "1=1") {
            warunekGranicy.sql = "(" + prowadzaca.sql + ") and (" + warunekGranicy.sql + ")";
            warunekGranicy.params.insert(warunekGranicy.params.begin(), prowadzaca.params.begin(), prowadzaca.params.end());
        }
    }
    // The documents at a strict bound, each walked whole (a correction's rows past the bound).
    std::vector<paging::Warunek> brzegi;
    if (!kluczeKolejnosci.empty()) {
        auto brzeg = [&](const std::vector<host::Value>& v) {
            if (v.empty() || std::holds_alternative<std::monostate>(v.front())) return;
            paging::Warunek w = warunekWiersza(kolumny, paging::Granica{15, v, v});
            // The document's own key, which its key row is found by.
            for (const char* n : {"k.KRV_GIDTyp", "k.KRV_GIDNumer"}) {
                const auto i = std::size_t(std::find_if(kolumny.begin(), kolumny.end(), [&](const auto& k) { return k.Nazwa == n; }) -
                                           kolumny.begin());
                if (i >= kolumny.size() || i >= v.size()) continue;
                w.sql += std::string(" and ") + n + " = ?";
                w.params.push_back(v[i]);
            }
            brzegi.push_back(std::move(w));
        };
        switch (granica.typ) {
            case 10: case 17: brzeg(granica.od); break;
            case 12: case 14: brzeg(granica.do_); break;
            case 16: brzeg(granica.od), brzeg(granica.do_); break;
            default: break;
        }
    }
    // The list's conditions over a document's lines, through the same joins as the page (the
    // names and headers only when the conditions name them); a contractor's key of a line is the
    // key of that line only.
    std::string zlaczeniaFiltru;
    const std::string f = wielkie(filtr);
    for (const char* nazwa : {"KNA", "KNT", "URZ", "TRN_", "SAN_", "KNV"})
        if (f.find(nazwa) != std::string::npos) {
            zlaczeniaFiltru = PodajZlaczeniaKontrahenta() + ZlaczenieNaglowkow;
            break;
        }
    // A data correction's rows are per contractor of its lines too: a row's category is the
    // highest of its own lines, so the walk groups its lines as the rows do (a document's one
    // group would carry the highest of all its rows and place the others too late).
    std::string grupyKorekty;
    if (agregat) {
        grupyKorekty = ", case when b.TTV_KorektaDanych=0 then null else " + nazwaKnaTrv() +
                       " end, case when b.TTV_KorektaDanych=0 then null else KNATRV.KnA_Miasto end";
        if (zlaczeniaFiltru.find("KNATRV") == std::string::npos)
            zlaczeniaFiltru += " left join HYK.KntAdresy KNATRV on KNATRV.KnA_GIDNumer = case when b.TTV_KorektaDanych <> 0"
                               " then TRV_knanumer end";
    }
    std::string warunkiLinii;
    if (!filtr.empty()) warunkiLinii += " and (" + filtr + ")";
    if (kontrahent) warunkiLinii += " and (k.KRV_Lp = 0 or TRV_GIDLp = k.KRV_Lp)";
    const std::string liniaDokumentu =
        " join HYK.TraVat on b.ttv_Gidtyp = trv_gidtyp and b.ttv_gidnumer = trv_gidnumer join HYK.TraSVat on trv_Gidtyp ="
        " tsv_gidtyp and trv_gidnumer = tsv_gidnumer and trv_gidLp = tsv_gidLp";
    std::string saWartosci;
    for (const auto& w : bezWartosci) saWartosci += " and " + w + " is not null";
    auto warunkiKluczy = [&](const char* tabela, bool zNaglowkiem = true) {
        return std::string("k.KRV_Tabela = ") + tabela + saWartosci +
               (s_.VatTyp ? " and k.KRV_VatTyp = " + std::to_string(s_.VatTyp) : std::string()) +
               (zNaglowkiem ? " and k.KRV_GIDTyp = b.ttv_gidtyp and k.KRV_GIDNumer = b.ttv_gidnumer" : "") + " and " +
               (kontrahent && !kontrahentZDokumentem
                    ? kolumny[std::size_t(std::find(zrodla.begin(), zrodla.end(), Zrodlo::Klucz) - zrodla.begin())].Nazwa +
                          " is not null"
                    : std::string("k.KRV_Lp = 0"));
    };
    auto zKluczami = [&](const char* tabela) {
        return zKluczem ? " join HYK.KluczeRejestruVat k on " + warunkiKluczy(tabela) : std::string();
    };
    // The index of the order a walk led by a stored key reads (the descending order's own for a
    // descending sort): named, because the orders' indexes start alike and the database, guessing
    // from what it knows of each (an index added to a database already filled has no statistics
    // until it is analysed), may take another and sort every document of the side first.
    std::string indeksKlucza;
    if (zrodla.front() == Zrodlo::Klucz) {
        static const std::pair<const char*, const char*> indeksy[] = {
            {"K.KRV_NUMERDOKUMENTU", "KRV_WgNumeruDokumentu"}, {"K.KRV_DATAPO", "KRV_WgDatyPO"},
            {"K.KRV_DATAVAT", "KRV_WgDatyVat"}, {"K.KRV_AKRONIM", "KRV_WgAkronimu"},
            {"K.KRV_NAZWA", "KRV_WgNazwy"}, {"K.KRV_MIASTO", "KRV_WgMiasta"}};
        // The header's columns' and the sums' orders are named after their columns.
        std::string indeks = "KRV_Wg" + kolumny.front().Nazwa.substr(6);
        for (const auto& [kolumna, nazwa] : indeksy)
            if (wielkie(kolumny.front().Nazwa) == kolumna) indeks = nazwa;
        indeksKlucza = " indexed by " + indeks + (kolumny.front().Malejaco != 0 ? "Malejaco" : "");
    }
    const std::string ograniczenie = top > 0 ? fmt::format("top {} ", top) : std::string();
    // The page's rows compare the keys of the order as the full query does.
    wartosci.insert(wartosci.end(), kluczeKolejnosci.begin(), kluczeKolejnosci.end());
    paging::ZrodloStrony strona{{}, std::move(wartosci), {}, {}};
    paging::Warunek& out = strona.from;
    // The walks carry only the documents' identity and keys; the page's documents read their
    // columns once, from their headers.
    // The header's text columns ride with them: read through the page's CASE of the two tables
    // they would compare by bytes where the full query's union compares them as the columns do (a
    // page's bound would skip the rows of a register "ŁUK" after one "ZAK").
    // The correction flag rides too: the page's keys tell a correction's rows apart by it.
    std::vector<std::string> kolumnyDokumentu = {"ttv_gidtyp", "ttv_gidnumer", "ttv_uTyp", "TTV_KorektaDanych"};
    for (const auto& p : kolTrn)
        if (tekstNaglowka(p)) kolumnyDokumentu.push_back(aliasPozycji(p));
    std::string klucz;
    for (const auto& k : kolumnyDokumentu) klucz += (klucz.empty() ? "b." : ", b.") + k;
    auto naglowkiTabeli = [&](const std::string& select, const char* tabela, const std::string& warunekNaglowka,
                              const char* alias = "b") {
        return "(" + select + " from " + tabela + gdzie(zbioremRejestrow(warunekNaglowka)) + ") " + alias;
    };
    auto galaz = [&](const std::string& select, const char* tabela, const std::string& warunekNaglowka,
                     const char* uTyp, const char* nazwa, const paging::Warunek& warunekGranicy,
                     const std::string& ograniczenie, bool brzeg) {
        out.params.insert(out.params.end(), warunekGranicy.params.begin(), warunekGranicy.params.end());
        const std::string naglowki = naglowkiTabeli(select, tabela, warunekNaglowka);
        const std::string zrodlo = naglowki + zKluczami(uTyp);
        const std::string granicy = warunekGranicy.empty() ? std::string() : "(" + warunekGranicy.sql + ")";
        if (!poLiniach && zKluczem && WarunekKazdejLinii(filtr)) {
            // With no condition on the lines, the key row tells whether the document (the line of
            // its contractor) has a line the list shows: the walk reads no lines. It leads with the
            // index of the keys (a cross join keeps the written order), never with the headers of
            // every register, sorted. The walk stops after a page, which the database's estimate
            // does not count: expecting to pass every key of the side, more keys than the table
            // has headers, it would first build a Bloom filter over every header of the table (a
            // scan of the table for each page). The likelihood tells it the walk passes few.
            // Under an order of two columns, all of them keys, with the header's condition one the
            // document's key row holds, the walk reads the keys alone and only the page's documents
            // read their headers: it sorts every document of a value of the first column (every
            // customs document of a day), each of which would read its header. (One column's walk
            // passes only the page's documents: the keys' index alone serves it, the condition
            // over the key row's register would read each key row too.) Not over the keys of a
            // data correction's lines (they hold the contractor only).
            const auto naKluczach = warunekKlucza(warunekNaglowka);
            const bool zKluczy = std::all_of(kolumny.begin(), kolumny.end(),
                                             [](const paging::QTPOLAZAPYTANIA& k) { return k.Nazwa.rfind("k.", 0) == 0; });
            if (dwieKolumny && naKluczach && zKluczy && !(kontrahent && !kontrahentZDokumentem) && !ograniczenie.empty() &&
                !brzeg) {
                std::string kolumnyKluczy;
                for (std::size_t i = 0; i < kolumny.size(); ++i)
                    kolumnyKluczy += ", kk.RVW" + std::to_string(i + 1) + " RVW" + std::to_string(i + 1);
                // (One level of subqueries as the other walks: the statement's nesting stays within
                // what the database parses.)
                return "select " + klucz + kolumnyKluczy + " from (select " + ograniczenie +
                       "k.KRV_GIDTyp RVWT, k.KRV_GIDNumer RVWG" + wybor + " from HYK.KluczeRejestruVat k" + indeksKlucza +
                       " where " + warunkiKluczy(uTyp, false) + (naKluczach->empty() ? "" : " and " + *naKluczach) + " and " +
                       (granicy.empty() ? "" : granicy + " and ") + "likelihood(k.KRV_Linie = 1, 0.0001) order by " + order +
                       ") kk cross join " + naglowki + " where b.ttv_gidtyp = kk.RVWT and b.ttv_gidnumer = kk.RVWG";
            }
            // The document at a strict bound is found by its own key (no walk of its first value).
            const std::string wiersze = "select " + klucz + wybor + " from HYK.KluczeRejestruVat k" +
                                        (brzeg ? std::string() : indeksKlucza) + " cross join " + naglowki + " where " +
                                        warunkiKluczy(uTyp) + " and " + (granicy.empty() ? "" : granicy + " and ") +
                                        "likelihood(k.KRV_Linie = 1, 0.0001)";
            // The walk is an arm of the merge as it stands: the merge reads each arm in the order of
            // its index, as far as the page needs (the other table's arm only up to its share).
            if (!brzeg) return wiersze;
            return "select * from (select " + ograniczenie + wiersze.substr(7) + " order by " + order + ") " + nazwa;
        }
        if (!poLiniach) {
            // A document stays when one of its lines passes the list's conditions.
            const std::string linie = "select 1 from HYK.TraVat join HYK.TraSVat on trv_Gidtyp = tsv_gidtyp and trv_gidnumer ="
                                      " tsv_gidnumer and trv_gidLp = tsv_gidLp" + zlaczeniaFiltru +
                                      " where b.ttv_Gidtyp = trv_gidtyp and b.ttv_gidnumer = trv_gidnumer" + warunkiLinii;
            // Led by one stored key, the walk reads the keys' index as the walk without conditions
            // on the lines does (a cross join keeps the written order; the likelihood keeps the
            // database from filtering every header first) and looks at the lines of the documents
            // it passes only: the arm joins the merge in its order, which stops at the page. Any
            // document with a line that passes has a line with its settlement split (KRV_Linie).
            if (zKluczem && prowadzi == Zrodlo::Klucz && !dwieKolumny && !brzeg)
                return "select " + klucz + wybor + " from HYK.KluczeRejestruVat k" + indeksKlucza + " cross join " + naglowki +
                       " where " + warunkiKluczy(uTyp) + " and " + (granicy.empty() ? "" : granicy + " and ") +
                       "likelihood(k.KRV_Linie = 1, 0.0001) and exists (" + linie + ")";
            const bool wgRejestru = !kolumny.empty() && wielkie(kolumny.front().Nazwa) == "B.TTV_VATREJESTR";
            const std::string zrodlo =
                wgRejestru ? naglowkiTabeli(select, tabela, okresSprawdzanyWierszami(warunekNaglowka)) + zKluczami(uTyp)
                           : naglowki + zKluczami(uTyp);
            const std::string wiersze = "select " + klucz + wybor + " from " + zrodlo + " where " +
                                        (granicy.empty() ? "" : granicy + " and ") + "exists (" + linie + ")";
            // In the register's own order the headers' index of the register gives the arm's
            // order: the arm joins the merge as it stands (see the walk of the keys above).
            if (wgRejestru && !zKluczem && !brzeg) return wiersze;
            return "select * from (select " + ograniczenie + wiersze.substr(7) + " order by " + order + ") " + nazwa;
        }
        // The lines that pass the conditions, each document (and date) once; a bound over a value
        // of the group compares the groups.
        const std::string warunki = (granicy.empty() || agregat ? std::string("1=1") : granicy) + warunkiLinii;
        const std::string grupy = grupa + grupyKorekty + (agregat && !granicy.empty() ? " having " + granicy : std::string());
        if (prowadzi == Zrodlo::Naglowek) {
            // Ordered by the header with the period on the lines: the walk starts from the period's
            // lines (cross joins keep the written order), never from a scan of every header.
            return "select * from (select " + ograniczenie + klucz + wybor + " from HYK.TraSVat cross join HYK.TraVat cross join " +
                   zrodlo + zlaczeniaFiltru + " where trv_Gidtyp = tsv_gidtyp and trv_gidnumer = tsv_gidnumer and trv_gidLp ="
                   " tsv_gidLp and b.ttv_Gidtyp = trv_gidtyp and b.ttv_gidnumer = trv_gidnumer and " + warunki + " group by " +
                   grupy + " order by " + order + ") " + nazwa;
        }
        return "select * from (select " + ograniczenie + klucz + wybor + " from " + zrodlo + liniaDokumentu + zlaczeniaFiltru +
               " where " + warunki + " group by " + grupy + " order by " + order + ") " + nazwa;
    };
    // Rows led by the settlement lines (the date tabs) walk the lines once, each line seeking its
    // document among the trade headers and, only when it is none of them, among the customs ones:
    // the walk stops after a page of both tables' documents (two walks, one per table, would each
    // go on until a page of its own table's, the customs one over most of the period's lines).
    // Not when a text column of the header is compared (the merged value compares by bytes, the
    // headers' own by their collation), the conditions name the header or the names, or the walk
    // reads the stored keys or the rows' categories.
    bool tekstWSortowaniu = false;
    for (const auto& k : kolumny)
        for (const auto& p : kolTrn)
            if (tekstNaglowka(p) && wielkie(k.Nazwa) == "B." + wielkie(aliasPozycji(p))) tekstWSortowaniu = true;
    const bool jednaSciezka = prowadzi == Zrodlo::Linia && !zKluczem && !agregat && !tekstWSortowaniu &&
                              zlaczeniaFiltru.empty() && f.find("TTV_") == std::string::npos;
    // On a date tab whose conditions are the period on the lines' dates and those every line
    // passes, the walk over the lines also sums each row's (a document and date) lines, so that
    // a row that is no data correction stands as one line of those values and only a
    // correction's rows (a row per contractor of its lines) meet their lines again.
    const std::string dataWiersza = KolumnaDatyRozliczenia();
    const bool sumyZeSciezki = [&] {
        if (!jednaSciezka || dataWiersza.empty() || kontrahent || !bezWartosci.empty()) return false;
        // Only under a period on the rows' own date: a purchase's tax-obligation tab (its rows by
        // one date, its period on the other) reads its rows' lines again, which measured faster.
        const std::regex okres(dataWiersza + R"(( between \d+ and \d+|=0| >=\d+| <=\d+))", std::regex::icase);
        return WarunekKazdejLinii(std::regex_replace(filtr, okres, ""));
    }();
    // The values of a row's lines the page reads, summed by the walk (the other date: the highest).
    // The line's contractor counts only on a data correction's rows (the others show their
    // header's), which meet their lines again: the walk carries none. Nor does it carry the trade
    // kind, which no column of the list shows: so the walk finds each line's VAT line in that
    // table's index alone and reads none of its rows (about a tenth of the page's time). The
    // row's own date is its group's.
    static const std::pair<const char*, const char*> sumyLinii[] = {
        {"tsv_KatDatyOP", "max(tsv_KatDatyOP)"}, {"tsv_NettoR", "sum(ifnull(tsv_NettoR,0))"},
        {"tsv_NettoP", "sum(ifnull(tsv_NettoP,0))"}, {"tsv_VatR", "sum(ifnull(tsv_VatR,0))"},
        {"tsv_VatP", "sum(ifnull(tsv_VatP,0))"}, {"trv_ExpoNorm", "null"},
        {"trv_knanumer", "null"}, {"TSV_DataPO", "max(TSV_DataPO)"}, {"TSV_DataOP", "max(TSV_DataOP)"}};
    std::string sumyWalku;
    if (sumyZeSciezki) {
        sumyWalku = ", " + dataWiersza + " RVS_Data";
        for (const auto& [kolumna, wyrazenie] : sumyLinii)
            if (wielkie(kolumna) != wielkie(dataWiersza)) sumyWalku += std::string(", ") + wyrazenie + " RVS_" + kolumna;
    }
    auto sciezkaLinii = [&](const paging::Warunek& w, const std::string& limit) {
        out.params.insert(out.params.end(), w.params.begin(), w.params.end());
        std::string kolumnyWalku;
        for (const auto& k : kolumnyDokumentu) {
            const std::string n = wielkie(k);
            const std::string wartosc = n == "TTV_GIDTYP"     ? "tsv_gidtyp"
                                        : n == "TTV_GIDNUMER" ? "tsv_gidnumer"
                                        : n == "TTV_UTYP"     ? "case when b1.ttv_gidnumer is not null then 1 else 10 end"
                                                              : "coalesce(b1." + k + ", b2." + k + ")";
            kolumnyWalku += (kolumnyWalku.empty() ? "" : ", ") + wartosc + " " + k;
        }
        const std::string granicy = w.empty() ? std::string("1=1") : "(" + w.sql + ")";
        // The settlement line's own VAT line is read after its document is found: a line of a
        // document the list leaves out (the other side's, a register not listed) reads none.
        return "select * from (select " + limit + kolumnyWalku + wybor + sumyWalku + " from HYK.TraSVat left join " +
               naglowkiTabeli(trn, "HYK.TraNag TRN", s_.WarunekTraNag, "b1") +
               " on b1.ttv_gidtyp = tsv_gidtyp and b1.ttv_gidnumer = tsv_gidnumer left join " +
               naglowkiTabeli(sanZNazwami, "HYK.SadNag", s_.WarunekSadNag, "b2") +
               " on b2.ttv_gidtyp = tsv_gidtyp and b2.ttv_gidnumer = case when b1.ttv_gidnumer is null then tsv_gidnumer end"
               " cross join HYK.TraVat where trv_Gidtyp = tsv_gidtyp and trv_gidnumer = tsv_gidnumer and trv_gidLp = tsv_gidLp and"
               " (b1.ttv_gidnumer is not null or b2.ttv_gidnumer is not null) and " + granicy + warunkiLinii +
               " group by " + grupa + " order by " + order + ") a1";
    };
    // The two arms merged and cut again, each document once, so that only the page's documents
    // meet their lines.
    auto galezie = [&](const paging::Warunek& w, const std::string& limit, bool brzeg = false) {
        if (jednaSciezka) return sciezkaLinii(w, limit);
        return galaz(trn, "HYK.TraNag TRN", s_.WarunekTraNag, "1", "a1", w, limit, brzeg) + " union all " +
               galaz(sanZNazwami, "HYK.SadNag", s_.WarunekSadNag, "10", "a2", w, limit, brzeg);
    };
    const std::string unia = galezie(warunekGranicy, ograniczenie);
    // A document walked more than once (its dates, its lines' contractors) is one document of u1.
    // The one walk over the lines is already the page, in its order (the page's step orders its
    // rows again); the two arms are merged in their order and cut: each arm is sorted (the
    // database does not see an arm's order through its subquery) and the merge stops at the page.
    std::string scal = jednaSciezka ? "select * from (" + unia + ") a"
                                    : "select * from (" + unia + " order by " + order +
                                          (top > 0 ? fmt::format(" limit {}", top) : std::string()) + ") a";
    for (const auto& b : brzegi) scal = "select * from (" + scal + ") union all " + galezie(b, {}, true);
    if (!bezWartosci.empty()) {
        // The documents without a stored value the order reads (a data correction: a row per
        // contractor of its lines, each with sums and a contractor of its own; lines whose sums
        // the list cannot take) join each page, whose rows the list's own values then order and
        // cut. There are few; an index holds only them (the likelihood says so, as in the walk
        // above: no filter over every header first). Each once: by the first value it lacks.
        auto bez = [&](const std::string& select, const char* tabela, const std::string& warunekNaglowka,
                       const char* uTyp) {
            std::string out;
            for (std::size_t i = 0; i < bezWartosci.size(); ++i) {
                std::string brak = bezWartosci[i] + " is null";
                for (std::size_t j = 0; j < i; ++j) brak += " and " + bezWartosci[j] + " is not null";
                const std::string warunek =
                    std::string(" where k.KRV_Tabela = ") + uTyp +
                    (s_.VatTyp ? " and k.KRV_VatTyp = " + std::to_string(s_.VatTyp) : std::string()) +
                    " and k.KRV_GIDTyp = b.ttv_gidtyp and k.KRV_GIDNumer = b.ttv_gidnumer and k.KRV_Lp = 0 and"
                    " likelihood(k.KRV_Linie = 1, 0.0001) and " + brak;
                out += " union all select " + klucz + wybor + " from HYK.KluczeRejestruVat k cross join " +
                       naglowkiTabeli(select, tabela, warunekNaglowka) +
                       // Rows per document and date (or a period on the lines): its lines that pass.
                       (poLiniach ? liniaDokumentu + zlaczeniaFiltru + warunek + warunkiLinii + " group by " + grupa + grupyKorekty
                                  : warunek);
            }
            return out;
        };
        scal = "select * from (" + scal + ")" + bez(trn, "HYK.TraNag TRN", s_.WarunekTraNag, "1") +
               bez(sanZNazwami, "HYK.SadNag", s_.WarunekSadNag, "10");
    }
    // The page is read in two steps (ZrodloStrony): its keys over the page's documents and their
    // lines (the headers and names only when the conditions name them), then the columns the list
    // shows for the page's rows only: each header and name read once per row, never carried
    // through the grouping's sort. A sum or category order of the tab by number too (its rows'
    // values, computed over the page's lines, ordered by the engine around the page); the date
    // tabs' category order reads it in one.
    const bool dwaKroki = !agregat;
    bool zNaglowkami = !dwaKroki || !grupowanieStrony;
    for (const char* nazwa : {"TTV_", "KNA", "KNT", "URZ", "KNV"})
        if (f.find(nazwa) != std::string::npos) zNaglowkami = true;
    // The contractor cards and the headers again only when the conditions name them (each a join
    // on a unique key: the rows stay the same).
    std::string zlaczeniaStrony =
        zNaglowkami ? " left join HYK.KntAdresy KNA on ttv_knanumer = KNA.KnA_GIDNumer left join HYK.KntAdresy KNATRV on"
                      " TRV_knanumer = KNATRV.KnA_GIDNumer left join HYK.Urzedy on ttv_knptyp = urz_gidtyp and ttv_knpnumer ="
                      " urz_gidnumer"
                    : " left join HYK.KntAdresy KNATRV on TRV_knanumer = KNATRV.KnA_GIDNumer";
    if (f.find("KNT.") != std::string::npos || f.find("KNTTRV.") != std::string::npos)
        zlaczeniaStrony += " left join HYK.KntKarty KNT on KNA.KnA_KNTNumer=KNT.KNT_GIDNumer left join HYK.KntKarty KNTTRV on"
                           " KNATRV.KnA_KNTNumer=KNTTRV.KNT_GIDNumer";
    if (f.find("TRN_") != std::string::npos || f.find("SAN_") != std::string::npos) zlaczeniaStrony += ZlaczenieNaglowkow;
    // The contractor's key of each row: the line's of a data-correction document, else the
    // document's (the key's own rule); one row per line, so the rows stay the same.
    if (kontrahent)
        zlaczeniaStrony += " join HYK.KluczeRejestruVat KRVS on KRVS.KRV_GIDTyp = ttv_gidtyp and KRVS.KRV_GIDNumer = ttv_gidnumer"
                           " and KRVS.KRV_Lp = case when ttv_GIDTyp <> 3376 and TTV_KorektaDanych <> 0 then TRV_GIDLp else 0 end";
    // The columns of u1 read from the walked document `w` (its columns named `przedrostek` +
    // their own name): the document's identity, correction flag and text columns, and the sort's
    // columns the walk read (a header's column, a stored key of the same value), so that the keys
    // need no header; with `naglowki`, the others from the document's header.
    std::vector<std::pair<std::string, std::string>> zWalku;  // u1's name, the walk's column
    for (const auto& k : kolumnyDokumentu)
        if (wielkie(k) != "TTV_UTYP") zWalku.emplace_back(k, k);
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const std::string n = wielkie(nazwyKolumn[i]);
        if (zrodla[i] == Zrodlo::Linia || kontrahentKolumna[i] || n == "TTV_GIDTYP" || n == "TTV_GIDNUMER") continue;
        for (const auto& p : kolTrn)
            if (wielkie(aliasPozycji(p)) == n && !tekstNaglowka(p)) zWalku.emplace_back(aliasPozycji(p), "RVW" + std::to_string(i + 1));
    }
    auto kolumnyU1 = [&](const std::string& przedrostek, bool naglowki) {
        std::string out;
        for (std::size_t i = 0; i < kolTrn.size(); ++i) {
            const std::string a = aliasPozycji(kolTrn[i]);
            const auto spacja = kolTrn[i].find_last_of(' ');
            const std::string wyrazenie = spacja == std::string::npos ? kolTrn[i] : kolTrn[i].substr(0, spacja);
            // The sort's values walked are the keys' (the first step's); the second reads the header.
            auto z = std::find_if(zWalku.begin(), zWalku.end(), [&](const auto& p) {
                return wielkie(p.first) == wielkie(a) && (przedrostek.empty() || p.second.rfind("RVW", 0) != 0);
            });
            std::string kolumna;
            if (z != zWalku.end()) kolumna = "w." + przedrostek + z->second + " " + a;
            else if (wielkie(a) == "TTV_UTYP") kolumna = "case when w." + przedrostek + "ttv_uTyp = 1 then 1 else 10 end " + a;
            else if (naglowki)
                kolumna = "case when w." + przedrostek + "ttv_uTyp = 1 then " + wyrazenie + " else " + kolSan[i] + " end " + a;
            else continue;
            out += (out.empty() ? "" : ", ") + kolumna;
        }
        return out;
    };
    // Each row seeks the header of its own table only (the other's key is null): the numbers of the
    // two tables overlap, and a seek into the other would read a header for nothing.
    auto naglowkiWiersza = [](const std::string& przedrostek) {
        return " left join HYK.TraNag TRN on TRN.TRN_GIDNumer = case when w." + przedrostek + "ttv_uTyp = 1 then w." +
               przedrostek + "ttv_gidnumer end left join HYK.SadNag on SAN_GIDNumer = case when w." + przedrostek +
               "ttv_uTyp = 10 then w." + przedrostek + "ttv_gidnumer end";
    };
    std::string u1 = kolumnyU1({}, zNaglowkami);
    // A document's stored key is the value of its computed column: the page's rows carry the key
    // they were walked by, so grouping and ordering them computes nothing per line.
    if (kluczDokumentu)
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            if (zrodla[i] == Zrodlo::Klucz && !kontrahentKolumna[i]) {
                const std::string k = "RVWK" + std::to_string(i + 1);
                u1 += ", w.RVW" + std::to_string(i + 1) + " " + k;
                strona.kolumny[i] = k;
            }
    const std::string dokumenty = (poLiniach || kontrahent) && !sumyZeSciezki
                                      ? "select * from (" + scal + ") a group by ttv_gidtyp, ttv_gidnumer"
                                      : scal;
    // A sum's value is the page's own (a correction's rows each have theirs): the engine sums the
    // page's lines and orders and cuts its rows by them.
    if (suma || agregat) strona.kolumny.clear();
    if (dwaKroki) {
        // The walked document's columns ride through the first step under names of their own, with
        // the address of one of the row's lines (a correction's row: all its lines show the name
        // and town the row is grouped by) and the row's settlement date.
        for (const auto& k : kolumnyDokumentu) {
            u1 += ", w." + k + " RVP_" + k;
            strona.niesione += (strona.niesione.empty() ? "RVP_" : ", RVP_") + k;
        }
        strona.niesione += ", min(TRV_knanumer) RVP_knatrv";
        if (const std::string d = KolumnaDatyRozliczenia(); !d.empty()) strona.niesione += ", " + d;
        strona.wiersze = "(select " + kolumnyU1("RVP_", true) + ", w.* from {strona} w" + naglowkiWiersza("RVP_") +
                         ") u1 left join HYK.KntAdresy KNA on ttv_knanumer = KNA.KnA_GIDNumer left join HYK.KntAdresy KNATRV on"
                         " RVP_knatrv = KNATRV.KnA_GIDNumer left join HYK.Urzedy on ttv_knptyp = urz_gidtyp and ttv_knpnumer ="
                         " urz_gidnumer";
    }
    const std::string dokumentyStrony = " from (" + dokumenty + ") w" + (zNaglowkami ? naglowkiWiersza({}) : std::string());
    if (sumyZeSciezki) {
        // Each walked row (a document and date) once: a correction meets its lines of that date.
        const std::string korekta = "w.TTV_KorektaDanych <> 0";
        std::string linia;
        for (const auto& [kolumna, wyrazenie] : sumyLinii) {
            const std::string zWalku = wielkie(kolumna) == wielkie(dataWiersza) ? "w.RVS_Data" : "w.RVS_" + std::string(kolumna);
            linia += fmt::format(", case when {} then {} else {} end {}", korekta, kolumna, zWalku, kolumna);
        }
        for (const auto& [kolumna, zWalku] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"trv_gidtyp", "w.ttv_gidtyp"}, {"trv_gidnumer", "w.ttv_gidnumer"}, {"trv_gidlp", "0"}})
            linia += fmt::format(", case when {} then {} else {} end {}", korekta, kolumna, zWalku, kolumna);
        out.sql = "(select " + u1 + linia + dokumentyStrony + " left join HYK.TraVat on trv_gidtyp = w.ttv_gidtyp and trv_gidnumer ="
                  " case when " + korekta + " then w.ttv_gidnumer end left join HYK.TraSVat on tsv_gidtyp = trv_gidtyp and"
                  " tsv_gidnumer = trv_gidnumer and tsv_gidLp = trv_gidLp and " + dataWiersza + " = w.RVS_Data where not (" +
                  korekta + ") or tsv_gidnumer is not null) u1 " + zlaczeniaStrony;
        return strona;
    }
    if (poLiniach || !WarunekKazdejLinii(filtr)) {
        out.sql = "(select " + u1 + dokumentyStrony + ") u1 " + zlaczenia() + zlaczeniaStrony;
        return strona;
    }
    // A row per document here, but for a data correction's (a row per contractor of its lines): its
    // sums, highest category and trade kind are those its key row keeps, so that only the page's
    // documents without them (a correction, an amount the sums cannot take) meet their lines. The
    // kept values stand as the one line of the document (the page's sums over it give them back
    // unchanged); the others' seeks of the lines have no key and read nothing.
    const std::string zapisane = "KRVL.KRV_SumNetto is not null and KRVL.KRV_ExpoNorm is not null and w.TTV_KorektaDanych = 0";
    std::string liniaZapisana;
    for (const auto& [kolumna, zapisana] : std::initializer_list<std::pair<const char*, const char*>>{
             {"tsv_NettoR", "KRVL.KRV_SumNetto"}, {"tsv_NettoP", "0"}, {"tsv_VatR", "KRVL.KRV_SumVat"}, {"tsv_VatP", "0"},
             {"tsv_KatDatyOP", "KRVL.KRV_KatDatyOP"}, {"trv_ExpoNorm", "KRVL.KRV_ExpoNorm"}, {"trv_knanumer", "null"},
             {"trv_gidtyp", "w.ttv_gidtyp"}, {"trv_gidnumer", "w.ttv_gidnumer"}, {"trv_gidlp", "0"}})
        liniaZapisana += fmt::format(", case when {} then {} else {} end {}", zapisane, zapisana, kolumna, kolumna);
    out.sql = "(select " + u1 + liniaZapisana + dokumentyStrony +
              " left join HYK.KluczeRejestruVat KRVL on KRVL.KRV_GIDTyp = w.ttv_gidtyp and KRVL.KRV_GIDNumer = w.ttv_gidnumer"
              " and KRVL.KRV_Lp = 0 left join HYK.TraVat on trv_gidtyp = w.ttv_gidtyp and trv_gidnumer = case when " + zapisane +
              " then null else w.ttv_gidnumer end left join HYK.TraSVat on tsv_gidtyp = trv_gidtyp and tsv_gidnumer ="
              " trv_gidnumer and tsv_gidLp = trv_gidLp where (" + zapisane + ") or tsv_gidnumer is not null) u1 " + zlaczeniaStrony;
    return strona;
}

namespace {

// A header condition (`przedrostek` "TrN" or "San") made only of the register side, the register
// (one, or those not archived) and the register period (year, month or months): its terms over
// columns named without the prefix, in its order (empty: the registers not archived). Nothing when
// it names anything else, so that such a list keeps the statement over its documents.
std::optional<std::vector<std::string>> warunekOkresuRejestru(const std::string& warunek, const std::string& przedrostek) {
    std::vector<std::string> out;
    std::string w = warunek;
    while (!w.empty() && w.back() == ' ') w.pop_back();
    if (w.empty()) return out;
    const std::string niearchiwalne = WarunekRejestruNiearchiwalnego(przedrostek + "_VatRejestr");
    const std::regex termin("^" + przedrostek +
                            R"(_(VatTyp =\d+|VatRejestr ='(?:[^']|'')*'|VatRok =\d+|VatMiesiac =\d+|VatMiesiac between \d+ and \d+)$)");
    for (std::size_t od = 0;;) {
        const std::size_t at = w.find(" AND ", od);
        std::string t = w.substr(od, at == std::string::npos ? std::string::npos : at - od);
        std::smatch m;
        if (t == niearchiwalne) out.emplace_back();
        else if (std::regex_match(t, m, termin)) out.push_back(m[1].str());
        else return std::nullopt;
        if (at == std::string::npos) break;
        od = at + 5;
    }
    return out;
}

std::string zPrzedrostkiem(const std::vector<std::string>& terminy, const std::string& przedrostek) {
    std::string out;
    for (const auto& t : terminy)
        out += " and " + (t.empty() ? ZbiorRejestrowNiearchiwalnych(przedrostek + "VatRejestr") : przedrostek + t);
    return out;
}

}  // namespace

std::string ZapytanieRejestru::PodajFromSum(const std::string& filtr) const {
    if (trybPlatnosci() || s_.DokBezVAT) return {};
    // Conditions of the register, its side and its period alone: the totals kept per register and
    // month, and the lines of the documents of that period whose sums are not kept. Under "all
    // kinds" of purchase (the window's default) the kept totals less the lines of another kind of
    // the documents they hold, which an index of their own finds (as a rule none). Under the
    // purchase side's default deduction filter the totals kept of the lines it takes (less those
    // of another kind it takes).
    const auto bezOdliczen = BezOdliczenDomyslnych(filtr);
    const bool odliczenia = bezOdliczen.has_value();
    const std::string& reszta = odliczenia ? *bezOdliczen : filtr;
    const bool kazda = WarunekKazdejLinii(reszta), rodzaje = !kazda && WarunekWszystkichRodzajow(reszta);
    if (kazda || rodzaje)
        if (const auto trn = warunekOkresuRejestru(s_.WarunekTraNag, "TrN"); trn && trn == warunekOkresuRejestru(s_.WarunekSadNag, "San")) {
            const std::string linie = " join HYK.TraVat on trv_gidtyp = k.KRV_GIDTyp and trv_gidnumer = k.KRV_GIDNumer join"
                                      " HYK.TraSVat on tsv_gidtyp = trv_gidtyp and tsv_gidnumer = trv_gidnumer and tsv_gidLp ="
                                      " trv_gidLp where k.KRV_Lp = 0 and k.KRV_Linie = 1 and ";
            const std::string zapisane = "(k.KRV_SumNetto is null or k.KRV_SumVat is null)";
            std::string out = std::string("(select ") + (odliczenia ? "SRV_NettoOdl" : "SRV_Netto") + " RVS_Netto, " +
                              (odliczenia ? "SRV_VatOdl" : "SRV_Vat") + " RVS_Vat from HYK.SumyRejestruVat where 1=1" +
                              zPrzedrostkiem(*trn, "SRV_") + " union all select round(TSV_NETTOP+TSV_NETTOR, 2), round(TSV_VatP+TSV_VatR, 2) from"
                              " HYK.KluczeRejestruVat k" + linie + zapisane + zPrzedrostkiem(*trn, "k.KRV_") +
                              (kazda && !odliczenia ? std::string() : " and (" + filtr + ")");
            // The lines of another kind from their own index, then their documents (cross joins
            // keep the written order): that index is as a rule empty and has no statistics, and
            // the planner would walk every key row instead.
            if (rodzaje)
                out += " union all select 0-round(TSV_NETTOP+TSV_NETTOR, 2), 0-round(TSV_VatP+TSV_VatR, 2) from HYK.TraSVat cross join HYK.TraVat on"
                       " trv_gidtyp = tsv_gidtyp and trv_gidnumer = tsv_gidnumer and trv_gidLp = tsv_gidLp cross join"
                       " HYK.KluczeRejestruVat k on k.KRV_GIDTyp = trv_gidtyp and k.KRV_GIDNumer = trv_gidnumer and k.KRV_Lp = 0"
                       " where " + std::string(LinieInnychRodzajow) + (odliczenia ? " and " + TerminOdliczenDomyslny : std::string()) +
                       " and k.KRV_Linie = 1 and not " + zapisane + zPrzedrostkiem(*trn, "k.KRV_");
            return out + ") u_Sumy";
        }
    // A data correction's row is a line of it, another document's row the document.
    const std::string dokumenty =
        "(select trn_gidtyp ttv_gidtyp, trn_gidnumer ttv_gidnumer, trn_gidtyp <> 3376 and trn_korektadanych <> 0 ttv_poLiniach"
        " from HYK.TraNag TRN" + gdzie(zbioremRejestrow(s_.WarunekTraNag)) +
        " union all select san_gidtyp, san_gidnumer, 0 from HYK.SadNag" + gdzie(zbioremRejestrow(s_.WarunekSadNag)) + ") w";
    if (WarunekKazdejLinii(filtr)) {
        // A document's key row holds its sums, all or none (a data correction, a damaged amount:
        // none, and its lines are read).
        const std::string zapisane = "k.KRV_SumNetto is not null and k.KRV_SumVat is not null";
        return "(select round(case when " + zapisane + " then k.KRV_SumNetto else TSV_NETTOP+TSV_NETTOR end, 2) RVS_Netto, round(case when " +
               zapisane + " then k.KRV_SumVat else TSV_VatP+TSV_VatR end, 2) RVS_Vat from " + dokumenty +
               " left join HYK.KluczeRejestruVat k on k.KRV_GIDTyp = w.ttv_gidtyp and k.KRV_GIDNumer = w.ttv_gidnumer and"
               " k.KRV_Lp = 0 left join HYK.TraVat on trv_gidtyp = w.ttv_gidtyp and trv_gidnumer = case when " + zapisane +
               " then null else w.ttv_gidnumer end left join HYK.TraSVat on tsv_gidtyp = trv_gidtyp and tsv_gidnumer ="
               " trv_gidnumer and tsv_gidLp = trv_gidLp where (" + zapisane + ") or tsv_gidnumer is not null) u_Sumy";
    }
    // Conditions over the lines alone: the lines that pass them, with nothing else joined.
    const std::string f = wielkie(filtr);
    for (const char* nazwa : {"TTV_", "KNA", "KNT", "URZ", "TRN_", "SAN_", "KNV", "SELECT"})
        if (f.find(nazwa) != std::string::npos) return {};
    // Each row's sums of the lines it shows, in grosze as it shows them.
    return "(select round(sum(TSV_NETTOP+TSV_NETTOR), 2) RVS_Netto, round(sum(TSV_VatP+TSV_VatR), 2) RVS_Vat from " + dokumenty +
           " join HYK.TraVat on trv_gidtyp = w.ttv_gidtyp and trv_gidnumer = w.ttv_gidnumer join HYK.TraSVat on tsv_gidtyp ="
           " trv_gidtyp and tsv_gidnumer = trv_gidnumer and tsv_gidLp = trv_gidLp where (" + filtr + ") group by w.ttv_gidtyp,"
           " w.ttv_gidnumer, case when w.ttv_poLiniach then trv_gidlp end) u_Sumy";
}

std::string ZapytanieRejestru::PodajFromPelny() const {
    if (trybPlatnosci()) return fromPlatnosci();
    return unia() + zlaczenia() + PodajZlaczeniaKontrahenta() + ZlaczenieNaglowkow;
}

const WyrazeniaPlatnosci& PodajWyrazeniaPlatnosci() {
    static const WyrazeniaPlatnosci w = [] {
        const std::string brutto =
            "((isnull(TSV_NettoR,0) + isnull(TSV_NettoP,0) + isnull(TSV_VatR,0) + isnull(TSV_VatP,0))/"
            "NULLIF(sumTRVNetto+sumTRVVat,0))*sumKwotaTRPRoz";
        const std::string vat = brutto +
                                "*((isnull(TSV_VatR,0) + isnull(TSV_VatP,0))/NULLIF((isnull(TSV_NettoR,0) + "
                                "isnull(TSV_NettoP,0) + isnull(TSV_VatR,0) + isnull(TSV_VatP,0)),0))";
        const std::string netto = brutto + "-" + vat;
        auto suma = [](const std::string& e) { return " convert(decimal(19,4),sum(isnull((" + e + "),0)))"; };
        return WyrazeniaPlatnosci{suma(netto), suma(vat), suma(brutto)};
    }();
    return w;
}

bool ZapytanieRejestru::trybPlatnosci() const {
    return s_.Platnosc == 1 && s_.NrZakladki != Tab_WgDatyObowPodat && s_.NrZakladki != Tab_WgPrawaDoOdliczenia;
}

// The settlements that count: up to the cut-off date, and for the settled payments the delay.
std::string ZapytanieRejestru::warunkiRozliczen() const {
    std::string w;
    if (s_.DataRozliczenia) w += " and roz.R2_DataRozliczenia <= " + std::to_string(s_.DataRozliczenia);
    if (s_.PlatnoscRodzaj == 2 && s_.PrzeterminowaneWidoczne) {
        if (s_.Przeterminowane == 1 && s_.TerminWg == 0) {
            if (s_.DniZwlokiOd) w += " and roz.R2_DataRozliczenia - TrPTermin >= " + std::to_string(s_.DniZwlokiOd);
            if (s_.DniZwlokiDo) w += " and roz.R2_DataRozliczenia - TrPTermin <= " + std::to_string(s_.DniZwlokiDo);
        }
        if (s_.Przeterminowane == 1) w += " and roz.R2_DataRozliczenia - TrPTermin >= 1";
        if (s_.Przeterminowane == 2) w += " and roz.R2_DataRozliczenia - TrPTermin <= 0";
    }
    return w;
}

// Which payment lines: by kind, the delay at the cut-off date, the bad-debt periods.
std::string ZapytanieRejestru::warunkiPlatnosci() const {
    std::string w = s_.PlatnoscRodzaj == 1 || s_.PlatnoscRodzaj == 2 ? "TRP_Rozliczona<>2"
                    : s_.PlatnoscRodzaj == 3                         ? "TRP_Rozliczona=2"
                                                                     : "1=1";
    const std::string d = std::to_string(s_.DataRozliczenia);
    if (s_.PlatnoscRodzaj == 1 && s_.PrzeterminowaneWidoczne) {
        if (s_.Przeterminowane == 1 && s_.TerminWg == 0) {
            if (s_.DniZwlokiOd) w += " and " + d + " - TrPTermin >= " + std::to_string(s_.DniZwlokiOd);
            if (s_.DniZwlokiDo) w += " and " + d + " - TrPTermin <= " + std::to_string(s_.DniZwlokiDo);
        }
        if (s_.Przeterminowane == 1) w += " and " + d + " - TrPTermin >= 1";
        if (s_.Przeterminowane == 2) w += " and " + d + " - TrPTermin <= 0";
    }
    if (s_.PrzeterminowaneWidoczne && s_.Przeterminowane == 1 && s_.TerminWg == 1) {
        Long p, q;
        if (s_.TerminPlus150Wg == 0) {
            q = OstatniDzienMiesiaca(s_.TerminPlus150Rok, s_.TerminPlus150Miesiac);
            p = host::dayNumber(s_.TerminPlus150Rok, std::max<int>(s_.TerminPlus150Miesiac, 1), 1);
        } else {
            q = OstatniDzienKwartalu(s_.TerminPlus150Rok, s_.TerminPlus150Kwartal);
            p = host::dayNumber(s_.TerminPlus150Rok, (std::max<int>(s_.TerminPlus150Kwartal, 1) - 1) * 3 + 1, 1);
        }
        const std::string zakres = " between " + std::to_string(p) + " and " + std::to_string(q);
        if (s_.TerminPlusLiczbaDni == 1 || s_.TerminPlusLiczbaDni == 2)
            w += " and TrPTermin+" + std::string(s_.TerminPlusLiczbaDni == 1 ? "90" : "150") + zakres;
        else if (s_.TerminPlusLiczbaDni == 3)
            w += " and ((TrPTermin+90" + zakres + ") or (TrPTermin+150" + zakres + "))";
    }
    return w;
}

// The full FROM in the payment mode: the documents through their payment lines (documents of the
// types 2039/2047 through the payments of the documents linked to them), each payment line with
// its settlements up to the cut-off, grouped per payment, per document (or payment), then with
// the document's settlement lines and their sums, and joined back to the lines.
std::string ZapytanieRejestru::fromPlatnosci() const {
    const std::string trn = selectTrn();
    const auto kolumny = pozycjeListy(std::string_view(trn).substr(7));
    std::string D;
    for (const auto& k : kolumny) D += (D.empty() ? "" : ",") + aliasPozycji(k);
    const bool wgPlatnosci = s_.WgPlatnosci;
    // The trade columns of the linked documents' branch: the linked document's address and, per
    // payment, its number as the external number.
    std::string trnPowiazane = "select ";
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const std::string a = aliasPozycji(kolumny[i]);
        std::string k = kolumny[i];
        if (wielkie(a) == "TTV_KNANUMER") k = "PAknanumer ttv_knanumer";
        else if (wielkie(a) == "TTV_DOKUMENTOBCY" && wgPlatnosci)
            k = "HYK.NumerDokumentu(PAGIDTyp,PASpiTyp,PATrnTyp,PATrnNumer,PATrNRok,PATrnSeria,PATrnMiesiac) "
                "ttv_dokumentObcy";
        trnPowiazane += (i ? ", " : "") + k;
    }
    auto i = [](const std::string& w) { return w.empty() ? std::string() : " and (" + w + ")"; };
    const std::string u10_0 = "(" + trn + " from HYK.TraNag TRN where not TRN_GIDTyp in (2039,2047)" +
                              i(s_.WarunekTraNag) + " union all " + selectSan() + " from HYK.SadNag" +
                              gdzie(s_.WarunekSadNag) + " ) u10_0";
    const std::string u10 =
        "( select u10_0.*, HYK.TraPlat.* from " + u10_0 +
        " join HYK.TraPlat on ttv_gidtyp = TrP_SpiTyp and ttv_gidnumer = TrP_SpiNumer union all " + trnPowiazane +
        ", HYK.TraPlat.* from (select rs.*, pa.TRN_GIDTyp PAGIDTyp, pa.TRN_GIDNumer PAGIDNumer, pa.TrN_SpiTyp "
        "PASPITyp, pa.TrN_TrnTyp PATRNTyp, pa.TrN_TrnNumer PATRNNumer, pa.TrN_TrNRok PATRNRok, pa.Trn_TrnSeria "
        "PATRNSeria, pa.Trn_TrnMiesiac PATRNMiesiac, pa." +
        s_.KntAdresTraNag +
        " PAKNANumer from HYK.TraNag rs with(nolock) join HYK.TraNag pa with(nolock)  on rs.TrN_GIDNumer = "
        "pa.TrN_KonNumer) u10_1 join HYK.TraPlat on PAGIDTyp = TrP_GIDTyp and PAGIDNumer = TrP_GIDNumer where "
        "TRN_GIDTyp in (2039,2047)" +
        i(s_.WarunekTraNag) + ") u10";
    // A payment line that no line names as its prolongation source stands for itself.
    const std::string u11 =
        "(select " + D +
        ", isnull(ProlTRP.TRP_GIDTyp, u10.TRP_GIDTyp) TrpTyp, isnull(ProlTRP.TRP_GIDNumer, u10.TRP_GIDNumer) "
        "TrpNumer, isnull(ProlTRP.TRP_GIDLp, u10.TRP_GIDLp) TrpLp, case when ProlTRP.TRP_GIDTyp is null then case "
        "when u10.TrP_TerminPoProlongacie=0 then u10.TRP_Termin else u10.TrP_TerminPoProlongacie end else case when "
        "ProlTRP.TrP_TerminPoProlongacie=0 then ProlTRP.TRP_Termin else ProlTRP.TrP_TerminPoProlongacie end end "
        "TRPTermin, u10.TRP_KorektaDanych from " +
        u10 +
        " left join HYK.TraPlat prolTRP on u10.TRP_GIDTyp=prolTRP.TRP_ProlZrdTyp and "
        "u10.TRP_GIDNumer=prolTRP.TRP_ProlZrdNumer and u10.TRP_GIDLp=prolTRP.TRP_ProlZrdLp) u11";
    const std::string roz =
        " left join (select R2_ID, R2_Dok1Typ R2_DokTyp, R2_Dok1Numer R2_DokNumer, R2_Dok1Lp R2_DokLp, "
        "R2_DataRozliczenia, R2_KwotaSys + case when R2_RKStrona = 1 then R2_RK else 0 end R2_KwotaSys from "
        "HYK.Rozliczenia where R2_Dok2Typ <> 435 union all select R2_ID, R2_Dok2Typ R2_DokTyp, R2_Dok2Numer "
        "R2_DokNumer, R2_Dok2Lp R2_DokLp, R2_DataRozliczenia, R2_KwotaSys + case when R2_RKStrona = 2 then R2_RK "
        "else 0 end R2_KwotaSys from HYK.Rozliczenia where R2_Dok1Typ <> 435 ) roz on TrP_GIDTyp = roz.R2_DokTyp "
        "and TrP_GIDNumer = roz.R2_DokNumer and TrP_GIDLp = roz.R2_DokLp " +
        warunkiRozliczen();
    const char* znak =
        "(case when ttv_vatTyp=1 then case when trp_typ = 1 then 1 else -1 end else case when trp_typ = 2 then 1 "
        "else -1 end end)";
    const std::string having = s_.PlatnoscRodzaj == 1   ? "abs(trp_kwotasys) - sum(isnull(roz.R2_KwotaSys,0)) > 0"
                               : s_.PlatnoscRodzaj == 2 ? "sum(isnull(roz.R2_KwotaSys,0)) > 0"
                                                        : "1=1";
    const std::string u9 = "(select " + D +
                           ",TrP_GIDTyp,TrP_GIDNumer, trp_gidlp, trp_typ, trptermin trp_termin,u11.TRP_KorektaDanych, "
                           "(" + znak + " * trp_kwotasys) as trp_KwotaSys, sum(isnull(roz.R2_KwotaSys,0)*" + znak +
                           ") as sumRozKwota from " + u11 +
                           " join HYK.TraPlat on TRPTyp=TRP_GIDTyp and TRPNumer=TRP_GIDNumer and TRPLp=TRP_GIDLp" +
                           roz + " where " + warunkiPlatnosci() + " group by " + D +
                           ", TrP_GIDTyp,TrP_GIDNumer, TrP_GIDLp, TrP_Typ, TrPTermin, u11.TRP_KorektaDanych, "
                           "HYK.TraPlat.TrP_KwotaSys having " + having + ") as u9";
    const std::string kolPlatnosci = wgPlatnosci ? ",TrP_GIDTyp,TrP_GIDNumer,TrP_GIDLp,TrP_Typ,TrP_Termin" : "";
    const std::string reszta = s_.PlatnoscRodzaj == 1   ? ",SUM(trp_kwotasys)-sum(sumRozKwota)"
                               : s_.PlatnoscRodzaj == 2 ? ",sum(sumRozKwota)"
                                                        : ",SUM(trp_kwotasys)";
    const std::string u8 = "(select " + D + kolPlatnosci +
                           ",TRP_KorektaDanych ,SUM(trp_kwotasys) as sumTRPKwotaSys ,sum(sumRozKwota) as sumRozKwota" +
                           reszta + " as sumKwotaTRPRoz from " + u9 + " group by " + D +
                           (wgPlatnosci ? ",TrP_GIDTyp,TrP_GIDNumer,TrP_GIDLp, TrP_Typ, TrP_Termin, TRP_KorektaDanych, "
                                          "u9.TrP_KwotaSys, u9.sumRozKwota"
                                        : ", TRP_KorektaDanych") +
                           ") as u8";
    const std::string j = s_.DokBezVAT ? " left join" : " join";
    const std::string u1 =
        "(select " + D + kolPlatnosci +
        ", TRP_KorektaDanych,sumTRPKwotaSys, sumRozKwota, sumKwotaTRPRoz,SUM(isnull(TSV_NettoR,0)+isnull(TSV_NettoP,0)) "
        "sumTRVNetto, SUM(isnull(TSV_VatR,0)+isnull(TSV_VatP,0)) sumTRVVat from " +
        u8 + j + " HYK.TraVat on ttv_Gidtyp = trv_gidtyp and ttv_gidnumer = trv_gidnumer and "
        "trp_KorektaDanych=TRV_KorektaDanych" + j +
        " HYK.TraSVat on trv_Gidtyp = tsv_gidtyp and trv_gidnumer = tsv_gidnumer and trv_gidLp = tsv_gidLp group by " +
        D + kolPlatnosci + ", TRP_KorektaDanych,sumTRPKwotaSys, sumRozKwota, sumKwotaTRPRoz) as u1";
    return u1 + j + " HYK.TraVat on ttv_Gidtyp = trv_gidtyp and ttv_gidnumer = trv_gidnumer and "
                    "trp_KorektaDanych=TRV_KorektaDanych" + j +
           " HYK.TraSVat on trv_Gidtyp = tsv_gidtyp and trv_gidnumer = tsv_gidnumer and trv_gidLp = tsv_gidLp" +
           PodajZlaczeniaKontrahenta() + ZlaczenieNaglowkow;
}

std::string ZapytanieRejestru::PodajFromProsty(Byte bezZlaczen) const {
    return uniaProsta() + zlaczenia() + (bezZlaczen == 1 ? std::string() : PodajZlaczeniaKontrahenta()) +
           ZlaczenieNaglowkow;
}

std::string ZapytanieRejestru::PodajFromZDatami() const {
    std::string s = "(select *";
    if (!DataVAT.empty() && DataVAT != "TTV_DataVat") s += "," + DataVAT;
    if (!DataWyst.empty() && DataWyst != "TTV_DataWyst") s += "," + DataWyst;
    if (!DataWplyw.empty() && DataWplyw != "TTV_DataWplyw") s += "," + DataWplyw;
    return s + " from " + PodajFromProsty(1) + ") u_Daty" + PodajZlaczeniaKontrahenta();
}

std::string ZapytanieRejestru::PodajFromZakresow() const {
    // In payment mode the rows are the documents' payments, with their conditions: only the full
    // FROM has that form, so the ranges and the find read it whatever the priority.
    if (trybPlatnosci() && ZakresFromPriorytet != 0) return PodajFromPelny();
    switch (ZakresFromPriorytet) {
        case 1: return PodajFromProsty(0);
        case 2: return PodajFromZDatami();
        case 10: return PodajFromPelny();
        default: return {};
    }
}

std::string ZapytanieRejestru::PodajSelect() const {
    const std::string kna = nazwaKna(), knatrv = nazwaKnaTrv(), urz = nazwaUrz();
    const bool platnosci = trybPlatnosci(), wgPlatnosci = platnosci && s_.WgPlatnosci;
    const auto& wp = PodajWyrazeniaPlatnosci();
    const std::string kwoty =
        platnosci ? wp.Netto + " as TTV_SumNetto," + wp.Vat + " as TTV_SumVat," + wp.Brutto + " as TTV_SumBrutto,"
                  : "sum(isnull(tsv_NettoR,0)) + sum(isnull(tsv_NettoP,0)) as TTV_SumNetto,"
                    " sum(isnull(tsv_VatR,0)) + sum(isnull(tsv_VatP,0)) as TTV_SumVat,"
                    " sum(isnull(tsv_NettoR,0)) + sum(isnull(tsv_NettoP,0)) + sum(isnull(TSV_VatR,0)) +"
                    " sum(isnull(TSV_VatP,0)) as TTV_SumBrutto,";
    std::string s =
        " ttv_VatRejestr, ttv_uTyp, ttv_VatRok, ttv_VatMiesiac, ttv_VatDzien, ttv_VatNumer,"
        " HYK.NumerDokumentu(ttv_GIDTyp,case when ttv_uTyp=1 then ttv_SpiTyp else 0 end,ttv_trnTyp,ttv_trnNumer,"
        "ttv_trnRok,ttv_trnSeria,ttv_trnMiesiac) ttv_NumerDokumentu, ttv_DokumentObcy, ttv_OCR,"
        " max(tsv_KatDatyOP) tsv_KatDatyOP, ttv_TrnData2, ttv_TrnData3, ttv_trndataodprawy, ttv_SaNdataZgl,"
        " ttv_SaNdataWplyw, ttv_trnDataOdb, ttv_DataPO, " + std::string(wgPlatnosci ? "TrP_Termin" : "0") + " TRP_Termin,"
        " case when TTV_KorektaDanych=0 then " + kna + " else " + knatrv + " end KnA_Akronim,"
        " case when TTV_KorektaDanych=0 then  KNA.KnA_Miasto else  KNATRV.KnA_Miasto end KnA_Miasto, " + urz +
        " Urz_Akronim, Urz_Miasto, ttv_gidtyp, ttv_gidnumer, ttv_zaksiegowano, ttv_NieKsiegowac, ttv_KntNumer,"
        " ttv_TrnTyp, ttv_Aktywny,"
        " " + kwoty +
        " max(trv_ExpoNorm) ExpoNorm, ttv_SpiTyp, ttv_Stan, ttv_TrnLp, ttv_Fiskalny, ttv_KonTyp, ttv_gidlp," +
        (wgPlatnosci ? " TrP_GIDTyp, TrP_GIDNumer, trp_gidlp" : " 0 TrP_GIDTyp,0 TrP_GIDNumer,0 trp_gidlp");
    const std::string d = KolumnaDatyRozliczenia();
    s += ", " + (d.empty() ? std::string("0") : d) + " TSV_dataOPPO";
    auto data = [&](const std::string& zew, const std::string& trn, const char* kolumna) {
        if (!zew.empty()) s += ", " + zew;
        else if (!trn.empty()) s += std::string(", ") + kolumna;
        else s += std::string(", 0 ") + kolumna;
    };
    data(DataVAT, DataVAT_TRN, "TTV_DataVat");
    data(DataWyst, DataWyst_TRN, "TTV_DataWyst");
    data(DataWplyw, DataWplyw_TRN, "TTV_DataWplyw");
    s += ", isnull((case when TTV_GIDTyp=3376 then " +
         std::string(s_.WyswietlanieDanychKontrahenta == 1 ? urz : "URZ_Akronim") +
         " else case when TTV_KorektaDanych=0 then " + kna + " else " + knatrv + " end end ),'') TTV_PdmAkronim";
    s += ", isnull((case when TTV_GIDTyp=3376 then URZ_Miasto else case when TTV_KorektaDanych=0 then KNA.KnA_Miasto"
         " else KNATRV.KnA_Miasto end end ),'') TTV_PdmMiasto";
    return s;
}

std::vector<std::string> ZapytanieRejestru::KluczeKontrahentaKorekty() const {
    // Compared as the grouping compares the names (the Polish collation) on every path, a page's
    // own or a derived table's: as their collation keys.
    auto klucz = [](const std::string& x) {
        return "pl_sort_key(case when TTV_KorektaDanych=0 then null else " + x + " end)";
    };
    return {klucz(nazwaKnaTrv()), klucz("KNATRV.KnA_Miasto")};
}

std::string ZapytanieRejestru::grupyKontrahenta() const {
    return "case when TTV_KorektaDanych=0 then " + nazwaKna() + " else " + nazwaKnaTrv() +
           " end, case when TTV_KorektaDanych=0 then  KNA.KnA_Miasto else  KNATRV.KnA_Miasto end";
}

std::string ZapytanieRejestru::PodajGroupByStrony() const {
    // The other documents' rows have the contractor of their header, one per document: only a
    // correction's rows are told apart by theirs.
    const std::string d = KolumnaDatyRozliczenia();
    return " ttv_gidtyp, ttv_gidnumer, case when TTV_KorektaDanych=0 then null else " + nazwaKnaTrv() +
           " end, case when TTV_KorektaDanych=0 then null else KNATRV.KnA_Miasto end" + (d.empty() ? std::string() : ", " + d);
}

std::string ZapytanieRejestru::PodajGroupBy() const {
    const std::string urz = nazwaUrz();
    std::string g =
        " ttv_VatRejestr, ttv_uTyp, ttv_VatRok, ttv_VatMiesiac, ttv_VatDzien, ttv_VatNumer, ttv_vatTyp, "
        "ttv_trnNumer,ttv_trnrok,ttv_trnseria,ttv_trnmiesiac, ttv_DokumentObcy, TTV_KorektaDanych, TTV_OCR, "
        "ttv_TrnData2, ttv_TrnData3, ttv_trndataodprawy, ttv_SaNdataZgl, ttv_SaNdataWplyw, ttv_trnDataOdb, "
        "ttv_DataPO, " + grupyKontrahenta() + "," + urz +
        ", Urz_Miasto, ttv_gidtyp, ttv_gidnumer, ttv_zaksiegowano, ttv_NieKsiegowac, ttv_KntNumer, ttv_TrnTyp, "
        "ttv_Aktywny, ttv_SpiTyp, ttv_Stan, ttv_TrnLp, ttv_Fiskalny, ttv_KonTyp, ttv_gidlp";
    if (!DataVAT_TRN.empty()) g += ",TTV_DataVat";
    if (!DataWyst_TRN.empty()) g += ",TTV_DataWyst";
    if (!DataWplyw_TRN.empty()) g += ",TTV_DataWplyw";
    switch (s_.NrZakladki) {
        case Tab_WgDatyObowPodat: g += ",TSV_DataOP"; break;
        case Tab_WgPrawaDoOdliczenia: g += ",TSV_DataPO"; break;
        default:
            if (trybPlatnosci() && s_.WgPlatnosci) g += ",TrP_GIDTyp,TrP_GIDNumer,TrP_GIDLp,TrP_Typ,TrP_Termin,TRP_KorektaDanych";
            if (trybPlatnosci()) g += ",sumTRPKwotaSys,sumRozKwota,sumKwotaTRPRoz";
            if (s_.NrZakladki == Tab_VAT7) g += sprzedaz() ? ",TSV_DataOP" : ",TSV_DataPO";
            break;
    }
    return g;
}

// On the two date tabs the variant follows the date the tab lists (the tax obligation: 3, the
// deduction right: 2), not the register's side: the variant's row condition names that date, so
// the user's columns of a purchase on the tax-obligation tab find their row.
Byte WariantFormatu(Byte nrZakladki, Long lZakupSprzedaz, bool wgPlatnosci) {
    const bool tabDaty = nrZakladki == Tab_WgDatyObowPodat || nrZakladki == Tab_WgPrawaDoOdliczenia;
    Byte v = !tabDaty && wgPlatnosci ? 4 : 1;
    bool poPrawie = lZakupSprzedaz == 1;
    if (nrZakladki == Tab_WgDatyObowPodat) poPrawie = false;
    if (nrZakladki == Tab_WgPrawaDoOdliczenia) poPrawie = true;
    if (tabDaty || nrZakladki == Tab_VAT7) v = poPrawie ? (v == 1 ? 2 : 5) : (v == 1 ? 3 : 6);
    return v;
}

std::string WarunekWiersza(Byte wariant, Short gidTyp, Long gidNumer, Short trpGidTyp, Long data, Short trpGidLp,
                           Long trpGidNumer) {
    const std::string dok = "DokGIDTyp=" + std::to_string(gidTyp) + " and DokGIDNumer=" + std::to_string(gidNumer);
    const std::string pl = "TRP_GIDTyp=" + std::to_string(trpGidTyp) + " and TRP_GIDNumer=" + std::to_string(trpGidNumer) +
                           " and TRP_GIDLp=" + std::to_string(trpGidLp);
    switch (wariant) {
        case 1: return dok;
        case 2: return dok + " and TSV_DataPO=" + std::to_string(data);
        case 3: return dok + " and TSV_DataOP=" + std::to_string(data);
        case 4: return pl;
        case 5: return pl + " and TSV_DataPO=" + std::to_string(data);
        case 6: return pl + " and TSV_DataOP=" + std::to_string(data);
        default: return "1=1";
    }
}

}  // namespace vatregister
