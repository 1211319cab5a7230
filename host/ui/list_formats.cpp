#include "host/ui/list_formats.h"

#include <map>
#include <mutex>
#include <utility>

#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace host {
namespace {
constexpr const char* SaveItem = "Zapisz układ kolumn";
constexpr const char* DropItem = "Przywróć domyślny układ kolumn";

// The key fields of the layout row in the buffer.
void keyOf(const ListFormatManagerClass& m, FormatyList& r) {
    r = FormatyList{};
    r.OpeNumer = m.M_USERID;
    r.Aplikacja = m.APPLICATION;
    r.Klucz = m.KEY;
    r.ListaNr = m.LISTNUMBER;
}
}  // namespace

void ListFormatManagerClass::Init(std::string_view application, std::string_view key, Long userId, Long listControl,
                                  Long listNumber, ui::Window* window) {
    ui::Window* w = window ? window : ui::topWindow();
    // Set up again over the same list, the manager keeps the format the list was designed with:
    // the list now shows a layout applied by the first set-up.
    if (w != window_ || listControl != LISTCONTROL || designed_.empty()) designed_ = w ? w->format(listControl) : std::string();
    window_ = w;
    APPLICATION = std::string(application);
    KEY = std::string(key);
    M_USERID = userId;
    LISTCONTROL = listControl;
    LISTNUMBER = listNumber;
    if (auto saved = savedLayout(); !saved.empty() && window_) {
        auto normal = ModifyFormat(saved);
        if (!normal.empty()) window_->setFormat(listControl, normal);
    }
}

std::string ListFormatManagerClass::ModifyFormat(std::string_view format) {
    auto w = window_ ? window_ : ui::topWindow();
    if (!w) {
        auto f = ui::ListFormat::parse(format);
        return f ? f->text() : std::string();
    }
    // As the host does it: a temporary list control takes the format and gives it back.
    constexpr Long Temporary = 16384;
    w->create(ui::ControlType::List, {}, Long(0), Temporary);
    std::string out = w->setFormat(Temporary, format) ? w->format(Temporary) : std::string();
    w->destroy(Temporary);
    return out;
}

std::string ListFormatManagerClass::savedLayout() const {
    db::BufferGuard<FormatyList> guard;
    keyOf(*this, db::buf<FormatyList>());
    if (db::GET<FormatyList>("KeyLista") != 0) return {};
    return db::buf<FormatyList>().Format;
}

bool ListFormatManagerClass::SaveLayout() {
    auto w = window_ ? window_ : ui::topWindow();
    if (!w) return false;
    std::string format = w->format(LISTCONTROL);
    db::BufferGuard<FormatyList> guard;
    auto& r = db::buf<FormatyList>();
    keyOf(*this, r);
    bool exists = db::GET<FormatyList>("KeyLista") == 0;
    if (!exists) keyOf(*this, r);
    r.Nazwa = "Domyślny";
    r.Domyslny = 1;
    r.Format = format;
    return (exists ? db::PUT<FormatyList>() : db::ADD<FormatyList>()) == 0;
}

bool ListFormatManagerClass::DropLayout() {
    db::BufferGuard<FormatyList> guard;
    keyOf(*this, db::buf<FormatyList>());
    if (db::GET<FormatyList>("KeyLista") == 0) db::DELETE<FormatyList>();
    auto w = window_ ? window_ : ui::topWindow();
    if (w && !designed_.empty()) w->setFormat(LISTCONTROL, designed_);
    return true;
}

void ListFormatManagerClass::MakePopup(std::string& menuText, Long) {
    Long before = ui::Menu::parse(menuText).count();
    if (!menuText.empty()) menuText += "|-|";
    menuText += std::string(SaveItem) + "|" + DropItem;
    firstItem_ = before + 1;
}

Long ListFormatManagerClass::DispatchChoice(Long choice) {
    if (!firstItem_ || choice < firstItem_ || choice > firstItem_ + 1) return 0;
    if (choice == firstItem_) SaveLayout();
    else DropLayout();
    M_FORCEREFRESH = 1;
    return 1;
}

std::string ListFormatManagerClass::VTCreateHeaderPopup() {
    std::string menu;
    MakePopup(menu);
    return menu;
}

Long ListFormatManagerClass::VTExecuteHeaderPopup(Long choice) { return DispatchChoice(choice); }

void VTKvaroltReportsClass::Init(Long procedureId, Long context, Long listNumber) {
    PROCEDUREID = procedureId;
    CONTEXT = context;
    LISTNUMBER = listNumber;
}

namespace {
struct RaportyList {
    std::mutex m;
    std::map<std::pair<Long, Long>, std::vector<std::string>> raporty;
};
RaportyList& raportyList() {
    static RaportyList r;
    return r;
}
}  // namespace

void ZarejestrujRaportListy(Long procedureId, Long listNumber, std::string name) {
    auto& r = raportyList();
    std::lock_guard l(r.m);
    r.raporty[{procedureId, listNumber}].push_back(std::move(name));
}

void WyczyscRaportyList() {
    auto& r = raportyList();
    std::lock_guard l(r.m);
    r.raporty.clear();
}

void VTKvaroltReportsClass::ModifyPopup(std::string& menuText, Long, Long) {
    firstItem_ = 0;
    {
        auto& r = raportyList();
        std::lock_guard l(r.m);
        auto it = r.raporty.find({PROCEDUREID, LISTNUMBER});
        items_ = it == r.raporty.end() ? std::vector<std::string>{} : it->second;
    }
    if (items_.empty()) return;
    const Long before = ui::Menu::parse(menuText).count();
    for (const auto& n : items_) menuText += (menuText.empty() ? "" : "|") + n;
    firstItem_ = before + 1;
}

Long VTKvaroltReportsClass::DispatchChoice(Long choice) {
    if (!firstItem_ || choice < firstItem_ || choice >= firstItem_ + Long(items_.size())) return 0;
    ui::recordAction("report " + items_[size_t(choice - firstItem_)] + " procedure " + std::to_string(PROCEDUREID) +
                     " list " + std::to_string(LISTNUMBER) + " context " + std::to_string(CONTEXT));
    return 1;
}

std::string FormatListyEdytora::ModifyFormat(std::string_view format) {
    return VTListFormatManagerClass::ModifyFormat(CLIP(format));
}

void ustawFormatyListy(FormatListyEdytora& f, VTKvaroltReportsClass& r, ui::Window& w, Long lista, Long numerListy,
                       Long idProcedury) {
    r.Init(idProcedury, r.GetListContext(0), numerListy);
    f.Init(ui::ApplicationKey, std::to_string(idProcedury) + ":" + std::to_string(f.GetFormatVariant()),
           Grupa_konfiguracji().OperatorNumer, lista, numerListy, &w);
    f.BindInterface();
}

}  // namespace host
