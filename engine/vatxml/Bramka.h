#pragma once
// The gate every e-declaration file passes before it is written or sent: the document's own
// schema, found through the schema folder's catalog (the root namespace + "schemat.xsd", or the
// root's xsi:noNamespaceSchemaLocation), checks it with the official type libraries the schema
// imports. A document whose schema the project does not hold fails: a missing schema is a finding,
// never a pass.
#include <optional>
#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/schema/declarations.h"
#include "host/rt/types.h"

namespace vatxml {

// One thing the schema refuses: the element (its local name and path), its value and the rule.
struct UwagaBramki {
    Long linia = 0;
    std::string element, sciezka, wartosc, regula;
    // "Element P_19 (Deklaracja/PozycjeSzczegolowe/P_19), wartość "12.555": <rule>"
    std::string tekst() const;
};

struct WynikBramki {
    std::string schemat;   // the schema's address as the document names it
    std::vector<UwagaBramki> uwagi;
    bool ok() const { return uwagi.empty(); }
};

// Checks the document's text. `schematBezPrzestrzeni` is the old-repository address to use for a
// document whose root names neither a namespace nor a schema location (a text for sending of the
// versions without a namespace). Namespaces and locations on a configured form host other than the
// official one are looked up as the official ones.
WynikBramki SprawdzDokument(const std::string& tekst, const std::string& schematBezPrzestrzeni = {});

// The declaration kinds and versions whose files the export frame passes through the gate. A kind
// enters the table when the schemas of all its versions in the range are in xsd/: the export of a
// version without one would fail with "no schema".
struct ZakresBramki {
    Short typ;
    Short odWersji, doWersji;   // PON_Wersja, both included
};
inline constexpr ZakresBramki ZakresyBramki[] = {
    {vatlist::typ::VAT7, 10, 21},   // VAT-7 (9) .. VAT-7 (20)
    {vatlist::typ::VAT7K, 5, 14},   // VAT-7K (5) .. VAT-7K (14)
    {vatlist::typ::VAT7D, 2, 8},    // VAT-7D (2) .. VAT-7D (8)
    {vatlist::typ::VATUE, 1, 7},    // VAT-UE (1) .. VAT-UE (5)
    {vatlist::typ::VATUEK, 1, 7},   // VAT-UEK (1) .. VAT-UEK (5)
    {vatlist::typ::VAT27, 1, 4},    // VAT-27 (1), VAT-27 (2), each plain and grouped
    {vatlist::typ::VAT27K, 1, 2},   // VAT-27K (1), plain and grouped
};
bool wBramce(Short typ, Short wersja);

// The gate on a declaration's finished text: no finding when its kind and version are outside the
// table; otherwise SprawdzDokument, with its version's old-repository address for a text without
// a namespace. The export and the sending window both ask it.
WynikBramki SprawdzDeklaracje(Short typ, Short wersja, const std::string& tekst);

// The annual payer's declarations of the declaration editor, PIT-4R (3) and PIT-8AR (1): their files
// name no namespace, and the gate finds their schema by the old repository's address of the form
// ("" for any other declaration, or while the gate is held open).
std::string SchematPIT(const PodNag& naglowek);
// The gate on the text of declaration `naglowek`: its PIT schema above, else by its kind and version.
WynikBramki SprawdzDeklaracje(const PodNag& naglowek, const std::string& tekst);

// The text sent for the declaration `naglowek` must be a document of its own form and version:
// its root namespace is the one the declaration's writer gives it (no namespace for a version of
// the old repository), and its form code (KodFormularza) the declaration's. "" when it is, else
// the refusal naming both forms; "" too for a kind outside the gate's table.
std::string InnyFormularz(const PodNag& naglowek, const std::string& tekst);

// The text sent for a declaration must be that declaration's own document, not one of the same
// form made for another period, taxpayer or purpose: the header's CelZlozenia, Rok, Miesiac,
// Kwartal, OkresOd and OkresDo and the taxpayer's NIP (the first NIP of the document) of `tekst`
// are those of `wlasny`, the declaration's own text as its writer makes it. "" when they are
// (or `tekst` is not XML: the schema gate says so), else the refusal naming each that differs.
std::string InnaDeklaracja(const std::string& wlasny, const std::string& tekst);

// Nor may the text of that declaration say anything its own document does not: another office's
// code, another amount, an element added or left out, an attribute changed. "" when `tekst` is
// `wlasny` element by element, apart from the file's creation time (DataWytworzenia...) and the
// form of a number ("011" is 11, "5.00" is 5; the schema gate judges the form); else the refusal
// naming the first element that differs.
std::string InnyTekst(const std::string& wlasny, const std::string& tekst);

// The taxpayer's NIP (the document's first) when its check digit is wrong, as a finding of the
// acceptance's file check: no schema type checks the digit, the office does. None when it is right
// or the document names no such NIP.
std::optional<UwagaBramki> UwagaNipuPodatnika(const std::string& tekst);

// Tests of the export frame's and the sending window's own steps (dialogs, logs, buffers, the
// gateway's answers) feed stand-in documents that no schema takes: they hold the gate open for
// their scope. The gate's own tests and the script tests keep it shut.
class BramkaOtwarta {
public:
    BramkaOtwarta();
    ~BramkaOtwarta();
    BramkaOtwarta(const BramkaOtwarta&) = delete;
    BramkaOtwarta& operator=(const BramkaOtwarta&) = delete;
};

}  // namespace vatxml
