#pragma once
// The objects a list window (and a register window) wires its tool-bar buttons and its filter
// panel with, written once for every window that has them:
// - the print and mail, SQL-analysis and graph buttons on their usual controls ("?PrintButton",
//   "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?SqlButton", "?GraphButton",
//   "?GraphPopupCheck"); what they hand to their reports comes from the window, through a function
//   it gives, at the moment the button runs;
// - the ribbon tab whose print, mail and graph drop-downs go to those buttons;
// - the filter panel with the saved filters of a list and the dashboards' hand-over of a filter
//   name when the window opens;
// - the check of the panel's texts against the list's query before anything runs them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/buttons.h"
#include "host/ui/filter_panel.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace host {

namespace ui {
class PagedQuery;
}

// ---- report parameters ---------------------------------------------------------------------------

// The graph manager's parameters from a list's SQL filter: "FiltrApp" is the filter, or "1=1" when
// it is empty; the first condition is the filter (else "FiltrApp"), the other two are empty.
void UstawParametryWykresu(GraphManagerVTClass& m, const std::string& filtrSQL);

// ---- buttons -------------------------------------------------------------------------------------

class PrzyciskWydrukuOkna : public PrintButtonClass {
public:
    // Fills the print manager for a print in context `kontekst`.
    using Parametry = std::function<void(PrintManagerClass& m, Long kontekst)>;
    // `okno`: the window of the controls (nullptr: the manager's); `procedura`: the procedure whose
    // print processes run before a print (0: the procedure manager's).
    PrzyciskWydrukuOkna(VTProcedureManagerClass& pm, Parametry parametry, ui::Window* okno = nullptr,
                        Long procedura = 0)
        : pm_(pm), parametry_(std::move(parametry)), okno_(okno), procedura_(procedura) {}
    void AfterWindowOpening() override;
    Byte ObliczParametry() override;
    Byte PrzygotujWydruk() override;
    Byte WykonajProcesyPrzedWydrukiem(Long opcja = 0) override;
    Long wartoscWydruku = 0, wartoscPoczty = 0;  // the drop-down checks' values

private:
    VTProcedureManagerClass& pm_;
    Parametry parametry_;
    ui::Window* okno_;
    Long procedura_;
};

class PrzyciskAnalizyOkna : public SQLButtonClass {
public:
    // The analysis's first condition; the second and third are the empty SQL text "''".
    using Warunek = std::function<std::string()>;
    PrzyciskAnalizyOkna(VTProcedureManagerClass& pm, Warunek warunek, ui::Window* okno = nullptr)
        : pm_(pm), warunek_(std::move(warunek)), okno_(okno) {}
    void AfterWindowOpening() override;
    Byte ObliczParametry() override;
    Byte PrzygotujRaport() override;

private:
    VTProcedureManagerClass& pm_;
    Warunek warunek_;
    ui::Window* okno_;
};

class PrzyciskWykresuOkna : public GraphButtonVTClass {
public:
    using Parametry = std::function<void(GraphManagerVTClass& m)>;
    // `wm`: the window manager the graph belongs to (nullptr: the one the button is registered with).
    PrzyciskWykresuOkna(Parametry parametry, ui::Window* okno = nullptr, HYKWindowManagerClass* wm = nullptr)
        : parametry_(std::move(parametry)), okno_(okno), wm_(wm) {}
    void AfterWindowOpening() override;
    Byte ObliczParametry() override;
    Long wartoscWykresu = 0;
    GraphManagerVTClass menedzer;

private:
    Parametry parametry_;
    ui::Window* okno_;
    HYKWindowManagerClass* wm_;
};

// ---- ribbon --------------------------------------------------------------------------------------

// The ribbon tab of a window with these buttons: the print (2) and mail (4) drop-downs go to the
// print button, the graph's (6) to the graph button.
class WstegaZPrzyciskami : public ToolbarRibbonClass {
public:
    WstegaZPrzyciskami(ui::Window& w, std::vector<Przycisk> przyciski, PrintButtonClass& wydruk,
                       GraphButtonVTClass& wykres)
        : ToolbarRibbonClass(w, std::move(przyciski)), wydruk_(wydruk), wykres_(wykres) {}
    void OtworzListe(Long lista) override;
    void WykonajPozycje(Long lista, Long pozycja) override;

private:
    PrintButtonClass& wydruk_;
    GraphButtonVTClass& wykres_;
};

// ---- filter panel -----------------------------------------------------------------------------------

// The filter panel of a list: "?FilterString", "?FilterIsWorking" and "?FilterWizard", the saved
// filters of list `nazwaListy` of the current operator, the wizard over `tabela`, and the filter
// name a dashboard handed over to procedure `procedura` on this thread (or the preset name),
// applied when the window opens when it names a saved filter, else only shown. The owner binds the
// panel's texts (FILTERSTRING, FILTERISWORKING, TEXT1, TEXT2); `zmieniony` reloads its list.
class PanelFiltruListy : public FilterClass {
public:
    PanelFiltruListy(ui::Window& w, VTProcedureManagerClass& pm, std::string procedura, std::string nazwaListy,
                     std::string tabela, std::function<void()> zmieniony)
        : w_(w),
          pm_(pm),
          procedura_(std::move(procedura)),
          nazwaListy_(std::move(nazwaListy)),
          tabela_(std::move(tabela)),
          zmieniony_(std::move(zmieniony)) {}
    void AfterWindowOpening() override;
    Long HandleEvent() override;
    void FiltrZmieniony() override {
        if (zmieniony_) zmieniony_();
    }
    std::string presetFiltru;  // the saved filter the list applies when it opens

private:
    ui::Window& w_;
    VTProcedureManagerClass& pm_;
    std::string procedura_, nazwaListy_, tabela_;
    std::function<void()> zmieniony_;
    std::vector<ZapisanyFiltr> filtry_;
};

// The filter panel's SQL text as a list's query may run it: one expression over the list's own
// tables, checked and rebuilt by the query (so it cannot reach beyond the parentheses it is put
// in), or empty with `odrzucony` set when the check refuses it.
std::string SprawdzonyWarunekUzytkownika(const ui::PagedQuery& zapytanie, std::string_view tekst,
                                         bool* odrzucony = nullptr);

// The panel's first text (its record-filter form, which goes to printing as the list's filter)
// checked the same way: columns may be written "PON:Status" as the module writes them; the
// result is rebuilt from the checked tokens, or empty with `odrzucony` set.
std::string SprawdzonyOpisUzytkownika(const ui::PagedQuery& zapytanie, std::string_view tekst,
                                      bool* odrzucony = nullptr);

}  // namespace host
