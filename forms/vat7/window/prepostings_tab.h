#pragma once
// The posting tab of the family form shell: the declaration's pre-postings as a paged list (one
// page in the queue, further pages read as the user scrolls), its totals, its insert/change/delete
// actions through the host's editor, and the helpers of the scheme choice and the journal.
#include <functional>
#include <string>

#include "host/erp/posting.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/svc/global_request.h"
#include "host/ui/browse.h"
#include "host/ui/paged_list.h"

namespace vat7 {

class Vat7Form;

// One row of the list `BRW13`: the host's pre-posting row.
using WierszPredekretu = host::erp::WierszPredekretu;

class ListaPredekretow;

// The requests that open a form for selecting a record: its list then neither deletes nor opens a
// pre-posting on a double click.
inline bool otwartaDoWyboru(Long zadanie) {
    return zadanie == host::request::Select || zadanie == host::request::SelectMany;
}

// The column header of the list, where the window binds it: a click orders the list by the
// column (again: descending).
class NaglowekPredekretow : public host::SortHeaderClassType {
public:
    explicit NaglowekPredekretow(ListaPredekretow& l) : l_(l) {}
    void SortOrderChanged(std::string_view porzadek) override;

private:
    ListaPredekretow& l_;
};

class ListaPredekretow {
public:
    explicit ListaPredekretow(Vat7Form& f);
    // The list's set-up when the window has opened: queue, columns, keys, totals switch.
    void Ustaw();
    // The list's refresh (from the form's refresh): the first call and a changed range or a
    // requested reload read the page again and compute the totals.
    void Odswiez();
    // Scrolling and the thumb (the list's scroll events).
    void Przewin(Long zdarzenie);
    // The selected row into the Predekrety record.
    void WybierzBiezacy();
    // The totals of the range into the header lines of columns 3 to 5.
    void Sumuj();
    // Reads the page anew around the row of `pozycja` (empty: around the selected row).
    void OdswiezStrone(const std::string& pozycja = {});
    // The header's order (only the list's own columns, the key columns appended): the list is read
    // again from its start in that order; where the header loads the whole list, every row of the
    // range is read and the header sorts them.
    void ZmienPorzadek(std::string_view porzadek);
    // The actions: request 1, 2 (6 on a posted declaration), 3.
    void Dodaj(bool kopia);
    void Zmien();
    void Usun();

    bool maWiersze() const { return kolejka.records() > 0; }
    host::Queue<WierszPredekretu> kolejka;
    bool przeladuj = false;       // a reload was asked (the form's reload event, the totals switch)
    Decimal sumaDt, sumaCt;
    Long zebra = 0, kolor1 = 16316664, kolor2 = -1;
    NaglowekPredekretow naglowek{*this};

private:
    bool otworz();
    // Runs a read of the page; a view that must be reopened is reopened and the read repeated once.
    // A failure is reported (120 under the list's name) and closes the form; false then.
    bool odczyt(const std::function<int()>& czytaj);
    void koloruj();
    void naEdytowanym();
    bool edytuj(Long zadanie);   // PDTEDYCJA; true when it answered completed
    void poAkcji();
    Vat7Form& f_;
    host::ui::PagedQuery zapytanie_;
    host::ui::PagedList<WierszPredekretu> lista_;
    bool zainicjowana_ = false;
    Short zakresTyp_ = 0;
    Long zakresNumer_ = 0;
    std::string porzadek_;        // the header's order ("" the key order)
    bool calaLista_ = false;      // the header loads the whole list and sorts it
};

}  // namespace vat7
