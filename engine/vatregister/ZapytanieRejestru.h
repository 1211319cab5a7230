#pragma once
// The register's data query: the union `u1` of trade (`TraNag`) and customs (`SadNag`) documents
// joined to their VAT lines and settlement lines and grouped back to one row per document (per
// document and settlement date on the date and VAT-7 tabs). The texts are assembled from the
// window's values of the moment (`StanZapytania`), so the browse re-fetches them after every
// change of tab, register, period or filter.
//
// The header conditions name header columns without an alias; each is put in parentheses of
// its own inside its branch. Texts are never cut.
#include <string>
#include <vector>

#include "engine/vatregister/paging/QueryPagingInfo.h"
#include "host/rt/types.h"

namespace vatregister {

// Kinds of the window's tabs (`NrZakladki`).
enum Zakladka : Byte { Tab_WgNumeru = 0, Tab_WgDatyObowPodat = 1, Tab_WgPrawaDoOdliczenia = 2, Tab_VAT7 = 3,
                       Tab_VATUE = 4 };

// The window's values the query reads.
struct StanZapytania {
    Long lZakupSprzedaz = 1;  // 1 purchase registers, 2 sales registers
    Byte NrZakladki = Tab_WgNumeru;
    Byte Platnosc = 0;        // the payment filter is on
    Byte DokBezVAT = 0;       // documents without VAT lines too
    Byte VatTyp = 0;          // the register side every listed document is of (the filter's), 0 any
    std::string WarunekTraNag, WarunekSadNag;
    std::string KntAdresTraNag = "TRN_KNANumer";
    std::string KntAdresSadNag = "case when SAN_GIDTyp=3376 then SAN_DstAdres else SAN_KNANumer end";
    Byte WyswietlanieDanychKontrahenta = 0;  // 1 full names, else acronyms
    bool Przed2014Widoczny = false;          // the switch bPokazDataObowPodatkPrzed2014 is shown
    Byte Przed2014 = 0;                      // ... and its value
    bool StatusVatWgDat = false;             // VAT-status filter by document dates (simple FROM columns)
    // The payment mode (with Platnosc 1): which payments, how they are presented, the cut-off date
    // of the settlements and the overdue conditions.
    Byte PlatnoscRodzaj = 0;         // 0 all, 1 not settled, 2 settled, 3 not subject to settlement
    bool WgPlatnosci = false;        // one row per payment (the presentation "Płatności" shown and chosen)
    Long DataRozliczenia = 0;        // 0: no cut-off
    bool PrzeterminowaneWidoczne = false;
    Byte Przeterminowane = 0;        // 0 either, 1 overdue, 2 not overdue
    Byte TerminWg = 0;               // 0 days of delay, 1 due date plus 90/150 days in a period
    Short DniZwlokiOd = 0, DniZwlokiDo = 0;
    Byte TerminPlusLiczbaDni = 1;    // 1: 90 days, 2: 150 days, 3: either
    Byte TerminPlus150Wg = 0;        // 0 a month, 1 a quarter
    Short TerminPlus150Rok = 0;
    Byte TerminPlus150Miesiac = 0, TerminPlus150Kwartal = 0;
};

// The payment-share sums of the payment mode: each settlement line's share of its document's
// gross amount times the payment amount the row stands for (gross), its VAT part, and the
// difference (net), each summed as decimal(19,4).
struct WyrazeniaPlatnosci {
    std::string Netto, Vat, Brutto;
};
const WyrazeniaPlatnosci& PodajWyrazeniaPlatnosci();

// The list's layout variant (1 to 6): 1 one row per document, 4 one row per payment; on the
// date and VAT-7 tabs 2/5 with the deduction date (TSV_DataPO), 3/6 with the tax-obligation date
// (TSV_DataOP). On the two date tabs the tab decides, on the VAT-7 tab the register side.
Byte WariantFormatu(Byte nrZakladki, Long lZakupSprzedaz, bool wgPlatnosci);
// The condition that names a row of the list in its variant ("1=1" for another variant).
std::string WarunekWiersza(Byte wariant, Short gidTyp, Long gidNumer, Short trpGidTyp, Long data, Short trpGidLp,
                           Long trpGidNumer);

class ZapytanieRejestru {
public:
    explicit ZapytanieRejestru(const StanZapytania& stan) : s_(stan) {}

    Long UstawWyrazeniaDat();
    std::string PodajSelect() const;
    std::string PodajGroupBy() const;
    // The grouping that gives PodajGroupBy's groups over a FROM of PodajFromStrony, whose u1 holds
    // each document once: the document, and what its lines differ in (the contractor of a
    // data-correction document's line, the settlement date on the tabs whose rows are per date).
    std::string PodajGroupByStrony() const;
    std::string PodajFromPelny() const;
    std::string PodajFromProsty(Byte bezZlaczen) const;
    std::string PodajFromZDatami() const;
    std::string PodajZlaczeniaKontrahenta() const;
    void ZerujPriorytet() { ZakresFromPriorytet = 0; }
    Byte PodniesPriorytet(Byte priorytet) {
        if (ZakresFromPriorytet >= priorytet) return 0;
        ZakresFromPriorytet = priorytet;
        return 1;
    }
    std::string PodajFromZakresow() const;
    // The rows of the list's totals (net and VAT, as RVS_Netto and RVS_Vat) when the list's
    // conditions are the headers' ones and `filtr` (the main filter): with `filtr` passing every
    // line, a document's stored sums (KluczeRejestruVat, exactly as its lines sum), its lines only
    // where it has none; with `filtr` over the lines alone, the lines that pass it. Empty
    // otherwise (the payment mode, documents without VAT lines, a condition naming more), the full
    // FROM then giving them.
    std::string PodajFromSum(const std::string& filtr) const;
    std::string FromDlaPriorytetu(Byte priorytet) {
        PodniesPriorytet(priorytet);
        return PodajFromZakresow();
    }

    // The full FROM (`PodajFromPelny`) narrowed to the documents of one page: each arm of the
    // union walks its documents in the order of the sort from the page's bound, through the index
    // that gives that order - the header's, the stored keys' (KluczeRejestruVat: the document
    // number, the VAT dates, the contractor), or the settlement lines' on the tabs whose rows are
    // per document and date - keeps a document (a document and date) only when one of its lines
    // passes the list's conditions `filtr`, and stops after `top` (0: no limit); the two arms are
    // merged and cut again, each document once, and the lines and names are joined to those
    // documents only. The engine's conditions, grouping, order and TOP over it then give the same
    // rows as over the full FROM. Empty when a page cannot be read so: documents without VAT
    // lines, the payment mode, or a sort column with no such source. With it, for each sort
    // column, the expression over that FROM that gives the column's value. The page is read in two
    // steps (its keys, then the shown columns of its rows: ZrodloStrony) when the grouping over it
    // is `PodajGroupByStrony` (`grupowanieStrony`), whose terms need no header.
    paging::ZrodloStrony PodajFromStrony(const std::vector<paging::QTPOLAZAPYTANIA>& sortowanie,
                                         const paging::Granica& granica, bool wstecz, long top,
                                         const std::string& filtr, bool grupowanieStrony = true) const;

    // The contractor of a row of a data-correction document (one row per contractor of its
    // lines, as the grouping has them), its name as shown and its town, as two keys of the order:
    // empty on the rows of any other document, and a missing contractor apart from an empty name.
    std::vector<std::string> KluczeKontrahentaKorekty() const;

    // The settlement-date column of the row on the date and VAT-7 tabs ("" on the others): the
    // tab decides on the two date tabs, the register side on the VAT-7 tab.
    std::string KolumnaDatyRozliczenia() const;

    std::string DataVAT, DataVAT_TRN, DataVAT_SAN;
    std::string DataWyst, DataWyst_TRN, DataWyst_SAN;
    std::string DataWplyw, DataWplyw_TRN, DataWplyw_SAN;
    Byte ZakresFromPriorytet = 0;

private:
    std::string selectTrn() const;
    bool trybPlatnosci() const;
    std::string fromPlatnosci() const;
    std::string warunkiRozliczen() const;
    std::string warunkiPlatnosci() const;
    std::string selectSan() const;
    std::string unia() const;
    std::string uniaProsta() const;
    std::string zlaczenia() const;  // joins 1 to 4
    std::string grupyKontrahenta() const;  // the contractor terms of the grouping
    std::string nazwaKna() const;
    std::string nazwaKnaTrv() const;
    std::string nazwaUrz() const;
    bool sprzedaz() const { return s_.lZakupSprzedaz == 2; }

    const StanZapytania& s_;
};

}  // namespace vatregister
