#pragma once
// The pre-posting list of a declaration editor's accounting tab (the declaration editor and the
// payroll editor show the same list): the document's pre-postings as a paged list (one page in
// the queue) in the key order or the order of a column header, the debit and credit totals and
// their difference in the column headers, the insert, change and delete through the host's
// pre-posting editor (each logged first), the list's keys and its row and header menus.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/erp/posting.h"
#include "host/rt/decimal.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/browse.h"
#include "host/ui/list_formats.h"
#include "host/ui/menu.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"

struct Predekrety;

namespace host::erp {

// What the list uses of its editor.
class EdytorListyPredekretow {
public:
    virtual ~EdytorListyPredekretow() = default;
    virtual ui::Window& okno() = 0;
    // A view, or a window with saving locked: the pre-posting editor only shows a line.
    virtual bool blokadaZapisu() const = 0;
    // An edit wrote: closing the editor then asks for a save.
    virtual void zmienionoWBazie() = 0;
    // A page or the totals could not be read: the window closes.
    virtual void zamknijPoBledzie() = 0;
    // The driver's answer 22008 on an empty page: one forced reload.
    virtual void odswiezPelne() = 0;
    // After every fill of the page: the posting controls, which follow whether the list has rows.
    virtual void poWczytaniu() {}
};

// What differs between the editors that show the list.
struct UstawieniaListyPredekretow {
    const char* sumowanie;   // the totals toggle ("?BRW4::TotalWorking")
    const char* nazwa;       // the list's name in message 120 ("BRW4")
    Long numerListy = 0;     // the operator's list set-up and layouts
    std::string format;      // the designed list format
    bool kontaDoZalozenia = false;  // accounts the posting creates drawn green
    bool zeraBezWierszy = false;    // without pre-postings the totals still show 0
};

class ListaPredekretow;

// A click on a column header orders the list by that column (again: descending).
class NaglowekPredekretow : public SortHeaderClassType {
public:
    explicit NaglowekPredekretow(ListaPredekretow& p) : p_(p) {}
    void SortOrderChanged(std::string_view porzadek) override;

private:
    ListaPredekretow& p_;
};

// The row menu of the list: the list's analytics reports and, while the list has layouts, the
// layout items.
class PopupPredekretow {
public:
    explicit PopupPredekretow(ListaPredekretow& p) : p_(p), menu_(std::make_unique<HYKPopupClass>()) {}
    std::string Zbuduj();
    // Runs the item of that number (the menu is built first when it has no items).
    void Wykonaj(Long pozycja);
    // Shift+F10 and the right button on a row: the menu shown and the chosen item run.
    void Pokaz();
    // The item a Ctrl+digit (1 to 9) or Ctrl+Shift+digit (10 to 18) stands for; 0 for any other key.
    static Long pozycjaKlawisza(Long klawisz);

private:
    ListaPredekretow& p_;
    std::unique_ptr<HYKPopupClass> menu_;
};

class ListaPredekretow {
public:
    static constexpr const char* Lista = "?List";

    ListaPredekretow(EdytorListyPredekretow& e, UstawieniaListyPredekretow u);

    // At opening: the list's format, keys, colours (list set-up of `procedura`), layouts and
    // reports, and the totals switch from the host's default (off and disabled where list totals
    // are banned).
    void UstawListe(Long procedura);
    // The editor's refresh: the first time, after a reload request or for another declaration the
    // page is read from the start and the totals computed; otherwise only the selected row is taken.
    void Odswiez();
    void Przewin(Long zdarzenie);        // the list's scroll events
    void WybierzBiezacy();               // the selected row into the Predekrety buffer
    void Sumuj();                        // totals into the headers of columns 3 to 5
    void Dodaj(bool kopia);
    void Zmien();
    void Usun();
    // The column header's order: the list is read again from its start in that order.
    void ZmienPorzadek(std::string_view porzadek);
    // The right button: on a row the row menu, on the header or below the rows the layout menu.
    void PrawyPrzycisk();
    // A key of the list: the buttons it stands for (only while they are enabled) and the menus.
    void Klawisz(Long klawisz);
    // The pressed button of the list, when it is enabled and shown; false for another control.
    bool Przycisk(Long kontrolka, Long klawisz);

    bool maWiersze() const { return kolejka.records() > 0; }
    Queue<WierszPredekretu> kolejka;
    Byte TotalWorking = 0;
    bool przeladuj = false;
    bool wczytana = false;   // the list has been filled once
    Decimal sumaDt, sumaCt;
    Long zebra = 0, kolor1 = -1, kolor2 = 16316664;
    NaglowekPredekretow naglowek{*this};
    FormatListyEdytora formaty;
    VTKvaroltReportsClass raporty;
    bool uklady = false;  // the layout manager is set up
    PopupPredekretow popup{*this};

private:
    bool otworz();
    // A page read; a failure that reopening does not mend is reported and closes the window.
    bool czytaj(const std::function<int()>& odczyt);
    void odswiezStrone(bool czytajPonownie);
    bool edytuj(Long zadanie);
    void poAkcji(bool zapisal);
    bool naWiersz(const Predekrety& p);
    EdytorListyPredekretow& e_;
    UstawieniaListyPredekretow u_;
    ui::PagedQuery zapytanie_;
    ui::PagedList<WierszPredekretu> lista_;
    Short zakresTyp_ = 0;
    Long zakresNumer_ = 0;
    std::string porzadek_;  // the column header's order ("" the key order)
};

}  // namespace host::erp
