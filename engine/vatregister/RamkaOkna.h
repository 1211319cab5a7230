#pragma once
// The register window's frame: how the resizer anchors each control (the page size of the list
// follows the rows it shows after a resize), the help context of the chosen tab, the smallest
// size of the window and the state kept between openings.
#include <functional>

#include "host/rt/types.h"
#include "host/ui/window_manager.h"

namespace vatregister {

// The resizer's mode of a control of the window (0: the control is not moved): the sheet, its
// tabs and the list stretch (64), the locator row moves (1), the filter panel's controls move
// right (2) or stretch (18), the action row moves down (4). The toolbar, the diagnostic buttons,
// the additional-filters group and the payment-term option are left where they are.
Long TrybKotwicy(Long kontrolka);
inline constexpr Long OstatniaKontrolkaOkna = 176;

// The help context of a tab: 2 tax obligation, 3 deduction, 4 VAT-7, 5 summary information, 1 by
// number.
Long KontekstZakladki(Byte nrZakladki);

class ZmianaRozmiaru : public host::WindowResizerClass {
public:
    explicit ZmianaRozmiaru(std::function<void()> poPrzesunieciu) : poPrzesunieciu_(std::move(poPrzesunieciu)) {}
    // Registers the window's controls with their modes, in control order.
    void Init() override;
    // After the controls moved: the list's page is as long as the rows it now shows.
    void PoPrzesunieciuKontrolek() override { poPrzesunieciu_(); }

private:
    std::function<void()> poPrzesunieciu_;
};

// The window manager: the window cannot be made smaller than it was designed.
class OknoFormularza : public host::HYKWindowManagerClass {
public:
    void SetWindowMinMaxSize() override {
        MINSIZEX = ORYGSIZEX;
        MINSIZEY = ORYGSIZEY;
    }
};

// The state kept between openings: the list's layout (code 14, the list 31) and the tab "by
// number" (code 37, control 16) as the main sheet control. A window opened for inserting does
// not restore it.
class ZapisStanuOkna : public host::WindowStateSaverClass {
public:
    explicit ZapisStanuOkna(const Long& zadanie) : zadanie_(zadanie) {}
    void DefineControls() override;

private:
    const Long& zadanie_;
};

}  // namespace vatregister
