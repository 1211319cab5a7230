#pragma once
// Stand-ins for the host's document editors and the services a document list opens from its
// buttons: the trade-document editor, a document's own form, the contractor history, posting of
// marked objects, the result posting and its removal, the manual-correction test and the
// document deletion. Each is exactly as large as its callers' contract: it records the call
// (with the request and the identifiers it was given) and answers through the global response
// or its result; the deletion removes the documents it is allowed to remove.
//
// All register in the export registry under the host's names, so the lists call them by name
// and a test can put a double in their place. Posting and the result posting (and its removal)
// belong to an ERP module this system does not have: they register as stand-ins
// (host::exportIsStandIn), so that a list can tell its user they are not available:
//   TRNZEWEDYCJA, TRNZEWEDYCJA_A, TRNEXPEDYCJA, TRNRSEDYCJA
//                                  void()                       request and TraNag buffer in, response out
//   SANEDYCJA, FWEDYCJA            void()                       request and SadNag buffer in, response out
//   WOLANIEFORMULARZA              void(Short gidTyp, Long request)
//   HISTORIAKONTRAHENTA_CALL       void()                       runs on its own thread
//   KSIEGUJLISTETRANSAKCJI         Long(Queue<erp::Zaznaczony>&, Long objectType, Long option)   0: posted
//   DEKRETWYNIKOWY, KASUJDEKRETWYNIKOWY   void(std::string gid12)
//   DZKKASUJWIELE                  Long(Queue<erp::Zaznaczony>&, Long, Long)   deletes the postings of the marked objects
//   CZYKOREKTARECZNA               Byte(std::string gid12, std::string correctedGid12)
//   USUWANIE_DOKUMENTOW            Long(Queue<erp::Identyfikator>&)   the number of documents deleted
//   ZMIENSERYJNIETRN               void(Queue<erp::Identyfikator>&)   serial change of invoices (stand-in)
//   _HISTORIAZWIAZANYCH            void(std::string gid12, Long, Long)   related documents (stand-in)
//   WFLHISTORIAPROCESU             void(std::string gid12)    workflow history (stand-in)
//
// The editors a drill-down opens (each reads the global request, here mostly 6 = view, and its
// table's record buffer, records the call with the buffer's GID and answers the global response):
//   TRPEDYCJA                      void(Short typ, Byte opcja, text opis)   payment line, TraPlat buffer
//   TRNZEWEDYCJA_CALL              void()      trade document, TraNag buffer
//   KAZEDYCJA_CALL                 void()      cash or bank entry, Zapisy buffer
//   PINEDYCJA_CALL, SANEDYCJA_CALL, IMNEDYCJA_CALL, MENEDYCJA, UPNEDYCJA_CALL, KMNEDYCJA_CALL
//                                  void()      PikNag, SadNag, ImpNag, MemNag, UpoNag, KompNag buffers
//   POKAZPOZYCJEBO                 void(Gid pozycja, Long zadanie)   an opening-balance position
//   FORMATKADOKUMENTU              void(Short typ, Long firma, Long numer, Short lp, Long zadanie, Byte opcja)
//                                  a document's own form by its GID
//   POKAZPOMOC                     void(text temat, text opcja)   the help (records only)
// None of them changes anything: this host keeps no editors of those documents; like the trade
// document editor above they are exports (the drill-down opens them), not stand-ins.
// The one exception is TRPEDYCJA asked to change (request 2) the payment line of a document of the
// VAT register: it asks the amount paid and the day, and records them as the cash module does
// (host::erp::zaplacPlatnosc: a cash or bank entry settled against the line); response 1 when the
// payment was recorded, 2 otherwise.
// The other is TRNZEWEDYCJA (and _A) asked to insert the correction of a bad-debt relief document
// (KZDS, KZDZ) that the list of a VAT-ZD attachment's corrections prepares: it asks the day paid
// and the gross to take back and saves the correction through the module's KOREKTAULGIPOZAPLACIE.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/erp/marked_rows.h"
#include "host/rt/queue.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace host::erp {

// One document for the deletion (`G_TPL_BQ_QIdentyfikatory`): its 12-byte identifier as text.
struct Identyfikator {
    std::string Identyfikator;
};

// Names and signatures, for callers that bind by name.
inline constexpr const char* EdycjaDokumentuNazwa = "TRNZEWEDYCJA";
inline constexpr const char* EdycjaDokumentuANazwa = "TRNZEWEDYCJA_A";
inline constexpr const char* FormularzNazwa = "WOLANIEFORMULARZA";
inline constexpr const char* HistoriaKontrahentaNazwa = "HISTORIAKONTRAHENTA_CALL";
inline constexpr const char* KsiegowanieNazwa = "KSIEGUJLISTETRANSAKCJI";
inline constexpr const char* DekretWynikowyNazwa = "DEKRETWYNIKOWY";
inline constexpr const char* KasujDekretWynikowyNazwa = "KASUJDEKRETWYNIKOWY";
inline constexpr const char* KasujDekretyNazwa = "DZKKASUJWIELE";
inline constexpr const char* KorektaRecznaNazwa = "CZYKOREKTARECZNA";
inline constexpr const char* UsuwanieDokumentowNazwa = "USUWANIE_DOKUMENTOW";
inline constexpr const char* ZmianaSeryjnaNazwa = "ZMIENSERYJNIETRN";
inline constexpr const char* HistoriaZwiazanychNazwa = "_HISTORIAZWIAZANYCH";
inline constexpr const char* HistoriaProcesuNazwa = "WFLHISTORIAPROCESU";
using EdycjaDokumentu = void();
using Formularz = void(Short, Long);
using HistoriaKontrahenta = void();
using Ksiegowanie = Long(Queue<Zaznaczony>&, Long, Long);
using KasujDekrety = Long(Queue<Zaznaczony>&, Long, Long);
using DekretWynikowy = void(std::string);
using KorektaReczna = Byte(std::string, std::string);
using UsuwanieDokumentow = Long(Queue<Identyfikator>&);
using ZmianaSeryjna = void(Queue<Identyfikator>&);
using HistoriaZwiazanych = void(std::string, Long, Long);
using HistoriaProcesu = void(std::string);

// One recorded call: the procedure, the global request it found, the identifiers it was given
// (12-byte texts), the numbers it was given (a type, a kind, an option), the response or result
// it gave, and the thread it ran on.
struct EditorCall {
    std::string name;
    Long request = 0;
    std::vector<std::string> ids;
    std::vector<Long> numbers;
    Long answer = 0;
    long thread = 0;
};

// Test support. Every call since the last reset (all threads), in order.
std::vector<EditorCall> editorCalls();
std::vector<EditorCall> editorCalls(const std::string& name);
// The global response the editors and forms give (default: 2, cancelled: nobody saved anything);
// the result posting gives (default 0, posted).
void setEditorResponse(Long response);
void setPostingResult(Long result);
// Clears the call log and puts the answers back to their defaults.
void resetEditors();

// The text colour of a document in lists (kind "NormalFG" or "SelectedFG"). This host keeps no
// colour settings per document state: every document has the list's default colour (-1).
Long KOLORDOKUMENTUTRN(std::string_view kind, Short gidTyp, Short spiTyp, Short stan, Long aktywny, Byte zaksiegowano,
                       Short trnLp, Byte fiskalny, Short konTyp, Long option);
// The same for a customs document, and the text colour of an amount of a document type in lists:
// the list's default colour (-1) here too.
Long KOLORDOKUMENTUSAN(Short stan, Long aktywny, Byte zaksiegowano, Short trnLp, std::string_view kind, Long option);
Long KOLORKWOTYPLATNOSCI(Short gidTyp, std::string_view kind, const Decimal& kwota);

// The text colour of a VAT declaration in lists (kind "NormalFG" or "SelectedFG") by its status,
// posted and not-to-post flags. Registered as KOLORDOKUMENTUVAT
// (Long(Byte status, Byte zaksiegowano, std::string kind, Byte nieKsiegowac)), so that a test can
// put colours in place; this host keeps no colour settings: the list's default colour (-1).
inline constexpr const char* KolorDokumentuVatNazwa = "KOLORDOKUMENTUVAT";
using KolorDokumentuVat = Long(Byte, Byte, std::string, Byte);
// The same for a payroll declaration by its posted and not-to-post flags:
// KOLORDOKUMENTUPIN (Long(Byte zaksiegowano, std::string kind, Byte nieKsiegowac)).
inline constexpr const char* KolorDokumentuPinNazwa = "KOLORDOKUMENTUPIN";
using KolorDokumentuPin = Long(Byte, std::string, Byte);

// The host's document deletion: deletes the documents (header, VAT lines and their period
// splits, payment lines) in one transaction each. A document that a registered
// VAT7_ZD_MOZNAUSUNACKOREKTE refuses, or that does not exist, is left alone. Returns the number
// of documents deleted.
Long usunDokumenty(const std::vector<std::string>& ids12);

}  // namespace host::erp
