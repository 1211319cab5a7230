#pragma once
// The host's configuration group, its numbered configuration values and the per-user settings.
// All three live in the database: the group and the settings in the settings table (the group
// under the key "Grupa_konfiguracji", operator 0), the numbered values in `Konfig`.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

namespace host {

// The fields of the configuration group that the module reads. New fields get a default in the
// seed and are read by name, so adding one needs no migration.
struct GrupaKonfiguracji {
    Long Firma = 1;                  // company number, the company part of every GID; written to PON_GIDFirma
    Long IdentyfikatorFirmy = 1;     // company identifier (110339 switches the VAT computations to posted documents)
    Long StrukturaFirmy = 0;         // company structure id (FrsID)
    Short OperatorTyp = 128;         // current operator's GID
    Long OperatorNumer = 1;
    std::string OperatorAkronim = "ADMIN";
    Byte Stronicowanie = 1;          // paging of long lists
    Long DostepAPI = 1;              // access value handed to the document interface
    std::string Waluta = "PLN";      // system currency symbol
    Byte KwotyBezZaokraglen = 0;     // keep declaration amounts with cents (the forms' NieZaokraglajKwot)
    Long WyliczNettoWgStruktury = 0; // VAT-7 purchase nets by the sales-structure ratio
    Byte NieZaokraglajWspolczynnika = 0; // keep the sales-structure ratio with its fraction
    Byte FlagaVat2 = 0;              // register lines of VAT flag 2 enter the VAT-7 (the computation reads it too)
    Byte NazwyStron = 1;             // naming of posting sides (2 = Polish names)
    Byte WymaganeFiltry = 0;         // apply mandatory list filters
    Byte ZmianaStatusu = 1;          // the operator may change declaration status
    Byte VAT27Grupowana = 0;         // the company uses the grouped VAT-27 forms
    Byte ObcinanieKwotVATUE = 0;     // VAT-UE amounts truncated to whole units (else rounded)
    Byte GenerujAFW = 0;             // AFW documents are generated from VAT-7 differences
    std::string RejestrAFW = "AFW";  // VAT register of the AFW documents
    std::string StawkaAFW = "A 23%"; // rate text of the AFW documents
    Byte DeklaracjeVAT7 = 1;         // the declaration lists offer VAT-7 returns
    Byte DeklaracjeVAT7K = 1;        // ... VAT-7K returns
    Byte DeklaracjeVAT7D = 1;        // ... VAT-7D returns
    Byte TrybDiagnostyczny = 0;      // windows show their diagnostic controls (support use only)
    Long UrzadSkarbowy = 1;          // payees of the payroll declarations: offices (type 4304) by number:
    Long UrzadZUS = 10;              //   the tax office (PIT-4, PIT-8A), the social insurance office (DRA)
    Long InstytucjaPPK = 11;         //   and the institution of the PPK contributions; 0 = not configured
    Short KursDomyslny = 1;          // default exchange-rate kind of new payments
    Byte UsuwanieDekretu = 1;        // the operator may delete the posting of a declaration
    Byte UsuwanieDekretowZazn = 1;   // ... and the postings of the marked declarations of a list
    Byte DataKsiegowaniaDokumentu = 1; // the operator may give a document a posting date of its own
    std::string FolderPlace;         // folder of the payroll databases the linked servers reach
    std::string LoginTransferu;      // login and enciphered password with which a linked server logs
    std::string HasloTransferu;      //   on for a transfer set that uses the trusted connection
    Long PolePoprzedniejOd = 0;      // day number: earlier periods are not searched for a previous declaration
    std::string AdresWzorow = "http://crd.gov.pl";                 // host of the official form namespaces
    std::string AdresRepozytorium = "http://e-deklaracje.mf.gov.pl"; // host of the old schema paths
    // Settlements, posting and lists.
    Byte RozliczeniaCzesciowe = 1;   // settlements and compensations may be partial
    Byte KorektyPrzeciwnie = 1;      // a settlement with a correction document shows it negated, on the other side
    Byte IdentyfikatoryKsiegowe = 1; // posted documents show their journal's accounting identifier
    Byte ZatrzymanieListy = 0;       // paged lists stop at their ends (no scroll past the first or last row)
    Byte SumyListZabronione = 0;     // list totals are banned (C_BROWSETOTALBAN)
    Byte SumyListDomyslnie = 1;      // list totals are on when a list opens (C_BROWSETOTALWORKING)
    Byte EdytoryWWatkach = 0;        // document editors run on threads of their own (C_CALLINNEWTHREAD)
    Byte TrybTylkoDoOdczytu = 0;     // the program runs read-only (C_PROGRAMREADONLYMODE)
    Byte FunkcjeJPK = 1;             // the operator may use the JPK files (their list)
    Byte JPKV7Miesieczny = 1;        // JPK_V7 files are made in the monthly variant (JPK_V7M)
    Byte JPKV7Kwartalny = 1;         // ... and in the quarterly one (JPK_V7K)
    Byte MagazynyTypu21 = 1;         // warehouse choosers offer the warehouses of type code 21
    Byte MagazynyWykluczone = 0;     // ... and those marked as left out of the lists
    Byte SzukanieWZawartosci = 0;    // a typed search text matches anywhere in a code (else at its start)
    Byte LokatorZakresowy = 0;       // a typed search text narrows a chooser to the matching rows
    Byte WyswietlanieDanychKontrahenta = 0;  // 1: lists name counterparties and offices in full, else by acronym
    // Register files and remote services of the VAT register (empty folder: the current one;
    // empty address: the service is not configured).
    std::string FolderImportu;       // folder of register files to import
    std::string FolderEksportu;      // folder the register file is written to
    // Register of the internal documents the register import makes beside each purchase whose tax
    // the buyer accounts for (intra-EU acquisition, services bought abroad, domestic reverse
    // charge): the purchase's VAT as output VAT. Empty: none are made, the import warns.
    std::string RejestrWewnetrznychImportu;
    std::string AdresRejestruVat;    // VAT taxpayer register (counterparty status)
    std::string AdresOCR;            // OCR service of purchase documents
    std::string AdresZgodOCR;        // consent pages of the OCR service
    Byte OCRZalacznikPliku = 1;      // a recognised file is attached to its document
    Byte OCRZalacznikWyniku = 0;     // ... and so is the recognition result
    std::string TekstPlikuOCR = "HYKOCR01";  // eight characters in the names of temporary result files
    // Seven characters; when all seven are set, the register window's file export of the whole
    // register (Ctrl+click) is of the current month, otherwise of the whole year.
    std::string TekstEksportuRejestru;
    Long SlowoPraw = 0;              // the operator's rights word (256: open cash records closed for viewing)

    Gid Operator() const { return Gid{OperatorTyp, Firma, OperatorNumer, 0}; }
    // An office of the configuration as a GID (the empty GID when its number is 0).
    Gid Urzad(Long numer) const { return numer ? Gid{4304, Firma, numer, 0} : Gid{}; }
    static const Layout<GrupaKonfiguracji>& layout();
};

// The list-totals settings of the configuration group, under the host's names.
Byte C_BROWSETOTALBAN();
Byte C_BROWSETOTALWORKING();
// Whether document editors run on threads of their own.
Byte C_CALLINNEWTHREAD();
// The program's read-only mode of the configuration group.
Byte C_PROGRAMREADONLYMODE();

// The host's procedure ban list (`OBANPROCEDURESMANAGER`): a form adds its procedure id when its
// window opens. This host bans no procedure; the additions are only recorded.
class BanProceduresManager {
public:
    Long AddProcedure(Long procedureId);
    std::vector<Long> added() const;
    void reset();
};
BanProceduresManager& OBANPROCEDURESMANAGER();

// The host's action logger (`OHEATMAPLOGGER`): windows log which action a user took through
// which control. This host keeps no usage statistics; the calls are only recorded.
struct LoggedAction {
    Long action = 0;
    Long control = 0;
    std::string text1, text2;
    bool operator==(const LoggedAction&) const = default;
};
class HeatMapLogger {
public:
    void ZALOGUJAKCJE(Long action, Long control, std::string_view text1 = {}, std::string_view text2 = {});
    std::vector<LoggedAction> logged() const;
    void reset();
};
HeatMapLogger& OHEATMAPLOGGER();

// The calling thread's configuration group, read from the database on first use on the thread.
GrupaKonfiguracji& Grupa_konfiguracji();
// Re-reads it (after the database changed) / writes it back (administration, tests).
void reloadConfiguration();
bool saveConfiguration();

// Numbered configuration value (`Konfig`): the value of the row with the number whose `Kon_Lp`
// is the smallest not below `lp` (0 = the first); `fallback` when there is none.
std::string KonfigWartosc(Long numer, Long lp = 0, std::string_view fallback = {});

// The application of the host the module runs in (`APPLICATIONID`), one for the whole process:
// the ERP's own unless the program starts as the payroll application (`hyk --aplikacja kadry`),
// whose declaration list offers the payroll declarations instead of the others.
inline constexpr std::string_view AplikacjaERP = "ERP VT";
inline constexpr std::string_view AplikacjaKadry = "Vevid u Reror";
std::string_view APPLICATIONID();
bool setApplicationId(std::string_view id);  // false: not an application of the host

// Per-user settings of windows (`GETCONFIGW` / `PUTCONFIGW`): by application, window and key,
// for the current operator. A missing value gives the default.
std::string GETCONFIGW(std::string_view application, std::string_view window, std::string_view key,
                       std::string_view defaultValue = {});
bool PUTCONFIGW(std::string_view application, std::string_view window, std::string_view key, std::string_view value);

// The current user's registry values (`GETFROMREGISTRY` under HKEY_CURRENT_USER): kept in the same
// table under the key path, e.g. ("Software\\HYK\\ZIDAR\\Intrastat", "Katalog").
inline constexpr Long HKEY_CURRENT_USER = 1;
std::string GETFROMREGISTRY(Long root, std::string_view keyPath, std::string_view valueName);
bool PUTINREGISTRY(Long root, std::string_view keyPath, std::string_view valueName, std::string_view value);

}  // namespace host
