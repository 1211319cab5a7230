#pragma once
// The host's document programming interface, as far as the module uses it: a trade document is
// opened in memory by NOWYDOKUMENT, gets VAT lines (DODAJVAT) and payment lines (DODAJPLATNOSC),
// and ZAMKNIJDOKUMENT either saves it, writing real TraNag / TraVat / TraSVat / TraPlat rows in
// one transaction of its own, or drops it without writing anything. Every call returns 0 on
// success or one of the result codes below; HYKAPIKOMUNIKATY gives the text of a code.
//
// Open documents belong to the thread that opened them and are found by their handle; a handle
// of another thread is unknown here. The document's identifier and its number are fixed when it
// is opened (the header's GIDTYP..GIDLP are filled, and the thread's TraNag buffer holds the
// number fields, so the number text can be shown at once); both are reserved process-wide, so two
// open documents never get the same number. Saving re-checks them inside its transaction and
// takes the next free ones only if a row written outside this interface has taken them since.
//
// Document types (`TYP` of the header):
//   22   AFW document: sales-side internal document of type 2036, transaction type 22
//   34   debtor-side bad-debt correction: purchase document 1521, transaction type 34,
//        a correction of deducted VAT (TrN_KorektaOdlicz 1)
//   35   creditor-side bad-debt correction: sales document 2033, transaction type 35
//   1521, 1529   purchase invoice and its correction (transaction type 1)
//   2033, 2041   sales invoice and its correction (transaction type 1)
//   2036, 2044   internal (retail) sale and its correction (transaction type 1)
// Sales documents keep their amounts in the R columns (NettoR, VatR), purchase documents in the P
// columns. Corrections (1529, 2041, 2044, 34, 35, or any header with KOREKTA set) are marked
// TrN_VatKorekta 1. Every type except 22, 2036 and 2044 needs a contractor: KNTTYP / KNTNUMER
// (card 0 is the one-time contractor) or, with KNTTYP 0, the card's acronym in AKRONIM.
//
// What the header and the lines turn into:
//   DATA -> TrN_Data2 (required; its year and month are the number's TrN_TrNRok / TrN_TrnMiesiac),
//   DATASPR -> TrN_Data3, DATAVAT -> the VAT date (TrN_VatDzien; default DATA), MIESIACVAT / ROKVAT
//   -> TrN_VatMiesiac / TrN_VatRok (default: those of the VAT date), REJESTR -> TrN_VatRejestr
//   (a document with a register also gets the next TrN_VatNumer of its register and month),
//   NUMER -> TrN_TrnNumer (0: the next number of the type, year, month and SERIA), EXPONORM ->
//   TrN_ExpoNorm and TrV_ExpoNorm of every line, VATZDPEDNUMER / VATZDPEDLP -> TrN_VatZDPeDNumer /
//   TrN_VatZDPeDLp, ADRNUMER -> TrN_KnANumer and TrV_KnANumer (default: the card's address).
//   STAWKAPOD and ZRODLOWA carry the rate times 100 (2300 is 23.00 %). WARTOSC (net) and
//   WARTOSCVAT are decimal texts with at most two decimals (blank = 0); with FLAGANB "B" (or the
//   header's NB "B") WARTOSC is the gross value and the net is WARTOSC - WARTOSCVAT. The VAT amount
//   is taken as given, never recomputed from the rate. DEKLROK / DEKLMIESIAC given as 0 or -1 are
//   the document's VAT year and month. A line field given as -1 takes the default: RODZAJZAKUPU,
//   ODLICZENIAVAT, ROZLICZAC, STRUKTURA, ROZLICZACP the header's field of that name when it is
//   above 0, else 1, 1, 1, 0, 1. VATNALOD, KATDATYOP and DATAPO given as 0 or -1 take the header's
//   field (DATAPO of a purchase then the VAT date); DATAOP of a sale defaults to the VAT date.
//   Each line also gets its TraSVat row (line 1 of its split by declaration period).
// Fields not named here are accepted and not stored (the schema has no column for DATAMAG, CECHA,
// NRKOREKTY, the header's NB, IGNORUJVAT ...). Close modes 0 and 1 both save the document
// approved (TrN_Stan 3); this host keeps no separate unapproved state.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace host {

// Header of a new document (NOWYDOKUMENT fills GIDTYP..GIDLP with the new document's identifier).
struct NagDokumentuAPI {
    Long GIDTYP = 0; Long GIDFIRMA = 0; Long GIDNUMER = 0; Long GIDLP = 0; Long TYP = 0; Long NUMER = 0;
    Long ROK = 0; Long MIESIAC = 0; Long KOREKTA = 0; Long AVISTA = 0; Long ANULOWANY = 0; Long PICO = 0;
    Long SPINACZ = 0; Long TRYB = 0; Long DATA = 0; Long DATASPR = 0; Long DATAVAT = 0; Long DATAMAG = 0;
    Long TERMIN = 0; Long KURSNR = 0; Long KURSL = 0; Long KURSM = 0; Long RABATREQ = 0; Long RABAT = 0;
    Long FORMA = 0; Long KNTTYP = 0; Long KNTFIRMA = 0; Long KNTNUMER = 0; Long KNTLP = 0; Long ADRTYP = 0;
    Long ADRFIRMA = 0; Long ADRNUMER = 0; Long ADRLP = 0; Long ADWTYP = 0; Long ADWFIRMA = 0;
    Long ADWNUMER = 0; Long ADWLP = 0; Long AKWTYP = 0; Long AKWFIRMA = 0; Long AKWNUMER = 0; Long AKWLP = 0;
    Long OPITYP = 0; Long OPIFIRMA = 0; Long OPINUMER = 0; Long OPILP = 0; Long KNDTYP = 0; Long KNDFIRMA = 0;
    Long KNDNUMER = 0; Long KNDLP = 0; Long ZAMTYP = 0; Long ZAMFIRMA = 0; Long ZAMNUMER = 0; Long ZAMLP = 0;
    Long ZWRTYP = 0; Long ZWRFIRMA = 0; Long ZWRNUMER = 0; Long ZWRLP = 0; Long SANTYP = 0; Long SANFIRMA = 0;
    Long SANNUMER = 0; Long SANLP = 0; Long KONTYP = 0; Long KONNUMER = 0; Long KNOTYP = 0; Long KNOFIRMA = 0;
    Long KNONUMER = 0; Long KNOLP = 0; Long OPETYP = 0; Long OPEFIRMA = 0; Long OPENUMER = 0; Long OPELP = 0;
    Long KNPTYP = 0; Long KNPNUMER = 0; Long ADPNUMER = 0; Long EXPONORM = 0; Long AKWIZYTORKNTPRC = 0;
    Long MAGAZYNSKLAD = 0; Long FRSID = 0; Long IDODDZIAL = 0; Long NIEATRYBUTY = 0; Long IGNOROKRESYZAM = 0;
    Long ODDZAKAZPAFA = 0; Long GENERUJPLATNOSCI = 0; Long TERMINROZLICZENIAKAU = 0; Long AKTUALIZACJAKAU = 0;
    Long RSDATAOD = 0; Long RSDATADO = 0; Long FLAGI = 0; Long KOSZTUSTALONO = 0; Long ZRODLO = 0;
    Long MIESIACVAT = 0; Long ROKVAT = 0; Long DEKLARACJAVAT7 = 0; Long DEKLARACJAVATUE = 0;
    Long RODZAJCENY = 0; Long KARNUMER = 0; Long FISKALNY = 0; Long PRJID = 0; Long RABATYODCENYBEZKGO = 0;
    Long IGNORUJRODZAJKNT = 0; Long PRZYWRACAJREZERWACJE = 0; Long IGNORUJZALICZKOWE = 0;
    Long IGNORUJMAGAZYNOWE = 0; Long ZEWNETRZNYSYS = 0; Long WTRID = 0; Long WTRPROGID = 0; Long ZBIORCZA = 0;
    Long RODZAJKOR = 0; Long TYPDATYKOR = 0; Long DATAODKOR = 0; Long DATADOKOR = 0; Long VATZDPEDNUMER = 0;
    Long VATZDPEDLP = 0; Long KATDATYOP = 0; Long DATAPO = 0; Long RODZAJZAKUPU = 0; Long ODLICZENIAVAT = 0;
    Long ROZLICZAC = 0; Long STRUKTURA = 0; Long ROZLICZACP = 0; Long WMS = 0; Long PODSTAWAZW = 0;
    Long VATNALOD = 0; Long GRUPUJSPI = 0; Long OPTYMALIZACJASPI = 0; Long METODAKASOWA = 0;
    Long PROCEDURAUPROSZCZ = 0; Long OCR = 0; Long POSOPERATOR = 0; Long MPP = 0; Long DATAWYSTORG = 0;
    Long DATASPRORG = 0;
    // Texts, at most (n - 1) characters each.
    std::string SERIA;                 // (6)
    std::string AKRONIM;               // (21)
    std::string AKWIZYTOR;             // (21)
    std::string OPIEKUN;               // (21)
    std::string DOCELOWY;              // (21)
    std::string OSOBA;                 // (41)
    std::string PLATNIK;               // (21)
    std::string SPOSOBDST;             // (21)
    std::string NB;                    // (2)
    std::string WALUTA;                // (4)
    std::string MAGAZYNZ;              // (11)
    std::string MAGAZYND;              // (11)
    std::string REJESTR;               // (6)
    std::string DOKUMENTOBCY;          // (41)
    std::string CECHA;                 // (251)
    std::string KRAJ;                  // (3)
    std::string KODRODZAJUTRANSPORTU;  // (3)
    std::string KODRODZAJUTRANSAKCJI;  // (3)
    std::string INCOTERMSSYMBOL;       // (5)
    std::string INCOTERMSMIEJSCE;      // (256)
    std::string URL;                   // (256)
    std::string RABATW;                // (15)
    std::string PRZYCZYNAKOREKTY;      // (256)
    std::string NRKOREKTY;             // (41)
    std::string PRZYCZYNAZW;           // (256)
    std::string OPIS;                  // (2001)
    std::string GUID;                  // (41)
};

// One VAT line of an open document.
struct VatDokumentuAPI {
    Long STAWKAPOD = 0; Long FLAGAVAT = 0; Long ZRODLOWA = 0; Long DEKLROK = 0; Long DEKLMIESIAC = 0;
    Long RODZAJZAKUPU = 0; Long ODLICZENIAVAT = 0; Long ROZLICZAC = 0; Long STRUKTURA = 0; Long ROZLICZACP = 0;
    Long SRTTYP = 0; Long SRTNUMER = 0; Long ULRID = 0; Long OGRODL = 0; Long IGNOROKRESYZAM = 0;
    Long IGNORUJVAT = 0; Long FLAGI = 0; Long KATDATYOP = 0; Long DATAOP = 0; Long DATAPO = 0; Long VATNALOD = 0;
    std::string WARTOSC;     // (15) net, or gross with FLAGANB "B"
    std::string WARTOSCVAT;  // (15)
    std::string FLAGANB;     // (2) "N" net, "B" gross
    std::string OPIS;        // (41)
};

// One payment line of an open document: form, due date (0: the document date) and amount. It
// becomes a TraPlat row of the document, due from the contractor on a sale (TrP_Typ 2) or to
// the contractor on a purchase (TrP_Typ 1), nothing settled yet.
struct PlatnoscDokumentuAPI {
    Long FORMA = 0;
    Long DATA = 0;
    std::string KWOTA;  // (15) decimal text
    Long FLAGI = 0;
};

// The saved document's identifier, filled by ZAMKNIJDOKUMENT.
struct GIDDokumentuAPI {
    Short TTYP = 0;
    Long TFIRMA = 0;
    Long TNUMER = 0;
    Short TLP = 0;
};

// Function numbers, as HYKAPIKOMUNIKATY and the call log name the calls.
enum : Byte {
    FnNowyDokument = 1,
    FnDodajVat = 5,
    FnDodajPlatnosc = 6,
    FnZamknijDokument = 7,
};

// Result codes (0 = success).
enum : Long {
    ApiOk = 0,
    ApiUnknownHandle = 2,            // no open document of this thread has the handle
    ApiNumberExists = 33,            // the given document number is already used (or reserved)
    ApiUnknownType = 101,            // TYP is not a document type of the list above
    ApiMissingContractor = 102,      // the type needs a contractor and none is given
    ApiUnknownContractor = 103,      // no contractor card has the acronym in AKRONIM
    ApiMissingDate = 104,            // DATA is not a date
    ApiInvalidVatPeriod = 105,       // MIESIACVAT / ROKVAT not a month / year
    ApiInvalidVatFlag = 501,         // FLAGAVAT other than 0, 1, 2
    ApiInvalidRate = 502,            // STAWKAPOD or ZRODLOWA negative or above 999.99 %
    ApiInvalidAmount = 503,          // an amount text that is no number of at most 13 + 2 digits
    ApiInvalidDeclarationPeriod = 504,  // DEKLMIESIAC / DEKLROK not a month / year
    ApiInvalidMode = 701,            // close mode other than 1, 0 (save) and -1 (discard)
    ApiDatabaseError = 702,          // the database refused a read or write; nothing was saved
};

// Opens a new document of the calling thread. `access` is the interface access value of the
// configuration group (accepted as given: this host runs one session). On success `handle` is
// the new document's handle and the header's GIDTYP..GIDLP its identifier; on failure `handle`
// is 0 and nothing is kept.
Long NOWYDOKUMENT(Long access, Long& handle, NagDokumentuAPI& header, Byte option = 0);
// Adds a VAT line; a refused line is not added and the document stays open.
Long DODAJVAT(Long handle, VatDokumentuAPI& line, Byte option = 1);
// Adds a payment line; a refused line is not added and the document stays open.
Long DODAJPLATNOSC(Long handle, PlatnoscDokumentuAPI& payment, Byte option = 1);
// Mode 1 or 0 saves the document (rows written in one transaction, `gid` filled, the thread's
// TraNag buffer then holds the saved header) and closes it; -1 drops it and writes nothing. A
// failed save writes nothing and leaves the document open, so the caller can still drop it. The
// optional arguments of the host's call are accepted and have no effect here.
Long ZAMKNIJDOKUMENT(Long handle, GIDDokumentuAPI& gid, Long mode, Byte option = 1, Byte = 0, Byte = 0,
                     Byte = 0, Byte = 0, Byte = 0, Byte = 0, Long = 0, Short = 0, Short = 0, Short = 0,
                     Short = 0, Byte = 0, Long = 0);
// The text of a result code of the interface function `function` (1, 5, 6, 7); `flags` is the
// record's FLAGI the callers pass along.
std::string HYKAPIKOMUNIKATY(Byte function, Long code, Long flags = 0, Byte option = 2);

namespace erp {

// A document of the register already: one of the same type, contractor (a card's type and number;
// 0 and 0 for none), date (`TrN_Data2`: the issue date of a sale, the transaction date of a
// purchase) and own number. Every path that registers a document from outside (the register
// file's import, a scanned invoice) skips or refuses such a one, so that one invoice never
// counts twice. An empty number matches nothing.
bool documentInRegister(Long typ, Short kntTyp, Long kntNumer, Long data2, const std::string& numer);

// A document saved here may enter a period whose declarations are filed already (accepted or
// approved, or held by the office): the save says so, naming them, as they now need a correction.
// Which declarations of a month the document enters is the module's (its export
// `DEKLARACJEZLOZONEOKRESU`, std::string(Short year, Byte month, Long document): their names
// separated by "; ", "" for none; document 0 asks for every declaration the month has filed); the
// save asks it for every month the document's lines and splits are declared in and for the month
// of the document a correction names (TRN_ZwrNumer), where the EU summaries take the correction.
// A single save shows the warning at once (2862); a run that saves many documents opens a
// gathering and says it once, naming the documents.
inline constexpr const char* DeklaracjeZlozoneOkresuNazwa = "DEKLARACJEZLOZONEOKRESU";
using DeklaracjeZlozoneOkresu = std::string(Short, Byte, Long);

// While one lives, the declaration `ponNumer` is being accepted and what its acceptance saves (the
// AFW documents of a return) is its own: no late entry into its period, so the warning above leaves
// it out. One inside another names the inner declaration until it ends.
class DeklaracjaWToku {
public:
    explicit DeklaracjaWToku(Long ponNumer);
    ~DeklaracjaWToku();
    DeklaracjaWToku(const DeklaracjaWToku&) = delete;
    DeklaracjaWToku& operator=(const DeklaracjaWToku&) = delete;
    // The declaration of the innermost one alive on this thread, 0 when none.
    static Long numer();

private:
    Long poprzedni_;
};

class ZbiorkaDokumentow {
public:
    ZbiorkaDokumentow();
    ~ZbiorkaDokumentow();
    ZbiorkaDokumentow(const ZbiorkaDokumentow&) = delete;
    ZbiorkaDokumentow& operator=(const ZbiorkaDokumentow&) = delete;
    // The warning for the documents gathered that are stored now ("" when none enters a filed
    // period); the gathering starts over.
    std::string uwaga();

private:
    ZbiorkaDokumentow* poprzednia_;
};

// One call of the interface: function number, handle (the new one for NOWYDOKUMENT, 0 when it
// failed) and result.
struct DocumentApiCall {
    Byte function = 0;
    Long handle = 0;
    Long result = 0;
    bool operator==(const DocumentApiCall&) const = default;
};

// Test support. Makes the nth call (1 = the next one) of `function` from now on fail with `code`
// (non-zero). A failing NOWYDOKUMENT, DODAJVAT or DODAJPLATNOSC does nothing; a failing save
// writes its rows and then rolls them back, leaving the document open.
void failDocumentApiCall(Byte function, int nth, Long code);
// Every call since the last reset, in order (all threads); none before the first reset, as a
// program that never resets keeps no log.
std::vector<DocumentApiCall> documentApiCalls();
// Clears the armed failures and the call log, keeps the log from then on, and drops the calling
// thread's open documents.
void resetDocumentApi();
// Open documents of the calling thread.
std::size_t openDocumentCount();

// For the other interfaces that share this call log and these armed failures (the contractor
// interface): the code an armed failure gives this call of `function` (0: none fires), and the
// call logged with its result, which is returned.
Long injectedApiFailure(Byte function);
Long loggedApiCall(Byte function, Long handle, Long result);
// Runs `write`, a write of the thread's transaction that no document number is read from (a
// contractor's card): the highest numbers the thread keeps for its documents stay standing over
// it, as over the thread's own saves of documents. Its result is returned.
Long writeBesideDocuments(const std::function<Long()>& write);

}  // namespace erp
}  // namespace host
