#pragma once
// The call-off stock list of the VAT-UE (5) form: the declaration's rows 16001-21000 read from the
// database one page at a time (the page in the form's queue), with marking across pages, the
// user's order from the sort header, the list's keys and its row menu, and the reloads that follow
// every write so the page always shows what is stored. The page is read by its rows' keys
// (host/ui/paged_list.h), not through a view buffer: no take-rows flag, fill counters or refresh
// modes; a reload keeps the selected row, or the one that followed it.
#include <functional>
#include <string>

#include "forms/vatue/window.h"
#include "host/erp/marked_rows.h"
#include "host/rt/queue.h"
#include "host/ui/browse.h"
#include "host/ui/list_formats.h"
#include "host/ui/marked_list.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"

struct PodElem;

namespace vatue::cos {

// The list's number for layouts, colours, report menus and user columns.
inline constexpr Long NumerListyCoS = 321;
// The rows a user column's expression may read: the declaration's PodElem rows.
void UstawZrodloCoS(host::VTCustomListBoxColumnsClass& k);

// The event the list's keys come as.
inline constexpr Long ZdarzenieKlawiszaListy = 0x401;

class ListaCoS {
public:
    // What the list asks of its form: the buttons' availability after a load, and the form's own
    // request (the editor opens for viewing as the form does).
    struct Haki {
        std::function<void()> poWczytaniu;
        std::function<void(const char* przycisk)> nacisnij;  // accept a button when it is enabled
    };

    ListaCoS(host::ui::Window& w, host::Queue<WierszCoS>& strona, Haki haki);

    // The declaration whose rows are listed (a new one after a load or a period change): the
    // marks and the user's order are kept only for the same declaration. Reads the first page.
    void Zaladuj(Short typ, Long numer);
    // After writes: the page on the row of item `lp` (the last page when it is gone), the last
    // page with its last row (rows added at the end), the page re-read around the selected row.
    void NaWierszu(Short lp);
    void OdKonca();
    void Odswiez();
    // A deleted row leaves the marks too.
    void Usunieto(Short lp);

    // The list's events: keys, scrolling, the sort header; a new selection (clicks, the row menu).
    void Zdarzenie(Long zdarzenie);
    void NowyWybor();

    // The selected row (nullptr on an empty list), and it copied into the PodElem buffer.
    const WierszCoS* wybrany() const;
    void naBufor(PodElem& e) const;

    host::Queue<host::erp::Zaznaczony>& zaznaczone() { return qZaznaczone_; }
    const std::string& porzadek() const { return porzadek_; }
    // The row menu as it would open now (tests and the terminal read it).
    std::string menu();
    // The operator's stripes (the list set-up answers them at opening); the page is recoloured.
    void UstawPaski(Long zebra, Long kolor1, Long kolor2);
    host::VTListFormatManagerClass& formaty() { return formaty_; }

private:
    bool otworz();
    [[nodiscard]] bool poWczytaniu(int rc);
    bool wczytajWiersz(const std::vector<host::Value>& v, WierszCoS& r) const;
    void wypelnij(WierszCoS& r) const;
    void biezacy();
    void zmienPorzadek(std::string_view kolumna);
    void wykonajMenu(Long wybor);
    void klawisz(Long k);
    void pomaluj() { host::ui::PomalujZebre(strona_, zebra_, kolor1_, kolor2_); }

    class Naglowek : public host::SortHeaderClassType {
    public:
        explicit Naglowek(ListaCoS& l) : l_(l) {}
        void SortOrderChanged(std::string_view order) override;

    private:
        ListaCoS& l_;
    };

    host::ui::Window& w_;
    host::Queue<WierszCoS>& strona_;
    Haki haki_;
    Short typ_ = 0;
    Long numer_ = 0;
    std::string porzadek_;  // the user's order (empty: item numbers)
    host::ui::PagedQuery zapytanie_;
    host::Queue<host::erp::Zaznaczony> qZaznaczone_;
    host::erp::ZaznaczoneWiersze zaznaczone_{qZaznaczone_};
    host::ui::PagedList<WierszCoS> lista_;
    host::ui::MarkedList<WierszCoS> znaczniki_;
    Naglowek naglowek_{*this};
    host::VTListFormatManagerClass formaty_;
    host::VTKvaroltReportsClass raporty_;  // the reports the host keeps for the list
    host::VTCustomListBoxColumnsClass kolumny_;
    Long zebra_ = 0, kolor1_ = -1, kolor2_ = -1;
};

}  // namespace vatue::cos
