#pragma once
// What a version gives the family form shell: its window (controls in declaration order), its
// control dispatch (label, events, skipped in the accept-all pass, handler) and its list formats.
// The newest window is written out whole (layout_g20.cpp, dispatch_g20.cpp); an older or sibling
// version names that window as its base and states only its differences: controls dropped, renamed,
// given another text, inserted or moved after another; dispatch rows dropped, replaced or added;
// list formats replaced. The shell itself never asks which version it runs.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/vat7/engine/form_version.h"
#include "host/rt/types.h"
#include "host/ui/window.h"

namespace vat7 {

class Vat7Form;

// The answer of a handler: go on (the after-handling step follows), cycle (the event ends without
// its default action), or leave (the closing routine has run: nothing of the form runs anymore).
enum class Wynik : Byte { Dalej, Cykl, Wyjscie };
using Handler = Wynik (*)(Vat7Form&);

// The events a dispatch row answers (a mask).
namespace zdarzenie {
inline constexpr Byte Akceptacja = 1;    // accepted
inline constexpr Byte NowyWybor = 2;     // new selection
inline constexpr Byte Klawisz = 4;       // alert key (and double click on a list)
inline constexpr Byte Przewijanie = 8;   // list scrolling (up, down, page, top, bottom)
inline constexpr Byte Suwak = 16;        // thumb drag
inline constexpr Byte PrzedKlawiszem = 32;  // pre-alert key
inline constexpr Byte KoniecEdycji = 64;    // the host's end-of-edit event (0x730) posted to a control
inline constexpr Byte Kazde = Akceptacja | NowyWybor | Klawisz | Przewijanie | Suwak | PrzedKlawiszem;  // any
}  // namespace zdarzenie

struct DispatchRow {
    std::string_view label;
    Byte events = zdarzenie::Akceptacja;
    bool skipInPass = false;   // accepted* : ignored while the accept-all pass runs
    Handler handler = nullptr;
};

// The first lines of the two VAT-ZD side headings, by the party whose data the side lists: most
// forms head the creditor's tab with the debtor's data and the debtor's tab with the creditor's;
// some quarterly forms name the side's own party instead.
inline constexpr const char* ZdNaglowekDanychDluznika =
    "B. DANE IDENTYFIKACYJNE DŁUŻNIKA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY ";
inline constexpr const char* ZdNaglowekDanychWierzyciela =
    "B. DANE IDENTYFIKACYJNE WIERZYCIELA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY ";

// One difference of a window from its base.
struct LayoutPatch {
    enum class Op : Byte {
        Drop,         // the control `label` (and, for a container, what it holds) goes
        Rename,       // `label` becomes `arg`
        Text,         // the caption of `label` becomes `arg`
        Tip,          // the tool-tip of `label` becomes `arg`
        Picture,      // the value picture of `label` becomes `arg`
        InsertAfter,  // `make()` goes in right after `label` (after its container's end for a container)
        MoveAfter,    // `label` moves right after `arg`
        MoveBefore,   // `label` moves right before `arg` (into the container `arg` lies in, at its place)
        Value,        // the value the radio `label` gives its option becomes `arg`
        TipAmounts,   // the tool-tip of every amount spin (a signed picture) whose label begins with
                      // `label` becomes `arg` (the boxes' tip stated once for a whole window)
        Hide,         // `label` is declared hidden
        Show,         // `label` is declared shown (an older window shows what its base hides)
    };
    Op op;
    std::string_view label;
    std::string_view arg = {};
    host::ui::ControlDef (*make)() = nullptr;
    std::vector<host::ui::ControlDef> (*makeRun)() = nullptr;  // InsertAfter of several controls (a tab and
                                                               // what it holds), in place of make
};

// Several runs of patches (layout, dispatch, labels) as one list, in their order (a run shared by
// windows or records between their own patches).
template <class T, std::size_t... N>
constexpr auto polacz(const T (&... runy)[N]) {
    std::array<T, (N + ...)> lista{};
    std::size_t i = 0;
    ((std::copy(std::begin(runy), std::end(runy), lista.begin() + long(i)), i += N), ...);
    return lista;
}

struct DispatchPatch {
    enum class Op : Byte { Drop, Replace, Add };
    Op op;
    DispatchRow row;           // Drop and Replace find the row by label and events; a Replace
                               // without a handler keeps the row and takes only its pass flag
};

// The typed amounts that round and recalculate in the save's accept-all pass too (the base window
// skips them there), so that a box typed without a handler of its own is never stored beside
// totals computed before it. On this host the pass repeats what was done already: a box is
// accepted the moment it is typed or stepped, and then rounds and recalculates (by its own
// handler, or by the recalculation every box of a total gets), so no saved value differs with or
// without these rows.
inline constexpr DispatchPatch KwotyWPrzebieguAkceptacji[] = {
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_144", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_145", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_96", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_116", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_122", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_129", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_130", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_29", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_93", zdarzenie::Akceptacja, false, nullptr}},
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_118", zdarzenie::Akceptacja, false, nullptr}},
};

// The list format of a list control (the shown columns, host list-format syntax).
struct ListFormat {
    std::string_view list;
    std::string_view format;
};

// A button of the ribbon tab's group "Ogólne", mirroring a tool-bar control: its caption (translated
// when shown), icon, action key, the host's control kind and style, and the number of its drop-down
// (2 print, 4 mail, 6 graph; 0 none). In a window's patches an item replaces the base's item of the
// same control, or, with `after`, goes in right after the item of that control.
struct RibbonItem {
    std::string_view control;
    std::string_view caption;
    std::string_view icon;
    std::string_view action;
    Long kind = 1, style = 4;
    Long popup = 0;
    std::string_view after = {};
};

// The objects the window manager of the form holds. A window names the order in which they are
// registered, which is the order in which each event reaches them. Decision: they are made with the
// form, in its members' order, not in the order a window would create them: nothing reads one
// while another is made, so only this order of registration is seen.
enum class WindowObject : Byte {
    Print, Graph, Analysis, Pin, Settlements, SettlementPopup, ZdPositions, ZdTotals, Attachments,
    AttachmentPopup, SplitBar,
};

// When an accepted event enables "Zapisz" again (while saving is not locked): before the event
// takers (list formats, column sizer, sort header) see it, so that one they take still enables
// it, or only after none of them took it.
enum class SaveReenabling : Byte { Base, BeforeTakers, AfterTakers };

// The pre-posting list's totals switch while the host bans list totals: the base's; disabled (it
// shows, greyed); or hidden.
enum class TotalsBanned : Byte { Base, Disabled, Hidden };

// The column header of the pre-posting list: the base's; not bound; or bound (a click orders the
// list by that column, or the header sorts the whole list in memory where it loads it).
enum class PrePostingSort : Byte { Base, None, Bound };

// The two arrow buttons of the attachment list: the base's; created after the control registry
// (registered with the number 0 their variables still hold); or created before it and registered
// with their run-time numbers.
enum class AttachmentArrows : Byte { Base, AfterRegistry, BeforeRegistry };

// The tool-bar strip (the window's first control) in the control registry: the base's; registered
// like every control; or left out, the registry starting with the first button on it.
enum class ToolbarStrip : Byte { Base, Registered, LeftOut };

// The text a box's row prints beside it on the form (its lines joined by blanks); the window shows
// it after the box's number, or alone for a box the form numbers nowhere.
struct BoxLabel {
    std::string_view control;  // "?VAT7:Liczba_58"
    std::string_view text;
};

// The tables a form opens for its thread before its window, in their order: the family's twenty;
// the older monthly forms without the VAT-ZD documents' table (19); the quarterly forms that also
// open the VAT-ZD documents' rate rows (21). Decision: a form opens the list of its kind even
// where it reads fewer of them (VAT-7 (7) the family's twenty, where it reads three; VAT-7 (8) the
// nineteen, where it reads seventeen): a table opened and not read changes nothing the user sees,
// and a table of a module the installation lacks is not opened at all (form.cpp).
inline constexpr std::string_view TabeleRodziny[] = {
    "BilansOtwarciaNag", "DaneBinarne", "Firma", "ImpNag", "KompNag", "KrajeCelne", "MemNag", "OpeKarty", "PikNag", "PodElem",
    "PodElemDok", "PodNag", "Predekrety", "Rozrachunki", "SadNag", "TraNag", "TraPlat", "UpoNag", "Urzedy", "Zapisy"};
inline constexpr std::string_view TabeleBezDokumentowZD[] = {
    "BilansOtwarciaNag", "DaneBinarne", "Firma", "ImpNag", "KompNag", "KrajeCelne", "MemNag", "OpeKarty", "PikNag", "PodElem",
    "PodNag", "Predekrety", "Rozrachunki", "SadNag", "TraNag", "TraPlat", "UpoNag", "Urzedy", "Zapisy"};
inline constexpr std::string_view TabeleZPozycjamiDokumentowZD[] = {
    "BilansOtwarciaNag", "DaneBinarne", "Firma", "ImpNag", "KompNag", "KrajeCelne", "MemNag", "OpeKarty", "PikNag", "PodElem",
    "PodElemDok", "PodElemDokVat", "PodNag", "Predekrety", "Rozrachunki", "SadNag", "TraNag", "TraPlat", "UpoNag", "Urzedy",
    "Zapisy"};

// Anchoring flags of the resizer (the host's codes) and the controls that move with each.
struct Kotwica {
    Long flagi;
    std::initializer_list<std::string_view> kontrolki;
};

struct WindowData {
    const WindowData* base = nullptr;                              // null: the full window below
    std::vector<host::ui::ControlDef> (*controls)() = nullptr;     // the full window's controls
    std::span<const LayoutPatch> layout = {};
    std::span<const DispatchRow> dispatch = {};                    // the full window's dispatch
    std::span<const DispatchPatch> dispatchPatches = {};
    std::span<const ListFormat> listFormats = {};                  // full, or replacements over the base
    std::span<const RibbonItem> ribbon = {};                       // full, or replacements (by control) and
                                                                   // insertions (`after`), in order
    std::string_view icon = {};                                    // empty: the base's
    void (*availability)(Vat7Form&) = nullptr;                     // the window's own last steps of the
                                                                   // control availability (not inherited)
    std::span<const WindowObject> objects = {};                    // registration order; empty: the base's
    std::string_view splitOrientation = {};                        // the split bar's axis; empty: the base's
    SaveReenabling saveReenabling = SaveReenabling::Base;          // Base: the base's (the full window: before)
    TotalsBanned totalsBanned = TotalsBanned::Base;                // Base: the base's (the full window: disabled)
    PrePostingSort prePostingSort = PrePostingSort::Base;          // Base: the base's (the full window: none)
    AttachmentArrows attachmentArrows = AttachmentArrows::Base;    // Base: the base's (the full window: after)
    ToolbarStrip toolbarStrip = ToolbarStrip::Base;                // Base: the base's (the full window: registered)
    std::span<const BoxLabel> boxLabels = {};                      // the row texts beside the boxes (not
                                                                   // inherited: each form prints its own)
    std::span<const std::string_view> tables = {};                 // empty: the base's (the full window:
                                                                   // TabeleRodziny)
    std::span<const Kotwica> anchors = {};                         // the window's own resizer anchors, over
                                                                   // the family's (empty: the base's)
    // The recalculation that follows a typed box a total adds (null: the base's; the full window
    // without one: the family's).
    Handler recalculation = nullptr;
    bool anchorsAlone = false;                                     // those anchors are all the window gives the
                                                                   // resizer, in their order (none of the
                                                                   // family's; the attachments pane's follow)
};

// The controls of a window with every patch of its chain applied (base first).
std::vector<host::ui::ControlDef> controlsOf(const WindowData& s);
std::vector<DispatchRow> dispatchOf(const WindowData& s);
std::string listFormatOf(const WindowData& s, std::string_view list);
std::string_view iconOf(const WindowData& s);
std::span<const WindowObject> objectsOf(const WindowData& s);
std::string_view splitOrientationOf(const WindowData& s);
SaveReenabling saveReenablingOf(const WindowData& s);
TotalsBanned totalsBannedOf(const WindowData& s);
PrePostingSort prePostingSortOf(const WindowData& s);
AttachmentArrows attachmentArrowsOf(const WindowData& s);
ToolbarStrip toolbarStripOf(const WindowData& s);
std::span<const std::string_view> tablesOf(const WindowData& s);
std::span<const Kotwica> anchorsOf(const WindowData& s);
bool anchorsAloneOf(const WindowData& s);
Handler recalculationOf(const WindowData& s);  // null: the family's  // of the window whose anchors anchorsOf gives
std::vector<RibbonItem> ribbonOf(const WindowData& s);
// The label a control of the base window bears in this one (its renames followed): the shell names
// controls as the full window does.
std::string labelOf(const WindowData& s, std::string_view label);
// The window definition of a version (title and procedure name from its identity), built once.
const host::ui::WindowDef& windowDefOf(const FormVersion& v);

// The window of generation G20 and its dispatch (VAT-7 (20)).
extern const WindowData G20Window;
std::vector<host::ui::ControlDef> layoutG20();

}  // namespace vat7
