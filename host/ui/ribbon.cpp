#include "host/ui/ribbon.h"

#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace host {

VTRibbonManagerClass& OVTRIBBONMGR() {
    static VTRibbonManagerClass m;
    return m;
}

std::string VTRibbonManagerClass::AddRibbonTab(std::string_view title, Long, Long) {
    std::lock_guard lock(m_);
    if (failing_ > 0) {
        --failing_;
        return {};
    }
    Tab t;
    t.id = "TAB" + std::to_string(nextId_++);
    t.title = std::string(title);
    t.thread = THREAD();
    tabs_.push_back(t);
    return t.id;
}

std::string VTRibbonManagerClass::AddRibbonGroup(std::string_view caption, std::string_view tabId, Long) {
    std::lock_guard lock(m_);
    for (auto& t : tabs_)
        if (t.id == tabId) {
            Group g;
            g.id = "GRP" + std::to_string(nextId_++);
            g.caption = std::string(caption);
            t.groups.push_back(g);
            return g.id;
        }
    return {};
}

std::string VTRibbonManagerClass::AddControl(std::string_view groupId, std::string_view caption,
                                             std::string_view icon, std::string_view action, Long kind, Long style,
                                             long thread, unsigned long handle) {
    std::lock_guard lock(m_);
    for (auto& t : tabs_)
        for (auto& g : t.groups)
            if (g.id == groupId) {
                Item i;
                i.id = "ITM" + std::to_string(nextId_++);
                i.caption = std::string(caption);
                i.icon = std::string(icon);
                i.action = std::string(action);
                i.kind = kind;
                i.style = style;
                i.thread = thread;
                i.handle = handle;
                g.items.push_back(i);
                return i.id;
            }
    return {};
}

void VTRibbonManagerClass::AddPopupParent(Long control, std::string_view itemId) {
    std::lock_guard lock(m_);
    for (auto& t : tabs_)
        for (auto& g : t.groups)
            for (auto& i : g.items)
                if (i.id == itemId) i.popupControl = control;
}

void VTRibbonManagerClass::SetControlState(std::string_view itemId, Long visible, Long enabled) {
    std::lock_guard lock(m_);
    for (auto& t : tabs_)
        for (auto& g : t.groups)
            for (auto& i : g.items)
                if (i.id == itemId) {
                    i.visible = visible != 0;
                    i.enabled = enabled != 0;
                }
}

void VTRibbonManagerClass::CreateRibbon(std::string_view tabId) {
    std::lock_guard lock(m_);
    for (auto& t : tabs_)
        if (t.id == tabId) t.created = true;
}

void VTRibbonManagerClass::RemoveRibbonTab(std::string_view tabId) {
    std::lock_guard lock(m_);
    std::erase_if(tabs_, [&](const Tab& t) { return t.id == tabId; });
}

void VTRibbonManagerClass::failNextTabs(int n) {
    std::lock_guard lock(m_);
    failing_ = n;
}

std::vector<VTRibbonManagerClass::Tab> VTRibbonManagerClass::tabs() const {
    std::lock_guard lock(m_);
    return tabs_;
}

std::optional<VTRibbonManagerClass::Item> VTRibbonManagerClass::findItem(std::string_view itemId) const {
    std::lock_guard lock(m_);
    for (auto& t : tabs_)
        for (auto& g : t.groups)
            for (auto& i : g.items)
                if (i.id == itemId) return i;
    return std::nullopt;
}

void VTRibbonManagerClass::reset() {
    std::lock_guard lock(m_);
    tabs_.clear();
    failing_ = 0;
}

// -- what the drivers reach ------------------------------------------------------------------------

std::vector<RibbonItemView> ribbonItemsOf(const ui::Window& w) {
    std::vector<RibbonItemView> r;
    // The tab made under the window's title; a window that retitled itself after building its
    // ribbon (the register names the register it shows) keeps the newest tab of its thread.
    const auto& tabs = OVTRIBBONMGR().tabs();
    const VTRibbonManagerClass::Tab* tab = nullptr;
    for (const auto& t : tabs)
        if (t.thread == w.thread() && t.title == w.title()) {
            tab = &t;
            break;
        }
    if (!tab)
        for (auto t = tabs.rbegin(); t != tabs.rend(); ++t)
            if (t->thread == w.thread()) {
                tab = &*t;
                break;
            }
    if (!tab) return r;
    for (const auto& g : tab->groups)
        for (const auto& i : g.items) {
            const Long kontrolka = i.handle && i.thread == w.thread() ? Long(i.handle) : 0;
            // An item mirrors its tool-bar control: the control's window procedure passes on every
            // later enabling and disabling, so the item shows the control's state of now.
            const bool wlaczona = kontrolka && w.find(kontrolka) ? w.enabled(kontrolka) : i.enabled;
            r.push_back({g.caption, i.caption, i.icon, i.popupControl, kontrolka, i.visible, wlaczona});
        }
    return r;
}

namespace {

// A caption as a user names it: without the accelerator's mark, in the Polish lower case.
std::string nameOf(std::string_view caption) {
    std::string c(caption);
    std::erase(c, '&');
    return LOWER(CLIP(LEFT(c)));
}

}  // namespace

std::optional<RibbonItemView> ribbonItemNamed(const ui::Window& w, std::string_view name) {
    const std::string wanted = nameOf(name);
    std::optional<RibbonItemView> found;
    for (const auto& i : ribbonItemsOf(w)) {
        const bool named = i.caption.empty() ? nameOf(i.icon) == wanted : nameOf(i.caption) == wanted;
        if (named && (!found || (i.visible && i.enabled && !(found->visible && found->enabled)))) found = i;
    }
    return found;
}

std::string pressRibbonItem(ui::Window& w, std::string_view name) {
    const auto found = ribbonItemNamed(w, name);
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (!found) return "no control or ribbon item " + quoted;
    if (!found->visible) return "ribbon item " + quoted + " is hidden";
    if (!found->enabled) return "ribbon item " + quoted + " is disabled";
    if (found->dropDown) {
        // The ribbon asks the window for the drop-down of the control the item stands for.
        w.postEvent(ui::Event{EVENT::Notify, 0, 0, 107, Long(w.thread()), found->dropDown});
        return {};
    }
    // The mirrored control takes the click as its own, though the tool bar that holds it is hidden.
    if (found->control && w.find(found->control)) {
        if (!w.enabled(found->control)) return "ribbon item " + quoted + " is disabled";
        w.post(EVENT::Accepted, found->control, KEY::MouseLeft);
        return {};
    }
    return "ribbon item " + quoted + " acts on a selected text, which the terminal has none of";
}

// -- the window's ribbon object ---------------------------------------------------------------------

std::string VTRibbonClass::AddRibbonTab(std::string_view title, Long option1, Long option2) {
    if (!OMGR) return {};
    TABID = OMGR->AddRibbonTab(title, option1, option2);
    return TABID;
}
std::string VTRibbonClass::AddRibbonGroup(std::string_view caption, std::string_view tabId, Long option) {
    return OMGR ? OMGR->AddRibbonGroup(caption, tabId, option) : std::string();
}
std::string VTRibbonClass::AddControl(std::string_view groupId, std::string_view caption, std::string_view icon,
                                      std::string_view action, Long kind, Long style, long thread,
                                      unsigned long handle) {
    return OMGR ? OMGR->AddControl(groupId, caption, icon, action, kind, style, thread, handle) : std::string();
}
void VTRibbonClass::AddPopupParent(Long control, std::string_view itemId) {
    if (OMGR) OMGR->AddPopupParent(control, itemId);
}
void VTRibbonClass::SetControlState(std::string_view itemId, Long visible, Long enabled) {
    if (OMGR) OMGR->SetControlState(itemId, visible, enabled);
}
void VTRibbonClass::CreateRibbon() {
    if (OMGR) OMGR->CreateRibbon(TABID);
}
void VTRibbonClass::GeneratePopup(std::string_view menuText, Long control, long thread) {
    Long n = POPUP(menuText);
    ui::recordAction("ribbon popup " + std::to_string(control) + " -> " + std::to_string(n));
    if (n > 0) NOTIFY(106, thread ? thread : THREAD(), Long((control << 16) | (n & 0xFFFF)));
}
void VTRibbonClass::RemoveRibbonTab(std::string_view tabId) {
    if (!OMGR) return;
    if (tabId.empty()) {
        if (TABID.empty()) return;
        OMGR->RemoveRibbonTab(TABID);
        TABID.clear();
    } else {
        OMGR->RemoveRibbonTab(tabId);
    }
}

}  // namespace host
