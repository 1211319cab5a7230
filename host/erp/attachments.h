#pragma once
// The host's attachment library: files (and web addresses) in `DaneBinarne`, linked to objects
// through `DaneObiekty` (object type, number and line; the order `DAO_Pozycja`; the object's
// default file; the nine availability flags of the sibling applications). What the forms call:
//
//   DANEBINARNELADUJKOLEJKE   void(Queue<T_BIN_QDaneBinarne>&, Gid obiekt, Long opcja)
//       the object's linked files in their order, then the files chosen for it but not linked
//       yet (DOMYSLNA 255, read as -1); TYP is the name of the file's data kind, OPIS its
//       description.
//   DANEBINARNEWYSWIETL       void(Long id, Long region, Long obraz, Long typId, Long, Long, Long, Long rozmiar, Long)
//       the preview (recorded).
//   DANEBINARNEEDYTUJPOZYCJE  Long(Long tryb, Long id, Short obiTyp, text& identyfikator, Short obiLp, Long obiNumer)
//       1 add (the name and an address asked), 11 add a file through the file dialog at once,
//       2 change the name and address, 3 unlink from the object (after question 932), 100 link a
//       chosen file or make a linked one the object's default, 103 choose an existing file for the
//       object. Non-zero when the object's attachments changed; `identyfikator` then names the row
//       to select.
//   DANEBINARNESKANUJ         Long(Short obiTyp, Long obiNumer, Short obiLp, Long opcja, Long okno)
//       no scanning component here: message 2862 says so, nothing is added, 0.
//   DANEBINARNEIMPORTPLIKU    Long(Long id, Short obiTyp, Short obiLp, Long obiNumer)
//       loads a file chosen through the file dialog into the attachment; non-zero when stored.
//   DANEBINARNEWSTAW          Long(Short obiTyp, Long obiNumer, Short obiLp, Long rodzaj, text nazwa, text sciezka,
//                                  Byte tylkoSciezka)
//       a file given by its path attached to the object under `nazwa`, of the data kind `rodzaj`
//       (a DaneBinarneRodzaje ID, 0 none): its content, or with
//       `tylkoSciezka` the path (up to 256 characters) as the address; the attachment's id, 0
//       when the file cannot be read or the record written.
//   DANEBINARNEEKSPORTPLIKU   Long(Long id)   saves the content to a file chosen through the file
//       dialog (proposed under the attachment's sanitised name); non-zero when written.
//   DANEBINARNEURUCHOM        Long(Long okno, Long id)   writes the content into a private
//       temporary folder as "name.ext" (sanitised) and hands that file to the opener (which only
//       records it); the folder is removed when the opener returns; non-zero when handed over.
//   DANEBINARNEKOLORUJZEBRA   void(Queue<T_BIN_QDaneBinarne>&)   the rows' stripes.
//   DANEBINARNEUSTALROZMIAR   void(Long region, Long obraz)   fits the preview (recorded).
// Every change is one transaction; SQL takes the values as bound parameters.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace host::erp {

// One row of an attachment list: the name with its colours and icon (1, the attachment's), the
// address and the type with their colours, the nine flags with their colours and icons (2 off,
// 3 on), the description, then the row's keys.
struct T_BIN_QDaneBinarne {
    std::string NAZWA;  // STRING(80)
    Long NAZWANormalFG = -1, NAZWANormalBG = -1, NAZWASelectedFG = -1, NAZWASelectedBG = -1;
    Long NAZWAICON = 0;
    std::string URL;    // STRING(255)
    Long URLNormalFG = -1, URLNormalBG = -1, URLSelectedFG = -1, URLSelectedBG = -1;
    std::string TYP;    // STRING(80): the name of the attachment's data kind
    Long TYPNormalFG = -1, TYPNormalBG = -1, TYPSelectedFG = -1, TYPSelectedBG = -1;
    Byte ANALIZY = 0;
    Long ANALIZYNormalFG = -1, ANALIZYNormalBG = -1, ANALIZYSelectedFG = -1, ANALIZYSelectedBG = -1;
    Long ANALIZYICON = 0;
    Byte MOBILE = 0;
    Long MOBILENormalFG = -1, MOBILENormalBG = -1, MOBILESelectedFG = -1, MOBILESelectedBG = -1;
    Long MOBILEICON = 0;
    Byte WMS = 0;
    Long WMSNormalFG = -1, WMSNormalBG = -1, WMSSelectedFG = -1, WMSSelectedBG = -1;
    Long WMSICON = 0;
    Byte PULPIT = 0;
    Long PULPITNormalFG = -1, PULPITNormalBG = -1, PULPITSelectedFG = -1, PULPITSelectedBG = -1;
    Long PULPITICON = 0;
    Byte ESKLEP = 0;
    Long ESKLEPNormalFG = -1, ESKLEPNormalBG = -1, ESKLEPSelectedFG = -1, ESKLEPSelectedBG = -1;
    Long ESKLEPICON = 0;
    Byte SERWIS = 0;
    Long SERWISNormalFG = -1, SERWISNormalBG = -1, SERWISSelectedFG = -1, SERWISSelectedBG = -1;
    Long SERWISICON = 0;
    Byte PORTAL = 0;
    Long PORTALNormalFG = -1, PORTALNormalBG = -1, PORTALSelectedFG = -1, PORTALSelectedBG = -1;
    Long PORTALICON = 0;
    Byte OBIEG = 0;
    Long OBIEGNormalFG = -1, OBIEGNormalBG = -1, OBIEGSelectedFG = -1, OBIEGSelectedBG = -1;
    Long OBIEGICON = 0;
    Byte ARCHIWUM = 0;
    Long ARCHIWUMNormalFG = -1, ARCHIWUMNormalBG = -1, ARCHIWUMSelectedFG = -1, ARCHIWUMSelectedBG = -1;
    Long ARCHIWUMICON = 0;
    std::string OPIS;   // STRING(1024): the attachment's description
    Long OPISNormalFG = -1, OPISNormalBG = -1, OPISSelectedFG = -1, OPISSelectedBG = -1;
    Long ID = 0;
    Long TYPID = 0;
    Byte DOMYSLNA = 0;
    Long ROZMIAR = 0;
    Byte SYSTEMOWA = 0;
    std::string IDENTYFIKATOR;
    Short POZYCJA = 0;
    // No file extension: nothing of a pane reads it (opening and exporting take the stored
    // record's own).
    static const Layout<T_BIN_QDaneBinarne>& layout();
};

// The nine availability flags, in the list's order, as their DaneObiekty columns.
inline constexpr const char* KolumnyFlag[] = {"DAO_Analizy", "DAO_Mobile", "DAO_Wms",    "DAO_Pulpit",  "DAO_ESklep",
                                              "DAO_Serwis",  "DAO_Portal", "DAO_Obieg", "DAO_Archiwum"};

// The attachment list's format, one for every form's attachment tab: the name with the attachment
// icon, the address underlined in blue (a link), the type, the nine flags (check icons) under one
// group header, and the description. Decision: the windows whose own description names fewer of
// these columns (the monthly VAT-7 (19) and (20) tabs give no description, the (20) tab no type
// either) show them all too: the host's queue holds both for every form, and a file's type and
// description are what tell two files of one name apart. The flags stand side by side: the empty
// spacer columns some windows put around each flag show nothing, and a click is told by the flag
// column's number.
inline constexpr std::string_view FormatListyZalacznikow =
    "92L(2)|MI~Nazwa~@s80@*100L(2)|M_E(00CD0000H,,,)~Adres URL~@s255@*70L(2)|M~Typ~@s80@*"
    "[20C(2)|MI~Analizy~@n1b@*20C(2)|MI~Mobile~@n1b@*20C(2)|MI~WMS~@n1b@*20C(2)|MI~Pulpit~@n1b@*"
    "20C(2)|MI~eSklep~@n1b@*20C(2)|MI~Serwis~@n1b@*20C(2)|MI~Portal~@n1b@*20C(2)|MI~Obieg~@n1b@*"
    "20C(2)|MI~Archiwum~@n1b@*]|M~Dostępność w aplikacjach~C(2)1020L(2)|M~Opis~@s255@*";
// The same without the description, for the lists whose window shows none (the declaration
// editor, VAT-7K (11)).
inline constexpr std::string_view FormatListyZalacznikowBezOpisu =
    FormatListyZalacznikow.substr(0, FormatListyZalacznikow.find("1020L(2)|M~Opis~"));

// Switches availability flag `flaga` (an index into KolumnyFlag) on the link of file `plik` to
// `obiekt` (its type, number and line; sub-line 0) to 1 minus its stored value, a missing value
// counting as 0. The analytics flag (index 0) is held by one file of an object at most: switching
// it on first clears it on the links of the object's other files (same type and number, any
// line); switching it off touches no other link. One transaction: a failure is shown (2862) and
// leaves every flag as it was. False when nothing was switched (no such link, a bad index, an
// error).
bool PrzelaczFlageZalacznika(Long plik, const Gid& obiekt, std::size_t flaga);

// Types of attachment content (DAB_TypId).
namespace typZalacznika {
inline constexpr Long Adres = 0;   // a web address, no content
inline constexpr Long Obraz = 1;
inline constexpr Long Pdf = 2;
inline constexpr Long Inny = 3;
}  // namespace typZalacznika

// The name a file of the attachment is written under: no folder part, no "..", no characters a
// file name cannot hold; at most `DlugoscNazwyPliku` bytes, cut between characters; never empty.
inline constexpr std::size_t DlugoscNazwyPliku = 80;
std::string bezpiecznaNazwaPliku(std::string_view nazwa);

// One recorded call: the function, its numbers, its texts and its result.
struct AttachmentCall {
    std::string name;
    std::vector<Long> numbers;
    std::vector<std::string> texts;
    Long result = 0;
};
std::vector<AttachmentCall> attachmentCalls();
// Clears the log and the files chosen but not linked.
void resetAttachments();

}  // namespace host::erp
