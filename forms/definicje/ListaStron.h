#pragma once
// A page-loaded list of the designer's windows (definitions, fields, list columns): one page of a
// keyset-paged query in the list control, the selected row followed, scrolling, rebuilding on the
// selection or on leading key values.
#include <algorithm>
#include <string>
#include <vector>

#include "host/rt/errors.h"
#include "host/rt/queue.h"
#include "host/svc/messages.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"

namespace definicje {

template <class Row>
class ListaStron {
public:
    using Builder = typename host::ui::PagedList<Row>::Builder;
    ListaStron(std::string tabela, Builder b) : tabela_(std::move(tabela)), lista_(q_, strona_, &Row::Position, std::move(b)) {}

    void podlacz(host::ui::Window& w, std::string kontrolka) {
        w_ = &w;
        kontrolka_ = std::move(kontrolka);
        w.bindList(kontrolka_, strona_);
        if (auto* l = w.find(kontrolka_)) lista_.setPageSize(std::size_t(std::max<Long>(1, l->items)));
    }

    // Sets the order and the filter (both program-built) and loads from the first row.
    int otworz(const std::string& porzadek, const std::string& filtr) {
        ustaw(porzadek, filtr);
        return po(lista_.top());
    }
    // The same, rebuilt on the first rows not before the leading key values.
    int otworzNa(const std::string& porzadek, const std::string& filtr, const std::vector<host::Value>& klucz) {
        ustaw(porzadek, filtr);
        return po(lista_.locatePrefix(klucz));
    }
    int znajdz(const std::vector<host::Value>& klucz) { return po(lista_.locatePrefix(klucz)); }
    // Reloads the page keeping the selected row (or the one after it, or the new last row).
    int odswiez() { return po(lista_.reload()); }
    void przewin(Long zdarzenie) {
        if (strona_.empty()) return;
        wybierzZOkna();
        lista_.scroll(int(zdarzenie));
        po(0);
    }
    // Follows the list control's selection; nullptr when the page is empty.
    const Row* wybrany() {
        wybierzZOkna();
        return strona_.empty() ? nullptr : &strona_[lista_.selected() - 1];
    }
    bool pusta() const { return strona_.empty(); }
    std::size_t wiersze() const { return strona_.records(); }
    host::Queue<Row>& strona() { return strona_; }

private:
    void ustaw(const std::string& porzadek, const std::string& filtr) {
        if (!q_.isOpen() && !q_.from(tabela_, "A")) host::STANDARDWARNING(36, tabela_);
        if (!q_.setOrder(porzadek) || !q_.setFilterText(filtr) || q_.open() != 0) host::STANDARDWARNING(36, tabela_);
    }
    void wybierzZOkna() {
        if (w_ && !strona_.empty()) lista_.select(std::size_t(std::max<Long>(1, w_->selection(kontrolka_))));
    }
    int po(int rc) {
        if (w_) w_->setSelection(kontrolka_, Long(lista_.selected()));
        return rc == host::ErrNoRecords ? 0 : rc;
    }

    std::string tabela_;
    host::ui::PagedQuery q_;
    host::Queue<Row> strona_;
    host::ui::PagedList<Row> lista_;
    host::ui::Window* w_ = nullptr;
    std::string kontrolka_;
};

}  // namespace definicje
