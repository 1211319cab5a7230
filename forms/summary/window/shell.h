#pragma once
// The summary form shell: one window procedure that every summary form (VAT-UE, VAT-UEK, the
// VAT-27 forms) and the VAT-ZD notification runs on. A form is a description (its window as data,
// title, procedure name and id) plus a model: the small set of hooks through which the shell loads,
// computes, saves and shows the declaration. The shell owns what every form does the same way:
// the request protocol (1 insert, 2 change, 6 view, 3 delete; 0 takes the request from the form's
// global-thread record, else view), the event loop, the status drop list and its moves, the save
// lock, the pin, the completion between the extension hooks, the close question, the removal of a
// provisional header when the window is left without a save, the response, the control registry.
//
// A form's export is one line:
//     Short VAT_UE_5(Short kind) { UeModel m{vatue::ue5, kind}; return summary::window::SummaryForm{ueWindow, m}.run(); }
#include <map>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/okna/urzad_rekord.h"
#include "forms/summary/window/countries.h"
#include "forms/summary/window/pair_sort.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/window/attachments_tab.h"
#include "forms/vat7/window/chrome.h"
#include "forms/vat7/window/lifecycle_steps.h"
#include "forms/vat7/window/window_data.h"
#include "forms/okna/haki.h"
#include "host/rt/gid.h"
#include "host/rt/types.h"
#include "host/svc/global_threads.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/buttons.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace summary {
struct SummaryVersion;
}

namespace summary::window {

using vat7::Step;

// The answer of a handler: go on, end the event without its default action, or leave (the
// closing routine ran; nothing of the form runs anymore).
enum class Wynik : Byte { Dalej, Cykl, Wyjscie };

class SummaryForm;
class Model;

// One row of a form's own control dispatch.
namespace zdarzenie {
inline constexpr Byte Akceptacja = 1;
inline constexpr Byte NowyWybor = 2;
inline constexpr Byte Inne = 4;  // any other event of the control (a list's keys, scrolling, header)
}  // namespace zdarzenie
struct Row {
    std::string_view label;
    Byte events = zdarzenie::Akceptacja;
    bool skipInPass = false;   // ignored while the accept-all pass runs
    Wynik (*handler)(SummaryForm&) = nullptr;
    bool notStored = false;    // a value the declaration does not keep: editing it changes nothing to save
};

inline constexpr std::string_view DefaultRequiredTabsData[] = {"?OgolneTab", "?DaneTab", "?OswiadczenieTab"};
inline constexpr std::span<const std::string_view> DefaultRequiredTabs = DefaultRequiredTabsData;

// A form's window: layout and list formats (a full window or a patch of another), its own dispatch
// rows, identity.
// The group list and the detail list of one section.
struct SectionLists {
    std::string_view groups, details;
};

// "Wg kontrahentów": the room the sheet keeps beside the section group lists, with the detail lists
// shown and with them hidden; the group lists take the rest of the sheet's height (0: their own).
struct WysokosciWgKontrahentow {
    Long zeSzczegolami = 0, bezSzczegolow = 0;
};

struct WindowDesc {
    std::string_view title;           // the window's title as declared
    std::string_view procedureName;   // registry key, procedure manager name
    Long procedureId = 0;
    const vat7::WindowData* layout = nullptr;
    std::span<const Row> dispatch = {};
    // The tabs whose required controls guard a status move.
    std::span<const std::string_view> requiredTabs = DefaultRequiredTabs;
    // The office picker the form calls (a form family names it its own way).
    std::string_view officeList = "_LISTAURZEDOW";
    // Names of the attachment arrows in the control registry.
    std::string_view arrowDown = "DownButtonDaneBinarneFEQ:16", arrowUp = "UpButtonDaneBinarneFEQ:16";
    // The controls that follow the window's edges, with the resizer's codes (the first window's
    // names; a patched window's renames apply, controls it lacks are passed over).
    std::span<const vat7::Kotwica> anchors = {};
    // The list controls of the record's sections in their order, as the first window names them.
    std::span<const SectionLists> sectionLists = {};
    // The first word of the period caption of a form of quarters and months ("… VAT-UE za kwartał:").
    std::string_view periodCaption = "Informacja";
    // The two texts the help button hands to the host's help.
    std::array<std::string_view, 2> helpTexts = {"1", "0"};
    // The message shown when the declaration the list moved to cannot be read again, before the
    // window closes (0: none, the window closes without a word of its own).
    Long rereadFailedMessage = 0;
    // The tables the form opens before its window, in order (none: the form opens no table of its
    // own); one that fails to open ends the form before the window opens.
    std::span<const std::string_view> tables = {};
    // The question a close of a changed declaration asks: the error manager's save question (1213)
    // when 0, else this standard warning.
    Long closeWarning = 0;
    // The window mirrors its tool bar in a ribbon tab of its own; without one (the VAT-ZD
    // notification) the tool bar only goes while the host shows its ribbon or its docked tool bar.
    bool ribbonTab = true;
    // The control the user starts in once the window is open, when the window manager remembers
    // none (a prompt: the control after it that takes input): the window's first field, else its
    // opening prompt.
    std::string_view firstControl = "?Prompt1";
    // The save keys after which a pinned window's next new declaration is a copy of the saved one.
    vat7::cykl::KopiaNastepnej kopiaNastepnej = vat7::cykl::KopiaNastepnej::ZCtrl;
    // The group lists' room under "Wg kontrahentów" (the window's sections, in `sectionLists`).
    WysokosciWgKontrahentow wgKontrahentow = {};
};

// The window definition of a description, built once.
const host::ui::WindowDef& windowDefOf(const WindowDesc& d);
// The count of declared controls of a description's window.
Long declaredControls(const WindowDesc& d);

// What a form gives the shell. Every routine answers a Step: GoOn, Refused (nothing happened; the
// window stays with its edits), Leave (the window is to close).
class Model {
public:
    virtual ~Model() = default;
    // The description of the window the form runs in; the shell sets it before `bind`.
    const WindowDesc* okno = nullptr;
    // Binds the form's variables and lists to the window's controls.
    virtual void bind(host::ui::Window& w) = 0;
    // Insert: settle the period and make (or take over) the header in the PodNag buffer.
    virtual Step przygotujNowa() = 0;
    // A pinned window's next new declaration after one it saved: as przygotujNowa, with nothing
    // of the saved declaration left in the form.
    virtual Step przygotujNastepna() { return przygotujNowa(); }
    // Change or view (the request): load the declaration of the PodNag buffer.
    virtual Step wczytaj(Long zadanie) = 0;
    // The period controls changed: a new declaration searches its period again; a stored one
    // keeps its period unless the form has a step for it. `edytowana`: the window holds edits not
    // yet saved.
    virtual Step zmienOkres(bool /*edytowana*/) { return Step::GoOn; }
    // The form's record, the declaration's kind and the period the form holds (the one before a
    // period typed in the header): the shell hands a new declaration on to the version that files
    // a typed period. No record: the form's period is never handed on.
    struct OkresFormularza {
        const SummaryVersion* wersja = nullptr;
        Short typPodatku = 0, rok = 0, okres = 0;
    };
    virtual OkresFormularza okresFormularza() const { return {}; }
    // The model runs the extension hooks of an insert's priming and of the save itself.
    virtual bool wlasneHaki() const { return false; }
    // The form works on a stored declaration (the period search of an insert took one over).
    virtual bool przejeta() const { return false; }
    // The compute button (the shell calls it only on a declaration in "Bufor").
    virtual Step oblicz() = 0;
    // The save: the header and every row in one transaction; Refused rolls back and keeps the form.
    virtual Step zapisz() = 0;
    // The save refused before any of it runs, an unchanged declaration's too (a closed period takes
    // no new, accepted or approved declaration): true when the model said why.
    virtual bool zapisOdmowiony() { return false; }
    // The delete request: the declaration of the PodNag buffer goes with all it owns (and into
    // the history of operations, where the form keeps one).
    virtual Step usun();
    // A delete that does not happen (the user said no, or it failed) is told to the after-cancel
    // hook with the host's error code; the VAT-27 forms do so, the VAT-UE forms tell nothing.
    virtual bool zglaszaOdrzuconeUsuniecie() const { return false; }
    // The extensions hear a delete's own answer (of the declaration, or of a new one abandoned):
    // the relation manager's 1 when done and 0 when not; a form that deletes through referential
    // integrity answers 0 when done and else the host's error code.
    virtual bool usuwaPrzezIntegralnosc() const { return false; }
    Long wynikUsuniecia(bool usunieta) const;
    // The history entry of an operation on the declaration in the PodNag buffer (11 added, 12
    // changed, 13 deleted); nothing in a form that keeps no history.
    virtual void zapiszHistorie(Short /*kod*/) {}
    // The save under way writes a status chosen in the list (set by the shell around it): the
    // window stays, and a form may owe that write's history entry till later.
    bool zapisStatusu = false;
    // A declaration this window made and never saved is removed (with what it owns).
    virtual Step usunNowa() = 0;
    // The declaration shown is being left: the window closes, or shows another declaration of
    // the list (after a provisional header was removed). Called again at the close itself.
    virtual void zamykane() {}
    // The form was edited since it was loaded or saved (a computation is an edit).
    virtual bool zmieniona() const = 0;
    // The save must first say that a computation is awaited (a period changed since the last
    // one), also when nothing else changed.
    virtual bool czekaNaObliczenie() const { return false; }
    // Rows reached the database outside the save (a plain cancel then cannot undo them).
    virtual bool zapisanoPozaZapisem() const { return false; }
    // Locking the save over unsaved edits drops them (the declaration shown as stored) rather than
    // being refused; rows written outside the save refuse the lock either way.
    virtual bool blokadaPorzucaZmiany() const { return false; }
    // A form whose lock drops the typed edits still refuses it (102) over what the form changed by
    // itself since its last save (a computation): that is no edit the user sees to drop.
    virtual bool blokadaOdmawia() const { return false; }
    // A draft printed without a save (nothing changed) still needs what its save needs first (a
    // correction: the declaration it corrects); false prints nothing (the model said why).
    virtual bool drukBezZapisu() { return true; }
    // The save went through: the edits are stored.
    virtual void zapisana() = 0;
    // The status moves: before leaving "Bufor" (beyond the required controls) and before an accepted or approved
    // declaration goes back (later corrections). False refuses the move (the handler said why).
    virtual bool sprawdzWymagane(SummaryForm&) { return true; }
    virtual bool sprawdzKorekty(SummaryForm&) { return true; }
    // Acceptance and approval from any status: false refuses them without a word (a period the
    // form does not serve).
    virtual bool statusWOkresie() const { return true; }
    // The header's period number is a quarter (else a month).
    virtual bool okresKwartalny() const { return false; }
    // "Anulowana" leaves the approver of the header to the save (which keeps it); false: cleared at once.
    virtual bool anulowanaZZatwierdzajacym() const { return false; }
    // Where the form keeps the tax office's code and name, and its record's rule of what they hold.
    struct PolaUrzedu {
        std::string* kod = nullptr;
        std::string* nazwa = nullptr;
        okna::ZasadyUrzedu zasady = {};
    };
    virtual PolaUrzedu polaUrzedu() { return {}; }
    // The window after a load, a computation or a status change: totals, lists, availability.
    virtual void pokaz(SummaryForm& f) = 0;
    // The window title (a correction or a quarter may name itself apart).
    virtual std::string tytul(const host::ui::Window& w) const { return w.title(); }
    // May the declaration be computed (a form may serve some periods only).
    virtual bool obliczalna() const { return true; }
    // May the period of a declaration in "Bufor" be changed (a form may lock a stored one's).
    virtual bool okresZmienny() const { return true; }
    // Whether the declaration's sending locks its content (vatxml::WysylkaBlokuje).
    virtual bool wysylkaBlokuje() const { return false; }
    // May the form be saved (a monthly form opened on a quarterly kind may not).
    virtual bool zapisywalna() const { return true; }
    // A status chosen in the window is saved at once (a refused save puts the previous one back).
    virtual bool statusOdRazu() const { return false; }
    // Texts through the translator (only the forms that translate).
    virtual std::string tekst(std::string_view t) const { return std::string(t); }
    // The form's list-format context of the selected tab (procedure manager).
    virtual Long kontekst(const host::ui::Window&) const { return 1; }
    // The report variable that carries the declaration's id to the printout.
    virtual std::string_view zmiennaWydruku() const { return "PONGIDNumer"; }
    // The answer 0 of the host's print processes stops the printout (else it is not used).
    virtual bool procesyWydrukuRozstrzygaja() const { return true; }
    // The address country that the window's customs-country drop list `?Kraj` shows (null: the
    // form has no such list).
    virtual const std::string* krajAdresu() const { return nullptr; }
    // The lists whose rows are was/is pairs: a header click sorts them by whole pairs.
    virtual std::vector<std::string> listyPar() const { return {}; }
    // The lists a header click sorts row by row (the sheet headings staying where they stand).
    virtual std::vector<std::string> listyWierszy() const { return {}; }
    // The pin ("Pozostaw okno na wierzchu") stays usable after a load (else disabled after each).
    virtual bool pinezkaPoWczytaniu() const { return true; }
};

class SummaryForm : public vat7::PanelZalacznikow {
public:
    SummaryForm(const WindowDesc& desc, Model& model);
    ~SummaryForm();
    SummaryForm(const SummaryForm&) = delete;
    SummaryForm& operator=(const SummaryForm&) = delete;

    // The procedure: request protocol, window, event loop, close. 0, or the PON_Wersja a new
    // declaration is handed on to (its period typed for that version's years, left in the PodNag
    // buffer for the caller to open it there).
    Short run();

    const WindowDesc& desc;
    Model& m;
    host::ui::Window w;

    // ---- state -------------------------------------------------------------------------------------
    Long idProcedury = 0;
    host::WindowHooks haki{okna::HakiFormularza, 0};
    Long zadanie = 0, zadanieWejsciowe = 0;
    Long odpowiedz = 2;
    bool zInnegoWatku = false, oknoOtwarte = false, zamkniete = false;
    std::optional<host::KontekstWatku> kontekstWatku;  // the starting list's company and folder
    bool otwieranie = true, tylkoOdczyt = false, stop = false, zamykaFormularz = false;
    Long zapamietanaKontrolka = 0;  // the control the window manager remembered for the focus
    Byte trzymajOtwarte = 0;
    bool edytowano = false;          // the user changed a value since the load or the last save
    std::map<Long, std::string> pokazane;  // control -> its text as the load or the last save showed it
    Long liczbaZapisow = 0;
    bool nowaNiezapisana = false;    // this window made the declaration and never saved it
    Long klawiszZapisu = 0;          // the key the save button was pressed with
    Long wzorNaglowka = 0;           // the header buffer as an insert opened (a saved copy's handle)
    Gid nowa{};
    // Bound controls.
    std::string sStatus, sWprowadzil, sZmodyfikowal, sZatwierdzil, sUrzad;
    Byte ReadOnlyMode = 0, Pinezka = 0, WgKontrahentow = 0;
    // The status in force (as loaded or as last changed in the window).
    Byte poprzedniStatus = 0;
    Byte statusWczytany = 0;         // as loaded or last saved
    std::string poprzedniStatusTekst;
    Long indeksStatusu = 1;
    // The control list as registered: the host reads it only while the window registers its
    // controls; the copy is kept for the window's checks of what the extensions were given.
    std::vector<std::pair<std::string, Long>> kolejkaKontrolek;

    // ---- routines (true: leave) -------------------------------------------------------------------
    [[nodiscard]] bool OtworzOkno();
    void PierwszaKontrolka();   // the focus once the window is open
    [[nodiscard]] bool ZamknijOkno();
    // The tables of the description opened for this thread; false at the first that fails.
    [[nodiscard]] bool OtworzPlikiFormularza();
    [[nodiscard]] bool WywolajRozszerzenia();      // the save on Completed, between the hooks
    [[nodiscard]] bool AnulujFormularz();          // the close question
    // After a pinned insert's save: the next new declaration primed and shown in the same window.
    [[nodiscard]] bool PrzygotujNastepna();
    [[nodiscard]] bool krok(Step s);               // Leave closes
    Wynik wynikKroku(Step s);
    void UstawListeStatusow();
    // The list's entries and choice by PON_Status alone, the status in force with them (the
    // status as loaded and the operator labels stay: a status the window holds unsaved).
    void PokazListeStatusow();
    void UstawDostepnoscKontrolek();
    // Whether the declaration's content may change here: in "Bufor", not a view, and not held by
    // a sending the office has taken or may still take.
    bool edytowalna() const;
    // The entries and spins of the header tabs ("Ogólne", "Dane", "Oświadczenie") are read-only
    // outside "Bufor"; those the window declares read-only stay so in "Bufor" too.
    void NaglowekWgStatusu(bool bufor);
    Wynik ZmianaStatusu();
    // A move from status `przed` to the accepted or approved `wybrany` (as the list shows it): out
    // of "Bufor" or "Anulowana", a period that has not ended is filed only when the user says so.
    // Every form of the shell asks it, also one that changes its status by its own handler.
    bool OkresZakonczony(Byte przed, const std::string& wybrany);
    Wynik BlokujZapis();
    Wynik Przelicz();
    Wynik WybierzUrzad();
    Wynik ZmienOkres();
    // A new declaration typed for a period another version files: handed on to it (true: the
    // window closed), or refused by name with the period put back.
    [[nodiscard]] bool PrzekazOkres(bool& odmowa);
    Short wersjaOkresu = 0;  // the version the new declaration was handed on to
    // Before a printout: a declaration in "Bufor" the window may save is saved first (the window
    // stays; a failed save prints nothing); in view or under the lock the stored one is printed.
    // False: nothing is printed.
    [[nodiscard]] bool ZapiszPrzedWydrukiem();
    bool zapisPrzedWydrukiem = false;  // the completion runs for a printout: the window stays
    // The declaration's filter of printed and analysed values.
    std::string filtrDeklaracji() const;

    // The print and mail buttons (with their drop-downs) and the report button hand the
    // declaration to the host's reports; the ribbon tab mirrors the tool bar.
    class Wydruk : public host::PrintButtonClass {
    public:
        explicit Wydruk(SummaryForm& f) : f_(f) {}
        void AfterWindowOpening() override;
        Byte ObliczParametry() override;
        Byte PrzygotujWydruk() override;
        Byte WykonajProcesyPrzedWydrukiem(Long opcja = 0) override;
        Long TakeControlEvent() override;
        Long wartoscWydruku = 0, wartoscPoczty = 0;

    private:
        SummaryForm& f_;
    };
    class Analiza : public host::SQLButtonClass {
    public:
        explicit Analiza(SummaryForm& f) : f_(f) {}
        void AfterWindowOpening() override;
        Byte ObliczParametry() override;
        Byte PrzygotujRaport() override;
        Long TakeControlEvent() override;

    private:
        SummaryForm& f_;
    };
    Wydruk wydruk{*this};
    Analiza analiza{*this};
    vat7::WstegaFormularza wstega;
    void UstawChrom();
    // The first enabled required control of the tabs that hold the header that is blank (0 for a
    // spin) stops a declaration leaving "Bufor": it takes the focus, no message. True: all there.
    [[nodiscard]] bool SprawdzWymagane();
    // The user's edits are counted as they are typed (edytowano) and the model's writes by its own
    // flag, rather than by comparing the header with a copy taken at the load.
    bool zmieniona() const { return edytowano || m.zmieniona(); }
    Wynik UrzadZAkronimu();
    Wynik UrzadWybrany(bool wpisany);  // the acronym typed, or the list from the office button
    void ZarejestrujKontrolki();
    // Navigation with the list that started the form on a thread of its own: the next or previous
    // declaration asked for, the list's answer (show a row, or no further rows), and the buttons
    // by the list's flags.
    Wynik PobierzSasiedni(Long kierunek);
    [[nodiscard]] bool ObsluzKomunikatListy();
    void UstawStanPrzyciskow();
    bool nawigacjaZOkna = false;      // this window asked the list for another declaration
    bool zapisZlecony = false;        // the close question posted a save
    bool zapisWNawigacji = false;     // that save keeps the window open (the list moves on after it)
    std::string oczekujacaPozycja;    // where the list stood while a posted save kept the window
    void postZamkniecie() {
        zamykaFormularz = true;
        w.post(host::EVENT::CloseWindow);
    }
    bool wPrzebiegu() const { return w.acceptAllRunning(); }
    Gid identyfikator() const;
    std::string tlumacz(std::string_view t) const { return m.tekst(t); }

    // The attachments pane (windows that have it): the form's side.
    host::ui::Window& oknoZalacznikow() override { return w; }
    Gid obiektZalacznikow() const override { return identyfikator(); }
    bool blokadaZalacznikow() const override { return ReadOnlyMode != 0 || tylkoOdczyt; }
    Long idProceduryZalacznikow() const override { return idProcedury; }
    // A file added, changed or removed by the host is an edit: closing asks, and the save runs.
    // The host wrote it already, so a lock that drops the typed edits cannot take it back: the lock
    // is refused until the declaration is saved or read again.
    void zalacznikiZmienione() override { edytowano = zalacznikiNiezapisane = true; }
    bool zalacznikiNiezapisane = false;
    Long szerokoscOknaZalacznikow() const override { return wm_.WIDTH; }
    bool wPrzebieguZalacznikow() const override { return wPrzebiegu(); }
    std::string_view proceduraZalacznikow() const override { return desc.procedureName; }
    std::string tlumaczZalaczniki(std::string_view t) const override { return tlumacz(t); }
    std::string formatZalacznikow() const override;
    bool zalaczniki = false;          // the window has the pane
    void UstawZalaczniki();           // its objects, arrows and first load
    Wynik ZdarzenieZalacznikow(Long ev);

    ListaKrajow kraje;                // the address's country drop list (forms that have one)
    SortowaniePar sortowaniePar;      // the header clicks of the pair lists

    // The window's furniture: the pin, the resizer, the window manager (least size: the size the
    // window opened with; the saved position restored).
    vat7::PinezkaFormularza pinezka{w, Pinezka};
    vat7::ZmianaRozmiaru rozmiar{*this, *desc.layout, desc.anchors};
    host::HYKWindowManagerClass& menedzerOkna() { return wm_; }

private:
    class Menedzer : public host::VTProcedureManagerClass {
    public:
        explicit Menedzer(SummaryForm& f) : f_(f) {}
        Long PodajAktualnyKontekstID() override { return f_.m.kontekst(f_.w); }
        void UstawParametry() override;

    private:
        SummaryForm& f_;
    };
    [[nodiscard]] bool obsluzZdarzenie();
    [[nodiscard]] bool wczytajPokaz();
    // The declaration in the buffer shown: title, status list, values, availability, attachments.
    void pokazDeklaracje();
    [[nodiscard]] bool wczytajZapisana();
    Wynik dyspozytor();
    bool wartoscUzytkownika(const host::ui::Control& c) const;
    void zapamietajPokazane();
    void SprawdzPoleOkresu();
    Wynik wspolne(const host::ui::Control& c, Long ev);
    void wczytajOperatorow();

    vat7::OknoFormularza wm_;
    Menedzer pm_{*this};
};


// A form's export: the model of its record over the shell, run with the tax kind.
template <class M, class R>
Short uruchom(const WindowDesc& d, const R& rekord, Short typPodatku) {
    M m{rekord, typPodatku};
    return SummaryForm{d, m}.run();
}

// The header fields every summary window shows, bound to where a form keeps them.
struct PolaNaglowka {
    std::string *nip, *urzad, *kodUrzedu, *nazwa, *regon, *nazwisko, *imie;
    std::string *imiePodpis, *nazwiskoPodpis, *telefon;
    std::string *stanWysylki, *refId, *dataRejestracji, *dataPotwierdzenia;
    Long* dataWypelnienia;
};
void wiazPola(host::ui::Window& w, const PolaNaglowka& p, const std::string& etykietaKodu = "?sKodUrzedu");

// A handler that only shows the form again (lists, totals, availability).
Wynik Pokaz(SummaryForm& f);

// "Wg kontrahentów" (where the window has it) belongs to the tabs of the section lists only.
void PrzyciskWgKontrahentow(SummaryForm& f);
// The view it switches: the detail lists shown with it and hidden without, the group lists as high
// as the sheet less the room `wysokosci` gives for that state.
void WidokWgKontrahentow(SummaryForm& f, std::span<const std::string> grupy, std::span<const std::string> szczegoly,
                         WysokosciWgKontrahentow wysokosci);
Wynik ZmianaZakladki(SummaryForm& f);

}  // namespace summary::window
