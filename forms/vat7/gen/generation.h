#pragma once
// The shape of one official generation of the VAT-7 family: its box catalogue, the key map of
// the computation with the rounding class of each box, the working amounts, the terms of the
// unrounded totals, the totals and the purchase boxes of the recalculation, the refund caps, the
// receipt items and the annex items. A generation is a set of constexpr tables (gen/g20.h is the
// newest); an older one is written as the next newer generation plus its changes (gen/patch.h).
// The rules of the boxes that the computation's keys fill, and the newest generation's key map,
// live beside the computation (engine/vatcalc/PolaVat7.h), where the JPK_V7M register reads them
// too.
#include <span>
#include <string_view>

#include "engine/vatcalc/PolaVat7.h"
#include "host/rt/types.h"

namespace vat7 {

// Where the save takes an item's value text and amount from (Part of the save's catalogue).
enum class Source : Byte {
    Text,          // value text = the box's text
    Amount,        // amount = the box's amount
    NumberAsText,  // value text = the box's amount as plain decimal text ("1", "2.5")
    ComposedName,  // value text = surname (157) and first name (158) joined by one blank
    Flags,         // value text = the six activity flags as digits
    DateText,      // value text = the box's text, amount = its day number (dd-mm-yyyy)
    Empty,         // nothing but the label
    ESend,         // value text = an e-sending field (161-164)
    Switch,        // amount = a computation switch in force (171-173)
    Working,       // amount = a working amount or control total (201-214, 251-254)
    Receipt,       // value text = a field of the official receipt (220-230, 232, 233)
    SendStamp,     // amount = the time stamp of the electronic sending (231)
    // Value text = surname (157), one blank, first name (158), three blanks and the birth date
    // (day number in text 159) as YYYY-MM-DD; no date when the birth date is empty.
    ComposedNameAndBirthDate,
    NetBySetting,  // amount = the ratio-on-net setting of the company copied at the computation (185)
    BirthDay,      // value text = the birth day number (159) as text; empty when it is no date
    Difference,    // amount = the difference of box (item - 300) against the corrected declaration
    // Value text = the box's date digits, day first, as DD-MM-YYYY (seven digits: "0" before the
    // day; empty: "--"); loaded back as the eight digits.
    DigitsDate,
    // Value text = the chosen option's number, 1 or 2; empty while none is chosen. A "0" written
    // by earlier builds for "2. nie" reads back as 2, so a declaration saved then opens unchanged.
    OptionOneTwo,
};

// Which taxpayers a row is written for (box 6: 1 not a natural person, 2 natural person).
enum class Only : Byte { Always, Company, Person };

struct CatalogRow {
    Short item;              // POE_GIDLp
    Long ordinal;            // POE_Pozycja (mostly the official box number)
    std::string_view label;  // POE_Nazwa, byte for byte
    Source source;
    Only only = Only::Always;
    Short subPosition = 0;   // POE_SubPozycja: 1 for a box that shares its printed number with another
};

// One term of the unrounded totals (211, 213).
enum class TermKind : Byte {
    Vat,              // V of the key
    VatRatio,         // r% x V of the key
    Item,             // a working amount
    ItemRatio,        // r% x a working amount
    ItemIfTaxedSales, // a working amount, only while the sales count as taxed
};
struct Term {
    TermKind kind;
    Key key = {};
    Short item = 0;
    int sign = 1;
};

// A total: the plain signed sum of boxes (items), no rounding.
struct SignedItem {
    Short item;
    int sign = 1;
};
struct Total {
    Short item;
    std::span<const SignedItem> terms;
};

// The tag of an official receipt field and the item that stores it.
struct ReceiptItem {
    std::string_view tag;
    Short item;
};

// An item of the annex rows (ORD-ZU and VAT-ZD children). Position 0: not written for that kind.
enum class AnnexSource : Byte {
    Nip, TaxpayerKind, FullName, ShortName, Regon, Surname, FirstName, BirthDate, Pesel, FillDate,
    ZdPositionsDateW, ZdCorrectionDateW, ZdTypeW, ZdRegisterW, ZdPositionsDateD, ZdCorrectionDateD, ZdTypeD,
    ZdRegisterD,
};
struct AnnexItem {
    Short item;
    std::string_view label;
    Long ordZuPosition;
    Long vatZdPosition;
    AnnexSource source;
    Only only = Only::Always;
};

// A check box of the window that shows one digit of the activity flags (item 141), counted from 1.
// The other digits have no box and are carried from load to save unchanged.
struct ActivityBox {
    std::string_view control;
    Byte digit;
};

// A month of a year; year 0: none.
struct YearMonth {
    Short year = 0;
    Short month = 0;
};

// Item codes from `from` to `to`, both included.
struct ItemRange {
    Short from, to;
};

// Older item codes a load reads into the working amounts: code c of `codes` goes where item
// `to` + (c - codes.from) is read.
struct ItemMove {
    ItemRange codes;
    Short to;
};

// A field of the company card (Firma) that the taxpayer boxes of a declaration are filled from.
// The first ten are the address of a form's address section, in the order of the form.
enum class CompanyField : Byte {
    Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta,
    Telefon, Email, SymbolPKD, OsobaImie, OsobaNazwisko, OsobaTelefon, OsobaEmail,
    // The company's name; for a natural person with a birth date, ", " and the date (YYYY-MM-DD)
    // after it (the one name box of the forms that store no surname and first name).
    NazwaZDataUrodzenia,
    // The card's fields of the oldest VAT-7: full and short name, REGON, the business start and
    // registration dates (as their digits, day first), the register, and the older contact lines.
    Nazwa, Akronim, Regon, DataRozpoczecia, OrganRejestrowy, NazwaRejestru, DataRejestracji, NrRejestru,
    SkrytkaPocztowa, Teleks, Faks,
};
constexpr bool addressField(CompanyField f) { return f <= CompanyField::Poczta; }

// A text box filled from the company card when the declaration takes the taxpayer's data.
struct CompanyFieldRow {
    Short item;
    CompanyField field;
};

// The fill of the forms without an address section (G20 and every generation written on it): the
// texts older printouts read, none of them a stored row of those forms. A box the catalogue stores
// as anything but a text (G20's amount 122) is never filled from the card.
inline constexpr CompanyFieldRow CompanyFieldsWithoutAddress[] = {
    {11, CompanyField::Kraj},          {12, CompanyField::Wojewodztwo}, {13, CompanyField::Powiat},
    {14, CompanyField::Gmina},         {15, CompanyField::Ulica},       {16, CompanyField::NrDomu},
    {17, CompanyField::NrLokalu},      {18, CompanyField::Miejscowosc}, {19, CompanyField::KodPocztowy},
    {20, CompanyField::Poczta},        {21, CompanyField::Telefon},     {22, CompanyField::Email},
    {23, CompanyField::SymbolPKD},     {122, CompanyField::Powiat},     {136, CompanyField::Gmina},
    {100, CompanyField::OsobaImie},    {101, CompanyField::OsobaNazwisko}, {104, CompanyField::OsobaEmail},
    {135, CompanyField::OsobaTelefon},
};

struct Generation {
    std::string_view name;
    Short fields;          // boxes in the group (texts and amounts)
    Short textWidth;       // characters of a box text
    std::span<const CatalogRow> catalogue;
    std::span<const Short> itemsFromText;      // loaded from the value text, not the amount
    std::span<const BoxRule> boxes;
    std::span<const WorkingRule> working;
    std::span<const Term> taxDueTerms;         // 211
    std::span<const Term> inputTaxTerms;       // 213
    std::span<const PurchaseRule> purchases;   // boxes 43 to 48
    std::span<const Short> wholeAgain;         // rounded again to whole units in the whole-unit mode
    std::span<const Total> totals;             // in the order they are computed
    std::span<const Short> refundCaps;         // refund parts capped in this order
    std::span<const Short> roundedOnTyping;
    std::span<const ReceiptItem> receipt;      // 220-233
    std::span<const ReceiptItem> eSending;     // 161-164, 231
    std::span<const AnnexItem> annexItems;
    // Expected row counts of a save by taxpayer kind (1, 2, other): checked by the tests.
    int rowsCompany, rowsPerson, rowsOther;
    std::span<const ActivityBox> activityBoxes;
    // Items a save of the declaration leaves in place although it writes none of them (a newer
    // form's rows under the same declaration).
    std::span<const ItemRange> keptItems = {};
    // Codes of earlier forms read into the working amounts when loading, never written.
    std::span<const ItemMove> legacyItems = {};
    // A load that finds no purchase amounts 251/252 (253/254) takes 251 (253) from box 47 (51).
    bool purchasesFromBoxes = true;
    // The text boxes a declaration takes from the company card, with the taxpayer's identity.
    std::span<const CompanyFieldRow> companyFields = CompanyFieldsWithoutAddress;
    // Digits of the activity flags that item 141 stores (the older forms store five).
    Byte activityDigits = 6;
    // The gated purchase rows count only while the computation finds taxed sales (kind 119), or in
    // this one period, whatever the sales.
    YearMonth gateOpen = {};
};

// The item of the generation's address section that holds the country (0: no address section).
constexpr Short countryItem(const Generation& g) {
    for (const auto& r : g.companyFields)
        if (r.field == CompanyField::Kraj) {
            for (const auto& c : g.catalogue)
                if (c.item == r.item) return c.source == Source::Text ? r.item : Short(0);
            return 0;
        }
    return 0;
}

}  // namespace vat7
