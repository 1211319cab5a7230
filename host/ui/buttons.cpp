#include "host/ui/buttons.h"

#include "host/rt/layout.h"

namespace host {

// -- popup button -----------------------------------------------------------------------------------

void PopupButtonClass::Init(Long button, Long check, Long* checkValue) {
    BUTTONCONTROL = button;
    CHECKCONTROL = check;
    CHECKVALUE = checkValue;
    if (auto w = window()) w->addMenuSource(check, [this] { return BuildMenu(); });
}

void PopupButtonClass::AddItem(std::string_view text, std::string_view name) {
    auto parsed = ui::Menu::parse(text);
    if (parsed.items.empty()) return;
    auto item = parsed.items.front();
    if (!item.separator && !name.empty()) item.name = std::string(name);
    menu_.items.push_back(std::move(item));
    menu_.renumber();
}

void PopupButtonClass::SetItemEnable(std::string_view name, bool enable, std::string until) {
    if (auto m = menu_.byName(name)) m->enabled = enable, m->waitsFor = enable ? std::string() : std::move(until);
}

void PopupButtonClass::ClearItems() { menu_ = {}; }

ui::Menu PopupButtonClass::BuildMenu() {
    ClearItems();
    PopupTworz();
    return menu_;
}

Long PopupButtonClass::TakeControlEvent() {
    auto w = window();
    if (!w || w->event() != EVENT::Accepted) return 0;
    ui::Menu menu = BuildMenu();
    Long n = 0;
    if (w->field() == BUTTONCONTROL && !SDEFAULTITEM.empty()) {
        auto item = menu.byName(SDEFAULTITEM);
        n = item && item->enabled ? item->number : 0;
    }
    if (!n) n = ui::choosePopup(menu);
    if (n <= 0) return 0;
    SSELECTEDITEM = menu.byNumber(n)->name;
    if (CHECKVALUE) *CHECKVALUE = n;
    PopupWykonaj(n);
    return 0;
}

// -- print ----------------------------------------------------------------------------------------

void PrintManagerClass::UstawZmiennaDynamiczna(std::string_view name, std::string_view value,
                                               std::string_view picture, std::string_view kind, Byte flag) {
    variables.push_back(DynamicVariable{std::string(name), std::string(value), std::string(picture),
                                        std::string(kind), flag});
}

std::string PrintManagerClass::zmiennaDynamiczna(std::string_view name) const {
    for (auto it = variables.rbegin(); it != variables.rend(); ++it)
        if (iequals(it->name, name)) return it->value;
    return {};
}

Long PrintButtonClass::ObliczKontekst() {
    return POPROCEDUREMANAGER ? POPROCEDUREMANAGER->PodajAktualnyKontekstID() : 1;
}

Byte PrintButtonClass::Drukuj(Byte mailMode) {
    POPRINTMANAGER->mailMode = mailMode;
    POPRINTMANAGER->context = ObliczKontekst();
    PrzedWykonaniemAkcji();
    Byte ok = PrzygotujWydruk();
    if (ok) ok = WykonajProcesyPrzedWydrukiem(0);
    if (ok) {
        std::string line = std::string(mailMode ? "mail" : "print") + " context " +
                           std::to_string(POPRINTMANAGER->context) + " filter " + POPRINTMANAGER->filter1;
        for (auto& v : POPRINTMANAGER->variables) line += " " + v.name + "=" + v.value;
        ui::recordAction(line);
        if (mailMode) PoWyslaniuMaila();
    }
    PoWykonaniuAkcji();
    return ok;
}

void PrintButtonClass::PopupWykonaj(Long item) {
    if (item > 0) Drukuj(POPRINTMANAGER->mailMode);
}

Long PrintButtonClass::TakeControlEvent() {
    auto w = window();
    if (!w || w->event() != EVENT::Accepted) return 0;
    Long f = w->field();
    if (f == PRINTBUTTONCONTROL || f == TOOLBUTTONCONTROL) Drukuj(0);
    else if (f == MAILBUTTONCONTROL) Drukuj(1);
    else if (f == PRINTPOPUPCHECKCONTROL || f == MAILPOPUPCHECKCONTROL || f == TOOLPOPUPCHECKCONTROL) {
        POPRINTMANAGER->mailMode = f == MAILPOPUPCHECKCONTROL ? 1 : 0;
        Long n = POPUP(PopupTworz());
        Long* v = f == MAILPOPUPCHECKCONTROL   ? mailCheckValue_
                  : f == TOOLPOPUPCHECKCONTROL ? toolCheckValue_
                                               : printCheckValue_;
        if (v && n) *v = n;
        PopupWykonaj(n);
    }
    return 0;
}

Long PROCESYDRUKOWANIE(Long procedureId) {
    ui::recordAction("PROCESYDRUKOWANIE " + std::to_string(procedureId));
    return 1;
}

// -- SQL analysis ----------------------------------------------------------------------------------

Byte SQLButtonClass::Wykonaj() {
    PrzedWykonaniemAkcji();
    Byte ok = PrzygotujRaport();
    if (ok) ok = ObliczParametry();
    if (ok)
        ui::recordAction("analysis " + POSQLMANAGER->condition1 + " | " + POSQLMANAGER->condition2 + " | " +
                         POSQLMANAGER->condition3);
    PoWykonaniuAkcji();
    return ok;
}

Long SQLButtonClass::TakeControlEvent() {
    auto w = window();
    if (w && w->event() == EVENT::Accepted && w->field() == SQLBUTTONCONTROL) Wykonaj();
    return 0;
}

// -- graph ---------------------------------------------------------------------------------------

std::string GraphManagerVTClass::PobierzZmiennaDynamiczna(std::string_view name) const {
    for (auto it = variables.rbegin(); it != variables.rend(); ++it)
        if (iequals(it->name, name)) return it->value;
    return {};
}

void GraphManagerVTClass::DodajZmiennaDynamiczna(std::string_view name, std::string_view value) {
    variables.push_back(DynamicVariable{std::string(name), std::string(value), {}, "R", 1});
}

Byte GraphButtonVTClass::Rysuj() {
    ObliczKontekst();
    Byte ok = ObliczParametry();
    if (ok) ok = ZapiszDanePrzedWykresem();
    if (ok) ui::recordAction("graph " + POGRAPHMANAGER->condition1);
    return ok;
}

void GraphButtonVTClass::PopupWykonaj(Long item) {
    if (item > 0) Rysuj();
}

Long GraphButtonVTClass::TakeControlEvent() {
    auto w = window();
    if (!w || w->event() != EVENT::Accepted) return 0;
    if (w->field() == GRAPHBUTTONCONTROL) Rysuj();
    else if (w->field() == GRAPHPOPUPCHECKCONTROL) {
        Long n = POPUP(PopupTworz());
        if (checkValue_ && n) *checkValue_ = n;
        PopupWykonaj(n);
    }
    return 0;
}

}  // namespace host
