#pragma once
// Per-contractor sums of intra-community transactions for the VAT-UE and VAT-UEK forms, three
// generations: OBLICZ_VATUE (SQL over the VAT register), OBLICZ_VATUE_201520 (the same SQL up to
// version 3, the database procedure HYK.KsiObliczVatUE from version 4) and OBLICZ_VATUE_201601
// (the database procedure HYK.KsiObliczVatUE_2). All three empty the caller's three queues
// (supplies, acquisitions, services) and fill them; result 1 when the computation ran to its end,
// 0 when a step failed (also a failed query or procedure: never an empty success).
//
// Also here: the frame of a computation service call and the period and configuration rules that
// the VAT-UE and VAT-27 computations and the database procedures share.
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatcalc/vatue_queues.h"
#include "host/db/sql.h"
#include "host/rt/queue.h"
#include "host/svc/procedure_manager.h"

// rok, okres (month 1-12, or quarter 1-4 when kwartalnie is 1), the supplies, acquisitions and
// services queues, kwartalnie (1 = quarter), wersja (the form's internal version).
Short OBLICZ_VATUE(Short rok, Short okres, host::Queue<QTTRANSAKCJE>& dostawy, host::Queue<QTTRANSAKCJE>& nabycia,
                   host::Queue<QTTRANSAKCJE>& uslugi, Byte kwartalnie, Byte wersja);
Short OBLICZ_VATUE_201520(Short rok, Short okres, host::Queue<QTTRANSAKCJE2>& dostawy,
                          host::Queue<QTTRANSAKCJE2>& nabycia, host::Queue<QTTRANSAKCJE2>& uslugi, Byte kwartalnie,
                          Byte wersja);
Short OBLICZ_VATUE_201601(Short rok, Short okres, host::Queue<QTTRANSAKCJE3B>& dostawy,
                          host::Queue<QTTRANSAKCJE3B>& nabycia, host::Queue<QTTRANSAKCJE3B>& uslugi, Byte kwartalnie,
                          Byte wersja);
// The documents behind a VAT-UE position of country code `kraj` and VAT number `nip` in the period
// (rok, okres, kwartalnie as above): the lines the computations sum, of documents whose address has
// that code and number, as "ACRONYM: number, number; ACRONYM: ..." (the card's acronym, else the
// address's; the document's number as the register shows it). Empty when there are none; "?" when
// the read failed.
std::string DOKUMENTYPOZYCJIUE(Short rok, Short okres, Byte kwartalnie, std::string kraj, std::string nip);

namespace vatcalc {

// One call of a computation service: its procedure manager and the PodElem table that serves as
// the query's connection. Every exit goes through ZakonczProcedure (which ends the manager once,
// also after a refusal); the destructor ends it when an early return skipped that.
class ServiceCall {
public:
    explicit ServiceCall(std::string_view procedureName);
    ~ServiceCall();
    ServiceCall(const ServiceCall&) = delete;
    ServiceCall& operator=(const ServiceCall&) = delete;

    // Inicjalizacja, then OtworzTabelePodElem; false when refused or not opened.
    [[nodiscard]] bool start();
    // Ends the manager (once) and returns the result variable.
    Short ZakonczProcedure();

    Short Wynik = 0;

private:
    host::ProcedureManagerClass manager_;
    bool ended_ = false;
    Long users_ = 0;
};

// Declaration months of a period: the month itself, or the quarter's three months. The VAT-UE
// computations start the second quarter of 2004 in May (the country joined the Union on 1 May
// 2004); the VAT-27 computations know no such case.
struct Months {
    Short first = 0;
    Short last = 0;
};
Months monthsOf(Short rok, Short okres, Byte kwartalnie, bool may2004);
// "= m" for a month, "BETWEEN a AND b" for a quarter, as the period condition of the SQL texts.
std::string periodCondition(Short rok, Short okres, Byte kwartalnie, bool may2004);

// True when the configured company identifier reads posted documents only.
bool postedOnly();
// The truncation switch of the VAT-UE amounts (non-zero: whole units by truncation, otherwise
// rounded), read at each call. Kept in the configuration group's store under the name
// "ObcinanieKwotVATUE" (0 when absent).
Byte truncationSwitch();

// The selection rules of the VAT-UE sums, shared by the SQL path and the database procedures.
namespace rules {
inline constexpr const char* triangularSupplies = "8,9,18,19";
inline constexpr const char* supplyKinds = "6,7,8,9,16,17,18,19,21";
inline constexpr const char* triangularAcquisitions = "12,13";
inline constexpr const char* acquisitionKinds = "10,11,12,13";
inline constexpr const char* excludedTransactionTypes = "2,4,10,21";
// The document kinds (TRN_TrnTyp) of the VAT-27's sales: the register's own (3, its corrections
// 13, 20) and 1, which the host's document interface gives every document it makes (an imported
// sale): the register window locates 1 and 3 as one kind of sale.
inline constexpr const char* vat27TransactionTypes = "1,3,13,20";
// Whether a line of this export kind is one of the intra-EU kinds the VAT-UE sums (a supply, a
// service or an acquisition of the lists above).
bool euSummaryKind(Long exponorm);
// The summaries' period of a VAT line: its own declaration period, except a correction's that names the document it
// corrects (TRN_ZwrTyp, TRN_ZwrNumer): that one counts in the register month of the corrected
// document, where the summaries took the transaction it corrects. The return and the JPK read the
// lines' own period; a correction of October's supply invoiced in December is December's there and
// October's in the summaries (VAT-UEK).
// The same rule for one line of a statement over its columns (its document's type and number, its
// declaration year and month): the line's period in the summaries as year * 100 + month.
std::string summaryPeriodOfLine(std::string_view typ, std::string_view numer, std::string_view rok,
                                std::string_view miesiac);
// The condition that such a line is of the summaries' months `od` to `do_` (year * 100 + month) of
// one year: its own period's months through their index, or its document one of the corrections of
// the documents of that period (through theirs), then the rule above.
std::string summaryPeriodCondition(std::string_view typ, std::string_view numer, std::string_view rok,
                                   std::string_view miesiac, int od, int do_);
// The rule over a line's document (`typ`, `numer`) in two conditions, both to hold: the line is of
// its own period (`wlasnyOkres`) or a correction linked to a document (TraNag `z`) of the period
// (`okresKorygowanego`), through their indexes; and it is no correction linked to a document of
// another period (for last, once cheaper conditions have left most lines).
std::string summaryLinesCondition(std::string_view typ, std::string_view numer, std::string_view wlasnyOkres,
                                  std::string_view okresKorygowanego);
std::string summaryLinesExclusion(std::string_view typ, std::string_view numer, std::string_view okresKorygowanego);
// The two over the unaliased TraVat for the summaries' period, the year ?1 and the declaration
// months ?2 to ?3.
std::string summaryLinesOfPeriod();
std::string summaryLinesExclusionOfPeriod();
inline constexpr const char* excludedDocumentTypes =
    "1489,1497,2001,2009,2034,2042,2005,2013,14339,2010,2000,2008,1616,1624,1617,1625,1600,1089,"
    "    1601,3344,1490,1498,2039,2047,3376,2004,2003";
}  // namespace rules

// The VAT-UE sums of a period in one read of its lines: the period's VAT lines through their
// declaration-period index, each joined to its header (trade or customs document) by key, the kind
// told apart by a CASE, summed per kind, triangular flag and document address, the addresses and
// cards joined to those few groups. Columns:
//   per address (KsiObliczVatUE_2): prefix, VAT number, net with cents, triangular flag, card
//     number, kind (1 supplies, 2 acquisitions, 3 services), primary address, address, acronym;
//   otherwise (KsiObliczVatUE and the register statement of the older versions): prefix, VAT
//     number, whole amount (truncated or rounded), triangular flag, the group's lowest card number,
//     kind; one row per kind, prefix, VAT number and flag.
// Groups netting to 0 are left out; rows come by kind, then prefix, VAT number and flag. The
// parameters are the year and the period's first and last declaration month, bound as integers.
struct VatUeQuery {
    Short rok = 0;
    Months months;                      // monthsOf()
    bool perAddress = false;
    bool servicesAmongSupplies = false; // supplies of every purchase kind, no services section
    bool truncate = false;
    bool postedOnly = false;
};
std::string vatUeQueryText(const VatUeQuery& q);
std::vector<host::Value> vatUeQueryParams(const VatUeQuery& q);
// The documents of the lines that query sums whose address has the country code and VAT number
// bound after the period's parameters: acronym (the card's, else the address's) and document number, each pair once,
// ordered by both.
std::string vatUeDocumentsQueryText(const VatUeQuery& q);

// Whether a line of the trade document `numer` is one the VAT-UE of the month (rok, miesiac) sums
// (its period in the summaries; services among the supplies, as the older forms count them).
bool documentInSummaries(Short rok, Short miesiac, Long numer);

// The database procedures HYK.KsiObliczVatUE and HYK.KsiObliczVatUE_2 (registered with the SQL
// layer when the library loads; declared here for tests that stand a double in their place).
host::db::ResultSet KsiObliczVatUE(const std::vector<host::db::ProcArg>& args);
host::db::ResultSet KsiObliczVatUE_2(const std::vector<host::db::ProcArg>& args);

}  // namespace vatcalc
