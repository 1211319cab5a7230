#pragma once
// The accounting tab of the payroll declaration editor: the declaration's pre-postings as a paged
// list (one page in the queue) with its totals and difference, their insert/change/delete through
// the host's pre-posting editor, the posting scheme and the journal, the accounting identifier of
// a posted declaration and which posting controls are available.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/payroll/DeklEdycjaObiekty.h"
#include "host/db/schema/posting.h"
#include "host/erp/posting.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/browse.h"
#include "host/ui/menu.h"
#include "host/ui/paged_list.h"

namespace payroll {

// One row of the list `BRW4`: the host's pre-posting row.
using WierszPredekretu = host::erp::WierszPredekretu;

class PredekretyDeklaracji;

// A click on a column header orders the list by that column (again: descending).
class NaglowekPredekretow : public host::SortHeaderClassType {
public:
    explicit NaglowekPredekretow(PredekretyDeklaracji& p) : p_(p) {}
    void SortOrderChanged(std::string_view porzadek) override;

private:
    PredekretyDeklaracji& p_;
};

// The row menu of the list: the list's analytics reports and, while the list has layouts, the
// layout items.
class PopupPredekretow {
public:
    explicit PopupPredekretow(PredekretyDeklaracji& p) : p_(p), menu_(std::make_unique<host::HYKPopupClass>()) {}
    std::string Zbuduj();
    // Runs the item of that number (the menu is built first when it has no items).
    void Wykonaj(Long pozycja);
    // Shift+F10 and the right button on a row: the menu shown and the chosen item run.
    void Pokaz();
    // The item a Ctrl+digit (1 to 9) or Ctrl+Shift+digit (10 to 18) stands for; 0 for any other key.
    static Long pozycjaKlawisza(Long klawisz);

private:
    PredekretyDeklaracji& p_;
    std::unique_ptr<host::HYKPopupClass> menu_;
};

class PredekretyDeklaracji {
public:
    explicit PredekretyDeklaracji(EdytorDeklaracji& e);

    // At opening: the list's columns, keys and colours, the totals switch, the schemes of the
    // declaration's type with the header's one selected, the journals, the accounting identifier.
    void Ustaw();
    // The editor's refresh: the first time, after a reload request or for another declaration the
    // page is read from the start and the totals computed; otherwise only the selected row is taken.
    void Odswiez();
    void Przewin(Long zdarzenie);        // the list's scroll events
    void WybierzBiezacy();               // the selected row into the Predekrety buffer
    void Sumuj();                        // totals into the headers of columns 3 to 5
    void Dodaj(bool kopia);
    void Zmien();
    void Usun();
    void ZmienSchemat();                 // `?sSchemat` accepted (after the implicit save)
    void PrzywrocSchemat();              // the save before the scheme failed: scheme and journal back
    void PobierzIdentyfikatorDziennika();
    // The column header's order: the list is read again from its start in that order.
    void ZmienPorzadek(std::string_view porzadek);
    void UstawKsiegowanie();

    bool maWiersze() const { return kolejka.records() > 0; }
    host::Queue<WierszPredekretu> kolejka;
    host::Queue<host::erp::QSchemat> schematy;
    std::string sSchemat, poprzedniSchemat;  // the chosen and the last applied scheme
    std::string dziennikPrzed;               // the journal before the scheme's save
    std::string DZKIdentyfikator;
    Byte TotalWorking = 0;
    bool przeladuj = false;
    bool wczytana = false;   // the list has been filled once
    Decimal sumaDt, sumaCt;
    Long zebra = 0, kolor1 = -1, kolor2 = 16316664;
    NaglowekPredekretow naglowek{*this};
    FormatListy formaty;
    RaportyKvarolt raporty;
    bool uklady = false;  // the layout manager is set up
    PopupPredekretow popup{*this};
    // The right button: on a row the row menu, on the header or below the rows the layout menu.
    void PrawyPrzycisk();

private:
    bool otworz();
    // A page read; a failure that reopening does not mend is reported and closes the window.
    bool czytaj(const std::function<int()>& odczyt);
    void odswiezStrone(bool czytajPonownie);
    bool edytuj(Long zadanie);
    void poAkcji(bool zapisal);
    bool naWiersz(const Predekrety& p);
    EdytorDeklaracji& e_;
    host::ui::PagedQuery zapytanie_;
    host::ui::PagedList<WierszPredekretu> lista_;
    Short zakresTyp_ = 0;
    Long zakresNumer_ = 0;
    std::string porzadek_;  // the column header's order ("" the key order)
};

}  // namespace payroll
