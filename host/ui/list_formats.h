#pragma once
// Saved column layouts of list boxes (table `FormatyList`), and the list popups' report items: the
// reports registered for a procedure's list (`ZarejestrujRaportListy`); running one is recorded
// (`ui::uiActions`, "report NAME procedure P list L context C"). User-defined columns:
// custom_columns.h.
//
// A layout manager keeps one layout per user, application, key and list number: its menu items
// ("Zapisz układ kolumn", "Przywróć domyślny układ kolumn") save the list's current format as the
// user's layout or drop it and put the window's designed format back; `Init` applies a saved
// layout to the list.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/ui/custom_columns.h"
#include "host/ui/window_manager.h"

namespace host {

class ListFormatManagerClass : public EventTaker {
public:
    // `window`: the window of the list control (default: the thread's top window, which is another
    // window's while the list's own is not open yet).
    void Init(std::string_view application, std::string_view key, Long userId, Long listControl, Long listNumber,
              ui::Window* window = nullptr);
    virtual void BindInterface(Long a = 1, Long b = 2, Long c = 0) { (void)a; (void)b; (void)c; }
    // The format as the list control writes it back (its normal form); "" when it is no format.
    virtual std::string ModifyFormat(std::string_view format);
    virtual Long GetFormatVariant() { return 1; }
    // Adds the layout items to a menu text and remembers their numbers.
    void MakePopup(std::string& menuText, Long option = 0);
    // 1 when the choice is one of the layout items (and it was done), else 0.
    Long DispatchChoice(Long choice);
    // The popup of the column headers and its choice.
    std::string VTCreateHeaderPopup();
    Long VTExecuteHeaderPopup(Long choice);
    virtual void Kill(Long a = 0, Long b = 0) { (void)a; (void)b; }
    Long TakeEvents() override { return 0; }

    // The layout operations behind the items.
    bool SaveLayout();
    bool DropLayout();
    std::string savedLayout() const;  // "" when none

    Byte M_FORCEREFRESH = 0, ALLOWADD = 1, ALLOWDELETE = 1, ALLOWCHANGE = 1;
    Long M_USERID = 0;
    std::string APPLICATION, KEY;
    Long LISTCONTROL = 0, LISTNUMBER = 0;

private:
    ui::Window* window_ = nullptr;
    std::string designed_;
    Long firstItem_ = 0;  // number of the first layout item in the last menu, 0 none
};

class VTListFormatManagerClass : public ListFormatManagerClass {};

// The column layouts of one of an editor's lists: a saved format is normalised without its
// trailing blanks, as the list control takes it.
class FormatListyEdytora : public VTListFormatManagerClass {
public:
    std::string ModifyFormat(std::string_view format) override;
    Long GetFormatVariant() override { return 1; }
};

// The host's analytics reports offered in the menus of one list of a procedure, in the order
// registered.
void ZarejestrujRaportListy(Long procedureId, Long listNumber, std::string name);
void WyczyscRaportyList();

// Analytics reports of a list.
class VTKvaroltReportsClass {
public:
    virtual ~VTKvaroltReportsClass() = default;
    void Init(Long procedureId, Long context, Long listNumber);
    Long GetContext(Byte flag = 0) const { (void)flag; return CONTEXT; }
    virtual Long GetListContext(Byte flag = 0) { return GetContext(flag); }
    // Adds the list's reports to a menu text (after a separator) and remembers their numbers.
    void ModifyPopup(std::string& menuText, Long a = -1, Long b = 0);
    // 1 when the choice is one of the report items (the report was run), else 0.
    Long DispatchChoice(Long choice);
    Long PROCEDUREID = 0, CONTEXT = 0, LISTNUMBER = 0;

private:
    std::vector<std::string> items_;   // the reports of the last menu
    Long firstItem_ = 0;               // number of the first report item in it, 0 none
};

// Sets up a list's layouts and reports: application "ERP VT", key "<procedure id>:<variant>", the
// operator, the list control and the list number.
void ustawFormatyListy(FormatListyEdytora& f, VTKvaroltReportsClass& r, ui::Window& w, Long lista, Long numerListy,
                       Long idProcedury);

}  // namespace host
