#pragma once
// The three VAT-27 forms on the summary form shell: their windows as data and the model that drives
// the VAT-27 engine (`Formularz`) from the window.
#include <array>
#include <string>
#include <vector>

#include "engine/vatxml/PozycjeWysylki.h"
#include "forms/summary/window/shell.h"
#include "forms/vat27/form.h"
#include "forms/vat27/lists.h"
#include "forms/vatue/window.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/ui/custom_columns.h"
#include "host/ui/row_colours.h"

namespace vat27 {

std::vector<host::ui::ControlDef> layoutVat27();
extern const vat7::WindowData Vat27Window;     // VAT_27_2
extern const vat7::WindowData Vat27GrpWindow;  // VAT_27_2GRP: the plain window and its patch
extern const vat7::WindowData Vat27V1Window;   // VAT_27_1GRP: the grouped window and its patch
extern const vat7::WindowData Vat27Plain1Window;  // VAT_27_1: the plain window and the same patch
extern const summary::window::WindowDesc Vat27Desc, Vat27GrpDesc, Vat27V1Desc, Vat27Plain1Desc;

// A row of a position list as the list's columns take their fields: the row number (with its
// colours and tree level), the change icon, name, NIP, amount, "Różnica", "Było", "Jest".
struct WierszPozycji {
    std::string Wiersz;
    Long kolorWiersz = -1, poziom = 2;
    std::string Zmiana;
    Long ikona = 1;
    std::string Nazwa;
    Long kolorNazwa = -1;
    std::string Nip;
    Long kolorNip = -1;
    Decimal Wartosc, Roznica, Bylo;
    std::string ByloTekst;
    Decimal Jest;
    Long kolorKwot = -1;
    Long brak = -1;               // the colours a row never sets (the backgrounds)
    Short IdGrupyNip = 0;
    static const host::Layout<WierszPozycji>& layout();         // plain: "Było" is an amount
    static const host::Layout<WierszPozycji>& layoutGrupy();    // grouped: "Było" is a text
};
// A contractor row of a grouped form's detail list, each shown cell with its colours (the stripes).
struct WierszSzczegolu27 {
    LISTA_KOMORKA(std::string, ByloJest, {})
    LISTA_KOMORKA(std::string, Nip, {})
    LISTA_KOMORKA(std::string, Nazwa, {})
    LISTA_KOMORKA(Decimal, Wartosc, {})
    Short IdGrupa1 = 0, IdGrupa2 = 0;
    Long KnaNumer = 0;                            // the contractor's address the row was computed for
    std::vector<std::string> KolumnyUzytkownika;  // the values of the user's own columns
    static const host::Layout<WierszSzczegolu27>& layout();
};

class Vat27Model : public summary::window::Model {
public:
    Vat27Model(const Record& r, Short typPodatku) : f(r, typPodatku) {}

    Formularz f;
    host::Queue<WierszPozycji> dostawy, uslugi;
    host::Queue<WierszSzczegolu27> dostawyDet, uslugiDet;
    // The columns the user adds to each detail list (supplies, services).
    std::array<host::VTCustomListBoxColumnsClass, 2> kolumnyDet;
    Long dataUrodzenia = 0;
    // The widths the amount columns (5 to 8) of each position list had when they were hidden.
    std::array<Long, 4> szerokosciDostaw{50, 50, 50, 50}, szerokosciUslug{50, 50, 50, 50};
    // The operator's stripes of the detail lists (supplies, services), asked for once the window is open.
    struct Zebra {
        Long wlaczona = 0, kolor1 = -1, kolor2 = 16316664;
    };
    std::array<Zebra, 2> zebry{};
    // The group each detail list shows (supplies, services): 0 until the user selects a position
    // row, then that row's group, until the next selection.
    std::array<Short, 2> wybranaGrupa{};
    // The column each detail list is sorted on (1-based) and its direction: column 1 ascending
    // until the user clicks a header.
    struct Sortowanie {
        Long kolumna = 1;
        bool malejaco = false;
    };
    std::array<Sortowanie, 2> sortowanieDet{};
    // The menus of the position lists and of the grouped forms' detail lists.
    std::array<vat7::MenuListy, 4> menuList;
    bool zebryUstawione = false;
    // A declaration was loaded (opened, reached by the navigation, read again): its showing sets
    // the position lists' layout managers up again.
    bool formatyPoWczytaniu = false;

    void bind(host::ui::Window& w) override;
    summary::window::Step przygotujNowa() override;
    summary::window::Step przygotujNastepna() override;
    summary::window::Step wczytaj(Long zadanie) override;
    summary::window::Step oblicz() override;
    summary::window::Step zapisz() override;
    bool zapisOdmowiony() override;
    summary::window::Step usunNowa() override;
    summary::window::Step zmienOkres(bool edytowana) override;
    OkresFormularza okresFormularza() const override { return {&f.rec, f.TypPodatku, f.Rok, f.Okres}; }
    bool wlasneHaki() const override { return true; }
    bool zglaszaOdrzuconeUsuniecie() const override { return true; }
    bool usuwaPrzezIntegralnosc() const override { return true; }
    bool zmieniona() const override { return f.Zmieniony; }
    bool obliczalna() const override { return f.okresObliczalny(); }
    bool wysylkaBlokuje() const override { return vatxml::WysylkaBlokuje(f.dane.RefId, f.dane.StatusKod); }
    bool statusOdRazu() const override { return f.rec.features.statusAtOnce; }
    // A header written with a status chosen during an insert is a stored declaration: leaving the
    // window never removes it as a new one.
    void zapisana() override { f.NowyNaglowek = 0; }
    // A cancelled declaration keeps, stored, the operator who approved it (the save clears the
    // approver only in "Bufor"); the window shows none.
    bool anulowanaZZatwierdzajacym() const override { return true; }
    void zapiszHistorie(Short kod) override { f.ZapiszHistorie(kod); }
    void zamykane() override { f.ZapiszOczekujacaHistorie(); }
    bool sprawdzWymagane(summary::window::SummaryForm& s) override;
    bool sprawdzKorekty(summary::window::SummaryForm& s) override;
    bool statusWOkresie() const override;
    bool okresKwartalny() const override { return f.TypPodatku == f.rec.id.quarterlyKind; }
    // The first form disables the pin after every load.
    bool pinezkaPoWczytaniu() const override { return f.rec.id.ponWersja != 1; }
    void pokaz(summary::window::SummaryForm& s) override;
    std::string tytul(const host::ui::Window& w) const override;
    std::string tekst(std::string_view t) const override { return f.tekst(t); }
    std::string_view zmiennaWydruku() const override { return f.rec.id.printVariable; }
    Long kontekst(const host::ui::Window& w) const override;
    PolaUrzedu polaUrzedu() override;

    // The filing/correction switch: a correction takes its number (or goes back to a filing).
    void zmienCel(summary::window::SummaryForm& s);
    // A position row selected: its group becomes the side's, and the detail list shows its rows.
    void wybierzGrupe(summary::window::SummaryForm& s, bool usl);
    void pokazSzczegoly(summary::window::SummaryForm& s, bool usl);
    // A header click on a detail list: sorted by that column (the same column again: the other
    // way), striped again.
    void sortujSzczegoly(summary::window::SummaryForm& s, bool usl, Long kolumna);
    void sortujSzczegoly(summary::window::SummaryForm& s, bool usl, Long kolumna, bool malejaco);
    void ustawZebry(summary::window::SummaryForm& s);
    // A declaration loaded (or a new one primed) shows no group under the position lists: the
    // detail lists start empty until the user selects a row.
    void bezSzczegolow();
    void podpisy(summary::window::SummaryForm& s, bool kor) const;
    void kolumnyKwot(host::ui::Window& w, const char* lista, std::array<Long, 4>& szerokosci) const;
    void InicjujFormatyList(host::ui::Window& w);
    // The older form's refusal of a period after its validity (2862).
    void odmowaOkresu() const;
};

// VAT-27K (1): the correction runs on the summary engine, in the engine's model with its one
// correction list; its window is a patch of the plain VAT-27 (1) window.
extern const vat7::WindowData Vat27K1Window;
extern const summary::window::WindowDesc Vat27K1Desc;

class Vat27KModel : public vatue::SummaryModel {
public:
    Vat27KModel(const Record& r, Short typPodatku) : SummaryModel(r, typPodatku) {}

    host::Queue<WierszKorekty> korekty;  // the list: sheet headings over the pairs' rows

    void bind(host::ui::Window& w) override;
    summary::window::Step przygotujNowa() override;
    summary::window::Step zmienOkres(bool edytowana) override;
    summary::window::Step oblicz() override;
    summary::window::Step zapisz() override;
    void pokaz(summary::window::SummaryForm& f) override;
    std::string tytul(const host::ui::Window& w) const override;
    bool czekaNaObliczenie() const override { return d.OkresZmieniony; }
    Long kontekst(const host::ui::Window& w) const override;
    std::string_view zmiennaWydruku() const override { return Model::zmiennaWydruku(); }
    // A new correction's period is lifted to the form's first one (year, then quarter or month).
    void podlogaOkresu(Short& rok, Short& okres) const;
};

}  // namespace vat27
