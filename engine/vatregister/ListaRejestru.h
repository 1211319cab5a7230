#pragma once
// The register list's row (`QTLISTAREJESTRUVAT`), its row builder (`DefinicjaZapytaniaRejestru`)
// and the paged browse of the register (`PrzegladRejestru`): the filter panel's state turned into
// the register query, the paging engine over it, the window's marks and the totals. The window
// (ListaRejestrVAT) drives it; nothing here needs a window, so the browse is testable alone.
#include <string>
#include <vector>

#include "engine/vatregister/DefinicjaRejestru.h"
#include "engine/vatregister/KolumnyUzytkownika.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "engine/vatregister/paging/QueryPaging.h"
#include "engine/vatregister/paging/QueryPagingInfo.h"
#include "host/db/sql.h"
#include "host/erp/marked_rows.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"

namespace vatregister {

// One row of the register list: 31 data fields, each followed by its four colours (-1 the
// list's default), the mark's icon (100 marked, 101 not) and the row identifier: 157 fields.
struct QTLISTAREJESTRUVAT {
    Long Zaznaczony = 0;
    Long Zaznaczony_NormalFG = -1, Zaznaczony_NormalBG = -1, Zaznaczony_SelectedFG = -1, Zaznaczony_SelectedBG = -1;
    Short Zaznaczony_Icon = 101;
    Long VatNumer = 0;
    Long VatNumer_NormalFG = -1, VatNumer_NormalBG = -1, VatNumer_SelectedFG = -1, VatNumer_SelectedBG = -1;
    std::string VatRejestr;
    Long VatRejestr_NormalFG = -1, VatRejestr_NormalBG = -1, VatRejestr_SelectedFG = -1, VatRejestr_SelectedBG = -1;
    Long DataVat = 0;
    Long DataVat_NormalFG = -1, DataVat_NormalBG = -1, DataVat_SelectedFG = -1, DataVat_SelectedBG = -1;
    std::string KatDatyOP_Opis;
    Long KatDatyOP_Opis_NormalFG = -1, KatDatyOP_Opis_NormalBG = -1, KatDatyOP_Opis_SelectedFG = -1, KatDatyOP_Opis_SelectedBG = -1;
    Long DataWyst = 0;
    Long DataWyst_NormalFG = -1, DataWyst_NormalBG = -1, DataWyst_SelectedFG = -1, DataWyst_SelectedBG = -1;
    Long DataWplyw = 0;
    Long DataWplyw_NormalFG = -1, DataWplyw_NormalBG = -1, DataWplyw_SelectedFG = -1, DataWplyw_SelectedBG = -1;
    Long DataTRPTermin = 0;
    Long DataTRPTermin_NormalFG = -1, DataTRPTermin_NormalBG = -1, DataTRPTermin_SelectedFG = -1, DataTRPTermin_SelectedBG = -1;
    std::string NumerFaktury;
    Long NumerFaktury_NormalFG = -1, NumerFaktury_NormalBG = -1, NumerFaktury_SelectedFG = -1, NumerFaktury_SelectedBG = -1;
    std::string NumerDokumentu;
    Long NumerDokumentu_NormalFG = -1, NumerDokumentu_NormalBG = -1, NumerDokumentu_SelectedFG = -1, NumerDokumentu_SelectedBG = -1;
    std::string KnAAkronim;
    Long KnAAkronim_NormalFG = -1, KnAAkronim_NormalBG = -1, KnAAkronim_SelectedFG = -1, KnAAkronim_SelectedBG = -1;
    std::string KnAMiasto;
    Long KnAMiasto_NormalFG = -1, KnAMiasto_NormalBG = -1, KnAMiasto_SelectedFG = -1, KnAMiasto_SelectedBG = -1;
    Decimal Netto;
    Long Netto_NormalFG = -1, Netto_NormalBG = -1, Netto_SelectedFG = -1, Netto_SelectedBG = -1;
    Decimal Vat;
    Long Vat_NormalFG = -1, Vat_NormalBG = -1, Vat_SelectedFG = -1, Vat_SelectedBG = -1;
    Decimal Brutto;
    Long Brutto_NormalFG = -1, Brutto_NormalBG = -1, Brutto_SelectedFG = -1, Brutto_SelectedBG = -1;
    std::string OCR;
    Long OCR_NormalFG = -1, OCR_NormalBG = -1, OCR_SelectedFG = -1, OCR_SelectedBG = -1;
    Long StronaID = 0;
    Long StronaID_NormalFG = -1, StronaID_NormalBG = -1, StronaID_SelectedFG = -1, StronaID_SelectedBG = -1;
    Short uTyp = 0;
    Long uTyp_NormalFG = -1, uTyp_NormalBG = -1, uTyp_SelectedFG = -1, uTyp_SelectedBG = -1;
    Long GIDNumer = 0;
    Long GIDNumer_NormalFG = -1, GIDNumer_NormalBG = -1, GIDNumer_SelectedFG = -1, GIDNumer_SelectedBG = -1;
    Short VatRok = 0;
    Long VatRok_NormalFG = -1, VatRok_NormalBG = -1, VatRok_SelectedFG = -1, VatRok_SelectedBG = -1;
    Short VatMiesiac = 0;
    Long VatMiesiac_NormalFG = -1, VatMiesiac_NormalBG = -1, VatMiesiac_SelectedFG = -1, VatMiesiac_SelectedBG = -1;
    Short GIDTyp = 0;
    Long GIDTyp_NormalFG = -1, GIDTyp_NormalBG = -1, GIDTyp_SelectedFG = -1, GIDTyp_SelectedBG = -1;
    Short TrNTyp = 0;
    Long TrNTyp_NormalFG = -1, TrNTyp_NormalBG = -1, TrNTyp_SelectedFG = -1, TrNTyp_SelectedBG = -1;
    Byte Zaksiegowano = 0;
    Long Zaksiegowano_NormalFG = -1, Zaksiegowano_NormalBG = -1, Zaksiegowano_SelectedFG = -1, Zaksiegowano_SelectedBG = -1;
    Long KntNumer = 0;
    Long KntNumer_NormalFG = -1, KntNumer_NormalBG = -1, KntNumer_SelectedFG = -1, KntNumer_SelectedBG = -1;
    Byte VatDzien = 0;
    Long VatDzien_NormalFG = -1, VatDzien_NormalBG = -1, VatDzien_SelectedFG = -1, VatDzien_SelectedBG = -1;
    std::string IdentyfikatorSort;
    Long IdentyfikatorSort_NormalFG = -1, IdentyfikatorSort_NormalBG = -1, IdentyfikatorSort_SelectedFG = -1, IdentyfikatorSort_SelectedBG = -1;
    Short TRPGIDTyp = 0;
    Long TRPGIDTyp_NormalFG = -1, TRPGIDTyp_NormalBG = -1, TRPGIDTyp_SelectedFG = -1, TRPGIDTyp_SelectedBG = -1;
    Long TRPGIDNumer = 0;
    Long TRPGIDNumer_NormalFG = -1, TRPGIDNumer_NormalBG = -1, TRPGIDNumer_SelectedFG = -1, TRPGIDNumer_SelectedBG = -1;
    Short TRPGIDLp = 0;
    Long TRPGIDLp_NormalFG = -1, TRPGIDLp_NormalBG = -1, TRPGIDLp_SelectedFG = -1, TRPGIDLp_SelectedBG = -1;
    Long TRVDataOPPO = 0;
    Long TRVDataOPPO_NormalFG = -1, TRVDataOPPO_NormalBG = -1, TRVDataOPPO_SelectedFG = -1, TRVDataOPPO_SelectedBG = -1;
    std::string Identyfikator;
    // The values of the list's user-defined columns, in their order; not fields of the layout
    // (the list shows them after its own 157).
    std::vector<std::string> PolaUzytkownika;

    static const host::Layout<QTLISTAREJESTRUVAT>& layout();
};

// Field positions (1-based) the paging engine and the keys read.
inline constexpr Long PoleStronaID = 82;          // StronaID
inline constexpr Long PoleIdentyfikator = 157;    // Identyfikator
inline constexpr PolaKluczaRejestru PolaKlucza{107, 92, 147, 152};  // GIDTyp, GIDNumer, TRPGIDLp, TRVDataOPPO

// Descriptions of the tax-obligation date categories (code 0 to 10).
const std::vector<std::string>& KategorieDatyOP();

// The register query's definition with the row builder of the list.
class DefinicjaZapytaniaRejestru : public paging::QueryPagingInfoClass<QTLISTAREJESTRUVAT> {
public:
    // Builds gRekordListy from a fetched row of the 48-column select; always 0.
    Long WypelnijWiersz(const std::vector<host::Value>& w) override;
    // The mark column from the window's marked rows (by the row's GID text).
    Long PoWypelnieniuWiersza() override;
    // The condition that names the built row for its user-defined columns (`WarunekWiersza` of
    // the layout variant), and those columns' values read by it (a page's rows in a few reads).
    std::string PodajOpisWiersza(Byte pagingObjId, Byte opcja) override;
    void FillNewQueueFields(const std::string& opisWiersza) override;
    void WypelnijKolumnyStrony(std::vector<QTLISTAREJESTRUVAT>& wiersze, const std::vector<std::string>& opisy) override;
    const host::erp::ZaznaczoneWiersze* Zaznaczenia = nullptr;
    const host::VTCustomListBoxColumnsClass* Kolumny = nullptr;
    Byte WariantFormatu = 1;
};

// The paged browse of the register.
class PrzegladRejestru {
public:
    PrzegladRejestru();
    PrzegladRejestru(const PrzegladRejestru&) = delete;
    PrzegladRejestru& operator=(const PrzegladRejestru&) = delete;

    // Rebuilds the conditions and the query from `Filtr` (tab, register, period, filters) and
    // the list variant, keeps the user's sort, and prepares the engine. False when the filter
    // cannot be built (nothing changes then).
    bool Przygotuj();
    // Prepares and loads the first page: 0, or the engine's code (90 with FERROR).
    Long PrzeladujOdPoczatku();

    // The user's sort by list columns ("-VATNUMER,DATAWYST"); a column without mapping gives
    // message 1002 and is left out (a "VT_" user column is left out silently). Empty: the
    // variant's default. Takes effect at the next Przygotuj.
    void UstawSortowanie(const std::string& kolejnosc);
    const std::string& Sortowanie() const { return sortowanie_; }

    // The list variant (0 to 8) of the tab and the payment presentation.
    static Byte WariantListy(Byte nrZakladki, Long lZakupSprzedaz, bool wgPlatnosci);

    // The GID text of a row (its `PodajGID`), the key of the marks and of the hand-back.
    std::string GidWiersza(const QTLISTAREJESTRUVAT& r) const { return def_.PodajGID(r.Identyfikator); }
    // Marks or unmarks a row; every row of the list (all pages, through an auxiliary engine
    // over the same query) marked or toggled. 0, or the engine's code.
    void PrzelaczZaznaczenie(const QTLISTAREJESTRUVAT& r);
    Long ZaznaczWszystkie(bool odwroc);
    // Reapplies the mark column to the loaded rows.
    void OdswiezZaznaczenia();

    // Totals of the whole filter (net, VAT) when on; cleared when off.
    void UstawSumowanie(bool wlaczone) { sumowanie_ = wlaczone; }
    bool Sumowanie() const { return sumowanie_; }
    Decimal SumaNetto() const { return sumaNetto_; }
    Decimal SumaVat() const { return sumaVat_; }
    Decimal SumaBrutto() const { return sumaBrutto_; }

    // The overdue rows (payments, or documents in that presentation) that the days-of-delay range
    // (DniZwlokiOd, DniZwlokiDo) keeps out of the list prepared last: the overdue rows of the same
    // filter without the range less those with it. -1 while no range narrows the overdue rows
    // (overdue "Tak" by the days of delay, a bound other than "from 1 day"). 0, or the count.
    Long PrzeterminowanePozaZakresem();

    // Finds the first row of the condition (over the query's columns) and loads the list from
    // it: 0 found, 1 none (message 1002 is left to the caller), 90.
    Long Znajdz(const std::string& warunek);
    // The same for the row whose columns of the sort FROM (`ttv_gidnumer`, `ttv_trnSeria`...)
    // have these values, named as the find reads them under the sort of the moment (under a
    // computed sort the find reads a derived table: keys by their aliases, other columns carried
    // into it). Texts reach the condition as quoted literals; a set is numbers the code joined by
    // "," (never typed), which the column's value is one of.
    struct WartoscKolumny {
        std::string kolumna;
        host::Value wartosc;
        bool zbior = false;
    };
    Long Znajdz(const std::vector<WartoscKolumny>& wartosci);
    // The condition naming a document (type and GID number) for Znajdz.
    static std::vector<WartoscKolumny> Dokument(Short gidTyp, Long gidNumer) {
        return {{"TTV_GIDTyp", std::int64_t{gidTyp}}, {"TTV_GIDNumer", std::int64_t{gidNumer}}};
    }

    // Every row of the query in the list's order, built (the export and the marking of all rows
    // read them a page at a time through an engine of their own). 0, or the engine's code.
    template <class F>
    Long DlaKazdegoWiersza(F&& f);

    StanFiltru Filtr;
    // The user-defined columns (switched to the layout variant by Przygotuj).
    KolumnyRejestru Kolumny;
    std::string FiltrUzytkownika;           // checked (PanelFiltrow)
    std::string SzukajTekst;                // the quick search's typed text
    Byte WyswietlanieDanychKontrahenta = 0;
    // The overdue settings of the payment mode that the filter panel does not hold.
    Short DniZwlokiOd = 150, DniZwlokiDo = 0;
    Byte TerminPlusLiczbaDni = 1, TerminPlus150Wg = 0;
    Short TerminPlus150Rok = 0;
    Byte TerminPlus150Miesiac = 0, TerminPlus150Kwartal = 0;

    DefinicjaZapytaniaRejestru& Definicja() { return def_; }
    paging::QueryPagingClass<QTLISTAREJESTRUVAT>& Silnik() { return silnik_; }
    host::Queue<QTLISTAREJESTRUVAT>& Lista() { return lista_; }
    host::Queue<host::erp::Zaznaczony>& Zaznaczone() { return zaznaczone_; }
    host::erp::ZaznaczoneWiersze& Zaznaczenia() { return zaznaczenia_; }
    const WarunkiFiltru& Warunki() const { return warunki_; }
    const StanZapytania& Zapytanie() const { return stanZapytania_; }
    Byte Wariant() const { return wariant_; }

private:

    StanZapytania stanZapytania_;
    ZapytanieRejestru zapytanie_{stanZapytania_};
    WarunkiFiltru warunki_;
    DefinicjaZapytaniaRejestru def_;
    host::Queue<QTLISTAREJESTRUVAT> lista_;
    paging::QueryPagingClass<QTLISTAREJESTRUVAT> silnik_;
    host::Queue<host::erp::Zaznaczony> zaznaczone_;
    host::erp::ZaznaczoneWiersze zaznaczenia_{zaznaczone_};
    std::string sortowanie_;
    bool sumowanie_ = false;
    Decimal sumaNetto_, sumaVat_, sumaBrutto_;
    Byte wariant_ = 0;
};

// The auxiliary read of the browse's whole query, one row at a time: the export and the marking of
// all rows read the query, not the loaded pages. The query is the list's own (its conditions,
// grouping and order, over a copy of the browse's definition) read in one statement that stays
// open between rows, so a register of any length costs one pass and one row of memory; the rows
// are built as the list builds its rows (identifier, marks, user-defined columns).
class ListaPomocnicza {
public:
    // `kolumny`: the user-defined columns the rows get (none: the rows carry none).
    explicit ListaPomocnicza(const DefinicjaZapytaniaRejestru& definicja,
                             const host::VTCustomListBoxColumnsClass* kolumny = nullptr);
    ListaPomocnicza(const ListaPomocnicza&) = delete;
    ListaPomocnicza& operator=(const ListaPomocnicza&) = delete;
    // The next row (the first one at the first call): 0 with the row in Wiersz(), 2 at the end,
    // or the driver's code (90 with FERROR).
    Long Nastepny();
    const QTLISTAREJESTRUVAT& Wiersz() const { return d_.gRekordListy; }

private:
    DefinicjaZapytaniaRejestru d_;
    host::Queue<QTLISTAREJESTRUVAT> q_;
    paging::QueryPagingClass<QTLISTAREJESTRUVAT> e_;  // composes the query as the list's engine does
    host::db::QueryReader odczyt_;
    bool rozpoczeta_ = false;
};

template <class F>
Long PrzegladRejestru::DlaKazdegoWiersza(F&& f) {
    ListaPomocnicza l(def_);
    for (;;) {
        const Long rc = l.Nastepny();
        if (rc == 2) return 0;
        if (rc) return rc;
        f(l.Wiersz());
    }
}

}  // namespace vatregister
