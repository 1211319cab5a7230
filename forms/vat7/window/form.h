#pragma once
// The family form shell of the VAT-7 returns: one window procedure over a declaration, run with
// the data of a form version (its window data, list numbers, titles, transaction names and
// procedure id). A version's export is one line:
//     Short VAT_7_20(Short& rok, Short& miesiac) { Vat7Form f{vat7::v20, rok, miesiac}; return f.run(); }
//
// The form's local routines are member functions answering the leave flag: true means the closing
// routine `ZamknijOkno` has run, and every caller returns at once up to `run()`; nothing of the
// form runs after it. The feature modules of the shell (status.cpp, registry.cpp, completion.cpp,
// header_fields.cpp) define the routines of their area; the control dispatch is the version's
// data (window_data.h).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/window/payments_tab.h"
#include "forms/vat7/window/prepostings_tab.h"
#include "forms/vat7/window/vatzd_tab.h"
#include "forms/vat7/window/attachments_tab.h"
#include "forms/vat7/window/chrome.h"
#include "host/erp/posting.h"
#include "forms/vat7/window/window_data.h"
#include "forms/okna/haki.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vat7 {

// User events of the form and of the navigation protocol with a calling list.
namespace zd {
inline constexpr Long Komunikat = 0x500;            // a message waits in the global-thread record
inline constexpr Long OdswiezWymuszone = 0x501;     // re-read and refresh
inline constexpr Long Odswiez = 0x502;
inline constexpr Long WczytajZapisany = 0x503;      // another station changed the row: show it as stored
inline constexpr Long Zamknieto = 0x505;            // to the caller: the form closed
inline constexpr Long ZapisanoZmiane = 0x508;       // to the caller: a change was saved
inline constexpr Long BlokadaProcedury = 0x50D;
inline constexpr Long KoniecEdycji = 0x730;         // from the host's window framework: an edit ended
inline constexpr Long OknoOtwarte = 0xFFE;
inline constexpr Long NotyfikacjaKoniec = 280;
}  // namespace zd
namespace komunikat {
inline constexpr Long Nastepny = 0x600;
inline constexpr Long Poprzedni = 0x601;
inline constexpr Long PokazWiersz = 0x602;
inline constexpr Long MojWiersz = 0x603;
inline constexpr Long BrakWiersza = 0x604;
}  // namespace komunikat

class Vat7Form;

// A procedure of another lot, called by name: false (with message 8090) when it is not there.
template <class Sig>
bool dostepna(const char* nazwa, std::string_view opis) {
    if (host::exportHas<Sig>(nazwa)) return true;
    host::HYKERR(8090, opis, nazwa);
    return false;
}

// The identifier an operator card shows (20 characters); empty when the card is not there.
std::string operatorIdent(Long numer);

// The recent-objects text of a declaration opened in a version's form: type, number, the form's
// name with its period ("VAT-7 (20) 03/2021", "VAT-7K (14) II/2020"; a quarter outside 1-3 is
// "IV") and the icon.
std::string tekstIstotnegoObiektu(const FormVersion& v, const PodNag& p);

// A header field its column's rule refuses: the error said, and the control selected again, which
// stops a save's accept-all pass at it (nothing is stored).
void OdrzucPoleNaglowka(host::ui::Window& w, const host::ui::Control& c);


class MenedzerProcedury : public host::VTProcedureManagerClass {
public:
    explicit MenedzerProcedury(Vat7Form& f) : f_(f) {}
    Long PodajAktualnyKontekstID() override;
    void UstawParametry() override;

private:
    Vat7Form& f_;
};

class Vat7Form : public PanelZalacznikow {
public:
    Vat7Form(const FormVersion& version, Short& rok, Short& miesiac);
    ~Vat7Form();
    Vat7Form(const Vat7Form&) = delete;
    Vat7Form& operator=(const Vat7Form&) = delete;

    // The procedure: start-up, event loop, clean-up. 0, or (the legacy life cycles) the version
    // in which the dispatcher reopens the period.
    Short run();
    [[nodiscard]] bool OkresZapisanej();  // the period of a stored declaration opened directly (leave: false)

    // What a life cycle other than the modern one adds to the procedure (window/lifecycle_*.cpp): a
    // step once the window is open (leave flag), and a first look at each event (Dalej: the shell's
    // own handling follows).
    struct CyklZycia {
        bool (Vat7Form::*poOtwarciu)() = nullptr;
        Wynik (Vat7Form::*zdarzenie)() = nullptr;
    };

    // The life cycle that creates the header when the window opens (lifecycle_create.cpp): a new
    // declaration becomes the period's declaration of this version, hands back one of another
    // version, or gets the window's own numbered header with the starting values.
    Short UtworzPrzyOtwarciu();
    [[nodiscard]] bool PoOtwarciuNowej();     // F5 alerted; the set-up of a new declaration
    [[nodiscard]] bool UstawOkresNowej();     // the period set-up
    [[nodiscard]] bool WersjaOkresuNowej(bool zUstawieniem = false);   // the version that takes the typed period
    [[nodiscard]] bool ZmienOkresNowej();     // the period spins changed
    Wynik zdarzenieNowej();                   // F5 computes
    bool nowaWOknie = false;                  // opened for a new declaration: the set-up acts
    Short wersjaOkresu = 0;                   // the version handed back to the dispatcher
    Short rokNowej = 0, miesiacNowej = 0;     // the period the window's own header is prepared for
    Handler obliczOkna = nullptr;             // the window's own computation ("Przelicz deklarację")

    // ---- the procedure's state ------------------------------------------------------------------
    const FormVersion& v;
    FormData d;
    host::ui::Window w;
    OknoFormularza wm;
    MenedzerProcedury pm{*this};
    std::vector<DispatchRow> dyspozycja;
    std::vector<std::string> etykietyDyspozycji;   // each row's control as this version's window names it
    Handler przeliczenieSum = nullptr;             // the window's recalculation after a typed box of a total

    Long idProcedury = 0;
    host::WindowHooks haki{okna::HakiFormularza, 0};
    Long zadanie = 0, zadanieWejsciowe = 0;
    Long odpowiedz = 2;
    Short wynik = 0;
    // Flags of the form (Part names in comments only where the name is not plain).
    bool oknoOtwarte = false, zInnegoWatku = false, tylkoOdczyt = false;
    std::optional<host::KontekstWatku> kontekstWatku;  // the starting list's company and folder
    bool stop = false, tylkoZapis = false, zamknijPoZapisie = true, zamkniete = false;
    Byte trzymajOtwarte = 0;        // 0 go on, 1 stay, 2 a save was started for the user
    bool bezZmianOdZapisu = true, zmieniony = false, otwieranie = true, tabelePotwarte = false;
    bool pierwszePrzygotowanie = true, historiaOczekuje = false, zaznaczPinezke = false;
    bool odswiezenieZaplanowane = false, wymusOdswiezenie = false, odmowa = false;
    Byte wymusZapis = 0, pomijajNiezmienione = 1;   // the extension's forced-save flags
    Long kopiaZapisu = 0, kopiaNawigacji = 0;        // saved copies of the PodNag buffer
    std::string oczekujacaPozycja;
    Long kontrolkaPoZapisie = 0;
    Long liczbaZapisow = 0;
    bool usunPrzyAnulowaniu = false;
    Gid nowaDeklaracja{};          // the row this window primed (number 0: none)
    Gid zapisanaNowa{};            // ... once the user saved it
    // A save an action makes first (a VAT-ZD generation, a settlement, a pre-posting) writes the
    // new declaration without the user's word: it stays one to discard on close, with what the
    // action wrote. The saves so made since the user's last one are counted.
    bool zapisNiejawny = false;
    Long zapisyNiejawneNowej = 0;
    std::string tytul, tekstZadania;

    // Status in force.
    std::string statusTekst = StatusBufor;
    Byte statusKod = 0;
    Long statusIndeks = 1;

    // Header variables bound to their controls.
    std::string sUrzad, sWprowadzil, sZmodyfikowal, sZatwierdzil, sStatusUPO, RefId, dataWyslaniaUPO,
        dataOdebraniaUPO, DZKIdentyfikator, sSchemat, RejestrWierz;
    Byte ChkVAT7Liczba154 = 0, ReadOnlyMode = 0, Pinezka = 0, TotalWorking = 0, bWZDSuma = 0;
    Byte bVZDPrezentujPozycjeKoryg = 0, bVZDPrezentujPozycjeZD = 0, bVZDPrezentujPozycjeVZDOp = 1;  // inert options
    static constexpr std::array<const char*, 4> KontrolkiSumVZD{"?dVZDSumaNetto", "?dVZDSumaVat", "?dVZDKorSumaNetto",
                                                                "?dVZDKorSumaVat"};
    std::array<Decimal, 4> sumyVZD{};  // inert totals of those editions
    Long bladSprawdzenia = 0;
    Long klawiszZapisu = 0;                          // the key the save button was clicked with                        // the last required-field check failed

    // ---- the open-existing life cycle (lifecycle_legacy.cpp) -------------------------------------
    Short runOpenExisting();
    [[nodiscard]] bool OtworzOknoStarszej();
    [[nodiscard]] bool WczytajIOblicz();        // the period's declaration as stored, or the form ends
    [[nodiscard]] bool ZmienOkresStarszej();
    [[nodiscard]] bool UstawPodpowiedzi();      // the host's refresh; after F5 a computation
    [[nodiscard]] bool ZapiszStarsza(bool& zapisano);
    bool ZapiszPrzedWydrukiem();                // false: no print (cancelled, or a save that failed)
    // A draft saved for its print: what was written is then what closing and the next save compare with.
    Step ZapiszDoWydruku();
    // The typing limits of the refund parts the generation has (from 0 to what the last recalculation
    // left each of them), of the overpayment offset and of the annex amounts (not below 0).
    void UstawLimityZwrotu();
    // The next event of the window, the typing limits brought up to date first (both event loops).
    [[nodiscard]] bool czekajNaZdarzenie();
    void OznaczPolaStarszej();                  // boxes 29 and 98 read-only as the last step left them
    Short wynikOkresu = 0;                      // the version the dispatcher reopens the period in
    Short wczytanyRok = 0, wczytanyMiesiac = 0; // the period last loaded

    // ---- routines (true: leave) ---------------------------------------------------------------
    // Lifecycle (form.cpp).
    [[nodiscard]] bool OtworzPlikiFormularza();
    [[nodiscard]] bool UstawProcedure();
    void PrzejmijOkno();
    [[nodiscard]] bool OtworzOkno();
    [[nodiscard]] bool ZamknijOkno();
    [[nodiscard]] bool ZakonczFormularz();
    [[nodiscard]] bool SprawdzPoleNaglowka();
    [[nodiscard]] bool OdswiezOkno();
    [[nodiscard]] bool PobierzNastepnyWiersz();
    [[nodiscard]] bool PobierzPoprzedniWiersz();
    [[nodiscard]] bool ObsluzKomunikatListy();
    [[nodiscard]] bool WypelnijFormularz();
    // An engine step: Leave runs ZamknijOkno and answers true; Refused sets the refusal flag.
    [[nodiscard]] bool krok(Step s);
    Wynik wynikKroku(Step s);

    // Status, lock and availability (status.cpp).
    [[nodiscard]] bool UstawStatus();
    // The entries the version's status table offers for status `kod`, put into the drop list; the
    // entry selected.
    Long UstawWpisyStatusu(Byte kod);
    [[nodiscard]] bool UstawDostepnoscKontrolek();
    // A new declaration handed on to another version's form as a correction (box 7 "2") opens as
    // one there: its period, set by the form that hands it on, taken by the next form this thread
    // opens (for that period's new declaration only).
    struct KorektaPrzekazana {
        Short rok, miesiac;
    };
    inline static thread_local KorektaPrzekazana korektaPrzekazana{};
    void PrzyjmijPrzekazanaKorekte(const KorektaPrzekazana& k);
    // The boxes may change: "Bufor" and never sent, or its sending refused (a declaration the office
    // has or may still take keeps what it was sent with).
    bool BoksyEdytowalne() const;
    // The company card as it is now into the taxpayer boxes and the office (with its acronym shown),
    // the first step of a computation; true: the window goes.
    [[nodiscard]] bool KartaFirmyBiezaca();
    void UstawDostepnoscRodzajuPodatnika();
    void DostepnoscOkresu(bool otwarte);
    void UstawDostepnoscKsiegowosci();
    void WierszeKsiegowania();
    void PrzyciskKsiegowaniaWgBramki();
    void DostepnoscPola55();
    // Box 29 as the engine's lock of the carried amount leaves it: closed while the previous
    // declaration supplies it, open again (in "Bufor") once a search found none.
    void BlokadaPrzeniesionej();
    void UstawListeStatusow();
    void UstawOpisStatusu();
    [[nodiscard]] bool BlokujZapis();
    [[nodiscard]] bool SprawdzAnulowanie();
    void PobierzWymuszenieZapisu();
    void UstawStanPrzyciskow();
    void ZaplanujOdswiezenie();
    Wynik ZmianaStatusu();
    void przywrocStatus();
    [[nodiscard]] bool KasujPlatnosci();
    [[nodiscard]] bool GenerujPlatnosciDoUrzedu();

    // Registry (registry.cpp).
    Byte ZarejestrujKontrolki();
    std::vector<std::pair<std::string, Long>> ostatniaKolejkaKontrolek;  // as handed to the host

    // Completion and dispatch helpers (completion.cpp).
    void ZapiszZmiany();
    void PodzialZwrotu();
    void PrzelaczTerminZwrotu();
    void ZaokraglijPole(Short item);
    void PoleVatZD();
    void WypelnijRejestryVatZD();
    void UstawDatyOkresu();
    std::vector<std::string> rejestryZD;

    // The address section (address.cpp): the country drop list over the customs countries, the
    // address controls' availability and the country check before acceptance.
    struct KrajCelny {
        std::string NazwaPL;  // CSTRING(51)
        std::string Kod;      // CSTRING(3)
        static const host::Layout<KrajCelny>& layout();
    };
    host::Queue<KrajCelny> krajeCelne;
    void WczytajKrajeCelne();
    void DostepnoscAdresu(bool bufor);
    // True when the country is missing: the status went back, the country has the focus, 8458 shown.
    [[nodiscard]] bool BrakKraju();

    // Payments tab (payments_tab.cpp).
    ListaRozliczen listaRozliczen{*this};
    PopupRozliczen popupRozliczen{*this};
    Long BladPlatnosci = 0, RozliczenieCzesciowe = 0, WynikRozliczenia = 0;
    bool zapisOdrzucony = false;   // the last completion wrote nothing it was asked to
    void DostepnoscPlatnosci();
    [[nodiscard]] bool DodajKaz();
    [[nodiscard]] bool DodajKompensate();
    [[nodiscard]] bool KasujRozliczenie();
    [[nodiscard]] bool LupaRoz();

    // Posting tab (prepostings_tab.cpp).
    ListaPredekretow listaPredekretow{*this};
    host::Queue<host::erp::QSchemat> qSchematy;
    std::string PoprzedniSchemat;
    void WypelnijSchematy();
    void PobierzIdentyfikatorDziennika();
    [[nodiscard]] bool WybierzSchemat();
    [[nodiscard]] bool WyczyscSchematPredekretacji();
    // The scheme choice shows the scheme in force again (after a choice or reset that did not go through).
    void pokazSchematWMocy();
    [[nodiscard]] bool Ksieguj();
    [[nodiscard]] bool predekretuj(Byte tryb, Long pozycja);

    // VAT-ZD tab (vatzd_tab.cpp).
    ListaPozycjiVatZD listaPozycjiZD{*this};
    ListaSumVatZD listaSumZD{*this};
    EdycjaPozycjiVatZD edycjaZD{*this};
    std::vector<std::string> bledyZD;   // failures of the generation in progress
    void PrzelaczSumyVatZD();
    void OpcjePrezentacjiZD(bool przyWczytaniu);
    [[nodiscard]] bool GenerujPozycjeVatZD(const Gid* platnosc);
    [[nodiscard]] bool GenerujPozycjeStrony();
    [[nodiscard]] bool PobierzZaznaczone();
    [[nodiscard]] bool DodajPozycjeZRejestru();
    [[nodiscard]] bool UsunZaznaczonePozycjeVatZD();
    [[nodiscard]] bool GenerujKorektyVatZD();
    [[nodiscard]] bool PokazKorektyVatZD();
    void PodgladPozycjiVatZD(bool platnosc);
    void pokazBledyZD();

    // Attachments tab (the shared pane; the form's side of it).
    host::ui::Window& oknoZalacznikow() override { return w; }
    Gid obiektZalacznikow() const override { return identyfikator(); }
    bool blokadaZalacznikow() const override { return tylkoDoOdczytu(); }
    Long idProceduryZalacznikow() const override { return idProcedury; }
    void zalacznikiZmienione() override { bezZmianOdZapisu = false; }
    bool plikiFormy() const override { return v.features.files; }
    Long szerokoscOknaZalacznikow() const override { return wm.WIDTH; }
    bool wPrzebieguZalacznikow() const override { return wPrzebiegu(); }
    std::string_view proceduraZalacznikow() const override { return v.id.procedureName; }
    std::string tlumaczZalaczniki(std::string_view t) const override { return tlumacz(t); }
    std::string formatZalacznikow() const override;

    // Chrome (chrome.cpp): buttons, pin, resizer, ribbon, list layouts, the pre-posting menu.
    Chrom chrom{*this};
    void UstawChrom();
    void numberBoxes();

    // Header fields (header_fields.cpp).
    void UstawStatusWysylki();
    void PrzepiszDaneUPO();
    [[nodiscard]] bool ZatwierdzPoUPO();
    [[nodiscard]] bool SprawdzWymaganePola();
    // `powiedz`: a refused split says which boxes do not add up (not while a box is being typed,
    // where the focus moving on to the next part is the answer).
    [[nodiscard]] bool SprawdzPodzialZwrotu(bool powiedz = true);
    [[nodiscard]] bool WybierzUrzad();
    [[nodiscard]] bool ZmienOkres();
    void UrzadZAkronimu();

    // Helpers.
    Gid identyfikator() const;                // the declaration's own GID
    // Opened for view or with its saving locked: the window writes nothing of its own.
    bool tylkoDoOdczytu() const { return ReadOnlyMode != 0 || tylkoOdczyt; }
    // The host's operation history of the declaration, where the version keeps one (0: written).
    Long zapiszHistorie(Short kod, const Gid& id) const;
    Gid urzad() const;                        // its tax office
    std::string tlumacz(std::string_view t) const;
    // Status literals and the form's own messages, as the version uses them (see KindData).
    std::string tlumaczStatus(std::string_view t) const { return d.tekstStatusu(t); }
    // A text the family's records show translated or as it stands (`kindData.translatedTexts`).
    std::string tekstFormy(std::string_view t) const;
    void posluzKontrolka(Long event, std::string_view label);
    void uzbrojPoWycofaniu(const std::shared_ptr<const void>& watekPrzed);
    bool zmienionyPrzezInnego = false;  // the last save failed on another station's change
    [[nodiscard]] bool wczytajZapisany();
    // The form closes its own window (0x201): a close the form posts is no user's Esc, whatever
    // key the thread saw last.
    void postZamkniecie() {
        zamykaFormularz = true;
        w.post(host::EVENT::CloseWindow);
    }
    bool zamykaFormularz = false;
    bool wPrzebiegu() const { return w.acceptAllRunning(); }

private:
    Short przebieg(const CyklZycia& cykl);
    void usunNowyNaglowek();
    void zapamietajNowa();
    [[nodiscard]] bool dodajNowyNaglowek();
    [[nodiscard]] bool zdarzenieStarszej();
    [[nodiscard]] bool obsluzZdarzenie();
    [[nodiscard]] bool zdarzenieOkna(bool& koniecPetli);
    bool vetoStillStanding();
    Wynik dyspozytor();
    // The accepted handling of the refund terms the save's pass skipped (their page not shown):
    // anything but Dalej (a refusal, or the end of the procedure) and the save does not run.
    [[nodiscard]] Wynik terminyZwrotuPozaPrzebiegiem();
    void odmowZlegoZnaku(std::string_view etykieta);
    void odmowZlejDaty(std::string_view etykieta);
    [[nodiscard]] bool zapiszDeklaracje(Long akcja, Long& wynikZapisu);
    void przygotujNastepna();
    void istotneObiekty();
    void powiadomListe(Long kod);
    void bindVariables();
    void dodajPrzeliczenieSum();
    void zarejestrujObiekty();
    [[nodiscard]] bool zapiszPrzedRozliczeniem(bool& wyjscie);
    [[nodiscard]] bool zapiszNajpierw(bool& dalej);
    [[nodiscard]] bool poczatekRozliczenia(Gid& platnosc, bool kompensata, bool& wyjscie);
    bool czytajPlatnoscWiersza(Gid& platnosc, bool kompensata);
    void poRozliczeniu();

    Short& rok_;
    Short& miesiac_;
};

}  // namespace vat7
