#include "host/ui/browse.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/ui/window.h"

namespace host {

// -- browse ------------------------------------------------------------------------------------------

void BrowseQueueClass::attach(ui::Window& w, Long listControl, std::string_view keyField) {
    window_ = &w;
    LISTCONTROL = listControl;
    KEYFIELD = std::string(keyField);
}

void BrowseQueueClass::ZarejestrujKolumne(Long column, std::string_view field) {
    for (auto& [c, f] : columns_)
        if (c == column) {
            f = std::string(field);
            return;
        }
    columns_.emplace_back(column, std::string(field));
}

std::string BrowseQueueClass::kolumna(Long column) const {
    for (auto& [c, f] : columns_)
        if (c == column) return f;
    return {};
}

ui::ListBinding* BrowseQueueClass::list() const {
    auto w = window_ ? window_ : window();
    return w ? w->list(LISTCONTROL) : nullptr;
}

Long BrowseQueueClass::selectedRow() const {
    auto w = window_ ? window_ : window();
    return w ? w->selection(LISTCONTROL) : 0;
}

void BrowseQueueClass::KolejkaZaladuj() {
    RELOAD = 0;
    KolejkaCzysc();
    PodsumowaniePrzelicz();
    Posortuj();
}

void BrowseQueueClass::KolejkaCzysc() {
    if (auto l = list()) l->clear();
    totalled_.clear();
}

void BrowseQueueClass::PodsumowanieDodaj() {
    if (auto l = list()) totalled_.push_back(l->rows() + 1);
}

void BrowseQueueClass::PodsumowanieWyswietl() {
    if (auto w = listWindow()) PokazSumyListy(*w, LISTCONTROL, totalled_);
}

// Only amounts are summed: a date or a count in a column has no total.
void PokazSumyListy(ui::Window& w, Long listControl, const std::vector<size_t>& wiersze) {
    auto l = w.list(listControl);
    auto f = w.listFormat(listControl);
    ui::Control* c = w.find(listControl);
    if (!l || !f || !c) return;
    c->totals.clear();
    std::vector<std::string> sumy(f->columns.size());
    bool sa = false;
    for (int col = 1; col <= int(f->columns.size()); ++col) {
        const int field = f->valueField(col);
        if (field < 0 || size_t(field) >= l->fields()) continue;
        Decimal suma;
        bool kwoty = false;
        for (size_t row : wiersze) {
            if (row > l->rows()) continue;
            const Value v = l->cell(row, size_t(field));
            if (const auto* d = std::get_if<Decimal>(&v)) suma = suma + *d, kwoty = true;
        }
        if (kwoty) sumy[size_t(col - 1)] = w.columnText(listControl, col, suma), sa = true;
    }
    if (sa) c->totals = std::move(sumy);
}

void BrowseQueueClass::Posortuj() {
    if (auto l = list(); l && !SORTORDER.empty()) ui::sortList(*l, SORTORDER);
    PoSortuj();
}

void BrowseQueueClass::RefreshWindow(Long force) {
    if (force || RELOAD) KolejkaZaladuj();
}

void BrowseQueueClass::WlaczEIP(EIPManagerClass& eip) {
    EIP = &eip;
    eip.SetBrowseQueue(*this);
}

Long BrowseQueueClass::TakeControlEvent() {
    auto w = window_ ? window_ : window();
    if (!w) return 0;
    Long key = KEYCODE();
    if (w->event() == EVENT::NewSelection) {
        // A right click selects the row under the mouse as a left one does: what follows the
        // selection (the row's buttons) is set for it before its popup shows.
        OnNewSelection();
        if (key == KEY::MouseRight)
            if (Long n = POPUP(PopupTworz()); n > 0) PopupWykonaj(n);
    } else if (w->event() == EVENT::Accepted && key == KEY::MouseLeft2) {
        OnMouseDoubleClick();
    }
    return 0;
}

// -- edit in place -----------------------------------------------------------------------------------

Byte QueueManagerClass::Insert(Long beforeRow) {
    if (!binding_) return 0;
    PrimeFields();
    binding_->insertRow(size_t(std::max<Long>(beforeRow, 1)));
    return 1;
}

Byte QueueManagerClass::Insert() { return QueueManagerClass::Insert(binding_ ? Long(binding_->rows() + 1) : 1); }

Byte QueueManagerClass::Delete(Long row) {
    if (!binding_ || row < 1 || size_t(row) > binding_->rows()) return 0;
    binding_->deleteRow(size_t(row));
    return 1;
}

Long HYKEditSpinClass::TakeEvent(Long) {
    if (!ranged_) return 0;
    const auto v = valueDecimal(current_);
    return v && (*v < low_ || *v > high_) ? 4 : 0;
}

Long HYKEditDropListClass::TakeEvent(Long event) {
    const std::string typed = CLIP(valueText(GetCurrentValue()));
    if (std::none_of(CHOICES.begin(), CHOICES.end(), [&](const std::string& c) { return CLIP(c) == typed; }))
        return 4;
    return HYKEditSpinClass::TakeEvent(event);
}

void EIPManagerClass::SetBrowseQueue(BrowseQueueClass& browse) {
    BROWSE = &browse;
    if (auto w = browse.listWindow())
        w->setCellEditor(browse.LISTCONTROL,
                         [this](Long row, Long column, std::string_view text) { return Edytuj(row, column, text); });
}

void EIPManagerClass::DodajEdytowalnaKolumne(Long column, HYKEditSpinClass& editor) {
    editable_.emplace_back(column, &editor);
}
void EIPManagerClass::DodajNieedytowalnaKolumne(Long column) { fixed_.push_back(column); }

bool EIPManagerClass::editable(Long column) const {
    return std::any_of(editable_.begin(), editable_.end(), [&](auto& e) { return e.first == column; });
}

Byte EIPManagerClass::ObslugaEdycjiWirt() {
    if (!BROWSE) return 0;
    Long row = BROWSE->selectedRow();
    switch (REQUEST) {
    case 1:
    case 11:
        if (!QUEUE) return 0;
        return QUEUE->Insert(row > 0 ? row : 1);
    case 3:
        if (!QUEUE || row < 1) return 0;
        return QUEUE->Delete(row);
    default: return 0;
    }
}

bool EIPManagerClass::Edytuj(Long row, Long column, std::string_view text) {
    auto it = std::find_if(editable_.begin(), editable_.end(), [&](auto& e) { return e.first == column; });
    if (!BROWSE || it == editable_.end() || !CzyKolumnaEdytowalna(column)) return false;
    auto w = BROWSE->listWindow();
    auto l = BROWSE->list();
    if (!w || !l) return false;
    auto fmt = w->listFormat(BROWSE->LISTCONTROL);
    std::string name = BROWSE->kolumna(column);
    int field = !name.empty() ? l->fieldIndex(name) : fmt ? fmt->valueField(int(column)) : -1;
    if (field < 0) return false;
    Value before = l->cell(size_t(row), size_t(field));
    Value typed = std::string(text);
    if (const FieldType typ = l->fieldSpec(size_t(field)).type; typ != FieldType::String) {
        // An amount column takes a text as the host database converts it: no exponent.
        auto d = typ == FieldType::Decimal ? Decimal::parsePlain(text) : Decimal::parse(text);
        if (!d) return false;
        typed = *d;
    }
    HYKEditSpinClass& editor = *it->second;
    editor.setValues(before, typed);
    EDITROW = row;
    editor.Init();
    editor.PrepareEdit();
    WlaczEdycjeKolumny(column);
    l->setCell(size_t(row), size_t(field), typed);
    bool kept = editor.TakeEvent(EVENT::Accepted) != 4;
    if (kept && QUEUE) kept = QUEUE->AcceptField(row, l->fieldSpec(size_t(field)).name) != 0;
    if (!kept) {
        // A refused value is not the editor's either: the manager closing it sees the cell's own.
        l->setCell(size_t(row), size_t(field), before);
        editor.setValues(before, before);
    }
    WylaczEdycjeKolumny(column);
    editor.Kill();
    EDITROW = 0;
    return true;
}

// -- sort header -------------------------------------------------------------------------------------

void SortHeaderClassType::SortujKolejke(std::string_view prefix) {
    auto w = ui::topWindow();
    auto l = w ? w->list(LISTCONTROL) : nullptr;
    std::string order = !SCUSTOMSORT.empty() ? SCUSTOMSORT : ORDER;
    if (l && !order.empty()) ui::sortList(*l, order, prefix);
}

Long SortHeaderClassType::TakeEvents() {
    auto w = ui::topWindow();
    if (!w || w->event() != EVENT::HeaderPressed || w->field() != LISTCONTROL) return 0;
    auto p = w->find(LISTCONTROL);
    Long column = p ? p->mouseColumn : 0;
    std::string name;
    if (column >= 1 && size_t(column) <= COLUMNNAMES.size()) name = COLUMNNAMES[size_t(column - 1)];
    if (name.empty()) {
        auto fmt = w->listFormat(LISTCONTROL);
        auto l = w->list(LISTCONTROL);
        int f = fmt ? fmt->valueField(int(column)) : -1;
        if (l && f >= 0 && size_t(f) < l->fields()) name = l->fieldSpec(size_t(f)).name;
    }
    if (name.empty()) return 1;
    SortOrderChanged(ORDER == name ? "-" + name : name);
    return 1;
}

}  // namespace host
