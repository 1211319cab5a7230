#pragma once
// The host's ribbon: a model of contextual tabs, groups and controls that windows add and remove.
// Nothing is drawn; the model is what tests read. A ribbon drop-down (`GeneratePopup`) shows its
// menu through the driver and reports the choice to the window as notification 106 with the
// control in the high and the item in the low 16 bits of the parameter.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host::ui {
class Window;
}

namespace host {

class VTRibbonManagerClass {
public:
    struct Item {
        std::string id, caption, icon, action;
        Long kind = 0, style = 0;
        long thread = 0;
        unsigned long handle = 0;   // the mirrored window control
        Long popupControl = 0;      // AddPopupParent
        bool visible = true, enabled = true;
    };
    struct Group {
        std::string id, caption;
        std::vector<Item> items;
    };
    struct Tab {
        std::string id, title;
        long thread = 0;
        bool created = false;
        std::vector<Group> groups;
    };

    // The id of a new tab, "" when the host cannot create it.
    std::string AddRibbonTab(std::string_view title, Long option1 = 0, Long option2 = 0);
    std::string AddRibbonGroup(std::string_view caption, std::string_view tabId, Long option = 0);
    std::string AddControl(std::string_view groupId, std::string_view caption, std::string_view icon,
                           std::string_view action, Long kind, Long style, long thread = 0, unsigned long handle = 0);
    void AddPopupParent(Long control, std::string_view itemId);
    void SetControlState(std::string_view itemId, Long visible, Long enabled);
    void CreateRibbon(std::string_view tabId);
    void RemoveRibbonTab(std::string_view tabId);

    // Tests: the next n tabs cannot be created; a copy of the tabs.
    void failNextTabs(int n);
    std::vector<Tab> tabs() const;
    std::optional<Item> findItem(std::string_view itemId) const;
    void reset();

private:
    mutable std::mutex m_;
    std::vector<Tab> tabs_;
    int failing_ = 0;
    long nextId_ = 1;
};

// The process's ribbon manager.
VTRibbonManagerClass& OVTRIBBONMGR();

// What a user reaches of a window's contextual tab (the tab its thread made under the window's
// title), for the drivers.
struct RibbonItemView {
    std::string group, caption, icon;
    Long dropDown = 0;       // the drop-down a click opens (notification 107 to the window), 0 none
    Long control = 0;        // the mirrored control (0 none: the standard edit actions)
    bool visible = true, enabled = true;
};
std::vector<RibbonItemView> ribbonItemsOf(const ui::Window& w);
// Clicks the item of the window's tab named by its caption (case-insensitive; the accelerator's
// '&' not counted), or, for an item shown by its icon alone, by that icon's name: a mirrored
// control gets its Accepted event, a drop-down item asks the window for its popup. "" when done,
// else why not.
std::string pressRibbonItem(ui::Window& w, std::string_view name);
// The item of the window's tab a name would click (the first one a user can click where several
// have it); nullopt when none has it.
std::optional<RibbonItemView> ribbonItemNamed(const ui::Window& w, std::string_view name);

class VTRibbonClass {
public:
    virtual ~VTRibbonClass() = default;
    // Slots in the host's order.
    virtual void Init() {}
    virtual void BuildRibbon() {}
    virtual void ReleaseControls() {}
    // The host's part of an event: nothing; 0.
    virtual Long TakeEvent(Long event, Long control) { (void)event; (void)control; return 0; }
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    // The manager's operations through OMGR (nothing and "" without one). AddRibbonTab keeps
    // the id of the tab in TABID.
    std::string AddRibbonTab(std::string_view title, Long option1 = 0, Long option2 = 0);
    std::string AddRibbonGroup(std::string_view caption, std::string_view tabId, Long option = 0);
    std::string AddControl(std::string_view groupId, std::string_view caption, std::string_view icon,
                           std::string_view action, Long kind, Long style, long thread = 0, unsigned long handle = 0);
    void AddPopupParent(Long control, std::string_view itemId);
    void SetControlState(std::string_view itemId, Long visible, Long enabled);
    void CreateRibbon();
    // Shows a drop-down menu; the choice goes to the thread's window as notification 106.
    void GeneratePopup(std::string_view menuText, Long control, long thread = 0);
    // Removes a tab; without an id the object's own.
    void RemoveRibbonTab(std::string_view tabId = {});

    struct Mimic {
        unsigned long handle = 0;
        Long flag = 0;
        std::string tabId;
    };
    std::vector<Mimic> QRIBBONMIMICS;
    VTRibbonManagerClass* OMGR = nullptr;
    Byte DISABLED = 0;
    std::string TABID;
};

}  // namespace host
