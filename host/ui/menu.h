#pragma once
// Popup menus: the menu text the module writes, its model, `POPUP` and the host popup object.
//
// Menu text: items separated by '|'; "-" alone is a separator line; an item text may start with
// '~' (disabled), '+' (checked) or '-' (can be checked, not checked) and with "[icon]"; the text
// after a tab character is the shortcut shown; "Name{item|item}" is a submenu. Items are
// numbered 1, 2, ... in order, separators and submenu headers not counted: `POPUP` returns that
// number, 0 when nothing was chosen.
//
// Every item has a short name by which scripts and popup classes choose it: the name given with
// `AddItem`, or else the item text without '&', without the shortcut and without blanks at
// either end ("&Zaznacz\tSpacja" -> "Zaznacz").
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host::ui {

struct MenuItem {
    std::string text;       // as shown, markers removed ("Zaznacz\tSpacja")
    std::string name;       // short name
    std::string icon;
    bool enabled = true;
    bool checked = false;
    bool separator = false;
    // What a disabled item waits for ("?Switch is on"), when its builder says: a refused choice
    // names it.
    std::string waitsFor;
    Long number = 0;        // 1-based among the choosable items, 0 for separators and submenus
    std::vector<MenuItem> children;  // a submenu
};

struct Menu {
    std::vector<MenuItem> items;

    static Menu parse(std::string_view text);
    std::string text() const;  // the menu text again (explicit names are not part of it)

    // Numbers the items again after a change.
    void renumber();
    // The item with that number / short name (case-insensitive, blank-trimmed); nullptr when none.
    const MenuItem* byNumber(Long number) const;
    const MenuItem* byName(std::string_view name) const;
    MenuItem* byName(std::string_view name);
    // A choice as a driver writes it: a short name, or "#n" for the item number.
    const MenuItem* find(std::string_view choice) const;
    Long count() const;  // choosable items
    bool empty() const { return count() == 0; }
};

// The short name derived from an item text.
std::string shortName(std::string_view itemText);

// Asks the thread's driver to choose from the menu; the number of the chosen item, 0 when the
// popup was dismissed or the chosen item is disabled. A choice made in advance by a driver
// (`setPendingMenuChoice`) answers the next popup of the thread.
Long choosePopup(const Menu& menu);
void setPendingMenuChoice(std::string choice);

}  // namespace host::ui

namespace host {

// Shows a popup menu and returns the number of the chosen item (0: none). The position is
// where the menu would appear; it is stored nowhere.
Long POPUP(std::string_view menuText, Long x = 0, Long y = 0, Long option = 0);

// The host's popup object: a menu built from texts and named items, asked once or many times.
class HYKPopupClass {
public:
    virtual ~HYKPopupClass() = default;
    void Init();                                       // empties the menu
    void Kill() { Init(); }
    // Adds the items of a menu text at the end.
    void AddMenu(std::string_view menuText);
    // Adds one item with a short name (empty name: derived from the text); "-" adds a separator.
    void AddItem(std::string_view text, std::string_view name = {});
    void AddSeparator() { AddItem("-"); }
    void SetItemEnable(std::string_view name, bool enable);
    void SetItemCheck(std::string_view name, bool checked);
    std::string GetMenuText() const { return menu_.text(); }
    Long GetItems() const { return menu_.count(); }
    std::string GetItemName(Long number) const;        // "" when none
    bool GetItemEnabled(Long number) const;
    Long GetItemNumber(std::string_view name) const;   // 0 when none
    // Shows the menu: the chosen item's number (0: none); its name is then `LastChoice`.
    Long Ask();
    std::string LastChoice;

    const ui::Menu& menu() const { return menu_; }

private:
    ui::Menu menu_;
};

}  // namespace host
