#pragma once
// Lists over queues as the framework offers them: the browse object of a list box, edit in
// place, the sort header and the column sizer. The list control is bound to its queue with
// `Window::bindList`; these objects work on that binding by the control's number.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/window_manager.h"

namespace host {

class EIPManagerClass;

// A list box filled from a queue by the form. The form's `KolejkaZaladuj` empties the queue,
// fills it row by row (`KolejkaWypelnij`, `UstawWewnetrznyStatusWiersza`), and sorts it; the
// object reloads the list when the window is refreshed with force or after `ZaladujPonownie`.
class BrowseQueueClass : public WindowControlClass {
public:
    // The list control, its queue (bound to the control here) and the queue's key field.
    template <class Row>
    void Init(ui::Window& w, Long listControl, Queue<Row>& queue, std::string_view keyField = {}) {
        w.bindList(listControl, queue);
        attach(w, listControl, keyField);
    }
    // Column n of the list shows the queue field of that name.
    void ZarejestrujKolumne(Long column, std::string_view field);
    std::string kolumna(Long column) const;  // the field a column shows ("" when none)

    // Slots.
    virtual void OnMouseDoubleClick() {}
    virtual void OnNewSelection() {}
    virtual void KolejkaWypelnij() {}
    virtual void KolejkaZaladuj();            // KolejkaCzysc, PodsumowaniePrzelicz, Posortuj
    virtual void KolejkaCzysc();              // empties the queue
    // The totals line under the list: the sums of its amount columns over the rows that joined
    // the totals, shown with the columns' pictures.
    virtual void PodsumowanieWyswietl();
    virtual void PodsumowaniePrzelicz() {}
    virtual void PodsumowanieZeruj() { totalled_.clear(); }   // the totals start again
    // The row filled now, which the form adds to the queue next, joins the totals.
    virtual void PodsumowanieDodaj();
    virtual void Posortuj();                  // by SORTORDER, then PoSortuj
    virtual void PoSortuj() {}
    virtual void PomalujZebre() {}
    virtual std::string PopupTworz() { return {}; }   // the row popup's menu text
    virtual void PopupWykonaj(Long item) { (void)item; }
    virtual void ZmianaZaznaczania() {}
    virtual std::string PobierzCustSQLFilter() { return {}; }
    virtual void UstawWewnetrznyStatusWiersza() {}
    void RefreshWindow(Long force = 0) override;  // reloads when forced or marked for reload
    virtual void WlaczEIP(EIPManagerClass& eip);

    // NewSelection: OnNewSelection, then the row popup on the right button; double click:
    // OnMouseDoubleClick.
    Long TakeControlEvent() override;
    std::vector<Long> OwnControls() const override { return {LISTCONTROL}; }

    void ZaladujPonownie() { RELOAD = 1; }
    ui::ListBinding* list() const;
    Long selectedRow() const;
    ui::Window* listWindow() const { return window_ ? window_ : window(); }

    Long LISTCONTROL = 0;
    std::string KEYFIELD;
    std::string SORTORDER;        // see ui::sortList
    Byte RELOAD = 1;
    EIPManagerClass* EIP = nullptr;

private:
    void attach(ui::Window& w, Long listControl, std::string_view keyField);
    ui::Window* window_ = nullptr;
    std::vector<std::pair<Long, std::string>> columns_;
    std::vector<size_t> totalled_;   // the rows (1-based, as added) that joined the totals
};

// The totals line under a list: each amount column's sum over the rows `wiersze` (1-based), shown
// with the column's picture; no amount column, or no row, shows none.
void PokazSumyListy(ui::Window& w, Long listControl, const std::vector<size_t>& wiersze);

// The rows of an edited list.
class QueueManagerClass {
public:
    virtual ~QueueManagerClass() = default;
    template <class Row>
    void SetQueue(Queue<Row>& queue) { binding_ = std::make_shared<ui::QueueBinding<Row>>(queue); }
    virtual void PrimeFields() {}             // a new row in the queue's buffer
    // PrimeFields, then the buffer goes in before the row (at the end without one); 1 when added.
    virtual Byte Insert(Long beforeRow);
    virtual Byte Insert();
    virtual Byte Delete(Long row);            // 1 when deleted
    // A cell of the row was edited (the queue holds the typed value): 1 keeps it, 0 undoes it.
    virtual Byte AcceptField(Long row, std::string_view field) { (void)row, (void)field; return 1; }
    ui::ListBinding* binding() const { return binding_.get(); }

private:
    std::shared_ptr<ui::ListBinding> binding_;
};

// The editor of one column: the value before and after the edit.
class HYKEditSpinClass {
public:
    virtual ~HYKEditSpinClass() = default;
    virtual void Init() {}
    virtual void Kill() {}
    virtual void PrepareEdit() {}
    // After the typed value was written: 4 cancels the edit (the cell gets its value back).
    virtual Long TakeEvent(Long event);
    // The range a number must keep (a spin's limits); none at the start.
    void SetRange(Decimal low, Decimal high) { low_ = low, high_ = high, ranged_ = true; }
    Value GetCurrentValue() const { return current_; }
    Value GetOriginalValue() const { return original_; }
    void setValues(Value original, Value current) { original_ = std::move(original); current_ = std::move(current); }

private:
    Value original_, current_;
    Decimal low_, high_;
    bool ranged_ = false;
};

// The editor of a column whose value is chosen from a list: a text that is not one of the
// choices cancels the edit.
class HYKEditDropListClass : public HYKEditSpinClass {
public:
    Long TakeEvent(Long event) override;
    std::vector<std::string> CHOICES;
    Long DROPWIDTH = 0;
    std::string FORMAT;
};

// Edit in place over a browse list. A cell edit (a driver's "edit ?List ROW COLUMN TEXT"): the
// column's editor gets the value before and the typed value (Init, PrepareEdit),
// WlaczEdycjeKolumny, the cell is written, WylaczEdycjeKolumny, the editor's Kill. Columns not
// added as editable are not edited.
class EIPManagerClass {
public:
    virtual ~EIPManagerClass() = default;
    void SetBrowseQueue(BrowseQueueClass& browse);
    void SetQueueManager(QueueManagerClass& queue) { QUEUE = &queue; }
    void DodajEdytowalnaKolumne(Long column, HYKEditSpinClass& editor);
    void DodajNieedytowalnaKolumne(Long column);
    virtual void WlaczEdycjeKolumny(Long column) { EDITCOLUMN = column; }
    virtual void WylaczEdycjeKolumny(Long column) { (void)column; EDITCOLUMN = 0; }
    // The operation REQUEST asks for: 1 (or 11) insert a row before the selected one, 2 change
    // (the edit happens cell by cell), 3 delete the selected row. 1 when something was done.
    virtual Byte ObslugaEdycjiWirt();
    bool Edytuj(Long row, Long column, std::string_view text);
    bool editable(Long column) const;
    // A column may be edited now (by default: it was added as editable).
    virtual Byte CzyKolumnaEdytowalna(Long column) { return editable(column) ? 1 : 0; }

    BrowseQueueClass* BROWSE = nullptr;
    QueueManagerClass* QUEUE = nullptr;
    Long REQUEST = 0;
    Long EDITCOLUMN = 0;
    Long EDITROW = 0;  // the row of the cell being edited

private:
    std::vector<std::pair<Long, HYKEditSpinClass*>> editable_;
    std::vector<Long> fixed_;
};

// The sort header of a list: a click on a column header orders the list by that column (again:
// descending) and tells `SortOrderChanged`; `SortujKolejke` sorts the loaded rows.
class SortHeaderClassType : public EventTaker {
public:
    template <class Row>
    void Init(Queue<Row>&, Long listControl, std::string_view = {}, std::string_view = {}, const void* = nullptr) {
        LISTCONTROL = listControl;
    }
    virtual void SortOrderChanged(std::string_view order) { ORDER = std::string(order); }
    void SortujKolejke(std::string_view prefix = {});
    void SetAlerts() {}
    void Kill() {}
    Long TakeEvents() override;   // HeaderPressed on its list: 1

    Long LISTCONTROL = 0;
    std::string ORDER;
    std::string SCUSTOMSORT;
    Byte LADUJCALALISTE = 0;
    // The name a column sorts by (1-based); a column without one sorts by its queue field.
    std::vector<std::string> COLUMNNAMES;
};

// Column widths fitted to their contents: nothing to fit.
class AutoSizeColumnClassType : public EventTaker {
public:
    void Init() {}
    template <class Row>
    void AddListBox(Long listControl, Queue<Row>&) { lists_.push_back(listControl); }
    void Kill() { lists_.clear(); }
    Long TakeEvents() override { return 0; }

private:
    std::vector<Long> lists_;
};

}  // namespace host
