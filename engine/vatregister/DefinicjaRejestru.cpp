#include "engine/vatregister/DefinicjaRejestru.h"

#include <cctype>

namespace vatregister {

using paging::TypCalkowity;
using paging::TypDziesietny;
using paging::TypTekst;

void DefiniujKolumny(paging::QueryPagingInfoBase& d, ZapytanieRejestru& z, Byte wariant, Byte dokBezVAT, Long firma,
                     const PolaKluczaRejestru& p) {
    d.qUnikalne.clear();
    d.qPolaSortujace.clear();
    z.ZerujPriorytet();
    d.SQLZakresySortowania_From = z.FromDlaPriorytetu(1);
    // A page of the full register query reads only its own documents (the query of the moment).
    d.FromStrony = [&z](const paging::QueryPagingInfoBase& info, const std::vector<paging::QTPOLAZAPYTANIA>& sortowanie,
                        const paging::Granica& granica, bool wstecz, long top) -> paging::ZrodloStrony {
        if (info.SQLDane_From != z.PodajFromPelny()) return {};
        std::string filtr;
        for (const std::string* w : {&info.SQL_FiltrGlowny, &info.SQL_FiltrUsera})
            if (w->find_first_not_of(' ') != std::string::npos) filtr += (filtr.empty() ? "(" : " and (") + *w + ")";
        return z.PodajFromStrony(sortowanie, granica, wstecz, top, filtr, !info.SQLDane_GroupByStrony.empty());
    };
    if (wariant > 8) return;
    d.DodajKluczZKolejki("TTV_GIDTyp", TypCalkowity, p.GIDTYP, 1);
    d.DodajKluczStaly("GIDFirma", std::to_string(firma), 2);
    d.DodajKluczZKolejki("TTV_GIDNumer", TypCalkowity, p.GIDNUMER, 3);
    auto data = [&](const char* kolumna) {
        if (!dokBezVAT) d.DodajKluczZKolejki(kolumna, TypCalkowity, p.TRVDATAOPPO, 0);
    };
    switch (wariant) {
        case 1: d.DodajKluczZKolejki("TRP_GIDLp", TypCalkowity, p.TRPGIDLP, 4); break;
        case 2: data("TSV_DataPO"); break;
        case 3: data("TSV_DataPO"), d.DodajKluczZKolejki("TRP_GIDLp", TypCalkowity, p.TRPGIDLP, 4); break;
        case 4: data("TSV_DataOP"); break;
        case 5: data("TSV_DataOP"), d.DodajKluczZKolejki("TRP_GIDLp", TypCalkowity, p.TRPGIDLP, 4); break;
        case 7: d.DodajKluczZKolejki("TSV_DataOP", TypCalkowity, p.TRVDATAOPPO, 0); break;
        case 8: d.DodajKluczZKolejki("TSV_DataPO", TypCalkowity, p.TRVDATAOPPO, 0); break;
        default: break;
    }
    // A data-correction document is a row per contractor of its lines, each with the document's
    // keys: the row's contractor tells them apart, so that a page bound between two of them
    // keeps the second.
    for (const auto& k : z.KluczeKontrahentaKorekty()) d.DodajKluczKolejnosci(k, TypTekst);
    switch (wariant) {
        case 0:
        case 1:
            d.DodajPoleSortujace("TTV_VatRejestr", TypTekst, 0);
            d.DodajPoleSortujace("TTV_VatRok", TypCalkowity, 0);
            d.DodajPoleSortujace("TTV_VatMiesiac", TypCalkowity, 0);
            d.DodajPoleSortujace("TTV_VatNumer", TypCalkowity, 0);
            break;
        case 7: d.DodajPoleSortujace("TSV_DataOP", TypCalkowity, 0); break;
        case 8: d.DodajPoleSortujace("TSV_DataPO", TypCalkowity, 0); break;
        default:
            d.DodajPoleSortujace("TTV_VatRok", TypCalkowity, 0);
            d.DodajPoleSortujace("TTV_VatMiesiac", TypCalkowity, 0);
            d.DodajPoleSortujace("TTV_VatDzien", TypCalkowity, 0);
            break;
    }
}

Byte MapujKolumne(paging::QueryPagingInfoBase& d, ZapytanieRejestru& z, std::string_view kolumna, Long pozycja,
                  Byte malejaco, const MapowanieKolumn& m) {
    if (pozycja == 1) z.ZerujPriorytet();
    std::string k;
    for (char c : kolumna)
        if (c != ' ') k += char(std::toupper(static_cast<unsigned char>(c)));
    const Byte desc = malejaco ? 1 : 0;
    const Byte kwoty = m.Platnosc ? 10 : 1;
    Byte priorytet = 1;
    if (k == "VATNUMER") d.DodajPoleSortujace("TTV_VatNumer", TypCalkowity, desc);
    else if (k == "VATREJESTR") d.DodajPoleSortujace("TTV_VatRejestr", TypTekst, desc);
    else if (k == "DATAVAT") d.DodajPoleSortujace("TTV_DataVat", TypCalkowity, desc, "TTV_DataVat"), priorytet = 2;
    // The row's category is the highest of its lines' (as the list shows it): sorted and bounded
    // by that value, not by each line's, which a page's bound would cut rows by.
    else if (k == "KATDATYOP:OPIS") d.DodajPoleSortujace("TSV_KatDatyOP", TypCalkowity, desc, "max(TSV_KatDatyOP)", 1);
    else if (k == "DATAWYST") d.DodajPoleSortujace("TTV_DataWyst", TypCalkowity, desc), priorytet = 2;
    else if (k == "DATAWPLYW") d.DodajPoleSortujace("TTV_DataWplyw", TypCalkowity, desc), priorytet = 2;
    else if (k == "DATATRPTERMIN") d.DodajPoleSortujace("TRP_Termin", TypCalkowity, desc);
    else if (k == "NUMERFAKTURY")
        d.DodajPoleSortujace("TTV_NumerDokumentu", TypTekst, desc,
                             "HYK.NumerDokumentu(TTV_GIDTyp,case when ttv_uTyp=1 then ttv_SpiTyp else 0 end,TTV_TrnTyp,"
                             "TTV_TrnNumer,TTV_TrNRok,TTV_TrnSeria,TTV_TrnMiesiac)");
    else if (k == "NUMERDOKUMENTU") d.DodajPoleSortujace("TTV_DokumentObcy", TypTekst, desc);
    else if (k == "KNAAKRONIM")
        d.DodajPoleSortujace(
            "TTV_PdmAkronim", TypTekst, desc,
            m.WyswietlanieDanychKontrahenta == 1
                ? "isnull((case when TTV_GIDTyp=3376 then Urz_Nazwa+' '+Urz_Nazwa1 else case when TTV_KorektaDanych=0 "
                  "then KNA.KnA_Nazwa1+' '+KNA.KnA_Nazwa2+' '+KNA.KnA_Nazwa3 else KNATRV.KnA_Nazwa1+' '+"
                  "KNATRV.KnA_Nazwa2+' '+KNATRV.KnA_Nazwa3 end end ),'')"
                : "isnull((case when TTV_GIDTyp=3376 then URZ_Akronim else case when TTV_KorektaDanych=0 then "
                  "KNA.KnA_Akronim else KNATRV.KnA_Akronim end end ),'')");
    else if (k == "KNAMIASTO")
        d.DodajPoleSortujace("TTV_PdmMiasto", TypTekst, desc,
                             "isnull((case when TTV_GIDTyp=3376 then URZ_Miasto else case when TTV_KorektaDanych=0 then "
                             "KNA.KnA_Miasto else KNATRV.KnA_Miasto end end ),'')");
    else if (k == "NETTO")
        d.DodajPoleSortujace("TTV_SumNetto", TypDziesietny, desc,
                             m.Platnosc ? m.SqlNettoPlatnosci : "SUM(TSV_NettoP)+SUM(TSV_NettoR)", 1),
            priorytet = kwoty;
    else if (k == "VAT")
        d.DodajPoleSortujace("TTV_SumVat", TypDziesietny, desc, m.Platnosc ? m.SqlVatPlatnosci : "SUM(TSV_VatP)+SUM(TSV_VatR)",
                             1),
            priorytet = kwoty;
    else if (k == "BRUTTO")
        d.DodajPoleSortujace("TTV_SumBrutto", TypDziesietny, desc,
                             m.Platnosc ? m.SqlBruttoPlatnosci
                                        : "SUM(TSV_NettoP)+SUM(TSV_NettoR)+SUM(TSV_VatP)+SUM(TSV_VatR)",
                             1),
            priorytet = kwoty;
    else if (k == "OCR") d.DodajPoleSortujace("TTV_OCR", TypCalkowity, desc);
    else return 0;
    d.SQLZakresySortowania_From = z.FromDlaPriorytetu(priorytet);
    return 1;
}

void DefiniujAgregaty(paging::QueryPagingBase& e, bool sumowanie, Byte platnosc, Byte nrZakladki,
                      const MapowanieKolumn& m) {
    e.WyczyscAgregaty();
    if (!sumowanie) return;
    // Each row shows its sums in grosze (a payment's share of a document, or amounts another
    // program stored finer, are no whole grosze): the totals add the rows as shown.
    if (!platnosc || nrZakladki == Tab_WgDatyObowPodat || nrZakladki == Tab_WgPrawaDoOdliczenia) {
        e.DodajAgregat("sum(TSV_NETTOP+TSV_NETTOR)", 0);
        e.DodajAgregat("sum(TSV_VatP+TSV_VatR)", 0);
    } else {
        e.DodajAgregat(m.SqlNettoPlatnosci, 0);
        e.DodajAgregat(m.SqlVatPlatnosci, 0);
        e.DodajAgregat(m.SqlBruttoPlatnosci, 0);
    }
    e.UstawSumyWierszy(2);
}

}  // namespace vatregister
