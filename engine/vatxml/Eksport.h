#pragma once
// The official XML files of the VAT declarations: the export frame `EKSPORTXMLVAT7` and its
// context. One context per call holds everything the reader, the writers and the ending share;
// nothing of an export outlives its call.
//
//   EKSPORTXMLVAT7  std::string(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, SystemLogClass*)
//     Tryb 0: the file the user picks (result "OK"); Tryb 1: the XML text for sending ("Brak pamieci"
//     with the needed length in *RozmiarBufora when it does not fit). "" when the export failed.
//   SPRAWDZKODUS, SPRAWDZKODKRAJU  Short(std::string): 1 for a code of the built-in lists.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "host/com/xmldom.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"
#include "host/svc/system_log.h"

std::string EKSPORTXMLVAT7(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, host::SystemLogClass* SystemLog);
// The annual payer's declarations PIT-4R (tax kind 207) and PIT-8AR (209): the same frame, modes and result.
std::string EKSPORTXMLDEKLDEF(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, host::SystemLogClass* SystemLog);
Short SPRAWDZKODUS(std::string kod);
Short SPRAWDZKODKRAJU(std::string kod);

namespace vatxml {

// Type codes (PON_GIDTyp): those of the declaration dispatcher.
namespace typ = vatlist::typ;

// The tax kinds EKSPORTXMLDEKLDEF writes, and the item of such a declaration that a subject element
// of its file (by name without prefix) is read from; 0 for an element no item makes.
inline constexpr Short TypPodatkuPIT4R = 207, TypPodatkuPIT8AR = 209;
// The kind of their ORD-ZU attachment, the justification of a correction.
inline constexpr Short TypPodatkuORDZU = 250;
Short pozycjaPodmiotuPIT(std::string_view element);
// What the boxes of a PIT-4R (3) or PIT-8AR (1) hold that its file cannot carry, every such box at once,
// each by its caption and the form (or the ORD-ZU attachment) it is on: a box its file requires left
// empty, a purpose of filing other than 1 or 2, an amount below 0 or with grosze, a year before the
// forms' first, no office. Empty when there is none (the file is then made and checked by its schema).
std::vector<std::string> UwagiPozycjiPIT(const PodNag& naglowek);
// A PIT-4R or PIT-8AR accepted with the purpose 1 (a filing) in a year whose declaration of its kind
// is already filed (accepted or approved) would be a second filing of the year: the user is asked
// (30468, naming the filed one), true when the acceptance may go on (always for other kinds).
// `zapytane` gets the filed declarations the answer was given on (none: no question).
bool AkceptacjaZlozeniaPIT(const PodNag& naglowek, Long celZlozenia, std::vector<std::string>* zapytane = nullptr);
// Inside the acceptance's transaction: true when no declaration of the year was filed since the
// question (or since the check that asked none); else refused by name (2861).
bool ZlozeniaPITBezZmian(const PodNag& naglowek, Long celZlozenia, const std::vector<std::string>& zapytane);
// The kind of taxpayer (1 or 2) of the company record whose NIP is `nipDeklaracji` (of the first
// current record when it is empty); 0 when no record gives one.
Byte rodzajZDanychFirmy(std::string_view nipDeklaracji);

// The export folder: the per-user value "Katalog" under this key.
inline constexpr const char* KluczKatalogu = "Software\\HYK\\ZIDAR\\Intrastat";

// A routine goes on or ends the whole export.
enum class Krok { Dalej, Stop };

// The taxpayer's identification and address (fed to Podmiot1).
struct DanePodmiotu {
    std::string NIP, REGON, ImiePierwsze, DataUrodzenia, KodKraju;
    std::string Wojewodztwo, Powiat, Gmina, NrDomu, NrLokalu, KodPocztowy, Poczta, Miejscowosc, Ulica;
    std::string Nazwisko, PelnaNazwa;
    Byte RodzajPodmiotu = 0;   // 1 organisation, 2 natural person
};

// The attachment declarations of a VAT-7 family declaration (PON_Glowna = its id); a kind is
// present when its GIDNumer is above 0.
struct DaneZalacznikow {
    struct { Long GIDNumer = 0; Short Wersja = 0; std::string TrescUzasadnienia; } ORDZU;
    struct {
        Long GIDNumer = 0; Short Wersja = 0; std::string sPowodZwrotu; Byte lPowodZwrotu = 0;
        Decimal WnioskowanaKwotaZw; std::string TrescUzasadnienia;
    } VATZZ;
    struct { Long GIDNumer = 0; Short Wersja = 0; Decimal KwotaZwrotu25Dni; std::string TrescUzasadnienia; } VATZT;
    struct { Long GIDNumer = 0; Short Wersja = 0; Decimal KwotaNadplat; std::string TrescUzasadnienia; } NADZP;
    struct { Long GIDNumer = 0; Short Wersja = 0; Byte Status = 0; } VATZD;
};

// One invoice of a VAT-ZD attachment (creditor side).
struct FakturaZD {
    Decimal Netto, Vat;
    std::string NrFaktury, Nazwa1, Nazwa2, Nazwa3, Nip;
    Long DataWyst = 0, Termin = 0;
};

// A position row of a VAT-UE or VAT-UEK section, or of a plain VAT-27 (KRAJ then holds the
// contractor's name and TROJSTRONNE the row's change mark).
struct Transakcja {
    std::string KRAJ, NIP;
    Decimal WARTOSC;
    Long TROJSTRONNE = 0;
    Long JEST = 0;   // 1: the state after the correction (is), 0: before it (was)
};

// One contractor of a summed VAT-UE section.
struct SumaTransakcji {
    Short IDGRUPYNIP = 0;
    std::string KRAJ, NIP;
    Decimal WARTOSC;
    Long TROJSTRONNE = 0;
};

// One before/after pair of a VAT-UEK section.
struct ParaKorekty {
    Short IDGRUPYNIP = 0;
    std::string KRAJB, NIPB;
    Decimal WARTOSCB;
    Long TROJSTRONNEB = 0;
    std::string KRAJJ, NIPJ;
    Decimal WARTOSCJ;
    Long TROJSTRONNEJ = 0;
};

// A call-off stock row: the contractor the goods go to and the one it replaces.
struct CallOfStock {
    std::string KNTGKODKRAJU, KNTGNIP, KNTZNIP;
    Byte POWROTNEPRZEM = 0;
    Byte JEST = 0;
};

// A position row of a grouped VAT-27, and one contractor's group.
struct PozycjaVAT27 {
    std::string KRAJ, NIP, NAZWA;
    Decimal WARTOSC;
    Byte ZMIANADANYCH = 0;   // 16: the row carries the group's name; other non-zero: changed by a correction
};
struct GrupaVAT27 {
    Short IDGRUPYNIP = 0;
    std::string KRAJ, NIP, NAZWA;
    Decimal WARTOSC;
    Byte ZMIANADANYCH = 0;
};

struct KontekstEksportu {
    // The arguments.
    Long PonGIDNumer = 0;
    Byte Tryb = 0;
    Long* RozmiarBufora = nullptr;
    host::SystemLogClass* SystemLog = nullptr;

    host::SystemLogClass* Log = nullptr;
    std::unique_ptr<host::SystemLogClass> wlasnyLog;   // when the caller gave none
    Long BladEksportu = 0;
    Byte TabeleOtwarte = 0;
    std::vector<std::string> Tabele;   // opened by this call, released by the ending
    Short TypDeklaracji = 0;
    Long NumerDeklaracji = 0;
    std::string KatalogEksportu;
    std::string NazwaPliku;
    PodNag Naglowek;   // the declaration's header row as fetched

    std::shared_ptr<host::com::XmlDocument> DokumentXML;
    host::com::XmlElement ElementDeklaracja, WezelDeklaracja, WezelNaglowek, WezelPodmiot1, WezelPozycje,
        WezelZalaczniki, WezelPouczenie, WezelOswiadczenie, WezelBiezacy, WezelPodrzedny, WezelPodrzedny2;
    std::string BuforTekstu, PouczenieTekst, OswiadczenieTekst;
    Long DlugoscXML = 0;
    std::string TekstXML;   // the finished document's text (read once)
    // Run by the frame: the writers' ZapiszPlikXML only marks the document as finished, and the
    // frame saves it after the schema gate (DoZapisu).
    bool ZapisWRamce = false;
    bool DoZapisu = false;

    // Items 1 to 200 by item number (place 0 unused).
    std::array<std::string, 201> TekstyPozycji{};
    std::array<Decimal, 201> KwotyPozycji{};
    std::array<Decimal, 12> KwotyDodatkowe{};   // items 201..211, 213
    std::array<Byte, 6> FlagiCzynnosci{};       // the six digits of item 141
    Byte NieZaokraglajKwot = 0;
    Byte NieZaokraglajKwotBylo = 0;
    std::string KodUS;
    DanePodmiotu Podmiot;
    DaneZalacznikow Zalaczniki;
    std::vector<FakturaZD> WIERZZD;
    std::string PrefiksElementu;   // the namespace prefix of the attachment section being written

    // VAT-UE and VAT-UEK: the sections as read, summed (VAT-UE) or paired (VAT-UEK), and call-off stock.
    std::vector<Transakcja> qDostawy, qNabycia, qUslugi;
    std::vector<SumaTransakcji> qSumyDostaw, qSumyNabyc, qSumyUslug;
    std::vector<ParaKorekty> qParyDostaw, qParyNabyc, qParyUslug;
    std::vector<CallOfStock> qCallOfStock;
    // VAT-27: the grouped rows and groups, the contact telephone and the date of filling (a day).
    std::vector<PozycjaVAT27> qDostawy27, qUslugi27;
    std::vector<GrupaVAT27> qGrupyDostaw27, qGrupyUslug27;
    std::string TelefonKontaktowy;
    Long DataWypelnienia = 0;
    // PIT-4R and PIT-8AR: items 1..1000 (place 0 unused), the form's symbol and schema folder, the
    // purpose of filing and the office code read from Urzedy.
    std::vector<std::string> TekstyPozycjiPIT;
    std::vector<Decimal> KwotyPozycjiPIT;
    std::string SymbolFormularza, FolderSchematu, KodUrzedu;
    Byte CelZlozenia = 0;

    // Log lines through the translator; an error line sets BladEksportu.
    void info(std::string_view text);
    void blad(std::string_view text);
    // An error line already translated (a translated fixed part with values joined to it).
    void bladPrzetlumaczony(std::string text);
    // The text of the thread's last late-bound failure: description + "|" + number.
    static std::string bladCom();
};

// The routines of the frame (each may be called alone by tests on a prepared context).
Krok WczytajPozycje(KontekstEksportu& k);
// Every PodElem row of the declaration in the thread's PodNag buffer, in item order (none when the
// rows cannot be opened). Only what the readers use is read: the row's key, item number, name,
// description and the two amounts; the other fields stay empty.
void przegladajElementy(const std::function<void(const PodElem&)>& f);
// The attachments' data and the VAT-ZD invoices (called by WczytajPozycje).
Byte WczytajDaneZalacznikow(KontekstEksportu& k);
Byte WczytajFakturyVatZD(KontekstEksportu& k);
void UstalNazwePliku(KontekstEksportu& k);
// What a declaration's proposed file name adds to its kind and period, so that no two declarations
// of one kind and period propose one name (an earlier filing's file is not offered to a later one):
// "_korekta" for a correction, "_N" for the N-th declaration of its kind and period after the first.
std::string PrzyrostekNazwyPliku(Long numer, Long korekta);
Krok WybierzPlik(KontekstEksportu& k);
// The writers' last step in Tryb 0: saves the document (run by the frame: marks it for the frame,
// which saves it once the schema gate has passed it).
void ZapiszPlikXML(KontekstEksportu& k);

// What differs between the exports that run on the frame (EKSPORTXMLVAT7, EKSPORTXMLDEKLDEF).
struct RamkaEksportu {
    const char* procedura;                          // the procedure manager's name
    bool urzedy;                                    // Urzedy is opened with the other tables
    const char* koncowka;                           // follows every closing line
    bool (*obslugiwana)(KontekstEksportu&);         // the fetched declaration can be exported
    void (*ustalNazwe)(KontekstEksportu&);          // the export folder and proposed file name
    // After the log is started: refusals, the reading, the case's log level and the writer.
    Krok (*generuj)(KontekstEksportu&, bool obslugiwana);
};
// The frame: registration, tables, the declaration's row, name and dialog, log, the work, the ending.
std::string wykonajEksport(const RamkaEksportu& r, Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora,
                           host::SystemLogClass* SystemLog);
// The export folder: Katalog of the registry key in mode 0 when it is a folder, else the current one.
void UstalKatalog(KontekstEksportu& k);
// The export folder of the settings (Katalog of the registry key when it is a folder, else the
// current one), absolute and ending with a separator.
std::string KatalogEksportuUstawien();

// The country code of a country name (KrajeCelne): the trimmed name is bound as a parameter and
// compared under the column's collation (case-insensitive, trailing blanks ignored); "" when the
// name is empty or unknown.
std::string kodKraju(std::string_view nazwa);

// The document writer of a declaration kind: builds DokumentXML from the context (and saves it in
// Tryb 0 through ZapiszPlikXML).
using Pisarz = Krok (*)(KontekstEksportu&);
// The writer registered for a type code and internal version (null: not exported).
Pisarz pisarzDla(Short gidTyp, Short wersja);
// Writers register themselves by type code and the lowest version they serve; gives the writer
// the entry had (null removes the entry: tests put their own writer in place and back).
Pisarz zarejestrujPisarza(Short gidTyp, Short odWersji, Pisarz p);

// The form code (KodFormularza) that the declaration's official document carries, as its writer
// puts it there; "" for a declaration no writer here makes. Each writer registers the code of its
// type beside itself (null removes the entry).
using KodFormularzaDla = const char* (*)(const PodNag&);
void zarejestrujKodFormularza(Short gidTyp, KodFormularzaDla kod);
std::string KodFormularza(const PodNag& naglowek);

}  // namespace vatxml

namespace vatxml {
// The built-in code lists of SPRAWDZKODUS and SPRAWDZKODKRAJU.
const std::unordered_set<std::string>& listaUrzedow();
const std::unordered_set<std::string>& listaKrajow();
}  // namespace vatxml
