#pragma once
// The contextual ribbon tab of a list window whose tool bar the ribbon stands in for: the tool-bar
// buttons in the group "Ogólne", cut, copy and paste in "Edycja". A tab the host cannot make is
// reported (message 2861) and closes the window; the window's close removes the tab. Drop-downs of
// the buttons (notification 107 opens one, 106 reports its choice) go to the window's own objects
// through `OtworzListe` and `WykonajPozycje`.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/rt/types.h"
#include "host/ui/buttons.h"
#include "host/ui/ribbon.h"
#include "host/ui/window.h"

namespace host {

// The host's queue of the tool-bar controls that ribbon buttons mirror: the control's window
// handle and procedure and the thread of its window.
struct ToolbarControlProc {
    unsigned long handle = 0, procedure = 0;
    long thread = 0;
};
void AddToolbarControlProc(const ToolbarControlProc& p);
void RemoveToolbarControlProc(unsigned long handle, long thread);
std::vector<ToolbarControlProc> QPROCADDRSFORTOOLBARCTRLS();

class ToolbarRibbonClass : public VTRibbonClass {
public:
    // A button of the group "Ogólne": text (translated), icon, the tool-bar control it stands for,
    // the number of its drop-down (0 none), and whether the ribbon never shows it (enabled, whatever
    // its control's state).
    struct Przycisk {
        const char* tekst;
        const char* ikona;
        const char* kontrolka;
        Long lista = 0;
        bool ukryty = false;
    };
    ToolbarRibbonClass(ui::Window& w, std::vector<Przycisk> przyciski) : w_(w), przyciski_(std::move(przyciski)) {}
    // The tool-bar controls leave the host's queue with the window's objects at the latest.
    ~ToolbarRibbonClass() override { ToolbarRibbonClass::ReleaseControls(); }
    ToolbarRibbonClass(const ToolbarRibbonClass&) = delete;
    ToolbarRibbonClass& operator=(const ToolbarRibbonClass&) = delete;

    // The host's ribbon manager, disabled while the ribbon is switched off (G_DONTUSERIBBON).
    void Init() override;
    void BuildRibbon() override;
    void ReleaseControls() override;
    Long TakeEvent(Long event, Long control) override;

    // Init and, with the ribbon on, the tab; the tool bar is hidden then, and with the ribbon off
    // while the host's docked tool bar takes the buttons.
    void Pokaz(std::string_view pasekNarzedzi);
    // The buttons take the state of their tool-bar controls again.
    void OdswiezStany();

    // Drop-down `lista` opens: the owner hands its menu to GeneratePopup.
    virtual void OtworzListe(Long lista) { (void)lista; }
    // Item `pozycja` of drop-down `lista` was chosen.
    virtual void WykonajPozycje(Long lista, Long pozycja) { (void)lista, (void)pozycja; }

    // The text of message 2861 when the tab cannot be made.
    static constexpr const char* TekstBleduZakladki =
        "Nie można utworzyć zakładki kontekstowej na wstędze. Spróbuj ponownie otworzyć okno.|Jeżeli problem będzie "
        "się powtarzał skontaktuj się z Administratorem.";

protected:
    // The drop-down of a print button (2 print, 4 mail): its menu goes to the ribbon; its choice
    // is printed (or mailed), then the button's PoWykonaniuAkcji.
    void OtworzListeWydruku(PrintButtonClass& p, Long lista);
    void WykonajPozycjeWydruku(PrintButtonClass& p, Long lista, Long pozycja);

    ui::Window& w_;

private:
    std::vector<Przycisk> przyciski_;
    struct Element {
        Long kontrolka = 0;
        std::string pozycja;
        bool ukryty = false;
    };
    std::vector<Element> elementy_;  // tool-bar control, ribbon item
};

// The ribbon of an editor: its print, mail and additional-function drop-downs (2, 4, 6) are those
// of the editor's print button.
class WstegaZWydrukiem : public ToolbarRibbonClass {
public:
    static constexpr Long ListaWydruku = 2, ListaPoczty = 4, ListaFunkcji = 6;
    WstegaZWydrukiem(ui::Window& w, std::vector<Przycisk> przyciski, PrintButtonClass& wydruk)
        : ToolbarRibbonClass(w, std::move(przyciski)), wydruk_(wydruk) {}
    void OtworzListe(Long lista) override {
        if (lista == ListaWydruku || lista == ListaPoczty || lista == ListaFunkcji) OtworzListeWydruku(wydruk_, lista);
    }
    void WykonajPozycje(Long lista, Long pozycja) override {
        if (lista == ListaWydruku || lista == ListaPoczty || lista == ListaFunkcji)
            WykonajPozycjeWydruku(wydruk_, lista, pozycja);
    }

private:
    PrintButtonClass& wydruk_;
};

}  // namespace host
