#pragma once
// The editor of one user-defined declaration (`PONEDYCJA`, procedure 8638 "PonEdycja"): one PodNag
// header of type 7691 whose pages the declaration engine draws from its definition. Split by
// theme: the frame (PonEdycja.cpp), the header values and rules (Naglowek.cpp), the status and
// the availability of the controls (Status.cpp), payments (PlatnosciDeklaracji.cpp), attached
// declarations (Zalaczniki.cpp), pre-postings and posting (Predekretacja.cpp), JPK options
// (OpcjeJPK.cpp), the e-sending status (StatusWysylki.cpp) and save, cancel and close (Zapis.cpp).
//
// Input: the global request (1 insert, 2 change, 3 delete, 6 view; 0 = view) and the thread's
// PodNag buffer; for an insert the per-thread definition id and main declaration below. Output:
// the global response (1 something was saved or deleted, 2 nothing changed).
//
// Calls out by name, each reported as not available ("Funkcja niedostępna") while not registered:
//   KASUJPLATNOSCIVAT7  Short(std::string gid12)    payment lines of the declaration deleted (1)
//   JPKExportToExcel    void(std::string ponGidNumer)  the JPK file's spreadsheet, on its own thread
#include <optional>
#include <string>
#include <vector>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/Symbole.h"
#include "host/db/schema/declarations.h"
#include "host/db/schema/payments.h"
#include "host/erp/attachments.h"
#include "host/erp/posting.h"
#include "host/erp/posting_date.h"
#include "host/erp/prepostings_list.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/svc/global_threads.h"
#include "host/ui/list_menu.h"
#include "host/ui/buttons.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/list_companions.h"
#include "host/ui/row_colours.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

void PONEDYCJA();

namespace deklaracje {

// A text without its leading and trailing blanks.
std::string trim(std::string_view t);

inline constexpr Long ProceduraEdycji = 8638;
inline constexpr const char* NazwaEdycji = "PonEdycja";
inline constexpr Long ListaPlatnosciNumer = 66;  // the payments list, for the operator's list set-up
inline constexpr Long ListaZalacznikowNumer = 8;  // the attached declarations' list, for its layouts
// The editor's own event: a save was refused over another user's save (the stored one is offered).
inline constexpr Long WczytajZapisanaZdarzenie = 0x503;
inline constexpr const char* EdytorNazwa = "PONEDYCJA";
using Edytor = void();
inline constexpr const char* EksportJPKDoArkuszaNazwa = "JPKExportToExcel";

// Per-thread values a caller sets before an insert: the definition of the new declaration, its
// main declaration (0 for a main one) and the main declaration's end-of-period code.
Long& DefinicjaNowejDeklaracji();
Long& KontekstGlownaDeklaracji();
Byte& OkresNadrzednejDeklaracji();

// Status names by PON_Status.
const char* NazwaStatusu(Byte status);
// 0..4 for a status name, -1 for another text.
int NumerStatusu(std::string_view nazwa);

// The e-sending status of a declaration: status text, reference number, registration and
// confirmation dates.
struct StatusWysylki {
    std::string Status, NrRef, DataRejestracji, DataPotwierdzenia;
    Long Kod = 0;        // the status code of row 802 (0 when none)
    bool MaUPO = false;  // row 804 holds a receipt
};
StatusWysylki WczytajStatusWysylki(const PodNag& n, bool jpk);
// "2021-02-25T10:15:30.123+01:00" -> "2021-02-25 10:15:30"; a text without a time: the date.
std::string TekstZnacznikaCzasu(const std::string& t);

// The window title: "Sprawozdanie GUS    %1", the number alone for JPK files, "Deklaracja %1".
std::string TytulDeklaracji(const PodNag& n);
// The number text of a declaration under its definition's symbol: a statistical report's and an
// annual form's (`samRok`) "symbol/number/year"; any other "symbol/number/MM/year",
// "symbol/number/K<q>/year" for a quarterly header, else "symbol/number/year" for month 0.
std::string NumerDeklaracji(const PodNag& n, std::string_view symbol, bool samRok);

// The period of a declaration by its definition's codes (1 year, 2 accounting period, 3 month,
// 4 quarter): it starts on the first day of its month (codes 1 and 3 alike), or of the
// accounting period that holds that day, and ends on 31 December, on the accounting period's
// last day, or on its month's. A quarterly header holds the quarter's number in its month, so
// code 4 gives the quarter's first and last day (read as a month it would show another
// period); a header of month 0 shows its whole year.
void OkresWgDefinicji(const PodNag& n, Byte poczatek, Byte koniec, Long& od, Long& doDnia);
// True when the declaration's period has ended (its last day counts), or the user answered yes to
// the question whether to give it the status `status` all the same (message 8098).
bool AkceptacjaOkresuDeklaracji(const PodNag& n, const std::string& status);

// A row of the payments tab, a two-level tree: a payment line of the declaration (level 1) and
// under it each of its settlements (level 2) with the settling cash entry or payment line. The
// six cells from DOKUMENT to ROZGID carry their colours.
struct WierszPlatnosciDeklaracji {
    LISTA_KOMORKA(std::string, DOKUMENT, {})  // the line's payment form; a settlement: the settling object's number
    Short ICON = 0;           // 2 a payment line, 1 a settlement
    Long LEVEL = 0;           // tree level (negative: contracted)
    LISTA_KOMORKA(Long, TERMIN, 0)  // due date; a settlement: the entry's date or the other line's due date
    LISTA_KOMORKA(Decimal, NALEZNOSC, {})
    LISTA_KOMORKA(Decimal, ZOBOWIAZANIE, {})
    LISTA_KOMORKA(Decimal, POZOSTAJE, {})
    LISTA_KOMORKA(std::string, ROZGID, {})  // the settlement (12-byte identifier as text), empty on a payment line
    std::string IDENTYFIKATOR;  // the payment line, or the settling object
    static const host::Layout<WierszPlatnosciDeklaracji>& layout();
};

// An attached declaration of the attachments list: the list shows its definition's symbol.
struct WierszZalacznika {
    std::string NUMER;          // the definition's symbol, shown
    Long GIDNUMER = 0;          // the attached declaration's PON_GIDNumer
    std::string SYMBOL;         // the definition's symbol, compared when adding
    std::string IDENTYFIKATOR;  // GIDNUMER as text, for positioning
    static const host::Layout<WierszZalacznika>& layout();
};

// The file a JPK declaration proposes: the folder, then "JPK_KR_", "JPK_FA_", "JPK_MAG_" or
// "JPK_WB_" with the date range ("2021-01-01_2021-01-31"), or "JPK_VAT_"/"JPK_V7_" with year and
// month ("2021_3"), and ".xml". Empty for another kind.
std::string NazwaPlikuJPK(const PodNag& n, const std::string& folder);
// The folder of a JPK declaration's files: the folder of its last file (PON_URL), else the user's
// export folder (setting Software\HYK\ZIDAR\Intrastat / Katalog); absolute, with "/"; empty when
// neither names an existing folder.
std::string UstalKatalogJPK(const PodNag& n);
// The folder above, else the process's folder.
std::string FolderPlikuJPK(const PodNag& n);
// The path of a JPK file as the declaration keeps it (PON_URL): whole, so that a bare name (a file
// written in the current folder) still names its folder to the sending and to a later session.
std::string SciezkaPlikuJPK(const std::string& nazwa);

// The host asks a window of the register to enter its procedure in the ban list.
inline constexpr Long ZdarzenieBlokadyProcedury = 0x50D;

// The VAT register views a JPK_V7 file opens (the list's and the editor's buttons): the register
// itself (3), and the bad-debt relief of the sales side (21 to correct, 22 corrected, 23 the
// corrections) and of the purchase side (11, 12, 13), each side a menu whose first item its button
// runs. Each view runs on a thread of its own with the file's year and month, registered as
// started by `wolajacy`; 0 when it could not start.
inline constexpr const char* UlgaZaZleDlugi = "Ulga za \"\"złe długi\"\"";
inline constexpr Long WidokRejestrowVAT = 3;
struct WidokUlgi {
    const char* nazwa;   // the menu item's name
    const char* tekst;   // its text
    Long widok;
};
const std::vector<WidokUlgi>& WidokiUlgi(bool sprzedaz);
Long OtworzRejestrVAT(Long widok, const PodNag& n, const char* wolajacy);
// A bad-debt relief view of one side: the menu's choice (`zMenu`), else its first item.
Long OtworzWidokUlgi(bool sprzedaz, bool zMenu, const PodNag& n, const char* wolajacy);
// The menu of one side's views ("|" between the items), and the view of its item `pozycja`
// (1-based; 0 and nothing started for any other).
std::string MenuWidokowUlgi(bool sprzedaz);
Long OtworzPozycjeUlgi(bool sprzedaz, Long pozycja, const PodNag& n, const char* wolajacy);

inline constexpr Long GidTypMagazynu = 208, GidTypSkladuCelnego = 336;

// A bank register a JPK_WB file may be made for, and a warehouse (or customs warehouse) of a
// JPK_MAG file.
struct RejestrBankowyJPK {
    std::string Seria, Nazwa;
    Long Numer = 0;
};
struct MagazynJPK {
    std::string Kod, Nazwa;
    Long Typ = 0, Numer = 0;
};

// The JPK options as the window holds them.
struct OpcjeJPK {
    std::string Kryterium1, Kryterium2, Waluta, KodMag;
    Byte Bufor = 0, Uzgodnij = 0;
    Long Rejestr = 0, MagTyp = 0, MagNumer = 0;
    std::string RejestrSeria;                 // the register shown
    std::vector<RejestrBankowyJPK> Rejestry;  // the bank registers without the VAT accounts, by series
    std::vector<MagazynJPK> Magazyny;         // the warehouses, or the customs warehouses, of the chosen kind
};

// The correction state of a JPK_V7 file among the other files of its month.
// The sales-structure ratio as the file takes it: rounded up to a whole percent unless rounding is
// off; with the 98/2 rule, above 98 is 100 and 2 or less is 0.
Decimal WskaznikStrukturySprzedazy(const Decimal& r, bool bezZaokraglen, Byte regula982);

struct StanKorekt {
    Long Zlozenie = 0, KorektaAkceptowana = 0, KorektaWBuforze = 0, Korekta = 0, JestJeszczeZaakceptowana = 0;
};

class EdytorDeklaracji;

// The pre-posting list of the tab "Księgowość": the host's pre-posting list under this editor's
// names ("?BRW6::TotalWorking", list 16 of procedure 8638), its amount columns under the group
// headings "Kwota debet", "Kwota credit" and "Opis" with the totals below them.
class PredekretyEdytora : private host::erp::EdytorListyPredekretow, public host::erp::ListaPredekretow {
public:
    explicit PredekretyEdytora(EdytorDeklaracji& e);
    static const char* const Format;

private:
    host::ui::Window& okno() override;
    bool blokadaZapisu() const override;
    void zmienionoWBazie() override;
    void zamknijPoBledzie() override;
    void odswiezPelne() override;
    void poWczytaniu() override;
    EdytorDeklaracji& e_;
};

// "Dodaj" of the payments tab and its arrow: the button settles in full with a cash or bank entry,
// the arrow offers that, the partial settlement, the compensation and the partial compensation.
class PopupRozliczen : public host::PopupButtonClass {
public:
    explicit PopupRozliczen(EdytorDeklaracji& e) : e_(e) {}
    void PopupTworz() override;
    void PopupWykonaj(Long item) override;

private:
    EdytorDeklaracji& e_;
};

// The split bar ?SplitRegion between the file list above and the file buttons and preview below.
// Its position is the bar's vertical position, kept between 172 from the top and 50 above the
// window's bottom; the host keeps it per user under "PonEdycja" / "SplitRegion".
class PodzialPlikow : public host::SplitBarClass {
public:
    static constexpr Long PoczatekPaska = 172, OdDolu = 50, WysokoscOkna = 400;
    explicit PodzialPlikow(EdytorDeklaracji& e) : e_(e) {}
    void GetMinMax() override;
    // The list gains DELTA in height; the buttons, the preview region and its image move by DELTA
    // and the preview loses that height; the host refits the preview.
    void MoveControls() override;
    // Puts the bar where its control now stands, within its limits, moves the controls by the
    // difference and stores the position.
    void Dopasuj();
    // The stored position, at opening.
    void Przywroc();

private:
    EdytorDeklaracji& e_;
    Long dolPodgladu_ = 0, dolObrazu_ = 0;  // the preview's bottom edge, where the window has it
};

// The editor's procedure manager: the printouts and reports of the tab "Księgowość" are those of
// context 2, every other tab's of context 1.
class MenedzerProceduryEdycji : public host::VTProcedureManagerClass {
public:
    explicit MenedzerProceduryEdycji(const host::ui::Window& w) : w_(w) {}
    Long PodajAktualnyKontekstID() override;
    void UstawParametry() override { PROCEDURAID = ProceduraEdycji; }

private:
    const host::ui::Window& w_;
};

class EdytorDeklaracji {
public:
    EdytorDeklaracji();
    ~EdytorDeklaracji();
    void run();

    // ---- state (the editor's own) ----
    Long Zadanie = 0, ZadaniePierwotne = 0, Odpowiedz = 2, LiczbaZapisow = 0;
    Long ZapisyPrzedNowa = 0;  // LiczbaZapisow when the new row in the window was made (a pinned insert)
    Byte PozostanWOknie = 0, ZamknijTeraz = 0, ZapisBezZamykania = 0, BezZmian = 1, ZamknijPoZapisie = 1;
    // A status was stored at once since the last save: the window closes when nothing else
    // changed, but a change typed after it waits for "Zapisz" (it cannot be dropped alone).
    Byte StatusOdRazu = 0;
    Byte TylkoOdczyt = 0, NaglowekZmieniony = 0, StatusZapisany = 0, NaglowekBledny = 0;
    // "Bufor" or "Anulowana" chosen and not yet saved: the save deletes the payment lines and gives
    // the attachments the status with the header, so that a cancel leaves the stored declaration.
    Byte StatusDoZapisu = 0;
    // The extensions' word on this thread's window: save even when nothing changed, and whether
    // it may be left without a save.
    Byte WymusZapis = 0, MoznaZamknac = 1;
    void PobierzFlagiZapisu();
    Byte KorektaOdrzucona = 0;
    Byte RozliczenieCzesciowe = 0;
    Long WynikRozliczenia = 0;
    std::string KodUrzeduOkna, sUrzad, sStatus, sWprowadzil, sZmodyfikowal, sZatwierdzil, sKwartal;
    std::vector<std::string> Statusy;  // the items of the status list as last built
    Long StatusWybrany = 0;
    PodNag KopiaNaglowka, KopiaPoczatkowa;
    StanKorekt Korekty;
    Short OkresRok = 0, OkresMiesiac = 0, OkresKwartal = 0;  // the last accepted period
    StatusWysylki Wysylka;
    Byte Pinezka = 0;
    Byte ZWatku = 0;                  // started by a list on another thread through our record
    std::optional<host::KontekstWatku> KontekstListy;  // that list's company and local folder
    bool NawigacjaOczekuje = false;   // a move was asked for: the pin takes the focus after it
    std::string OczekujacaPozycja;    // a row the list offered while a save came first
    Decimal StrukturaObliczona;   // ?nStrukturaSprzedazy: the computed ratio
    Byte Regula982 = 0;           // the period's 98/2 rule flag
    OpcjeJPK Opcje;

    host::ui::Window Okno;
    host::HYKWindowManagerClass Menedzer;
    MenedzerProceduryEdycji Procedura{Okno};
    // The print, mail and report buttons: the declaration by its id, its engine values saved first.
    void ParametryWydruku(host::PrintManagerClass& m);
    std::string WarunekDeklaracji() const;
    host::PrzyciskWydrukuOkna Wydruk{Procedura, [this](host::PrintManagerClass& m, Long) { ParametryWydruku(m); }, &Okno};
    host::PrzyciskAnalizyOkna Analiza{Procedura, [this] { return WarunekDeklaracji(); }, &Okno};
    // The ribbon tab "Ogólne" of the editor's buttons; its print and mail drop-downs are the print button's.
    static std::vector<host::ToolbarRibbonClass::Przycisk> PrzyciskiWstegi();
    host::WstegaZWydrukiem Wstega{Okno, PrzyciskiWstegi(), Wydruk};
    host::Queue<QTDEFINICJADEKLARACJI> Definicja;
    SilnikDeklaracjiClass Silnik;
    host::Queue<WierszPlatnosciDeklaracji> Platnosci;
    PopupRozliczen MenuRozliczen{*this};
    // The layouts and reports menus of the payments list and of the attached declarations' list.
    host::ui::MenuListy MenuPlatnosci, MenuZalacznikow;
    // The payments list's two row colours, as the operator's list set-up gives them.
    Long KolorPlatnosci1 = -1, KolorPlatnosci2 = 16316664;
    host::Queue<WierszZalacznika> Zalaczniki;
    host::Queue<host::erp::T_BIN_QDaneBinarne> Pliki;
    PredekretyEdytora Predekrety{*this};
    host::Queue<host::erp::QSchemat> Schematy;
    PodzialPlikow Podzial{*this};
    host::erp::DataKsiegowaniaClass DataKsiegowania;  // the posting-date controls of "Księgowość"
    std::string sSchemat;
    bool OknoOtwarte = false, Zamknieta = false;
    // The editor's procedure calls every window hook of the host.
    host::WindowHooks Haki{host::AllWindowHooks, ProceduraEdycji};

    // ---- frame ----
    bool OtworzOknoEdycji();
    void WczytajDeklaracje();
    void InicjujSilnik();
    void UstawParametrySilnika(Byte wyczysc);
    void OdczytajPozycje();
    void RysujPozycje();
    void OdswiezSilnik();
    void OdswiezOkno();
    bool ObsluzZdarzenie();   // true when the editor has ended
    void Przelicz();
    // A JPK_V7's declaration part of a draft: the surplus carried in (P_39) proposed while it is empty.
    void ProponujNadwyzkeJPK();
    void PrzeliczWprowadzone();
    void KopiujWyrazeniaDefinicji();
    // A definition none of whose positions has an expression (the shipped CIT-8's) computes and
    // proposes nothing, "Przelicz" included: a declaration of it opened for editing says so once,
    // as information, so that the user types its boxes or gives them expressions in the designer.
    void ZglosDefinicjeBezWyrazen();

    // ---- header (Naglowek) ----
    bool PrzygotujNowa();     // false: the editor closes
    void UsunDeklaracje();
    bool ZmienOkres();
    void UstawKwartal();
    void UstawTytul();
    void WczytajUrzad();
    void WybierzUrzad();
    void UrzadZAkronimu();
    void PrzekazUrzad();
    bool OdczytajStanKorekt();
    bool UstawKorekte();
    // Inside the acceptance's transaction: whether a JPK_V7 is still the filing or correction its
    // window took it for when it took its period (another window may have accepted a file of the
    // month since). False with the message; the window then takes the purpose read now.
    bool CelZlozeniaAktualny();
    bool SprawdzWariantJPKV7();
    bool SprawdzWariantJPKV7WgDeklaracjiVAT() const;
    void WczytajOperatorow();
    // The sales-structure ratio of JPK_VAT and JPK_V7 (`ObliczStruktureSprzedazy`), and the save
    // with the engine's refresh after a JPK_V7's ratio or purpose changed.
    void ObliczStruktureSprzedazy();
    void ZapiszIPrzelicz();
    // The ratio entry's spin step, by its value and the 98/2 rule.
    void UstawKrokStruktury();
    bool StrukturaSprzedazy() const;

    // ---- status (Status) ----
    void UstawListeStatusow();
    bool SprawdzNaglowek();
    // Message 2861 naming a required position left empty, as its label reads.
    void ZglosPustaWymagana(const std::string& napis);
    void PrzywrocStatus();
    bool ZmienStatus(const std::string& wybrany);
    void UstawDostepnoscKontrolek();
    void BlokujZapis();
    bool PotwierdzUsuniecie();
    bool UstawStatusZalacznikow();

    // ---- payments (PlatnosciDeklaracji) ----
    bool KasujPlatnosci();
    bool GenerujPlatnosciDoUrzedu();
    void WczytajPlatnosci();
    const WierszPlatnosciDeklaracji* BiezacaPlatnosc() const;
    void DostepnoscPlatnosci();
    // Settles the selected payment line with a cash or bank entry / with other payment lines.
    void DodajKaz();
    void DodajTrp();
    void LupaRoz();
    void KasujRozliczenie();
    // The keys of the payments list: double click and Ctrl+Enter open, Insert adds, Delete deletes.
    void KlawiszPlatnosci(Long klawisz);
    bool PoczatekRozliczenia(host::Gid& platnosc, const char* miejsceAktualizacji);
    void PoRozliczeniu();
    // The declaration's number as the host's settlement windows show it (statistical reports
    // have their own).
    std::string NumerDoRozliczen() const;

    // ---- attachments (Zalaczniki) ----
    void WczytajZalaczniki();
    void UstawPrzyciskiZalacznikow();
    // The definitions this one may have as attachments, in the list's order, and the identifier
    // of the last one valid today (0: none), the item "Dodaj" runs by itself.
    std::vector<const QTDEFINICJE*> DefinicjeZalacznikow() const;
    Long DomyslnaDefinicjaZalacznika() const;
    std::string TekstMenuZalacznikow() const;
    // `definicja` 0 offers the attachment definitions in a menu.
    void DodajZalacznik(Long definicja);
    // The keys of the attachments list.
    void KlawiszZalacznikow(Long klawisz);
    void EdytujZalacznik(Long zadanie);
    void wywolajZagniezdzony(Long zadanie, const PodNag& glowna);

    // ---- attached files (PlikiZalaczone) ----
    const host::erp::T_BIN_QDaneBinarne* BiezacyPlik() const;
    // Reloads the files, selecting the one with that identifier (else the default file).
    void WczytajPliki(const std::string& wybrany = {});
    void PokazPlik();
    void DostepnoscPlikow();
    bool PrzyciskPliku(const char* przycisk) const;
    std::string TekstMenuPlikow() const;
    void MenuPlikow();
    void SkanujPlik();
    // The host's editor of the declaration's files in a mode (1 add, 2 change, 3 delete, 11 add
    // from a file, 100 link or make default, 103 choose).
    void EdytujPlik(Long tryb);
    void PlikZDysku();
    void PlikNaDysk(bool uruchom);
    // A click on the list: the address column opens the row's address; an availability column
    // switches that flag on the file's link.
    void KlikPliku();
    // The list's context menu: the add items, then the buttons' items, each disabled exactly when
    // its button is.
    std::string TekstMenuKontekstowegoPlikow() const;
    void MenuKontekstowePlikow();
    void KlawiszPlikow(Long klawisz);
    void PrzesunPlik(bool wGore);

    // ---- pre-postings and posting (Predekretacja) ----
    // The pre-posting list read again from its start, with its totals.
    void WczytajPredekrety();
    void WczytajSchematy();
    void UstawPrzyciskiKsiegowania();
    void Predekretuj();
    void Ksieguj();
    void PobierzIdentyfikatorDziennika();
    void WypelnijDzienniki();
    std::string DZKIdentyfikator;  // the posted declaration's journal entry identifier
    std::string SchematUzyty;  // the declaration's scheme, or the last one it was pre-posted by

    // ---- JPK options (OpcjeJPK) ----
    void PokazOpcjeJPK();
    void WczytajOpcjeJPK(bool nowa);
    void ZapiszOpcjeJPK();
    bool OpcjeJPKKompletne();
    // The bank registers of a JPK_WB file and the choice of one.
    void WczytajRejestryBankowe();
    void WybierzRejestrBankowy();
    // The warehouses (208) or customs warehouses (336) of a JPK_MAG file: the list of a kind, the
    // choice through the host's list window, the kind menu, and a typed code.
    void WczytajMagazyny(Long typ);
    void WybierzMagazyn(Long typ);
    void WybierzRodzajMagazynu();
    void SprawdzKodMagazynu();
    void UstawWybranyMagazyn();
    bool PrzeliczJPK();
    bool SprawdzDeklaracjeVAT7();
    void ZakresDat(bool zmienionoPoczatek);
    void WybierzPlikJPK();
    // Saves, then writes the JPK file's data to a spreadsheet on a thread of its own.
    void EksportujJPKDoArkusza();

    // ---- save, cancel, close (Zapis) ----
    void ZapiszDeklaracje();
    bool OpcjeJPKDoZapisu();
    // A pinned insert, once saved, goes on with the next new declaration in the same window.
    bool NastepnaNowa();
    bool ZapiszWTransakcji(bool zPozycjami);
    // "Bufor" chosen on a stored declaration of another status, and not yet saved: the header with
    // that status, the payment lines deleted and the attachments' status, in one transaction, as
    // the save would store them (true: nothing pending or stored; false: refused, the window as it
    // was).
    bool ZapiszPowrotDoBufora();
    // A JPK's boxes stored with the rows its computation just stored.
    void ZapiszPrzeliczenie();
    // The header row is watched from its reading; a save refused because another user saved the
    // declaration meanwhile (`ZapisanaPrzezInnego`) offers to read the stored one again.
    void PilnujNaglowka();
    void WczytajZapisana();
    // The declaration in the buffer loaded and watched, as stored; false: the editor is to close.
    bool WczytajPilnowana();
    bool ZapisanaPrzezInnego = false;
    void AnulujEdycje();
    // `pytaj`: a failed removal asks the user (the host's notification 280 closes without a word).
    bool UsunPorzuconaNowa(bool pytaj);
    void ZamknijOknoEdycji();
    bool NaglowekRozni() const;
    // The exchange with a list on another thread: its answer (event 1280), the row of our record
    // (`przyOtwarciu`: a refusal closes the editor), the move buttons by the record's flags.
    void PrzejdzDoDeklaracji();
    bool OdczytajRekordWatku(bool przyOtwarciu);
    void UstawNawigacje(Long flagi);

    host::Gid GidDeklaracji() const;
    host::Gid GidUrzedu() const;
    bool JPK() const;
    bool GUS() const;
};

}  // namespace deklaracje
