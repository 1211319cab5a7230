#pragma once
// The older declaration list's VAT-ZD part: the sub-list of VAT-ZD declarations on the VAT-7 tab
// (its query, rows and colours), the split bar between the declaration list and the sub-list, the
// states and the layout of the sub-list's controls, the settings kept per user, and the two forms
// the older list opens itself.
//
// The list window embeds it with a few calls: it registers `ListaVatZD` and `PodzialOkna` with its
// window manager (their AfterWindowOpening binds ?BrowseQueue and ?SplitRegion), hands the
// sub-list a function that answers the list's period and kind (`FiltrVatZD`), and runs
// `OdczytajUstawieniaListy`, `UstawKontrolkiVatZD`, `UlozListyVatZD` and `ZapiszUstawieniaListy`
// on its window. The controls' values are read and written through the controls, so the list keeps
// its variables where it binds them.
//
// The forms are called by name; one that is not registered is reported as not available (message
// 8090) and the list goes on:
//   VATZD_2          void(Short& rok, Short& miesiac)           request in GLOBALREQUEST: 1 new, 2 (3) open
//                                                               (delete) the VAT-ZD in the PodNag buffer;
//                                                               a new one of a quarter: see Dodaj
//   VAT_7_17_2018    Short(Short& rok, Short& miesiac, Long gidNumer)   result not used
// and the correction documents of a VAT-ZD through
//   VAT7_ZD_LISTAKOREKT   void(Long vatZdId, Short strona)
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/browse.h"
#include "host/ui/list_formats.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatlist {

// Names and signatures of the two forms.
inline constexpr const char* FormularzVatZDNazwa = "VATZD_2";
inline constexpr const char* KorektaVat7Nazwa = "VAT_7_17_2018";
using FormularzVatZDSyg = void(Short&, Short&);
using KorektaVat7Syg = Short(Short&, Short&, Long);
inline constexpr const char* ListaKorektNazwa = "VAT7_ZD_LISTAKOREKT";
using ListaKorektSyg = void(Long, Short);

// The host's list number of the sub-list (list set-up, layouts, reports, user columns).
inline constexpr Long NumerListyVatZD = 272;

// The choices of ?sVZDRodzaj and ?sPokazZDPowiazane.
inline constexpr const char* VatZDWgDeklaracji = "Wg deklaracji";
inline constexpr const char* VatZDWszystkie = "Wszystkie";
inline constexpr const char* VatZDPowiazane = "Powiązane";
inline constexpr const char* VatZDNiepowiazane = "Niepowiązane";

// What the sub-list's query depends on: the list's period filter and declaration kind, and the
// two drop lists as shown.
struct FiltrVatZD {
    Long filtrRok = 1;       // lFiltrRok
    Long filtrMiesiac = 1;   // lFiltrMiesiac
    Short rok = 0, miesiac = 0, kwartal = 0;
    Short kodTypu = 1;       // sKodTypu: 1 VAT-7, 15 VAT-7K, 16 VAT-7D, 0 all
    std::string rodzajZD;    // sVZDRodzaj
    std::string powiazane;   // sPokazZDPowiazane
};

// The condition on the VAT-ZD declarations (numbers only; the drop lists choose fixed pieces) and
// the statement that reads them: id, tax kind, correction, month, year, version, computation date,
// status.
std::string WarunekListyVatZD(const FiltrVatZD& filtr);
std::string ZapytanieListyVatZD(const FiltrVatZD& filtr);

// One VAT-ZD declaration as read (`QZD:`), in the statement's column order.
struct WynikVatZD {
    Long lGIDNumer = 0;
    std::string sRodzaj;
    Byte bKorekta = 0;
    Long lMiesiac = 0, lRok = 0, lWersja = 0, lDataObliczenia = 0;
    Byte bStatus = 0;
    static const host::Layout<WynikVatZD>& layout();
};

// `WczytajListeVatZD`: empties the queue and reads the VAT-ZD declarations through the host's
// query object in one read. False when the read failed (the queue is then empty).
bool WczytajListeVatZD(const FiltrVatZD& filtr, host::Queue<WynikVatZD>& qzd);

// One row of the sub-list: the shown fields, each with its four colours, and the id.
struct WierszVatZD {
    std::string sRodzaj;
    Long sRodzajNormalFG = -1, sRodzajNormalBG = -1, sRodzajSelectedFG = -1, sRodzajSelectedBG = -1;
    std::string sKorekta;
    Long sKorektaNormalFG = -1, sKorektaNormalBG = -1, sKorektaSelectedFG = -1, sKorektaSelectedBG = -1;
    std::string sData;
    Long sDataNormalFG = -1, sDataNormalBG = -1, sDataSelectedFG = -1, sDataSelectedBG = -1;
    Long lWersja = 0;
    Long lWersjaNormalFG = -1, lWersjaNormalBG = -1, lWersjaSelectedFG = -1, lWersjaSelectedBG = -1;
    Long lDataObliczenia = 0;
    Long lDataNormalFG = -1, lDataNormalBG = -1, lDataSelectedFG = -1, lDataSelectedBG = -1;
    std::string sStatus;
    Long sStatusNormalFG = -1, sStatusNormalBG = -1, sStatusSelectedFG = -1, sStatusSelectedBG = -1;
    Long lGIDNumer = 0;
    Long lGIDNumerNormalFG = -1, lGIDNumerNormalBG = -1, lGIDNumerSelectedFG = -1, lGIDNumerSelectedBG = -1;
    std::string Identyfikator;
    std::vector<std::string> KolumnyUzytkownika;  // the values of the user's columns, beside the row's own
    static const host::Layout<WierszVatZD>& layout();
};

// `PokolorujWierszVatZD`: every field's normal background takes the chosen colour, the other
// colours the default. False when the row cannot be coloured (never here).
bool PokolorujWierszVatZD(WierszVatZD& wiersz, Long tlo);

// The sub-list ?BrowseQueue.
class ListaVatZD : public host::BrowseQueueClass {
public:
    using Filtr = std::function<FiltrVatZD()>;
    ListaVatZD(host::ui::Window& w, Filtr filtr, Long idProcedury = 0);

    void AfterWindowOpening() override;
    void RefreshWindow(Long force = 0) override;
    void SetAlerts() override;
    void KolejkaZaladuj() override;
    void KolejkaWypelnij() override;
    void KolejkaCzysc() override;
    void Posortuj() override;
    void PomalujZebre() override;
    std::string PobierzCustSQLFilter() override { return "1=0"; }

    // The id of the selected row; 0 when none is selected.
    Long wybranyGIDNumer() const;

    // ?btnZDAdd: the VAT-ZD form for a new VAT-ZD of the list's period (global request 1).
    // ?btnZDChange: the VAT-ZD of the selected row in the form (global request 2); the PodNag
    // buffer gets that declaration, and when it cannot be read the host's diagnostic box says so
    // and nothing opens. Either reloads the sub-list when the form answers global response 1 and
    // returns whether it did.
    // With `kwartal` the new VAT-ZD is of the quarter `miesiac`: the PodNag buffer holds its period
    // (type 7714, no id, the quarter in PON_Miesiac, PON_Kwartal 1), which the form takes.
    bool Dodaj(Short& rok, Short& miesiac, bool kwartal = false);
    bool Zmien(Short& rok, Short& miesiac);
    // ?btnZDDel: the VAT-ZD of the selected row in the form with the delete request (global
    // request 3), as a browse hands its update form a delete; reloads as Zmien does.
    bool Usun(Short& rok, Short& miesiac);
    // ?btnZDKorekta: the correction documents of the selected VAT-ZD, in the list of correction
    // documents of each side that has any (creditor first); with none on either side, the
    // creditor's list, empty. The PodNag buffer gets that declaration, as for Zmien.
    void Korekty();

    // The sub-list's layouts: the list offers each event to it before its own handlers.
    host::VTListFormatManagerClass& formatListy() { return formaty_; }

    host::Queue<WierszVatZD> kolejka;
    host::Queue<WynikVatZD> wyniki;    // QZD:
    // Row backgrounds from the host's list settings: odd rows, even rows, and whether they alternate.
    Long kolor1 = -1, kolor2 = -1, zebra = 0;
    Long idProcedury = 0;

private:
    bool poFormularzu();
    // The selected VAT-ZD into the PodNag buffer; false (and the host's diagnostic box) when it
    // cannot be read.
    bool wczytajWybrany();

    host::ui::Window& w_;
    Filtr filtr_;
    host::VTKvaroltReportsClass raporty_;
    host::VTCustomListBoxColumnsClass kolumny_;
    host::VTListFormatManagerClass formaty_;
};

// The split bar ?SplitRegion between ?List above and ?BrowseQueue below.
class PodzialOkna : public host::SplitBarClass {
public:
    PodzialOkna(host::ui::Window& w, std::string_view nazwaProcedury) : w_(w), procedura_(nazwaProcedury) {}
    void AfterWindowOpening() override;
    // Moves the split by DELTA: ?BrowseQueue (hidden meanwhile) moves and loses that height,
    // ?List gains it.
    void MoveControls() override;

private:
    host::ui::Window& w_;
    std::string procedura_;
};

// `OdczytajUstawieniaListy`: the five per-user values of the window (`bInformacje`, `VATZDCheck`,
// `sTypDeklaracji`, `sVZDRodzaj`, `sPokazZDPowiazane`) into their controls; when both check boxes
// read 0 (nothing stored yet), the defaults: the first declaration kind, the information on, the
// VAT-ZD by declaration, linked or not.
void OdczytajUstawieniaListy(host::ui::Window& w, std::string_view nazwaProcedury);
// `ZapiszUstawieniaListy`: the five values from their controls. Returns the stop flag (never set).
[[nodiscard]] bool ZapiszUstawieniaListy(host::ui::Window& w, std::string_view nazwaProcedury);

// `UstawKontrolkiVatZD`: enables the VAT-ZD controls by ?bInformacje and ?VATZDCheck; with the
// information off, the sub-list shows every VAT-ZD.
void UstawKontrolkiVatZD(host::ui::Window& w);
// `UlozListyVatZD`: on the VAT-7 tab with ?VATZDCheck on, the sub-list shares the list area with
// ?List (with ?bInformacje on) or takes it whole; otherwise ?List takes it whole.
void UlozListyVatZD(host::ui::Window& w, bool zakladkaVat7);

// ?btnKorekta: the VAT-7 correction form for the declaration in the PodNag buffer.
void KorektaVat7();

}  // namespace vatlist
