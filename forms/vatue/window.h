#pragma once
// VAT-UE (5) and VAT-UEK (5) on the summary form shell: their windows as data and the model that
// drives the summary engine from the window.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/vatxml/PozycjeWysylki.h"
#include "forms/summary/form_data.h"
#include "forms/summary/window/shell.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/ui/row_colours.h"

namespace vatue {

namespace cos {
class ListaCoS;
}

// The windows: VAT-UE whole, VAT-UEK as its patch.
std::vector<host::ui::ControlDef> layoutUe5();
extern const vat7::WindowData Ue5Window;
extern const vat7::WindowData Uek5Window;
extern const summary::window::WindowDesc Ue5Desc;
extern const summary::window::WindowDesc Uek5Desc;
// Version 4: the version-5 windows without the call-off stock.
extern const vat7::WindowData Ue4Window;
extern const vat7::WindowData Uek4Window;
extern const summary::window::WindowDesc Ue4Desc;
extern const summary::window::WindowDesc Uek4Desc;
// Version 3B: the version-4 windows with a quarter, the boxes one further and the VAT-UE sheet counts.
extern const vat7::WindowData Ue3bWindow;
extern const vat7::WindowData Uek3bWindow;
extern const summary::window::WindowDesc Ue3bDesc;
extern const summary::window::WindowDesc Uek3bDesc;
// Version 3: the 3B windows, the positions the computed rows.
extern const vat7::WindowData Ue3Window;
extern const vat7::WindowData Uek3Window;
extern const summary::window::WindowDesc Ue3Desc;
extern const summary::window::WindowDesc Uek3Desc;
// Version 2: the version-3 windows with the PESEL and the address, the later boxes ten further.
extern const vat7::WindowData Ue2Window;
extern const vat7::WindowData Uek2Window;
extern const summary::window::WindowDesc Ue2Desc;
extern const summary::window::WindowDesc Uek2Desc;
// Version 1: the version-2 windows of quarters only, without services, e-sending fields, REGON and
// PESEL, the address with its customs countries.
extern const vat7::WindowData Ue1Window;
extern const vat7::WindowData Uek1Window;
extern const summary::window::WindowDesc Ue1Desc;
extern const summary::window::WindowDesc Uek1Desc;
// The window description of a record (a record of neither table: the version-5 window of its family).
const summary::window::WindowDesc& opisOkna(const summary::SummaryVersion& v);

// Every group row, and both lines of a VAT-UEK pair, is a second-level row of the tree: the
// lists hold no first-level rows.
inline constexpr Long PoziomGrupy = 2;

// A section position as its group list shows it (VAT-UEK: one row per side of a pair).
struct WierszGrupy {
    std::string Deklaracja;   // VAT-UEK: "Było" / "Jest"
    std::string Kraj;
    Long Poziom = PoziomGrupy;  // tree level of the first column
    std::string Nip;
    Decimal Wartosc;
    std::string Trojstronne;  // empty: the flag shows as its icon
    Long IkonaTroj = 0;       // 2 triangular, 1 not; 0 on a sheet heading
    Short IdGrupy = 0;
    // VAT-UEK: the row status of the line's side (1 new ... 5 unchanged), for a user's layout.
    Byte StatusWiersza = 0;
    static const host::Layout<WierszGrupy>& layout();
    static const host::Layout<WierszGrupy>& layoutUe();
};
// A contractor row of the selected position.
struct WierszSzczegolu {
    std::string Deklaracja;
    std::string Kraj, Nip, Akronim;
    Decimal Wartosc;
    std::string Trojstronne;
    Long IkonaTroj = 0;
    // VAT-UE supplies, VAT-UEK supplies and acquisitions: the contractor, its address and its
    // first address, for the columns a user layout may add to the list (the window shows none).
    Long KntNumer = 0, KnaNumer = 0, KnaPierwotny = 0;
    Short IdGrupa1 = 0, IdGrupa2 = 0;
    // VAT-UEK: the position's side (1 "Jest") and its row status, likewise for a user's layout.
    Byte Jest = 0, StatusWiersza = 0;
    // VAT-UEK supplies and acquisitions; the services list (no triangular flag, no contractor's
    // numbers) has its own.
    static const host::Layout<WierszSzczegolu>& layout();
    static const host::Layout<WierszSzczegolu>& layoutUslug();
    static const host::Layout<WierszSzczegolu>& layoutUe();
    static const host::Layout<WierszSzczegolu>& layoutUeDostaw();
};
// A call-off stock row as the VAT-UE list shows it (one page of them in the queue): the shown
// texts, then the stored row it came from, its mark and its position in the list's query.
struct WierszCoS {
    // The shown cells carry their colours (the list's stripes).
    LISTA_KOMORKA(std::string, KodKraju, {})
    Long IkonaKraju = 0;
    LISTA_KOMORKA(std::string, Nip, {})
    LISTA_KOMORKA(std::string, Akronim, {})
    LISTA_KOMORKA(std::string, NipZast, {})
    LISTA_KOMORKA(std::string, AkronimZast, {})
    LISTA_KOMORKA(std::string, Powrotne, {})
    Long IkonaPowrotne = 1;  // 2 a return movement (ticked box), 1 not
    Short GidLp = 0;
    Short GidTyp = 0;
    Long GidNumer = 0;
    std::string Nazwa, Opis;
    Decimal KwotaM;
    Long KntNumer = 0, KnaIdGrupy = 0, KnaId = 0;
    Byte Mark = 0, CannotMark = 0;
    std::string IdentyfikatorSum;  // the item number as text: the key of the marked rows
    std::string Position;
    std::vector<std::string> KolumnyUzytkownika;  // the user's columns' values (beside the layout)
    static const host::Layout<WierszCoS>& layout();
};

// A call-off stock pair as the VAT-UEK list shows it: its "Było" line over its "Jest" line.
struct WierszParyCoS {
    std::string Deklaracja, KodKraju, Nip, Akronim, NipZast, AkronimZast;
    Long Powrotne = 0;
    Short GidLp = 0;
    static const host::Layout<WierszParyCoS>& layout();
};

class SummaryModel : public summary::window::Model {
public:
    SummaryModel(const summary::SummaryVersion& v, Short typPodatku);
    ~SummaryModel() override;

    summary::SummaryData d;
    std::array<host::Queue<WierszGrupy>, 3> grupy;
    std::array<host::Queue<WierszSzczegolu>, 3> szczegoly;
    host::Queue<WierszCoS> cos;  // the page of the call-off stock list
    std::unique_ptr<cos::ListaCoS> listaCoS;  // VAT-UE: the list over the page
    host::Queue<WierszParyCoS> paryCoS;  // VAT-UEK: two lines a pair, in the pairs' order
    Decimal Roznica[3][2];  // VAT-UEK: is − was per section, non-triangular and triangular
    std::string NazwiskoOsoby;
    // VAT-UE: the layouts and reports of the section lists (the group and the detail list of C, D
    // and E, in that order), each with its menu.
    std::array<vat7::MenuListy, 6> menuSekcji;

    void bind(host::ui::Window& w) override;
    // The header buffer of a new declaration without the identity, period and version of the
    // stored declaration it may name.
    static void tylkoWzorNaglowka();
    summary::window::Step przygotujNowa() override;
    summary::window::Step przygotujNastepna() override;
    summary::window::Step wczytaj(Long zadanie) override;
    summary::window::Step oblicz() override;
    summary::window::Step zapisz() override;
    bool zapisOdmowiony() override { return d.Zadanie != 6 && d.obslugiwanyRodzaj() && d.OdmowaZapisuWOkresie(); }
    summary::window::Step usunNowa() override;
    summary::window::Step zmienOkres(bool edytowana) override;
    bool przejeta() const override { return !d.NowaDeklaracja; }
    OkresFormularza okresFormularza() const override { return {&d.version(), d.TypPodatku, d.Rok, d.Okres}; }
    bool zmieniona() const override { return !d.Niezmieniony; }
    bool zapisanoPozaZapisem() const override { return d.ZapisanoPozaZapisem; }
    // The lock drops the header values typed since the load (the declaration is shown as stored);
    // after a computation, a moved period or a receipt's approval, which the user did not type, it
    // is refused until the save.
    bool blokadaPorzucaZmiany() const override { return true; }
    bool blokadaOdmawia() const override { return !d.Niezmieniony; }
    // A correction whose base has gone since it was saved prints nothing, as its save would refuse.
    bool drukBezZapisu() override { return !d.correction() || !summary::stops(d.ZnajdzPoprzedniaDeklaracje()); }
    void zapisana() override { d.Niezmieniony = true; d.ZapisanoPozaZapisem = false; }
    bool sprawdzKorekty(summary::window::SummaryForm& f) override;
    // Out of "Bufor" only with every position's country code (the save refuses it alike), and
    // what looks like a wrongly dated correction only when the user confirms it.
    bool sprawdzWymagane(summary::window::SummaryForm&) override {
        return d.PozycjeKompletne(true) && d.PotwierdzAkceptacje(true);
    }
    PolaUrzedu polaUrzedu() override;
    void pokaz(summary::window::SummaryForm& f) override;
    bool zapisywalna() const override { return d.obslugiwanyRodzaj(); }
    // A closed period: no computation, no move out of "Bufor" (where the record says so).
    bool obliczalna() const override { return !d.okresZamkniety(summary::ClosedComputeOff); }
    // Where the form locks the period, it is locked once the window opened a stored declaration
    // to change or saved one, for as long as the window lives.
    bool anulowanaZZatwierdzajacym() const override { return d.version().features.cancelledKeepsApprover; }
    bool wysylkaBlokuje() const override { return vatxml::WysylkaBlokuje(d.RefId, d.StatusKod); }
    bool okresZmienny() const override { return !d.version().features.periodLockedOnceStored || !d.OkresZablokowany; }
    // A period typed runs the search: in a new declaration, and in one that an insert window took
    // over while it holds no edits (`edytowana`) that the search would drop.
    bool szukaOkresu(bool edytowana) const {
        return d.NowaDeklaracja || (d.ZadanieWejsciowe == 1 && !edytowana && okresZmienny());
    }
    // A closed period takes neither status, from whatever status it is chosen.
    bool statusWOkresie() const override { return !d.okresZamkniety(summary::ClosedStatusRefused); }
    bool okresKwartalny() const override { return d.kwartalna(); }
    void zapiszHistorie(Short kod) override { d.ZapiszHistorie(kod); }
    void zamykane() override { d.ZapiszOczekujacaHistorie(); }
    Long kontekst(const host::ui::Window& w) const override;
    std::string_view zmiennaWydruku() const override { return d.version().id.printVariable; }
    bool procesyWydrukuRozstrzygaja() const override { return d.version().features.printProcessesDecide; }
    // VAT-UEK: the section lists show was/is pairs.
    std::vector<std::string> listyPar() const override;
    std::vector<std::string> listyWierszy() const override;
    const std::string* krajAdresu() const override {
        return d.version().features.customsCountries ? &d.Adres[0] : nullptr;
    }

    // The group number chosen in each section's group list; 0 (none) after every load and
    // computation, so the detail lists stay empty until the user chooses a group.
    std::array<Short, 3> grupaWybrana{};
    // The contractors of the chosen group of section i.
    void pokazSzczegoly(std::size_t i);
    // A row of section i's group list was chosen: its group's contractors show.
    void wybierzGrupe(summary::window::SummaryForm& f, std::size_t i);
    // The call-off stock list from its first page (VAT-UE), the lines of the pairs (VAT-UEK).
    void wczytajCoS();
    void pokazParyCoS();
    // The call-off stock buttons by the rows and the status.
    void przyciskiCoS(summary::window::SummaryForm& f);
    summary::window::SummaryForm* forma = nullptr;  // the form shown (set by pokaz)

private:
    void wypelnijListy();
    // The totals lines under section i's group and detail lists.
    void pokazSumy(host::ui::Window& w, std::size_t i) const;
    void wczytajKrajeCelne(host::ui::Window& w);
    // The stored declaration shown enters the operator's recent objects (the versions that keep them).
    void zglosOstatniObiekt() const;
    bool nastepna_ = false;  // a pinned window primes its next new declaration (no opening)
    // The declaration was loaded or computed anew: no group is chosen.
    summary::window::Step nowaZawartosc(summary::window::Step s) {
        grupaWybrana = {};
        return s;
    }
};

}  // namespace vatue
