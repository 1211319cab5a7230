#pragma once
// The data of one VAT-7 family declaration as a form holds it, and the form's routines over it,
// named as the form's documents name them. No window type appears here: the window procedure of
// a version builds a FormData over its period variables and drives these routines; tests and the
// demo drive them headless.
//
// Every routine answers a Step: GoOn, Refused (the action did not happen; the window stays open
// with its edits) or Leave (the window is to close; the window maps it to ZamknijOkno).
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatcalc/afw_queue.h"
#include "engine/vatcalc/vat_queue.h"
#include "engine/vatxml/grupo.h"
#include "forms/vat7/engine/form_version.h"
#include "forms/vat7/engine/legacy.h"
#include "host/db/connection.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vat7 {

enum class [[nodiscard]] Step : Byte { GoOn, Refused, Leave };
inline bool stops(Step s) { return s != Step::GoOn; }

// Status texts as the form holds them (compared after translation).
inline constexpr const char* StatusBufor = "Bufor";
inline constexpr const char* StatusZaakceptowana = "Zaakceptowana";
inline constexpr const char* StatusZatwierdzona = "Zatwierdzona";
inline constexpr const char* StatusAnulowana = "Anulowana";

// The official receipt (`GRUPO`, the form's instance `PUPO`).
// The receipt group of the e-declaration service, with the form's item map over it.
struct Grupo : vatxml::GRUPO {
    // The field of a receipt item (220-230, 232, 233); nullptr for other items.
    std::string* field(Short item);
};

// The annex groups (attachment declarations).
struct GrupaOrdZu {
    Long GIDNUMER = 0;
    std::string TRESCUZASADNIENIA;
    bool operator==(const GrupaOrdZu&) const = default;
};
struct GrupaVatZz {
    Long GIDNUMER = 0;
    std::string SPOWODZWROTU;
    Byte LPOWODZWROTU = 0;
    Decimal WNIOSKOWANAKWOTAZW;
    std::string TRESCUZASADNIENIA;
    bool operator==(const GrupaVatZz&) const = default;
};
struct GrupaVatZt {
    Long GIDNUMER = 0;
    Decimal KWOTAZWROTU25DNI;
    std::string TRESCUZASADNIENIA;
    bool operator==(const GrupaVatZt&) const = default;
};
struct GrupaNadZp {
    Long GIDNUMER = 0;
    Decimal KWOTANADPLAT;
    std::string TRESCUZASADNIENIA;
    bool operator==(const GrupaNadZp&) const = default;
};
struct GrupaVatZd {
    Long GIDNUMER = 0;
    Byte STATUS = 0;
};

// The VAT-ZD side settings of one side (creditor W, debtor D).
struct StronaVatZd {
    Long dDataKorekty = 0;   // correction date
    Long dDataPozycji = 0;   // positions date
    Byte bTypKorekt = 0;     // 0 collective, 1 single
    std::string sRejestr;    // register symbol (5)
    bool operator==(const StronaVatZd&) const = default;
};

// What the window reads of the refund entries after a recalculation (official boxes 57 to 61).
struct StanZwrotu {
    bool wlaczony57 = true;  // entry of box 57 enabled
    bool wlaczoneCzesci = true;  // entries of boxes 58 to 61 enabled
    Decimal limit60, limit61, limit59, limit58;  // upper limits for typing
    // The limits are those of the declaration loaded last: none until it is recalculated.
    bool limityPoliczone = false;
};

class FormData {
public:
    // The form's period are the window procedure's reference parameters.
    FormData(const FormVersion& version, Short& rok, Short& miesiac);

    const FormVersion& version() const { return *v_; }
    const Generation& generation() const { return *v_->generation; }
    Short rok() const { return *rok_; }
    Short miesiac() const { return *miesiac_; }
    // A status literal or a message of the form as the version uses it: translated, or as written.
    std::string tekstStatusu(std::string_view t) const;

    // ---- the box group and what is stored beside it ----------------------------------------
    std::array<std::string, 201> Tekst;   // VAT7:Tekst_n, n = item code 1..200
    std::array<Decimal, 201> Liczba;      // VAT7:Liczba_n
    std::array<Byte, 6> Flagi{};          // item 141
    // The digits of item 141 the generation stores (the first ones of `Flagi`).
    // A date box (its catalogue row's text a date, dd-mm-yyyy or its digits) whose text is not blank
    // and names no day of the calendar ("31-02-2017"): the save would store day 0 for it.
    bool dataNieistniejaca(Short item) const;
    std::size_t cyfryFlag() const { return std::min<std::size_t>(generation().activityDigits, Flagi.size()); }
    // V7Roznice:Liczba_n: on a correction, box n minus the same box of the declaration it corrects
    // (PON_Korekta); stored as item n + 300 by the generations that have the differences.
    std::array<Decimal, 201> Roznice;
    // What the user edits as last loaded or saved: the group, the activity flags, the annexes' own
    // entries (texts, reason, amounts), the VAT-ZD status chosen on its tab and the differences of a
    // correction. The form counts as changed while the group or the flags differ (`Zmieniony`, what
    // closing asks about); a save writes also when only an annex's entry, the VAT-ZD status or a
    // difference does.
    struct Migawka {
        std::array<std::string, 201> Tekst;
        std::array<Decimal, 201> Liczba;
        std::array<Byte, 6> Flagi{};
        GrupaOrdZu ordZu;
        GrupaVatZz vatZz;
        GrupaVatZt vatZt;
        GrupaNadZp nadZp;
        std::array<Decimal, 201> Roznice;
        Byte statusZd = 0;
        StronaVatZd stronaW, stronaD;  // the VAT-ZD sides' dates, correction type and register
    };
    Migawka Zapisane;
    bool RozniceZmienione() const { return Roznice != Zapisane.Roznice; }
    std::string RefIdWysylki, StatusWysylki, OpisStatusuWysylki, TekstUPO;  // items 161-164
    Decimal ZnacznikWyslania;             // item 231
    Grupo PUPO;
    std::string DataWplynieciaTekst, CzasPodpisuTekst;  // receipt display texts (20)
    // Items 201-214 and 251-254 (working amounts and control totals), by item - 200.
    std::array<Decimal, 55> Dodatkowe;
    Decimal& dodatkowa(Short item) { return Dodatkowe.at(std::size_t(item - 200)); }
    Decimal dodatkowa(Short item) const { return Dodatkowe.at(std::size_t(item - 200)); }

    // ---- switches, ratio, rounding (computation) --------------------------------------------
    Byte NieZaokraglajKwot = 0;           // item 171
    Long WyliczNettoWgStruktury = 0;      // item 172
    Byte NieZaokraglajWspolczynnika = 0;  // item 173
    Long ZaokraglanieDoPelnych = 0;
    Decimal Wspolczynnik;                 // working ratio, percent
    Decimal nStrukturaSprzedazy;          // computed ratio shown beside "Obliczony"
    Byte WskaznikStruktury = 0;
    Long SprzedazOpodatkowana = 0;
    VatQueue KolejkaVat;
    WartosciDoAfwQueue KolejkaAFW;
    Long BladGeneracji = 0;               // AFW generation failed
    legacy::Stan Starsze;                 // the oldest forms' ratio inputs and deduction flag

    // ---- header state -------------------------------------------------------------------------
    Short ZadanieWejsciowe = 2;           // request the form was opened with (1 insert, 2 change, 6 view)
    Short Zadanie = 2;                    // the form's working request
    Byte StatusPrzyWczytaniu = 0;         // PON_Status as the status routine found it
    std::string sStatus = StatusBufor;
    std::string sZDStatus = StatusBufor;
    bool PrzygotujNowa = false;           // prepare-a-new-declaration
    bool Pole29Zablokowane = false;
    bool OkresZablokowany = false;        // computed in this window: the period fields stay closed
    Byte StanWspolczynnika = 1;           // ratio entry: 1 normal, 2 at 100 by the limit, 3 at 0
    bool RodzajZwrotu = false;            // the refund-term check box (box 154 > 0)
    StanZwrotu Zwrot;
    Decimal Zapamietane57, Zapamietane59; // last values handed to the amount editors
    Decimal Wczytane98, Wczytane150;      // copies taken at load

    // ---- annexes ------------------------------------------------------------------------------
    GrupaOrdZu ORDZU;
    GrupaVatZz VATZZ;
    GrupaVatZt VATZT;
    GrupaVatZd VATZD;
    // The VAT-ZD is a stand-alone notification linked to the declaration: its own form keeps it,
    // the declaration shows it and never writes, replaces or empties it.
    bool ZawiadomienieVatZD = false;
    // The save is made for the positions' generation that follows: the annex stays, empty or not,
    // so that its id exists for them.
    bool ZalacznikVatZDDoGeneracji = false;
    StronaVatZd StronaW, StronaD;
    bool StronaDluznika = false;          // the VAT-ZD tab shows the debtor side
    Long dZDNaDzien = 0, dZDNaDzien_Kor = 0;
    // Correction documents per side: whole counts (a side of one document per position can have
    // hundreds of them).
    Long LiczbaKorektW = 0, LiczbaKorektD = 0;

    // ---- VAT-7D kind: advances, overpayment, box 74 -------------------------------------------
    GrupaNadZp NADZP;
    bool Wlaczone96 = true;               // entry of box 61 (item 96) enabled (surplus rule Zwn)
    bool Wlaczone175 = true;              // entry of box 60 (item 175) enabled
    Decimal Limit175;                     // upper limit of box 60 (box 58)
    Byte WniosekZaliczenia = 0;           // box 74 part: 1 when an overpayment is offset
    Byte KodBezZaliczenia = 0;            // box 74 part: 2 when an overpayment is not offset
    bool ZakladkaNadZP = false;           // the NAD-ZP tab is shown (box 74 = 1)
    Decimal Propagowane98, Propagowane150, Propagowane175;  // amounts last handed to the annexes

    // ---- Header record ------------------------------------------------------------------------
    Step PrzygotujNaglowek();
    Step PrzygotujRekord(const std::string& pozycjaWatku, Long flagiWatku);
    Step PrzygotujNowaDeklaracje();
    Step NastepnyNumer();
    Step ZnajdzPoprzedniaDeklaracje();
    Step OdczytajNaglowek();
    Step Reget();
    Step DataJakoTekst();
    std::string tekstPola(const std::string& t) const;  // cut to the width of the generation's box texts
    Step TekstZnacznikaCzasu();
    // The header stamps of a save (main row or a child row).
    void StemplujNaglowek(PodNag& p, bool glowny) const;

    // ---- Boxes and element storage --------------------------------------------------------------
    Step ZapiszFormularz();
    // A period the version no longer saves (its validity rule): shows 2862 and answers true.
    bool ZapisOkresuOdmowiony();
    Step UsunElementy();
    Step WczytajElementy();
    // After a receipt download that stored the receipt for the declaration: the status code, its
    // description and the receipt text read back from the stored items (161-164's last three).
    Step WczytajStanWysylki();
    bool Zmieniony() const;               // the group or the flags differ from the snapshot
    bool ZalacznikiZmienione() const;     // an annex's entries or the VAT-ZD status differ from the snapshot
    // Anything the user edits differs from the snapshot: the group, the flags, an annex's entries or a
    // correction's differences (what a save writes and closing asks about).
    bool CokolwiekZmienione() const { return Zmieniony() || ZalacznikiZmienione() || RozniceZmienione(); }
    void zapamietajStan() {
        Zapisane = {Tekst, Liczba, Flagi, ORDZU, VATZZ, VATZT, NADZP, Roznice, VATZD.STATUS, StronaW, StronaD};
    }
    // A VAT-ZD side's register the window fills in for an empty one: the window's choice, not the user's.
    void DomyslnyRejestrZD(bool dluznik, const std::string& symbol);

    // ---- Computation and recalculation ----------------------------------------------------------
    Step ObliczFormularz();
    Step SumujKwotyVat();
    Step UstawZaokraglanie();
    Step ObliczWspolczynnik();
    Step PrzeliczFormularz();
    // A box that a total of the generation adds, or that the recalculation's purchase step makes:
    // typed, it is followed by the recalculation, so that no total is stored beside a box it does
    // not add up.
    bool wchodziDoSumy(Short item) const;
    // A purchase box typed by hand stands: its full-deduction working amount takes the difference,
    // so that the recalculation gives the box back as typed (rounded as the mode rounds).
    void przyjmijWpisanyZakup(Short item);
    // The first total of the generation that is not the sum of its boxes, as the refusal names it
    // (its printed number, label, value and the sum); empty when every total adds up.
    std::string niezgodnaSuma() const;
    // The control of the box that niezgodnaSuma names (0: none).
    Short niezgodnaSumaPole() const;
    Step PobierzWskaznikStruktury();
    Step ObliczStruktureSprzedazy();
    Step UstawStanWspolczynnika();
    Step GenerujAFW();
    Step UzgodnijStatusVatZD();
    // R of the rounding mode now in force.
    Decimal R(const Decimal& x) const;
    // Whether amounts keep their grosze: the declaration's switch 171 where the version rounds by
    // the switches, the company that keeps cents where it rounds with that exception.
    bool KwotyZGroszami() const;

    // ---- Annexes, company card, VAT-ZD store operations ---------------------------------------
    Step WczytajZalaczniki();
    Step WczytajKwotyElementow();
    Step ZapiszZalaczniki();
    Step ZapiszZalacznikORDZU();
    Step ZapiszVatZZ();
    Step ZapiszVatZT();
    Step ZapiszNadZP();
    // The VAT-ZD annex, then the deletion of the positions its status and box 195 no longer allow.
    Step ZapiszZalacznikVatZD();
    // The VAT-ZD annex alone under the declaration in the buffer (inside the caller's transaction),
    // so that its id exists before its positions are generated. Like every write of the annex it
    // ends with the deletion: box 195 "nie" takes the creditor's positions at once, also when the
    // debtor's are generated.
    Step ZapiszSamZalacznikVatZD();
    Step ZapiszElementyVatZD();
    Step ZmienZalacznik();
    Step DodajZalacznik();
    Step PrzygotujZalacznik();
    Step AutoNumZalacznik();
    Step UsunZalaczniki();
    Step UsunPustePozostaleVatZD();
    // The form's own VAT-ZD annex deleted when it holds no position and no correction document (its
    // generation options go with it).
    Step UsunPustyZalacznikVatZD();
    Step WczytajOddzialyFirmy();
    // The same as a stored declaration is loaded: the taxpayer boxes only, its header as stored.
    Step WczytajOddzialyFirmyZapisanej();
    // The card as it is now, for "Przelicz": the unit of the declaration's NIP (the first unit when
    // the card's NIP changed since), and the company's VAT office.
    Step WczytajKarteFirmyBiezaca();
    Step UsunPozycjeVatZD();
    Step PoliczPozycjeVatZD();
    Step PoliczKorektyVatZD();
    Step UstawDatyOkresu();

    // ---- Filing and payments of the period -----------------------------------------------------
    // Refuses (with its message) to accept a filing of a period whose filing is accepted already, or
    // a correction of a period its own form has accepted nothing for.
    Step SprawdzZlozenieOkresu() const;
    // A VAT-7D correction while the previous quarter, whose accepted declaration gives its advances,
    // has a declaration in "Bufor" and none accepted: refused by name.
    Step SprawdzKwartalZaliczek() const;
    // A correction on another form version than the declaration it corrects: refused by name.
    Step SprawdzWersjeKorygowanej() const;
    // At acceptance: a linked VAT-ZD notification whose creditor positions have no correction
    // documents in the declaration's register is accepted only when the user says so (default no).
    Step SprawdzKorektyZawiadomienia() const;
    // At acceptance of a correction that reports no VAT-ZD notification: the VAT-ZD correction
    // documents in its register of a notification filed with the declaration it replaces are
    // accepted without their notification only when the user says so (default no).
    Step SprawdzZawiadomienieKorekty() const;
    // At acceptance: creditor correction documents in the declaration's register of a VAT-ZD
    // notification its file does not report (not linked, or box 195 "nie") bring relief without
    // the notification; accepted only when the user says so (default no).
    Step SprawdzUlgeBezZawiadomienia() const;
    // At acceptance: a payment with two or more bad-debt correction documents of one side, one of
    // them in the declaration's register, is relieved more than once; accepted only when the user
    // says so (default no).
    Step SprawdzPodwojnaUlge() const;
    // At acceptance: positions of a VAT-ZD the file reports whose invoice the register no longer
    // bears as they say (paid since, lowered, deleted), and, for a correction reporting its own
    // annex, relief documents of the period's register whose invoice that annex leaves out; each
    // accepted only when the user says so (default no).
    Step SprawdzPozycjeWgRejestru() const;
    // At acceptance: box 70 (195) "tak" with the debtor's positions alone in the reported VAT-ZD
    // (the debtor's correction is no notification): refused by name.
    Step SprawdzPoleZawiadomienia() const;
    // At acceptance, on a form with the box of the debtor's increase of art. 89b ust. 4 (194): the
    // box not "tak" while the period's register holds such an increase; accepted only when the user
    // says so (default no).
    Step SprawdzZwiekszenieDluznika(bool jestPole) const;
    // The payment lines an acceptance writes: by the version's rule; for a correction, when the
    // period's accepted declarations made lines already, the one line of the difference; nothing
    // when those could not be read (told).
    std::optional<std::vector<LiniaPlatnosci>> LiniePlatnosci() const;
    // The family's lines from the boxes: the tax to pay, else the refund terms.
    std::vector<LiniaPlatnosci> LiniePlatnosciZPol() const;

private:
    // The element buffer (`BuforElementu`).
    struct BuforElementu {
        Short Kod = 0;
        Long Pozycja = 0;
        std::string Nazwa, Opis;
        Decimal Kwota;
        Decimal Ilosc = Decimal(1);
        Short SubPozycja = 0;
    };
    Step ZapiszElement();
    bool zapiszPozycjeKatalogu(const CatalogRow& r);
    void wypelnijBufor(const CatalogRow& r);  // the element buffer from a catalogue row's source
    // The e-sending and receipt items (161-164, 220-233, 231) as this window loaded or saved them:
    // a save rewrites only those the window changed since, and writes those missing.
    static bool wysylkowa(Source s) { return s == Source::ESend || s == Source::Receipt || s == Source::SendStamp; }
    void zapamietajWysylke();
    std::map<Short, std::pair<std::string, Decimal>> wysylkaWczytana_;
    bool pomijaUsuwanie(Short item) const;   // kept out of the save's delete (written row by row)
    void wczytajWiersz(const PodElem& e);
    bool maPoleWczytania(Short n);
    bool zapiszElementZalacznika(const AnnexItem& a, bool vatZd);
    Step niepowodzenieZapisu();
    void przeliczPoWczytaniu(Byte status);
    Step kartaFirmy(bool urzadDlaBraku, bool biezaca = false);
    Decimal suma(const Total& t) const;   // a total's signed sum of boxes and working amounts
    // The annex writer of ORD-ZU, VAT-ZZ, VAT-ZT and NAD-ZP: header row, items 1-10, own items.
    Step zapiszZalacznik(Short typ, Short wersja, const std::string& uzasadnienie);
    Long& idZalacznika(Short typ);
    // Item 11 of an annex whose own item is one amount.
    Step zapiszKwoteZalacznika(Long pozycja, const char* nazwa, const Decimal& kwota);
    // The e-sending field an item stores (the generation's first four e-sending items), or nullptr.
    std::string* poleWysylki(Short item);
    // The value source of an item in the catalogue; nullopt when the version does not write it.
    std::optional<Source> zrodlo(Short item) const;
    Step oblicz();
    Decimal wartoscKlucza(const Key& k, Part p) const;

    const FormVersion* v_;
    Short* rok_;
    Short* miesiac_;
    BuforElementu bufor_;
    PodNag naglowek_;               // the remembered header (OdczytajNaglowek)
    std::string pozycjaNaglowka_;
    PodNag kopiaGlownego_;          // the main row as just saved (annex step)
    Long idGlownej_ = 0;
    Short rodzajZalacznika_ = 0;    // the annex kind being processed
    Short wersjaZalacznika_ = 0;    // the version to write
    bool zapisNieudany_ = false;    // a step of the running save failed
    bool zalacznikiWczytane_ = true;  // the load read the annexes (else no annex save)
    Long buforZapisany_ = 0;        // handle of the header saved with the file manager
    std::pair<Long, std::string> pozycjaWiersza_;  // the declaration's row as a load or save left it
    std::pair<Short, Long> usunieteDla_{};  // the declaration whose rows this save deleted
    std::shared_ptr<host::db::Statement> wstaw_;  // the save's prepared insert of item rows
};

// The refund reasons of VAT-ZZ (the entries of the reason list, 1 to 4); reason 4 is stored in
// two items, its first 250 characters and the rest.
extern const std::array<std::string_view, 4> PowodyZwrotu;
inline constexpr std::string_view Powod4Czesc1 =
    "4. w innych przypadkach niż wymienione w pkt. 1 - 3, jeżeli wniosek o zwrot składany jest zgodnie z przepisami o "
    "podatku od towarów i usług, wraz z deklaracją podatkową, a kwota wnioskowanego zwrotu stanowi kwotę podatku "
    "naliczonego lub kwotę różnicy";
inline constexpr std::string_view Powod4Czesc2 = " podatku, wynikającą z tej deklaracji";

// Numbers stored as text: plain decimal text, without a fraction when whole ("1", "2.5", "-3").
std::string liczbaJakoTekst(const Decimal& d);
// The number of such a text; 0 for an empty or unreadable text.
Decimal liczbaZTekstu(std::string_view t);
// The birth date held as a day number in a text (item 159): 0 when the text is empty or no date,
// so that no date of day 0 is ever written.
Long dzienUrodzenia(std::string_view t);
// The error of the operation that just failed (taken into the error manager's saved slots before
// a rollback can replace it): the driver's text, else the runtime's.
std::string bladOperacji();
// MAX(PON_Numer) of a tax kind and period: 0 with no row, nullopt when the query failed.
std::optional<Long> najwyzszyNumer(Short typPodatku, Short rok, Short miesiac);
// A person's name on the company card, surname first, split into surname and first names by the
// rule (company.cpp); the summary forms split by the same routine.
std::pair<std::string, std::string> podzielNazwe(const std::string& nazwa, NameSplit podzial);
// The amount of an item of a stored declaration (its divisor applied); nullopt when the
// declaration holds no such item. The thread's item buffer is left as it was.
std::optional<Decimal> kwotaElementu(const PodNag& naglowek, Short item);

}  // namespace vat7
