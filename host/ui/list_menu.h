#pragma once
// The menus of a list of the operator's column layouts and the list's analytics reports: the row
// menu (the reports, then the layout items) on a right click on a row or Shift+F10, its items 1 to
// 9 and 10 to 18 on Ctrl+1..9 and Ctrl+Shift+1..9, and the layouts' header menu on a right click
// on the column headers or below the last row.
#include <string>

#include "host/svc/config.h"
#include "host/ui/events.h"
#include "host/ui/list_formats.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace host::ui {

// The row menu of a list: its reports, then its layout items.
inline std::string TekstMenuListy(host::VTKvaroltReportsClass& raporty, host::VTListFormatManagerClass& formaty) {
    std::string menu;
    raporty.ModifyPopup(menu);
    formaty.MakePopup(menu);
    return menu;
}

// Item `wybor` of that menu run: a report's (when enabled) by the reports, and the layouts' by the
// layout manager (each takes only its own items).
inline void WykonajZMenuListy(host::VTKvaroltReportsClass& raporty, host::VTListFormatManagerClass& formaty, Long wybor) {
    if (wybor <= 0) return;
    const auto menu = host::ui::Menu::parse(TekstMenuListy(raporty, formaty));
    if (const auto* p = menu.byNumber(wybor); p && p->enabled && raporty.DispatchChoice(wybor)) return;
    (void)formaty.DispatchChoice(wybor);
}

class MenuListy {
public:
    // The layouts are kept under the procedure's key and the list's number.
    void init(host::ui::Window& w, const char* kontrolka, Long procedura, Long numerListy) {
        w_ = &w;
        kontrolka_ = kontrolka;
        formaty_.Init(host::ui::ApplicationKey, std::to_string(procedura) + ":" + std::to_string(formaty_.GetFormatVariant()),
                      host::Grupa_konfiguracji().OperatorNumer, w.id(kontrolka), numerListy, &w);
        formaty_.BindInterface();
        raporty_.Init(procedura, 1, numerListy);
    }

    // The menus' keys alerted on the list: the right button, Shift+F10 and the items' Ctrl+digits.
    void alerty() {
        if (!w_) return;
        namespace KEY = host::KEY;
        for (Long k : {Long(KEY::MouseRight), KEY::Shift + KEY::F10}) w_->alert(k, kontrolka_);
        for (Long c = KEY::Digit0 + 1; c <= KEY::Digit0 + 9; ++c) {
            w_->alert(KEY::Ctrl + c, kontrolka_);
            w_->alert(KEY::Ctrl + KEY::Shift + c, kontrolka_);
        }
    }

    // True when the key was one of the menus'.
    bool klawisz(Long klawisz) {
        if (!w_) return false;
        namespace KEY = host::KEY;
        const Long kod = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
        if (kod == KEY::MouseRight && mod == 0) {
            // On the column headers or below the last row: the layouts' header menu, and the
            // selection stays.
            const auto* l = w_->find(kontrolka_);
            const Long wiersze = l && l->list ? Long(l->list->rows()) : 0;
            if (l && (l->mouseRow == 0 || l->mouseRow > wiersze)) {
                const std::string naglowek = formaty_.VTCreateHeaderPopup();
                if (!naglowek.empty()) (void)formaty_.VTExecuteHeaderPopup(host::POPUP(naglowek));
                return true;
            }
            if (l && l->mouseRow >= 1) w_->setSelection(kontrolka_, l->mouseRow);
            wybierz(host::POPUP(tekst()));
            return true;
        }
        if (kod == KEY::F10 && mod == KEY::Shift) {
            wybierz(host::POPUP(tekst()));
            return true;
        }
        const bool ctrl = mod == KEY::Ctrl, ctrlShift = mod == (KEY::Ctrl | KEY::Shift);
        if ((ctrl || ctrlShift) && kod >= KEY::Digit0 + 1 && kod <= KEY::Digit0 + 9) {
            const Long pozycja = kod - KEY::Digit0 + (ctrlShift ? 9 : 0);
            const auto menu = host::ui::Menu::parse(tekst());
            if (menu.byNumber(pozycja)) wybierz(pozycja);
            return true;
        }
        return false;
    }

private:
    std::string tekst() { return TekstMenuListy(raporty_, formaty_); }
    void wybierz(Long wybor) { WykonajZMenuListy(raporty_, formaty_, wybor); }

    host::ui::Window* w_ = nullptr;
    std::string kontrolka_;
    host::VTListFormatManagerClass formaty_;
    host::VTKvaroltReportsClass raporty_;
};

}  // namespace host::ui
