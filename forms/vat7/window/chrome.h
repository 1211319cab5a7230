#pragma once
// The chrome of the family form shell: the pin, the print/mail, analysis and graph buttons with
// what they hand to their reports, the resizer's anchors and the split bar's limits, the window's
// contextual ribbon tab, the report menus and layout managers of the four lists, and the context
// menu of the pre-posting list. The objects bind host framework classes to the declaration on
// screen; what is printed, analysed or drawn is the host's.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "forms/vat7/window/attachments_tab.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/types.h"
#include "host/ui/buttons.h"
#include "host/ui/list_formats.h"
#include "host/ui/menu.h"
#include "host/ui/ribbon.h"
#include "host/ui/window_manager.h"

namespace vat7 {

struct RibbonItem;

class Vat7Form;

// The pin of a form window: its control, the form's pin variable, the window.
class PinezkaFormularza : public host::PinezkaClass {
public:
    PinezkaFormularza(host::ui::Window& w, Byte& pinezka) : w_(w), pinezka_(pinezka) {}
    void AfterWindowOpening() override;

private:
    host::ui::Window& w_;
    Byte& pinezka_;
};

// The minimum size of a form window is the size it was designed with.
class OknoFormularza : public host::HYKWindowManagerClass {
public:
    void Init() override;
    void SetWindowMinMaxSize() override;
    // The window keeps the width it opened with and grows only in height (older forms).
    bool szerokoscStala = false;
};



class PrzyciskWydruku : public host::PrintButtonClass {
public:
    explicit PrzyciskWydruku(Vat7Form& f) : f_(f) {}
    void AfterWindowOpening() override;
    Byte ObliczParametry() override;
    Byte PrzygotujWydruk() override;
    Byte WykonajProcesyPrzedWydrukiem(Long opcja = 0) override;
    Long TakeControlEvent() override;
    Long wartoscWydruku = 0, wartoscPoczty = 0;   // the popup checks' values
    // The draft was saved (or its save failed) by this print: the print button's own row of the
    // dispatch then does not save it a second time.
    bool zapisanoPrzedWydrukiem = false;

private:
    Vat7Form& f_;
};

// The print and mail buttons of a form's tool bar with their drop-down values (every form names
// them the same way).
void ustawPrzyciskiWydruku(host::PrintButtonClass& b, host::ui::Window& w, host::VTProcedureManagerClass& pm, Long& wydruk,
                           Long& poczta);

class PrzyciskAnalizy : public host::SQLButtonClass {
public:
    explicit PrzyciskAnalizy(Vat7Form& f) : f_(f) {}
    void AfterWindowOpening() override;
    Byte ObliczParametry() override;
    Byte PrzygotujRaport() override;
    Long TakeControlEvent() override;

private:
    Vat7Form& f_;
};

class PrzyciskWykresu : public host::GraphButtonVTClass {
public:
    explicit PrzyciskWykresu(Vat7Form& f) : f_(f) {}
    void AfterWindowOpening() override;
    Byte ObliczParametry() override;
    Long TakeControlEvent() override;
    Long wartoscWykresu = 0;
    host::GraphManagerVTClass menedzer;   // the form's graph manager

private:
    Vat7Form& f_;
};

// Anchors of the controls that follow the window's edges (the window's own, as its layout names
// them, then the attachments pane's); the pane's split bar kept within its limits around every move.
class ZmianaRozmiaru : public host::WindowResizerClass {
public:
    ZmianaRozmiaru(PanelZalacznikow& p, const WindowData& okno, std::span<const Kotwica> kotwice)
        : p_(p), okno_(okno), kotwice_(kotwice) {}
    void Init() override;
    void PrzedPrzesunieciemKontrolek() override;
    void PoPrzesunieciuKontrolek() override;

private:
    PanelZalacznikow& p_;
    const WindowData& okno_;
    std::span<const Kotwica> kotwice_;
};

// The window's contextual tab: the tool-bar buttons mirrored in "Ogólne" (the window's ribbon
// data), cut, copy and paste in "Edycja"; the print, mail and graph drop-downs served from the
// buttons. Every form window builds it the same way from what it says of itself.
class WstegaFormularza : public host::VTRibbonClass {
public:
    struct Forma {
        host::ui::Window* okno = nullptr;
        std::function<std::string(std::string_view)> tlumacz;
        std::function<void()> zamknij;                        // the window is asked to close
        std::function<std::vector<RibbonItem>()> pozycje;     // the mirrored tool-bar buttons
        std::function<Long(std::string_view)> kontrolka;      // a button's number by its label
        host::PrintButtonClass* wydruk = nullptr;             // serves the print and mail drop-downs
        host::GraphButtonVTClass* wykres = nullptr;           // serves the graph drop-down (none: no graph)
    };
    explicit WstegaFormularza(Forma f) : f_(std::move(f)) {}
    ~WstegaFormularza() override { WstegaFormularza::ReleaseControls(); }
    WstegaFormularza(const WstegaFormularza&) = delete;
    WstegaFormularza& operator=(const WstegaFormularza&) = delete;
    void Init() override;
    void BuildRibbon() override;
    void ReleaseControls() override;
    Long TakeEvent(Long event, Long control) override;
    bool wUzyciu() const { return OMGR && !DISABLED; }
    // The tab of the window goes (the window closes).
    void Usun();

private:
    Forma f_;
    long watek_ = 0;
};
WstegaFormularza::Forma formaWstegi(Vat7Form& f);

class RaportyKvarolt : public host::VTKvaroltReportsClass {
public:
    Long GetListContext(Byte flaga = 0) override { return GetContext(flaga); }
};

class FormatListy : public host::VTListFormatManagerClass {
public:
    std::string ModifyFormat(std::string_view format) override { return VTListFormatManagerClass::ModifyFormat(format); }
    Long GetFormatVariant() override { return 1; }
};

// A list's report menu and layout manager set up together, and the list's context menu built from
// both: its reports, then its layouts.
struct MenuListy {
    FormatListy formaty;
    RaportyKvarolt raporty;
    // The list `lista` of window `w`, known to the host by `numerListy`, in procedure `idProcedury`.
    void Init(host::ui::Window& w, Long idProcedury, Long lista, Long numerListy);
    // Shows the menu and runs the chosen item.
    void Pokaz();
    // The same for a list whose report menu and layout manager are kept apart.
    static void Pokaz(RaportyKvarolt& raporty, FormatListy& formaty);
};

// The context menu of the pre-posting list: the report items of its report menu and the layout
// items of its layout manager; Ctrl+1..9 and Ctrl+Shift+1..9 run items 1 to 18.
class MenuPredekretow {
public:
    explicit MenuPredekretow(Vat7Form& f) : f_(f), OPOPUPMENU(std::make_unique<host::HYKPopupClass>()) {}
    std::string ZbudujMenu();
    void WykonajPozycje(Long pozycja);
    // The menu shown (Shift+F10, right button) and its choice run.
    void Pokaz();
    // The item a Ctrl / Ctrl+Shift digit key stands for (0: none).
    static Long pozycjaKlawisza(Long klawisz);

private:
    Vat7Form& f_;
    std::unique_ptr<host::HYKPopupClass> OPOPUPMENU;
    std::string tekst1_, tekst2_;
};

// The window's chrome as the form holds it.
struct Chrom {
    explicit Chrom(Vat7Form& f);
    PinezkaFormularza pinezka;
    PrzyciskWydruku wydruk;
    PrzyciskAnalizy analiza;
    PrzyciskWykresu wykres;
    ZmianaRozmiaru rozmiar;
    WstegaFormularza wstega;
    struct Listy {
        std::array<RaportyKvarolt, 4> raporty;   // settlements, VAT-ZD positions, VAT-ZD sums, pre-postings
        std::array<FormatListy, 4> formaty;
        bool predekretyMajaUklady = false;       // the pre-posting list has layouts (its manager exists)
    } listy;
    MenuPredekretow menu;
};

}  // namespace vat7
