#pragma once
// The engine of user-defined declarations. It turns one declaration definition (a DefPodNag
// header with its DefPodElem fields and DefPodElemKolumny list columns) into a working form: the
// positions queue, one value slot per position, the formulas evaluated by the host's expression
// language, the field rules, and the PodElem value rows.
//
// Files, by concept: Cykl (data model and lifecycle, numbers, period dates), Wczytywanie (loading
// and the checks before drawing), Obliczanie (computation flow), Wyrazenia (bindings, one
// position, SQL parameters), OdczytZapis (values), Reguly (field rules), Podpis (checksum),
// Skrypty (definition scripts), Platnosci (payment lines), Listy (list positions).
#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/db/sql.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace host { class WindowResizerClass; }
namespace host::db { class Transaction; }
namespace host::ui { class Window; enum class ControlType : Byte; }

// One column of a list or drop-down list position.
struct QTKOLUMNYLISTY {
    Long DPNID = 0;
    Long DPELp = 0;
    Short ID = 0;
    std::string NazwaPola;
    std::string NazwaNaglowka;
    Short Typ = 0;
    std::string Picture;
    Byte NrKolumny = 0;
    Byte PusteGdy0 = 0;
    Short Ukryta = 0;
    Byte KluczGlowny = 0;
    Byte PominKolumne = 0;
    std::string PrezentujWart;
    Long ParentDPELp = 0;
    Long ParentDPKId = 0;
};

// One position of the definition (a DefPodElem row) with its state.
struct QTDEFINICJADEKLARACJI {
    Long ID = 0, Lp = 0, Numer = 0;
    Short Strona = 0;
    Long WspX = 0, WspY = 0, WspXPoleNumer = 0, Szerokosc = 0, Wysokosc = 0;
    Long OpisWspX = 0, OpisWspY = 0, OpisWspXPoleNumer = 0, OpisSzerokosc = 0, OpisWysokosc = 0;
    Long OpisRozmiar = 0, OpisStyl = 0, OpisKolor = 0;
    std::string NieZapisuj;
    std::string Nazwa;
    Byte Typ = 0;
    std::string Wyrazenie;
    std::string Nieaktywne;
    Byte Oblicz = 0;
    Byte NieliczGdyNieaktywne = 0;
    Byte Definiowalne = 0;
    Byte Platnosc = 0;
    Byte TypOgraniczenia = 0;
    std::string Ograniczenie, OgraniczenieDolne;
    Byte PusteGdy0 = 0;
    std::string Wymagane;
    Byte Bezwzgledne = 0;
    Long Kontrolka = 0, KontrolkaNazwy = 0, KontrolkaParenta = 0;
    Long IndeksPola = 0;
    std::string Ukryte;
    Long DFNID = 0;
    Byte DFNKwotaWmr = 0;
    Byte OpisNrPodpoziomu = 0;
    Byte Precyzja = 0;
    Byte WyswietlajZero = 0;
    Byte Disabled = 0, Hidden = 0;
    Byte Agreguj = 0;
    Long KolejnoscObliczen = 0;
    Byte ObliczajPrzyAccept = 0;
    // A position computed at the end (Oblicz 4) whose value the user typed: it keeps what was typed
    // through every computation until the user clears it (stored as POE_Flaga 1).
    Byte Wpisana = 0;
    Long PokazWszystko = 0;
    std::shared_ptr<host::Queue<QTKOLUMNYLISTY>> QListaKolumn;
};

// A row of a list position's list box: PEN_Id first, then the cells.
struct WierszListy {
    std::array<std::string, 80> sPole;
    Short POELp = 0;
    Long ID = 0;
};
// Field `kolumna` (1-based: 1 is PEN_Id) of row `wiersz` (1-based) of a list's rows: "0" for row or
// field 0 (no row selected, no key column of a rank), empty for a row that is not there or a field
// above 80.
std::string PodajWartoscKolumny(const host::Queue<WierszListy>& q, Long wiersz, Short kolumna);
// A choice of a drop-down list.
struct WierszDropListy {
    std::array<std::string, 10> sPole;
};
struct ListaDisp {
    Short POELp = 0;
    std::shared_ptr<host::Queue<WierszListy>> QLista;
};
struct ListaDrop {
    Short POELp = 0;
    std::shared_ptr<host::Queue<WierszDropListy>> QLista;
};
struct RelacjaListy {
    Long ParDPELp = 0, ParDPKId = 0, ChDPELp = 0, ChDPKId = 0;
    std::string TypKol;
    std::string ParWartosc;
    Byte KluczGlowny = 0;
};
struct RelacjaParent {
    Long ParDPKId = 0;
    Byte ParSpelniona = 0;
    std::string sFiltrSQL;
};
// A computed multi-value variable (type 18): its query's result set, whose first row the
// formula function PoleZmiennej reads.
struct ZmiennaWielowartosciowa {
    Long ID = 0;
    std::shared_ptr<host::db::ResultSet> oADO;
    // The query (its fields and parameters put in) still to run, of an engine that runs it when
    // a formula first reads the variable; empty once run.
    std::string odlozone;
};
using QZmienneWielowart = host::Queue<ZmiennaWielowartosciowa>;

// Position types.
enum TypPozycji : Byte {
    TypSeparator = 0, TypTekst = 1, TypLiczba = 2, TypLiczbaCalk = 3, TypProcent = 4, TypFlaga = 5,
    TypOpcja = 6, TypNIP = 7, TypData = 8, TypZmienna = 9, TypTekstMultiL = 10, TypLista = 11,
    TypListaDrop = 12, TypZakladka = 13, TypXMLTag = 14, TypXMLOpcja = 15, TypXMLGrupa = 16,
    TypZakladkaPozioma = 17, TypZmiennaWielowart = 18,
};

// Computation modes.
enum TrybObliczania : Long { TrybBrak = 0, TrybStart = 1, TrybOdswiez = 2, TrybAccept = 3, TrybKoniec = 4 };

// Object type of a user-defined declaration, and the item numbers kept for the system.
inline constexpr Short GidTypDeklaracji = 7691;
inline constexpr Long PozycjaKodUrzedu = 751;
inline constexpr Long PierwszaPozycjaSystemowa = 801;
inline constexpr Long OstatniaPozycjaSystemowa = 834;

// The begin and the commit of a declaration's save: a transaction the database would not begin or
// commit (a lock another program holds, a file-size limit, a disk error) is named as every form's
// save names it (1012 on PodNag, with the database's reason). Each answers whether it went through.
bool ZapisRozpoczety(const host::db::Transaction& t);
bool ZapisZatwierdzony(host::db::Transaction& t);

// ZapiszPozycjeListy answers 0 on success and 1 on failure (inverted against the other
// operations); callers compare with these names.
enum class WynikZapisuListy : Byte { Zapisano = 0, Blad = 1 };

class SilnikDeklaracjiClass {
public:
    static constexpr std::size_t MaksPol = 1000;
    static constexpr std::size_t DlugoscTekstu = 511;

    SilnikDeklaracjiClass();
    ~SilnikDeklaracjiClass();
    SilnikDeklaracjiClass(const SilnikDeklaracjiClass&) = delete;
    SilnikDeklaracjiClass& operator=(const SilnikDeklaracjiClass&) = delete;

    // --- lifecycle (Cykl) ---
    Byte Init(Long definicjaId, Long ponGidNumer, Long ponGlowna, host::Queue<QTDEFINICJADEKLARACJI>& q);
    void Kill();
    Byte CzyZainicjalizowany() const { return ID != 0 && qDefinicja != nullptr; }
    void UstawDeklaracje(Long gidNumer, Long glowna);
    void UstawOkres(Short rok, Short miesiac, Byte kwartal);
    Byte PodajOkresDeklaracji() const;
    // Reads nothing of the engine: the declaration lists give their rows' periods through it too.
    static void PodajDatyOkresu(Byte okres, Short rok, Short miesiacLubKwartal, Long& dataKonca, Long& dataPoczatku,
                                Byte symbolKonca, Byte symbolPoczatku);
    Byte CzyMiesieczna() const { return OkresDeklaracji == 3; }
    Short PodajWersje() const { return Wersja; }
    std::string PodajSymbol() const { return Symbol; }
    Long PodajZmienionoWartosc() const { return ZmienionoWartosc; }
    void UstawBlokade(Byte b) { Blokada = b ? 1 : 0; }
    void UstawUrzad(std::string nazwa, Long numer);
    Long PodajUrzadNumer() const { return UrzadNumer; }
    void UstawKodUrzedu(std::string kod);
    std::string PodajKodUrzedu() const { return KodUrzeduDekl; }
    static void RozlozNumerPozycji(Byte poziomy, Long numer, Long& glowny, Byte& pod3, Byte& pod2, Byte& pod1);
    static std::string PodajNumerPozycji(Byte poziomy, Long numer);
    static Long PodajSkladnikNumeru(Byte poziomy, Long numer, Byte ktory);
    static Long ZlozNumerPozycji(Byte poziomy, Long glowny, Byte pod1, Byte pod2, Byte pod3);
    static std::string NazwaTypu(Byte typ);
    static std::string NazwaTrybuObliczania(Long tryb);
    // The computation's trace lines go nowhere, so only the pass boundaries compose one; the
    // per-pass and per-position lines are not built at all.
    void Loguj(const std::string&) {}

    // --- loading and the checks before drawing (Wczytywanie) ---
    Byte WczytajDefinicje();
    Byte UstalKolejnoscObliczen();
    // 0 (message 1002 naming `gdzie`, Bledna set) for a definition of MaksPol positions or more.
    Byte SprawdzLiczbePol(const char* gdzie = "Rysuj");
    Byte SprawdzPodpis();
    Byte WczytajDaneFirmy();
    // The company card is read once an engine; the next computation reads it again.
    void CzytajDaneFirmyPonownie() { PieczatkaWczytana = 0; }

    // --- drawing (Rysowanie) ---
    // The editor's window the engine draws on (null: headless, nothing is drawn).
    // A window let go is forgotten by the formula context too, so Kolor never paints a window
    // that may be gone.
    void UstawOkno(host::ui::Window* okno);
    Byte Rysuj();
    Byte RysujPole();
    void UsunKontrolki();
    Byte CzyStaryUkladOpcji() const;
    void DodajKontrolkiDoSkalowania(host::WindowResizerClass& skalowanie);
    // Mirrors a position's greyed and hidden state onto its controls.
    void PokazStanPozycji(const QTDEFINICJADEKLARACJI& p);
    // The labels of the controls of a position: "?p<ID>", "?p<ID>:Opis", "?p<ID>:Wszystkie".
    static std::string EtykietaPola(Long id, const char* przyrostek = "");
    host::ui::Window* Okno = nullptr;
    Long FF = 0, LF = 0;

    // --- events (Zdarzenia) ---
    void ObsluzZdarzenie();
    void PokazObiekt();
    // List events (Listy).
    Byte ZmianaWierszaListy(Long lp);
    void WyczyscListyPodrzedne(Long lp);
    void UstawObiektZWierszaListy();
    Byte RozwinZwinListe();
    void PrzesunPozycjePodLista(Long id, Long strona, Byte rozwin);

    // --- computation (Obliczanie) ---
    void Oblicz(Long tryb, Long indeksPola = 0, Byte przeliczPoczatkowe = 0, Byte wyczyscNajpierw = 0);
    void ObliczStart(Byte wyczyscNajpierw) { Oblicz(TrybStart, 0, 0, wyczyscNajpierw); }
    // Oblicz inside the caller's transaction: its rollback gives the values and the "changed"
    // flag back, so a refused step leaves the window's values as they were.
    void ObliczWTransakcji(Long tryb);
    Byte WyszarzUkryj();
    void CzyscWartosci();
    // Whether a position holds a value that the user typed and CzyscWartosci would lose: one
    // without a formula, or a computed one the user overwrote.
    bool MaWpisaneWartosci() const;
    // After a typed value of position `id`: the positions computed at the end that read it (a
    // variable's query through @p<id>, a formula through PoleZmiennej of such a variable) again.
    void ObliczZalezne(Long id);
    // 0 for an engine that only reads a stored declaration (the exporter's): its computation then
    // leaves the attachments, which would otherwise be recomputed and stored.
    Byte PrzeliczajZalaczniki = 1;
    // 0 for such an engine too: the start computation leaves the positions whose values the
    // declaration stores (Odczyt reads them in), and a multi-value variable's query runs only when
    // a formula reads the variable, so a variable no formula left to compute reads is not run.
    // The editor's opening of a stored declaration computes so too, its stored values read first.
    Byte ObliczajZapisane = 1;
    // The result of the last Oblicz: 1 when it reached its end.
    Byte OstatnieObliczenieUdane() const { return ostatnieUdane_; }

    // --- expressions (Wyrazenia) ---
    void BindujZmienne();
    Byte ObliczPole(Long wyczyscGdyPuste, Byte podOkres, Byte poOdswiezeniu);
    Byte PodstawPolaSQL(std::string& tekst);
    void PodstawParametrySQL(std::string& tekst);
    Byte ObliczZmiennaWielowartosciowa();
    // Reloads the choices of the current drop-down list position (with the header tokens put in
    // when `podstaw`).
    Byte WczytajDropListe(bool podstaw);

    // --- list positions (Listy) ---
    // The list branch of the computation for the current position; 1 when it succeeded.
    Byte ObliczListe(Byte poOdswiezeniu);
    Byte PrzeliczZawartoscListy(Byte tryb);
    Byte ZapiszWierszeListy();
    // A failed store of a list's rows: the error slots and message 1011 naming the head row or the
    // cell (`dpkId`) that was being added.
    void ZglosBladZapisuListy(const std::exception& e, bool naglowek, Short dpkId);
    Long CzyListaZapisana();
    void PrzywrocStroneListy(Byte dopisz, Long lp, Long penIdMin);
    void NastepnaStronaListy(Long lp, Long penIdMin) { PrzywrocStroneListy(1, lp, penIdMin); }
    std::string FiltrListy(Long lp);
    // The list's stored rows but those of ids below `od` deleted; true on failure, the error
    // reported (as the host's routine answers).
    bool UsunWierszeListy(const std::string& nazwa, Long ponNumer, Long poeLp, Long ponTyp, Long od = 1);
    // 0 on success, 1 when anything failed.
    Byte UsunZawartoscList(Byte tryb);
    // The row queue of a list position's list box (null when none).
    std::shared_ptr<host::Queue<WierszListy>> WierszeListy(Long id);
    // "Wyświetl wszystkie" ticked, per list position ID (the headless stand-in of the check box).
    std::vector<Long> PokazWszystkieZaznaczone;

    // --- values (OdczytZapis) ---
    Byte Odczyt();
    Byte Zapis();
    WynikZapisuListy ZapiszPozycjeListy();

    // --- field rules (Reguly) ---
    void Ukryj();
    void Wyszarz();
    Byte CzyWymagana();
    Long SprawdzOgraniczenieGorne();
    Long SprawdzOgraniczenieDolne();
    void SprawdzOgraniczenia();
    Byte CzyZapisacPozycje();
    static Byte CzyTypZapisywany(Byte typ);
    Byte BlokujPozycje(Short blokuj);
    // The required position BlokujPozycje found empty, as its label reads ("" when none was).
    const std::string& PustaWymagana() const { return pustaWymagana_; }
    // A position's label as the window shows it: its number (on its level) and name.
    std::string NapisPola(const QTDEFINICJADEKLARACJI& p) const;
    // The label of the position a control shows ("" when it shows none).
    std::string NapisKontrolki(Long kontrolka) const;

    // --- checksum and scripts (Podpis, Skrypty) ---
    Byte Podpis(std::string& wynik);
    Long GenerujSQLCore(std::string& skrypt, Byte podpis, Byte czesci);
    Long GenerujSQLCorePG(std::string& skrypt);
    void GenerujSQL(std::string& skrypt, Byte postgreSQL);

    // --- generation parameters and classification (Zdarzenia) ---
    void ZapamietajParametryGeneracji();
    Byte ZmienionoParametryGeneracji() const;
    Byte CzyJPK(Short typPodatku = 0) const;
    Byte CzyGUS(Short typPodatku = 0) const;

    // --- user-defined formulas (WyrazeniaUzytkownika) ---
    // True when the definition row could not be read or updated.
    Byte ZdefiniujWyrazeniePozycji();
    // 0 after a successful copy, 1 when declined or failed.
    Long KopiujWyrazenia();

    // --- payments (Platnosci) ---
    Long GenerujPlatnosci(const host::Gid& obiektGid);

    // --- value slots, by IndeksPola ---
    std::string& sSlot(Long indeks) { return sPole[std::size_t(indeks)]; }
    Decimal& nSlot(Long indeks) { return nPole[std::size_t(indeks)]; }
    // The position of an ID in the queue (its row fetched into the buffer); false when none.
    bool PobierzPozycje(Long id);
    // The number a position of that ID holds now, as the window shows it; 0 when it has none.
    Decimal WartoscPozycji(Long id);
    // Text types of values (1, 7, 10) and of the stored rows (also 12).
    static bool TypTekstowy(Byte typ) { return typ == TypTekst || typ == TypNIP || typ == TypTekstMultiL; }
    static bool TypTekstowyZapisu(Byte typ) { return TypTekstowy(typ) || typ == TypListaDrop; }
    static bool TypMaSlot(Byte typ);
    static bool TypMaKontrolke(Byte typ);

    // Declaration and definition header.
    Long ID = 0, GIDNumer = 0, Glowna = 0;
    Short Rok = 0, Miesiac = 0;
    Byte Kwartal = 0;
    std::string Symbol;
    Short Wersja = 0, TypPodatku = 0;
    std::string Nadrzedna;
    Short IloscStron = 0;
    Byte Platnosci = 0, Ksiegowanie = 0;
    std::string SumaKontrolna;
    Byte SymbolDatyPoczatku = 0, SymbolDatyKonca = 0, SymbolDatyPoczatkuPodokresu = 0, SymbolDatyKoncaPodokresu = 0;
    Long MaZalaczniki = 0, JestZalacznikiem = 0;
    Byte OkresDeklaracji = 0, PodokresInny = 0, NrPozIloscPodpoziomow = 0;
    Long WersjaNadrzednej = 0;
    Byte TypUrzedu = 0, Lp = 0, PITMode = 0;

    // Positions and values.
    host::Queue<QTDEFINICJADEKLARACJI>* qDefinicja = nullptr;
    std::array<Long, 20> Strony{};
    std::vector<std::string> sPole, sPodPole;
    std::vector<Decimal> nPole, nPodPole;
    std::string sPustePole;
    Decimal nPustePole;

    host::Queue<ListaDisp> qListyDisp;
    host::Queue<ListaDrop> qListyDropListy;
    host::Queue<RelacjaListy> qListyRelacje;
    host::Queue<RelacjaParent> qRelPozostalePolaParent;
    std::shared_ptr<QZmienneWielowart> qZmienneWielowart;
    std::vector<Long> zapisanePozycje_;   // of ObliczajZapisane 0: the positions stored, by ID, sorted

    // State flags.
    Long Blokada = 0, ZmienionoWartosc = 0, Nieautoryzowana = 0, Bledna = 0, PieczatkaWczytana = 0;
    Long AktywnaZakladkaPozioma = 0;

    // Company and declaration data.
    std::string Nip, Urzad;
    Long UrzadNumer = 0;
    std::string Nazwa, Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta;
    std::string Telefon, OsobaDane, OsobaObliczenie, Regon, Email, EmailP, GUSImieNazwisko, GUSTelefon, GUSEmail;
    std::string SymbolPKD2007, KodUrzeduDekl;
    Byte PlatnikRodzaj = 0;
    std::string PlatnikRegon, PlatnikNazwisko, PlatnikImie;
    Long PlatnikDataUr = 0;
    std::string PlatnikIdOsFiz, OsobaObliczeniePITImie, OsobaObliczeniePITNazwisko;

    // Period dates.
    Long PoczatekOkresu = 0, KoniecOkresu = 0, PoczatekPodokresu = 0, KoniecPodokresu = 0;
    // The day of the last complete computation (0: none since Init).
    Long DataObliczenia = 0;

    // Object opened from a position.
    host::Gid ObiGID;

    // Remembered generation parameters of the header.
    Long bZmienionoParametryGeneracji = 0;
    Short SavPonRok = 0, SavPonMiesiac = 0;
    Long SavPonKorekta = 0, SavPonParamL1 = 0, SavPonDataOd = 0, SavPonDataDo = 0;
    std::string SavPonParamS1, SavPonParamS2, SavPonParamS3;
    Decimal SavPonStrukturaSpr;
    Long SavUSNumer = 0;

private:
    std::string pustaWymagana_;
    friend struct SilnikDostep;
    struct StanRysowania {
        Long WspX = 0, WspY = 0, OpisWspX = 0, OpisWspY = 0, StronaCtrl = 0, StronaNumer = 0;
        Long ZakladkaPoziomaTabCtrl = 0, ZakladkaPoziomaCtrl = 0, ParentCtrl = 0, MaxWspY = 0;
    } rys_;
    std::vector<Long> utworzoneKontrolki_;
    Long utworz(host::ui::ControlType typ, const std::string& etykieta, Long rodzic);
    void uloz(Long kontrolka, Long x, Long y, Long w, Long h);
    void PoszerzOkno(Long prawaKrawedz);
    // The formula of a definable position as its label's tip.
    void PokazDefinicjePola(const QTDEFINICJADEKLARACJI& p);
    // The field control shows its slot, or the empty placeholder while `WyswietlajZero` is 1.
    void PowiazKontrolkePola(const QTDEFINICJADEKLARACJI& p);
    Long rysujOpcje(const std::string& etykieta, Long rodzic);
    Long rysujListe(const std::string& etykieta, Long rodzic);
    bool przebiegiOkresow(Long tryb, Long indeks, Byte przeliczPoczatkowe, bool listy);
    bool petlaPozycji(Long tryb, Long indeks, Byte przeliczPoczatkowe, bool listy, bool podokres, Long trybZapamietany);
    void przeliczZalaczniki(Long tryb);
    void wyszarzUkryjWszystkie();
    bool zapiszWiersz(const QTDEFINICJADEKLARACJI& p);
    bool usunWiersz(const QTDEFINICJADEKLARACJI& p);
    void wypelnijWiersz(const QTDEFINICJADEKLARACJI& p);
    bool ocenWarunek(const std::string& warunek, Decimal& wynik);
    std::string wartoscPozycjiTekst(const QTDEFINICJADEKLARACJI& p) const;

    // The positions whose statement the time limit cut in the computation under way: the later
    // passes of that computation neither run nor report it again.
    std::vector<Long> przerwaneWObliczeniu_;
    bool wObliczeniu_ = false;
    // Number of the current evaluation's result protocol; the control published for Kolor.
    Byte ostatnieUdane_ = 0;
    Long biezacaKontrolkaZdarzenia_ = 0;
    // The text slots as the window last showed them whole: after the stored values were read, after
    // each computation. A typed value that is refused gives its box back what it held.
    std::vector<std::string> sPolePokazane_;
    std::vector<Decimal> nPolePokazane_;
    // A box of the JPK_V7's declaration part, or an amount box of a PIT-4R or PIT-8AR, typed with what
    // its file cannot carry: refused naming it, the box given back what it held; true when refused.
    bool odmowWpisanejKwotyJPK();
    bool odmowWpisanejKwotyPIT();
};

// Evaluates a free expression (drawing uses it): the clipped result, or the text itself after
// message 2861 when it fails.
std::string PrzeliczWyrazenie(const std::string& wyrazenie);

// The office code a user-defined declaration is filed under (item 751 stored, the header's office):
// an accepted or approved one keeps the code it was accepted with, so that its file stays the one
// its acceptance checked whatever the office's card says since; a draft (or a cancelled one) takes
// its office's own code, the stored one only where that office has none.
std::string KodUrzeduDeklaracji(Short status, Long usNumer, std::string_view zapisany);

// A natural person's surname and first name from the company card's name ("Nazwisko, Imię"): the
// text before the first comma, and the first of the names after it. Every declaration that names
// the person from the card (the JPK's formulas, the PIT's proposed boxes) takes them from here.
std::pair<std::string, std::string> NazwiskoIImieFirmy(std::string_view nazwa);
