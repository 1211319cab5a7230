#pragma once
// The objects both declaration lists build their windows from: the print and mail, chart and
// SQL-analysis buttons with the parameters they hand to their reports, the contextual ribbon tab,
// the filter panel with its saved filters, the resizer, the saved window state, the column
// layouts, the user columns and analytics reports, and the window manager's size rule.
//
// The objects read the list's state through a `ZrodloStanu` the list gives them, so they see the
// tab, the period, the check boxes and the filter texts as they are at the moment of use.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatlist/VatListaFiltr.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/buttons.h"
#include "host/ui/filter_panel.h"
#include "host/ui/list_companions.h"
#include "host/ui/list_formats.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatlist {

// The switch of the tax authority's test gateway for the sending of declarations: 1 sends to the
// test gateway. Nothing in the module sets it; the lists show it in their diagnostic control.
extern Byte g_ksi_lJPK_BramkaTestowa;

namespace skladniki {

// What the objects read of the list.
struct StanListy {
    Lista lista = Lista::Nowsza;
    Zakladka zakladka = Zakladka::VAT7;
    Long lFiltrMiesiac = 0, lFiltrRok = 0;
    Short lMiesiac = 0, lKwartal = 0, lRok = 0;
    bool kwartalWidoczny = false, miesiacWidoczny = false;  // ?lKwartal, ?lMiesiac shown
    Byte vatUE = 0, vatUEK = 0, vat27 = 0, vat27K = 0;
    std::string sTypDeklaracji;
    std::string sFiltrListy, sFiltrSQL;  // the list's filter text and its view's SQL filter
};
using ZrodloStanu = std::function<StanListy()>;

// ---- report parameters ---------------------------------------------------------------------------

// The period of a printout ("HYK_Seria2" as passed last): empty unless the month filter is on; on
// the summaries tab the quarter digit and the translated "kw." or the month in two digits, on the
// VAT-7 tab the quarter in Roman numerals (empty for a quarter outside 1 to 4) or the month.
std::string EtykietaOkresu(const StanListy& s);
// The print manager's parameters of a print in print context `kontekst` (2: the summaries tab).
void UstawParametryWydruku(host::PrintManagerClass& m, const StanListy& s, Long kontekst);
// The chart manager's parameters: "FiltrApp" and the three conditions.
using host::UstawParametryWykresu;

// ---- buttons -------------------------------------------------------------------------------------

// The print and mail button: the parameters of `UstawParametryWydruku` from the list's state.
class PrzyciskWydruku : public host::PrzyciskWydrukuOkna {
public:
    PrzyciskWydruku(host::ui::Window& w, host::VTProcedureManagerClass& pm, ZrodloStanu stan)
        : PrzyciskWydrukuOkna(
              pm, [stan](host::PrintManagerClass& m, Long kontekst) { UstawParametryWydruku(m, stan(), kontekst); },
              &w) {}
};

// The SQL analysis: the list's SQL filter.
class PrzyciskAnalizy : public host::PrzyciskAnalizyOkna {
public:
    PrzyciskAnalizy(host::ui::Window& w, host::VTProcedureManagerClass& pm, ZrodloStanu stan)
        : PrzyciskAnalizyOkna(pm, [stan] { return stan().sFiltrSQL; }, &w) {}
};

// The chart: `UstawParametryWykresu` over the list's SQL filter.
class PrzyciskWykresu : public host::PrzyciskWykresuOkna {
public:
    PrzyciskWykresu(host::ui::Window& w, host::HYKWindowManagerClass& wm, ZrodloStanu stan)
        : PrzyciskWykresuOkna([stan](host::GraphManagerVTClass& m) { UstawParametryWykresu(m, stan().sFiltrSQL); },
                              &w, &wm) {}
};

// ---- ribbon --------------------------------------------------------------------------------------

// The list's tab: the ten tool-bar controls' buttons; the print and mail drop-downs go to the
// print button, the chart's to the chart button.
class WstegaListy : public host::WstegaZPrzyciskami {
public:
    WstegaListy(host::ui::Window& w, PrzyciskWydruku& wydruk, PrzyciskWykresu& wykres);
};

// ---- window ---------------------------------------------------------------------------------------

// The window manager: the designed size is the smallest.
class OknoListy : public host::HYKWindowManagerClass {
public:
    void SetWindowMinMaxSize() override {
        MINSIZEX = ORYGSIZEX;
        MINSIZEY = ORYGSIZEY;
    }
};

// The controls that follow the window's edges as it is resized.
class ZmianaRozmiaru : public host::WindowResizerClass {
public:
    explicit ZmianaRozmiaru(Lista l) : lista_(l) {}
    void Init() override;

private:
    void zakres(std::string_view od, std::string_view doK, Long kod);
    Lista lista_;
};

// The saved state of the lists and of the tab; the tab comes back unless the list was opened with
// request 1.
class StanOkna : public host::WindowStateSaverClass {
public:
    StanOkna(host::ui::Window& w, Lista l, const Long& zadanieListy) : w_(w), lista_(l), zadanie_(zadanieListy) {}
    void DefineControls() override;
    // The kinds of control state the host keeps.
    static constexpr Long StanListyKontrolki = 14, StanZakladek = 37;

private:
    host::ui::Window& w_;
    Lista lista_;
    const Long& zadanie_;
};

// Column layouts: a layout is the format as the list control normalises it.
class FormatListy : public host::VTListFormatManagerClass {
public:
    std::string ModifyFormat(std::string_view format) override;
    Long GetFormatVariant() override { return 1; }
};

class KolumnyUzytkownika : public host::VTCustomListBoxColumnsClass {
public:
    Long GetContext(Long flaga = 0) override { return VTCustomListBoxColumnsClass::GetContext(flaga); }
};

// The user's columns of the declaration lists are expressions over the declaration header, "A" as
// in the list's filter; a row is named among them by its type and number.
void UstawZrodloKolumnUzytkownika(host::VTCustomListBoxColumnsClass& kolumny);
std::string WarunekKolumnUzytkownika(Short gidTyp, Long gidNumer);

class RaportyKvarolt : public host::VTKvaroltReportsClass {
public:
    Long GetListContext(Byte flaga = 0) override { return GetContext(flaga); }
};

// ---- filter panel -----------------------------------------------------------------------------------

// The list's filter panel: the saved filters of "Lista_deklaracji", the dashboards' hand-over and
// the preset filter name applied when the window opens. The panel's two texts feed the list's
// filter builder, which checks them before the view runs them; a change reloads the list.
class FiltrListy : public host::PanelFiltruListy {
public:
    FiltrListy(host::ui::Window& w, host::VTProcedureManagerClass& pm, const char* nazwaProcedury);
};

// The list's variables the filter panel works on: the filter-name text, the on/off switch and the
// two texts it hands to the list's filter builder.
struct ZmienneFiltru {
    std::string& nazwa;
    Long& dziala;
    std::string& tekst1;
    std::string& tekst2;
};

// ---- the whole set --------------------------------------------------------------------------------

// The rows of a queue as the user columns know them: "BRW2::" and the field name, its type
// ("STRING", "LONG", "SHORT", "BYTE") and size. Both lists describe their row alike (the older
// one's kind text is no 31-character CSTRING of its own): the host's user-column service keeps
// only the names it is given, so the type and size decide nothing a user sees.
struct PoleKolejki {
    std::string nazwa, typ;
    Long rozmiar = 0;
};
template <class T>
std::vector<PoleKolejki> PolaKolejki(const host::Layout<T>& l) {
    std::vector<PoleKolejki> r;
    for (const host::FieldSpec& f : l.fields) {
        const char* typ = f.type == host::FieldType::String ? "STRING"
                          : f.type == host::FieldType::Short ? "SHORT"
                          : f.type == host::FieldType::Byte  ? "BYTE"
                                                             : "LONG";
        r.push_back({"BRW2::" + f.name, typ, f.type == host::FieldType::String ? Long(f.width) : 0});
    }
    return r;
}

// The objects of one list window, in the order the list builds them, and the moments the list
// hands them: `PrzedInit` and `PoInit` around the window manager's Init, `PoUstawieniuListy` after
// the list's own set-up, `PrzywrocStan` once the tab has its first value, `PrzedZamknieciem`
// before the window closes.
class SkladnikiListy : public host::WindowControlClass {
public:
    SkladnikiListy(host::ui::Window& w, OknoListy& wm, host::VTProcedureManagerClass& pm, Lista lista,
                   const char* nazwaProcedury, Long numerListy, const Long& zadanieListy, ZrodloStanu stan,
                   ZmienneFiltru zmienne);

    void PrzedInit();
    void PoInit(Long idProcedury);
    // `poKolumnach` runs once the user columns are loaded, before the saved layouts apply.
    template <class Wiersz>
    void PoUstawieniuListy(Long idProcedury, const host::Layout<Wiersz>& pola,
                           const std::function<void()>& poKolumnach = {}) {
        ustawKolumny(idProcedury, PolaKolejki(pola), poKolumnach);
    }
    void PrzywrocStan();
    void PrzedZamknieciem();
    // The event for the ribbon (notifications and the window's close come without a control).
    void DoWstegi(Long zdarzenie, Long kontrolka) { wstega.TakeEvent(zdarzenie, kontrolka); }

    void AfterWindowOpening() override;

    FormatListy formaty;
    KolumnyUzytkownika kolumny, kolumnyEksportu;
    RaportyKvarolt raporty;
    ZmianaRozmiaru rozmiar;
    StanOkna stan;
    PrzyciskWydruku wydruk;
    PrzyciskAnalizy analiza;
    PrzyciskWykresu wykres;
    WstegaListy wstega;
    FiltrListy filtr;

private:
    void ustawKolumny(Long idProcedury, const std::vector<PoleKolejki>& pola, const std::function<void()>& poKolumnach);

    host::ui::Window& w_;
    OknoListy& wm_;
    const char* procedura_;
    Long numerListy_;
};

}  // namespace skladniki
}  // namespace vatlist
