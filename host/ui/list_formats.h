#pragma once
// Saved column layouts of list boxes (table `FormatyList`), and the list popups' report and
// user-column items, which this host does not have (their items are none and their choices are
// not theirs). User-defined columns themselves: custom_columns.h.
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

// Analytics reports of a list.
class VTKvaroltReportsClass {
public:
    virtual ~VTKvaroltReportsClass() = default;
    void Init(Long procedureId, Long context, Long listNumber);
    Long GetContext(Byte flag = 0) const { (void)flag; return CONTEXT; }
    virtual Long GetListContext(Byte flag = 0) { return GetContext(flag); }
    void ModifyPopup(std::string& menuText, Long a = -1, Long b = 0) { (void)menuText; (void)a; (void)b; }
    Long DispatchChoice(Long choice) { (void)choice; return 0; }
    Long PROCEDUREID = 0, CONTEXT = 0, LISTNUMBER = 0;
};

}  // namespace host
