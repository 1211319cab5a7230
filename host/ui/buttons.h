#pragma once
// Buttons whose work the host does: the popup (split) button, print and mail, SQL analysis and
// graph. The form sets their controls and overrides the parameter slots; pressing the button runs
// the slots in the host's order and records what would have been printed, analysed or drawn
// (`ui::uiActions()`): the managers keep the parameters the overrides set, for tests to read.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/gid.h"
#include "host/rt/types.h"
#include "host/ui/menu.h"
#include "host/ui/window_manager.h"

namespace host {

// A split button with a drop-down of named items. Pressing the arrow (check control) builds the
// menu (`PopupTworz`), shows it and runs `PopupWykonaj` with the chosen item, its name in
// SSELECTEDITEM; pressing the button runs the default item (SDEFAULTITEM), or shows the menu when
// there is none. Neither takes the event away from the form. Drivers reach the items by name
// ("menu NAME").
class PopupButtonClass : public WindowControlClass {
public:
    void Init(Long button, Long check, Long* checkValue = nullptr);
    // Items, used by PopupTworz: text "-" adds a separator.
    void AddItem(std::string_view text, std::string_view name);
    // `until`: what a disabled item waits for, named when a driver's choice of it is refused.
    void SetItemEnable(std::string_view name, bool enable, std::string until = {});
    void ClearItems();
    // Builds the menu afresh (clears the items and runs PopupTworz).
    ui::Menu BuildMenu();

    virtual void PopupTworz() {}
    virtual void PopupWykonaj(Long item) { (void)item; }

    Long TakeControlEvent() override;
    std::vector<Long> OwnControls() const override { return {BUTTONCONTROL, CHECKCONTROL}; }

    Long BUTTONCONTROL = 0, CHECKCONTROL = 0;
    Long* CHECKVALUE = nullptr;
    std::string SSELECTEDITEM, SDEFAULTITEM;

private:
    ui::Menu menu_;
};

struct DynamicVariable {
    std::string name, value, picture, kind;
    Byte flag = 1;
};

// Parameters of the report a print or mail button runs.
class PrintManagerClass {
public:
    // name, value, picture, kind ("R"); each call is kept, the last one of a name is its value.
    void UstawZmiennaDynamiczna(std::string_view name, std::string_view value, std::string_view picture = {},
                                std::string_view kind = "R", Byte flag = 1);
    std::string zmiennaDynamiczna(std::string_view name) const;
    void CzyscZmienneDynamiczne() { variables.clear(); }

    std::string filter1, filter2;   // the two filter texts of the printed values
    std::string reportFormat;       // "@TXR"
    struct Options {                // the report's remaining options
        Byte flag = 0;
        std::string text;           // up to 255 characters
        Long number = 0;
        std::string longText;       // up to 1,024 characters
    } options;
    Byte mailMode = 0;              // 0 print, 1 mail
    Byte finalFlag = 0;             // the flag of the current print record the overrides clear
    Long context = 0;               // the context the print runs in (the procedure manager's)
    std::vector<DynamicVariable> variables;  // in the order passed
    // The marked rows the report works on, as object identifiers (empty: none marked).
    void WypelnijKolejkeZaznaczen(std::vector<std::string> gidy) { marked = std::move(gidy); }
    std::vector<std::string> marked;
};

// The analysis manager of an SQL button: three condition texts.
class SQLManagerClass {
public:
    std::string condition1, condition2, condition3;
};

// The graph manager: dynamic variables, BI parameters and three condition texts.
class GraphManagerVTClass {
public:
    void CzyscZmienneDynamiczne() { variables.clear(); }
    void CzyscParametryBI() { biParameters.clear(); }
    std::string PobierzZmiennaDynamiczna(std::string_view name) const;
    void DodajZmiennaDynamiczna(std::string_view name, std::string_view value);
    std::string condition1, condition2, condition3;
    std::vector<DynamicVariable> variables;
    std::vector<std::string> biParameters;
    // The marked rows the graph works on, as object identifiers (empty: none marked).
    void WypelnijKolejkeZaznaczen(std::vector<std::string> gidy) { marked = std::move(gidy); }
    std::vector<std::string> marked;
};

class PrintButtonClass : public WindowControlClass {
public:
    // Slots after the window-control slots, in the host's order.
    virtual void ResetujDaneMaila() {}
    virtual void PrzygotujDaneMaila() {}
    virtual void PrzedWykonaniemAkcji() {}
    virtual void PoWykonaniuAkcji() {}
    virtual Long ObliczKontekst();                    // the procedure manager's context
    virtual Byte ObliczParametry() { return 1; }      // 0 stops the print
    virtual Byte PrzygotujWydruk() { return 1; }      // 0 stops the print
    virtual void ZapiszDanePrzedWydrukiem() {}
    virtual void ScriptRunnerAccess() {}
    virtual Byte WykonajProcesyPrzedWydrukiem(Long option = 0) { (void)option; return 1; }
    virtual void PoWyslaniuMaila() {}
    virtual void UstawParametryKnt() {}
    virtual void UstawWymuszenieKontekstu() {}

    void SetPrintPopupCheckValue(Long* v) { printCheckValue_ = v; }
    void SetMailPopupCheckValue(Long* v) { mailCheckValue_ = v; }
    void SetToolPopupCheckValue(Long* v) { toolCheckValue_ = v; }
    // The menu of printouts of the arrow; "Wydruk" when the host has no others.
    std::string PopupTworz() { return "Wydruk"; }
    void PopupWykonaj(Long item);
    // Ribbon drop-down preparation: true would stop the drop-down; never here.
    bool PrepareTakeEvent() { return false; }
    bool PrepareDrukujOnCheckEvent(Long control) { (void)control; return false; }
    // Runs a print (mode 0) or a mail (mode 1): the slots in order, then records the print.
    Byte Drukuj(Byte mailMode = 0);

    Long TakeControlEvent() override;
    std::vector<Long> OwnControls() const override {
        return {PRINTBUTTONCONTROL, PRINTPOPUPCHECKCONTROL, MAILBUTTONCONTROL, MAILPOPUPCHECKCONTROL,
                TOOLBUTTONCONTROL, TOOLPOPUPCHECKCONTROL};
    }

    Long PRINTBUTTONCONTROL = 0, PRINTPOPUPCHECKCONTROL = 0, MAILBUTTONCONTROL = 0, MAILPOPUPCHECKCONTROL = 0;
    // The additional print functions (a window that has them): the button runs the first, its
    // arrow offers them; the host's only function is the printout.
    Long TOOLBUTTONCONTROL = 0, TOOLPOPUPCHECKCONTROL = 0;
    VTProcedureManagerClass* POPROCEDUREMANAGER = nullptr;
    PrintManagerClass* POPRINTMANAGER = &ownManager_;
    Gid GGID;

private:
    PrintManagerClass ownManager_;
    Long* printCheckValue_ = nullptr;
    Long* mailCheckValue_ = nullptr;
    Long* toolCheckValue_ = nullptr;
};

class SQLButtonClass : public WindowControlClass {
public:
    virtual void PrzedWykonaniemAkcji() {}
    virtual void PoWykonaniuAkcji() {}
    virtual Byte ObliczParametry() { return 1; }
    virtual Byte PrzygotujRaport() { return 1; }
    // Runs the analysis: the slots in order, then records it.
    Byte Wykonaj();

    Long TakeControlEvent() override;
    std::vector<Long> OwnControls() const override { return {SQLBUTTONCONTROL}; }

    Long SQLBUTTONCONTROL = 0;
    VTProcedureManagerClass* POPROCEDUREMANAGER = nullptr;
    SQLManagerClass* POSQLMANAGER = &ownManager_;

private:
    SQLManagerClass ownManager_;
};

class GraphButtonVTClass : public WindowControlClass {
public:
    virtual void Destruct() {}
    virtual Long ObliczKontekst() { return 1; }
    virtual Byte ObliczParametry() { return 1; }
    // Last step before drawing (the window may save its data first); 0 draws nothing.
    virtual Byte ZapiszDanePrzedWykresem() { return 1; }

    void SetGraphPopupCheckValue(Long* v) { checkValue_ = v; }
    void SetGraphManager(GraphManagerVTClass& m) { POGRAPHMANAGER = &m; }
    std::string PopupTworz() { return "Wykres"; }
    void PopupWykonaj(Long item);
    // Draws the graph: the slots in order, then records it.
    Byte Rysuj();

    Long TakeControlEvent() override;
    std::vector<Long> OwnControls() const override { return {GRAPHBUTTONCONTROL, GRAPHPOPUPCHECKCONTROL}; }

    Long GRAPHBUTTONCONTROL = 0, GRAPHPOPUPCHECKCONTROL = 0;
    HYKWindowManagerClass* POWINDOW = nullptr;
    GraphManagerVTClass* POGRAPHMANAGER = &ownManager_;

private:
    GraphManagerVTClass ownManager_;
    Long* checkValue_ = nullptr;
};

// The host's print processes of a procedure: none here; 1 (done).
Long PROCESYDRUKOWANIE(Long procedureId);

}  // namespace host
