#pragma once
// A page-loaded list of the designer's windows (definitions, fields, list columns): one page of a
// keyset-paged query in the list control, the selected row followed, scrolling, rebuilding on the
// selection or on leading key values.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/errors.h"
#include "host/rt/queue.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/ui/browse.h"
#include "host/ui/paged_list.h"
#include "host/ui/row_colours.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

// A shown cell of a designer's list row under its list name ("DPN:Wersja"): the value and its four
// colours, in the order the list format reads them (the members from LISTA_KOMORKA).
#define KOMORKA_LISTY(W, nazwa, m, ...)                                                              \
    host::fld(nazwa, &W::m __VA_OPT__(, ) __VA_ARGS__), host::fld(nazwa ":NormalFG", &W::m##NormalFG), \
        host::fld(nazwa ":NormalBG", &W::m##NormalBG), host::fld(nazwa ":SelectedFG", &W::m##SelectedFG), \
        host::fld(nazwa ":SelectedBG", &W::m##SelectedBG)

namespace definicje {

// A read that fails (other than at the end of the rows) is reported as message 120 under the
// list's table and label ("BRW1:"), and the window is asked to close. A page whose rows could not
// be converted while it was empty asks the window once for its forced refresh, when it has one.
template <class Row>
class ListaStron {
public:
    using Builder = typename host::ui::PagedList<Row>::Builder;
    ListaStron(std::string tabela, std::string etykieta, Builder b)
        : tabela_(std::move(tabela)), etykieta_(std::move(etykieta)), lista_(q_, strona_, &Row::Position, std::move(b)) {}

    void podlacz(host::ui::Window& w, std::string kontrolka, Long zdarzenieOdswiezenia = 0) {
        w_ = &w;
        kontrolka_ = std::move(kontrolka);
        odswiezenie_ = zdarzenieOdswiezenia;
        w.bindList(kontrolka_, strona_);
        if (auto* l = w.find(kontrolka_)) lista_.setPageSize(std::size_t(std::max<Long>(1, l->items)));
    }

    // Sets the order and the filter (both program-built) and loads from the first row. An order
    // the user chose by a column header stands in for the program's.
    int otworz(const std::string& porzadek, const std::string& filtr) {
        ustaw(porzadek, filtr);
        return po(czytaj([&] { return lista_.top(); }));
    }
    // The same, rebuilt on a record (the rows not before its values of the order's key).
    template <class Rec>
    int otworzNa(const std::string& porzadek, const std::string& filtr, const Rec& r) {
        ustaw(porzadek, filtr);
        return znajdz(r);
    }
    // Rebuilds on a record in the order as it stands.
    template <class Rec>
    int znajdz(const Rec& r) {
        return po(czytaj([&] { return lista_.locatePrefix(wartosciKlucza(r)); }));
    }
    // Reloads the page keeping the selected row (or the one after it, or the new last row).
    int odswiez() {
        wybierzZOkna();
        return po(czytaj([&] { return lista_.reload(); }));
    }
    void przewin(Long zdarzenie) {
        if (strona_.empty()) return;
        wybierzZOkna();
        (void)po(czytaj([&] { return lista_.scroll(int(zdarzenie)).code; }));
    }
    // The list's navigation keys (its key event takes every key of the control) scroll it; false
    // for another key.
    bool klawiszPrzewijania(Long klawisz) {
        namespace KEY = host::KEY;
        namespace EVENT = host::EVENT;
        if (KEY::modifiers(klawisz) != 0) return false;
        Long ev = 0;
        switch (KEY::code(klawisz)) {
        case KEY::Up: ev = EVENT::ScrollUp; break;
        case KEY::Down: ev = EVENT::ScrollDown; break;
        case KEY::PgUp: ev = EVENT::PageUp; break;
        case KEY::PgDn: ev = EVENT::PageDown; break;
        case KEY::Home: ev = EVENT::ScrollTop; break;
        case KEY::End: ev = EVENT::ScrollBottom; break;
        default: return false;
        }
        przewin(ev);
        return true;
    }
    // Follows the list control's selection; nullptr when the page is empty.
    const Row* wybrany() {
        wybierzZOkna();
        return strona_.empty() ? nullptr : &strona_[lista_.selected() - 1];
    }
    bool pusta() const { return strona_.empty(); }
    std::size_t wiersze() const { return strona_.records(); }
    host::Queue<Row>& strona() { return strona_; }

    // The order of a column header: the columns that make it unique are appended (those of
    // `unikalne` its text does not name), and the list loads from its first row in it. `poZmianie`
    // runs after that load.
    void sortujNaglowkiem(std::vector<std::string> unikalne, std::vector<std::string> kolumny,
                          std::function<void()> poZmianie) {
        unikalne_ = std::move(unikalne);
        naglowek_.COLUMNNAMES = std::move(kolumny);
        poZmianiePorzadku_ = std::move(poZmianie);
        if (w_) naglowek_.Init(strona_, w_->id(kontrolka_));
    }
    host::SortHeaderClassType& naglowek() { return naglowek_; }

    // The operator's stripes of the list (the host's list set-up under the procedure and the
    // list's number), laid on every page as it is filled; the text colours of column `zachowaj`
    // are the row's own.
    void paski(Long procedura, Long numerListy, std::string zachowaj) {
        zachowaj_ = std::move(zachowaj);
        paski_ = true;
        (void)host::USTAWLISTE(procedura, numerListy, host::Grupa_konfiguracji().OperatorNumer,
                               w_ ? w_->id(kontrolka_) : 0, &zebra_, &kolor1_, &kolor2_);
    }

private:
    class Naglowek : public host::SortHeaderClassType {
    public:
        explicit Naglowek(ListaStron& l) : l_(l) {}
        void SortOrderChanged(std::string_view porzadek) override {
            SortHeaderClassType::SortOrderChanged(porzadek);
            l_.zmienPorzadek(porzadek);
        }

    private:
        ListaStron& l_;
    };

    void zmienPorzadek(std::string_view porzadek) {
        std::string p(porzadek);
        if (!p.empty())
            for (const auto& u : unikalne_)
                if (host::UPPER(p).find(host::UPPER(u)) == std::string::npos) p += "," + u;
        porzadekUzytkownika_ = p;
        (void)otworz(porzadek_, filtr_);
        if (poZmianiePorzadku_) poZmianiePorzadku_();
    }

    void ustaw(const std::string& porzadek, const std::string& filtr) {
        porzadek_ = porzadek;
        filtr_ = filtr;
        if (!q_.isOpen() && !q_.from(tabela_, "A")) host::STANDARDWARNING(36, tabela_);
        bool ok = true;
        if (!porzadekUzytkownika_.empty() && !q_.setOrder(porzadekUzytkownika_)) {
            // A column the table cannot order by: the list keeps its own order.
            host::STANDARDWARNING(36, tabela_);
            porzadekUzytkownika_.clear();
        }
        if (porzadekUzytkownika_.empty()) ok = bool(q_.setOrder(porzadek));
        if (!ok || !q_.setFilterText(filtr) || q_.open() != 0) host::STANDARDWARNING(36, tabela_);
    }
    // A query found closed is opened again and the read repeated; a page of another order (the
    // order changed under it) loads from the first row.
    int czytaj(const std::function<int()>& odczyt) {
        int rc = odczyt();
        if (rc == host::ErrNotOpen && q_.open() == 0) rc = odczyt();
        if (rc == host::ErrReopenView) rc = lista_.top();
        return rc;
    }
    template <class Rec>
    std::vector<host::Value> wartosciKlucza(const Rec& r) const {
        std::vector<host::Value> v;
        for (const auto& k : q_.key()) {
            const auto* pole = Rec::table().layout.find(k.column.substr(k.column.find('_') + 1));
            if (!pole) break;
            v.push_back(pole->get(r));
        }
        return v;
    }
    void wybierzZOkna() {
        if (w_ && !strona_.empty()) lista_.select(std::size_t(std::max<Long>(1, w_->selection(kontrolka_))));
    }
    int po(int rc) {
        if (rc != 0 && rc != host::ErrNoRecords) {
            host::OGE().SetErrors();
            host::HYKERR(120, tabela_, etykieta_, "Next/Previous");
            if (w_) w_->post(host::EVENT::CloseWindow);
        } else if (w_ && odswiezenie_ && lista_.lastFill().refreshWanted) {
            w_->post(odswiezenie_, kontrolka_);
        }
        if (paski_) host::ui::PomalujZebre(strona_, zebra_, kolor1_, kolor2_, zachowaj_);
        if (w_) w_->setSelection(kontrolka_, Long(lista_.selected()));
        return rc == host::ErrNoRecords ? 0 : rc;
    }

    std::string tabela_, etykieta_;
    host::ui::PagedQuery q_;
    host::Queue<Row> strona_;
    host::ui::PagedList<Row> lista_;
    host::ui::Window* w_ = nullptr;
    std::string kontrolka_;
    Long odswiezenie_ = 0;
    std::string porzadek_, filtr_, porzadekUzytkownika_;
    std::vector<std::string> unikalne_;
    std::function<void()> poZmianiePorzadku_;
    bool paski_ = false;
    Long zebra_ = 0, kolor1_ = -1, kolor2_ = -1;
    std::string zachowaj_;
    Naglowek naglowek_{*this};
};

}  // namespace definicje
