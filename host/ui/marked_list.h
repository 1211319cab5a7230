#pragma once
// Marking, keys and scrolling of a paged list window with marked rows: what every such list of
// the host does the same way, around the window's own routines.
//
// The list window keeps its query, its page queue and its `PagedList`, the marked rows
// (`erp::ZaznaczoneWiersze`) and its row builder; `MarkedList` keeps the anchors of range marking
// and the thumb, and runs
//   - the list's keys (`key`): the moves first, then Space and Ctrl+Space (toggle the row and
//     make it the anchor), Shift+Space / Shift+Up / Shift+Down (mark exactly the rows from the
//     anchor to the current row, walking the view between their positions), the same with Ctrl
//     (add the rows of the loaded page between them), Shift+F10 and the right button (a new
//     selection that opens the row popup), Ctrl+A (mark all), Ctrl+R (invert all), Ctrl+1..9
//     and Ctrl+Shift+1..9 (items 1 to 18 of the row popup), and the right button on the header
//     (the column-layout popup); any other key is the window's (`KeyResult::NotMine`);
//   - the clicks of a new selection (`click`): on the mark icon (the column that shows the row's
//     first field, wherever the user moved it) a plain or Ctrl click toggles, Shift marks from
//     the saved anchor, Ctrl+Shift adds the page rows between; elsewhere the row becomes current
//     and the anchor;
//   - the list's scroll events (`scroll`, `drag`), keeping the anchors on their rows.
// After every key but Shift+F10 and the right button the window posts one new selection to the
// list (`requestSelection`; none while one is pending).
//
// The window's part comes through `MarkedListHooks`. Every routine answers the window's stop
// flag: true makes the window leave at once.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "host/erp/marked_rows.h"
#include "host/rt/errors.h"
#include "host/ui/menu.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"

namespace host::ui {

struct MarkedListHooks {
    std::function<bool()> reopen;               // rebuilds and opens the list's query
    std::function<void()> makeCurrent;          // the selected row into the record buffers
    std::function<bool(int rc)> afterLoad;      // after a load: its failure, colours, buttons
    std::function<bool()> reread;               // re-reads the selected row's record into the buffers
    std::function<bool(Long item)> runMenuItem;  // item n of the row popup
    std::function<void()> headerPopup;          // the column-layout popup
    std::function<void()> recolour;             // after a change of marks or of the page
    std::function<void()> markingFailed;        // reading the rows for marks failed
};

enum class KeyResult { NotMine, Done, Leave };

// How a list's range marking counts its anchor (the declaration list's own rules; the default is
// every other list's).
struct MarkedListOptions {
    // A move that is no Shift or Ctrl+Shift Up/Down makes the selected row the anchor for every
    // range key, not only until Shift+Space or Ctrl+Shift+Space brings back the anchor saved by
    // the last click or Space.
    bool movesCarryAnchor = false;
    // Adding a range (Ctrl+Shift) walks the view from the anchor to the current row when the anchor
    // has scrolled off the page (rows above it count 0, -1, ...), instead of the page's rows only.
    bool rangeAcrossView = false;
};

template <class Row>
class MarkedList {
public:
    // `rowFromBuffers` rebuilds a row from the record buffers (after a toggle re-read them).
    MarkedList(Window& w, std::string listLabel, PagedQuery& query, Queue<Row>& page, PagedList<Row>& list,
               erp::ZaznaczoneWiersze& marks, std::string Row::*id, Byte Row::*cannotMark,
               std::function<void(Row&)> rowFromBuffers, MarkedListHooks hooks)
        : w_(w), label_(std::move(listLabel)), q_(query), page_(page), list_(list), marks_(marks), id_(id),
          cannotMark_(cannotMark), rowFromBuffers_(std::move(rowFromBuffers)), h_(std::move(hooks)) {}

    // The position text of a page row ("" out of range).
    std::string positionOf(Long row) const {
        if (row < 1 || size_t(row) > page_.records()) return {};
        RowKey k = list_.keyOf(size_t(row));
        return k.empty() ? std::string() : k.text();
    }
    void requestSelection() {
        if (pending_) return;
        pending_ = true;
        w_.post(EVENT::NewSelection, label_);
    }
    void selectionArrived() { pending_ = false; }
    // The selected row as the anchor of range marking.
    void anchorAt(Long row) {
        anchor_ = savedAnchor_ = row;
        anchorPos_ = savedAnchorPos_ = positionOf(row);
    }
    Long thumb() const { return thumb_; }
    void setOptions(MarkedListOptions o) { options_ = o; }

    // Reloads the page around the selected row, reopening the query when it asks for it.
    [[nodiscard]] bool reload() {
        if (!q_.isOpen() && h_.reopen()) return true;
        list_.select(size_t(std::max<Long>(0, w_.selection(label_))));
        int rc = list_.reload();
        if (rc == ErrNotOpen || rc == ErrReopenView) {
            if (h_.reopen()) return true;
            rc = list_.reload();
        }
        return h_.afterLoad(rc);
    }
    // Re-reads the selected row through the query: 0, or the read's code; `leave` when the
    // window must leave.
    int fetchSelected(FetchedRow& out, bool& leave) {
        leave = false;
        if (page_.empty()) return ErrNoRecords;
        list_.select(size_t(std::max<Long>(1, w_.selection(label_))));
        RowKey k = list_.keyOf(list_.selected());
        if (k.empty()) return ErrNotFound;
        int rc = q_.fetchOne(k, out);
        if (rc == ErrNotOpen) {
            if ((leave = h_.reopen())) return rc;
            rc = q_.fetchOne(k, out);
        }
        return rc;
    }

    // ---- marking -------------------------------------------------------------------------------
    [[nodiscard]] bool toggle() {
        if (page_.empty()) return false;
        h_.makeCurrent();
        if (h_.reread()) return true;
        Row& r = page_[list_.selected() - 1];
        if (r.*cannotMark_) return false;
        marks_.przelacz(r.*id_);
        rowFromBuffers_(r);
        recolour();
        return false;
    }
    [[nodiscard]] bool markAll(bool invert) {
        if (h_.reopen()) return true;
        int rc = list_.forEach([&](const Row& r, const RowKey&) {
            invert ? marks_.przelacz(r.*id_) : marks_.dodaj(r.*id_);
            return true;
        });
        return afterMarking(rc);
    }
    // Exactly the rows from the anchor row to the current row, walking the view between them.
    [[nodiscard]] bool markFromAnchor() {
        marks_.wyczysc();
        RowKey from, to;
        if (q_.keyFromText(anchorPos_, from) != 0 || q_.keyFromText(currentPos_, to) != 0) return reload();
        const auto dir = anchor_ < current_ ? ListDirection::Forward : ListDirection::Backward;
        int rc = list_.walk(&from, dir, [&](const Row& r, const RowKey& k) {
            marks_.dodaj(r.*id_);
            return !(k == to);
        });
        return afterMarking(rc);
    }
    // The rows of the loaded page between the anchor row and the current row, added to the marks.
    [[nodiscard]] bool addPageRange() {
        const Long from = std::max<Long>(1, std::min(anchor_, current_));
        const Long to = std::min<Long>(Long(page_.records()), std::max(anchor_, current_));
        for (Long i = from; i <= to; ++i) marks_.dodaj(page_[size_t(i) - 1].*id_);
        return afterMarking(0);
    }

    // The same counted through the view: from the page's first row to the lower of the two numbers
    // (rows above the page count 0, -1, and so on; below it past the last), then every row up to the
    // higher one, stopping at the end of the rows.
    [[nodiscard]] bool addViewRange() {
        if (page_.empty()) return afterMarking(0);
        const Long lower = std::min(anchor_, current_), higher = std::max(anchor_, current_);
        RowKey start = list_.keyOf(1);
        if (start.empty()) return reload();
        Long reached = 1;
        if (lower != 1) {
            const bool up = lower < 1;
            const Long steps = up ? 1 - lower : lower - 1;
            Long visited = 0;
            int rc = list_.walk(&start, up ? ListDirection::Backward : ListDirection::Forward,
                                [&](const Row&, const RowKey& k) {
                                    start = k;
                                    return visited++ < steps;
                                });
            if (rc != 0 && rc != ErrNoRecords) return afterMarking(rc);
            const Long moved = std::max<Long>(0, visited - 1);
            reached = up ? 1 - moved : 1 + moved;
        }
        Long left = higher - reached + 1;
        if (left <= 0) return afterMarking(0);
        int rc = list_.walk(&start, ListDirection::Forward, [&](const Row& r, const RowKey&) {
            marks_.dodaj(r.*id_);
            return --left > 0;
        });
        return afterMarking(rc);
    }
    [[nodiscard]] bool addRange() { return options_.rangeAcrossView ? addViewRange() : addPageRange(); }

    // ---- keys, clicks, scrolling ---------------------------------------------------------------
    KeyResult key(Long k) {
        SETKEYCODE(k);
        const Long code = KEY::code(k), mod = KEY::modifiers(k);
        const bool shift = mod == KEY::Shift, ctrl = mod == KEY::Ctrl, ctrlShift = mod == (KEY::Ctrl | KEY::Shift);
        // The list control moves first; the key's own work follows.
        if (auto move = moveOf(code); move && scroll(*move)) return KeyResult::Leave;
        SETKEYCODE(k);
        const Long sel = Long(list_.selected());
        bool stop = false;
        if (code == KEY::Space && (mod == 0 || ctrl)) {
            h_.makeCurrent();
            anchorAt(sel);
            stop = toggle();
        } else if ((code == KEY::Space || code == KEY::Up || code == KEY::Down) && (shift || ctrlShift)) {
            current_ = sel;
            currentPos_ = positionOf(sel);
            h_.makeCurrent();
            if (code == KEY::Space) {
                anchor_ = savedAnchor_;
                anchorPos_ = savedAnchorPos_;
            } else {
                savedAnchor_ = anchor_;
                savedAnchorPos_ = anchorPos_;
            }
            stop = shift ? markFromAnchor() : addRange();
        } else if (code == KEY::F10 && shift) {
            w_.post(EVENT::NewSelection, label_, k);
            return KeyResult::Done;
        } else if (code == KEY::A && ctrl) {
            stop = markAll(false);
        } else if (code == KEY::R && ctrl) {
            stop = markAll(true);
        } else if (code >= KEY::Digit0 + 1 && code <= KEY::Digit0 + 9 && (ctrl || ctrlShift)) {
            stop = h_.runMenuItem(code - KEY::Digit0 + (ctrlShift ? 9 : 0));
        } else if (code == KEY::MouseRight) {
            const auto* l = w_.find(label_);
            // On the headers or in the empty space below the last row the list shows (a short page
            // leaves some): the layouts' header menu; on a row, the row menu. An empty list shows
            // no row to be below: its row menu offers the marking items disabled.
            const Long ostatni = page_.empty() ? (l ? l->items : 0) : Long(page_.records());
            if (l && ((l->mouseRow < 1 && l->mouseRow != -1) || l->mouseRow > ostatni)) h_.headerPopup();
            else w_.post(EVENT::NewSelection, label_, k);
            return KeyResult::Done;
        } else if (!moveOf(code)) {
            return KeyResult::NotMine;
        }
        if (stop) return KeyResult::Leave;
        requestSelection();
        return KeyResult::Done;
    }

    // A new selection made with the left button (with or without Ctrl and Shift).
    [[nodiscard]] bool click(Long k) {
        const Long mod = KEY::modifiers(k);
        const Long sel = w_.selection(label_);
        auto* l = w_.find(label_);
        const auto format = w_.listFormat(label_);
        const bool onIcon = l && l->onIcon && format && format->valueField(int(l->mouseColumn)) == 0;
        bool stop = false;
        if (!onIcon) {
            h_.makeCurrent();
            anchorAt(sel);
        } else if (mod == 0 || mod == KEY::Ctrl) {
            h_.makeCurrent();
            stop = toggle();
            anchorAt(sel);
        } else if (mod == KEY::Shift) {
            current_ = sel;
            currentPos_ = positionOf(sel);
            anchor_ = savedAnchor_;
            anchorPos_ = savedAnchorPos_;
            h_.makeCurrent();
            stop = markFromAnchor();
        } else {
            current_ = sel;
            anchor_ = Long(list_.selected());
            stop = addRange();
        }
        if (l) l->mouseColumn = 0;
        return stop;
    }

    [[nodiscard]] bool scroll(ListScroll move) {
        const Long k = KEYCODE();
        SETKEYCODE(0);
        if (page_.empty()) return false;
        list_.select(size_t(std::max<Long>(1, w_.selection(label_))));
        auto r = list_.scroll(move);
        if (r.code != 0 && r.code != ErrNoRecords) return h_.afterLoad(r.code);
        anchor_ += r.shift;
        savedAnchor_ += r.shift;
        current_ += r.shift;
        recolour();
        w_.setSelection(label_, Long(list_.selected()));
        const Long code = KEY::code(k), mod = KEY::modifiers(k);
        const bool keepsAnchor =
            (code == KEY::Up || code == KEY::Down) && (mod == KEY::Shift || mod == (KEY::Ctrl | KEY::Shift));
        h_.makeCurrent();
        if (!keepsAnchor && options_.movesCarryAnchor) {
            anchorAt(Long(list_.selected()));
        } else if (!keepsAnchor) {
            anchor_ = Long(list_.selected());
            anchorPos_ = positionOf(anchor_);
        }
        requestSelection();
        thumb_ = r.thumb;
        if (auto l = w_.find(label_)) l->thumb = thumb_;
        return false;
    }
    // A drag of the thumb moves the list only to either end.
    void drag() {
        const auto* l = w_.find(label_);
        if (l && l->thumb <= 1) w_.post(EVENT::ScrollTop, label_);
        else if (l && l->thumb >= 100) w_.post(EVENT::ScrollBottom, label_);
    }
    // The list's scroll events; nullopt for another event.
    std::optional<bool> scrollEvent(Long event) {
        if (event == EVENT::ScrollDrag) {
            drag();
            return false;
        }
        if (auto s = listScrollOf(event)) return scroll(*s);
        return std::nullopt;
    }

private:
    static std::optional<ListScroll> moveOf(Long code) {
        switch (code) {
        case KEY::Up: return ListScroll::Up;
        case KEY::Down: return ListScroll::Down;
        case KEY::PgUp: return ListScroll::PageUp;
        case KEY::PgDn: return ListScroll::PageDown;
        case KEY::Home: return ListScroll::Top;
        case KEY::End: return ListScroll::Bottom;
        default: return std::nullopt;
        }
    }
    void recolour() {
        if (h_.recolour) h_.recolour();
    }
    [[nodiscard]] bool afterMarking(int rc) {
        if (rc != 0 && rc != ErrNoRecords) {
            h_.markingFailed();
            return false;
        }
        if (reload()) return true;
        requestSelection();
        return false;
    }

    Window& w_;
    std::string label_;
    PagedQuery& q_;
    Queue<Row>& page_;
    PagedList<Row>& list_;
    erp::ZaznaczoneWiersze& marks_;
    std::string Row::*id_;
    Byte Row::*cannotMark_;
    std::function<void(Row&)> rowFromBuffers_;
    MarkedListHooks h_;
    MarkedListOptions options_;
    bool pending_ = false;
    Long anchor_ = 0, savedAnchor_ = 0, current_ = 0;
    std::string anchorPos_, savedAnchorPos_, currentPos_;
    Long thumb_ = 0;
};

}  // namespace host::ui
