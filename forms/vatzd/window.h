#pragma once
// The VAT-ZD (2) notification on the form shell: its window as data and the model over the
// notification's routines (link, positions, status).
#include <string>
#include <vector>

#include "forms/summary/window/shell.h"
#include "forms/vat7/window/vatzd_tab.h"
#include "forms/vatzd/zawiadomienie.h"
#include "host/ui/browse.h"
#include "host/ui/list_menu.h"
#include "host/db/record_lock.h"

namespace vatzd {

std::vector<host::ui::ControlDef> layoutVatZD();
extern const vat7::WindowData ZdWindow;
extern const summary::window::WindowDesc ZdDesc;

// The positions list of the side shown: the side's rows as the query reads them become list rows
// (texts cut to the columns' widths, the row key "notification;position"), with the list's totals
// line and the operator's stripes.
class ListaPozycjiVatZD : public host::BrowseQueueClass {
public:
    static constexpr Long NumerListy = 280;
    // Binds the list control to its queue and names its columns (the format is the window's data).
    void Ustaw(host::ui::Window& w);
    // Once the window is open: the amount pictures as the operator's settings give them, and the
    // operator's stripes of the list.
    void PoOtwarciu(host::ui::Window& w, Long idProcedury);
    // The rows of side `strona` (0 creditor, 1 debtor; any other: none).
    void Zaladuj(Long id, Byte strona);
    void DodajWiersz(const WierszZD& z);
    void Posortuj() override;

    PozycjeZD zrodlo;                              // the side's rows as read
    host::Queue<vat7::WierszPozycjiZD> kolejka;    // the list's rows
    // The list's menu: its reports, then the operator's column layouts (kept under list 280).
    host::ui::MenuListy menu;
    Long zebra = 0, kolor1 = 16316664, kolor2 = -1;
    bool otwarta = false;
};

class ZdModel : public summary::window::Model {
public:
    // A new notification's period: a month, or with `kwartal` the quarter `miesiac`.
    ZdModel(Short& rok, Short& miesiac, Byte kwartal = 0) : rok_(rok), miesiac_(miesiac), kwartal_(kwartal) {}

    // The sides to generate: neither until the user ticks one (then one always stays ticked).
    Byte bWierzyciel = 0, bDluznik = 0, bKorekta = 0, bWZDSuma = 0, bPrezentujZD = 0;
    std::string glownaRodzaj, glownaOkres, glownaStatus;
    // The shown positions date, correction date and register: the side's own values (below).
    Long dataPozycji = 0, dataKorekty = 0;
    std::string rejestr;
    // Each side's options (0 creditor, 1 debtor); not stored.
    struct OpcjeStrony {
        Long dataKorekty = 0, dataPozycji = 0;
        std::string rejestr;
    };
    OpcjeStrony opcje[2];
    std::vector<std::string> rejestry;  // the registers offered on the side shown
    Decimal sumaNetto, sumaVat, korektaNetto, korektaVat;
    ListaPozycjiVatZD pozycje;
    Liczniki liczniki;
    Long nowy = 0;                 // the header this window added and never saved
    // Held from that header's insert on: the declaration list never takes it for one a killed
    // window left behind.
    host::db::BlokadaRekordu blokadaNowego;
    bool zmiany = false;           // edited since the load or the last save
    bool zapisy = false;           // rows written outside the save (positions, status)

    void bind(host::ui::Window& w) override;
    summary::window::Step przygotujNowa() override;
    summary::window::Step wczytaj(Long zadanie) override;
    summary::window::Step oblicz() override { return summary::window::Step::GoOn; }
    summary::window::Step zapisz() override;
    summary::window::Step usun() override;
    summary::window::Step usunNowa() override;
    bool zmieniona() const override { return zmiany; }
    bool zapisanoPozaZapisem() const override { return zapisy; }
    bool blokadaPorzucaZmiany() const override { return true; }
    void zapisana() override { zmiany = zapisy = false; nowy = 0; }
    // A quarterly notification holds its quarter in the header's month.
    bool okresKwartalny() const override { return host::db::buf<PodNag>().Kwartal != 0; }
    void pokaz(summary::window::SummaryForm& f) override;

    // The side shown: 0 creditor, 1 debtor, 255 neither (the selected tab).
    Byte strona(const host::ui::Window& w) const;
    // Default dates of both sides, then the side shown takes its own dates.
    void UstawDatyStrony(const host::ui::Window& w);
    // The registers of the side shown (sales on the creditor side, purchases on the debtor side,
    // never archived); a side without a register takes the first of its kind.
    void WczytajRejestry(host::ui::Window& w);
    // An edit of a shown date or register goes into the side's own options.
    void zapamietajStrone(const host::ui::Window& w);
    void wczytajPozycje(const host::ui::Window& w);
    void pokazGlowna();
    // The link popup's three actions.
    void powiaz();
    void otworzListe();
    void usunPowiazanie();

private:
    Short& rok_;
    Short& miesiac_;
    Byte kwartal_ = 0;
};

}  // namespace vatzd
