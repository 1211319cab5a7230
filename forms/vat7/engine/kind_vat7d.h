#pragma once
// The VAT-7D kind: the quarterly return with advance payments (VAT-7D 1 to 8). On top of the
// quarterly period kind it adds the advances block (items 165-170, 176-179), the overpayment
// section (boxes 55-60 in items 171-175 and the option 151), the request box 74 (item 136) with the
// NAD-ZP annex, the overpayment payment line, the carry of a VAT-7D predecessor's offset overpayment
// into item 172, the e-sending items from 181 and the "valid until" period rule. Everything is
// said by item code; the boxes they print at are the layout data of each version.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/vat7/engine/form_version.h"
#include "forms/vat7/engine/payment_line.h"
#include "forms/vat7/gen/patch.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vat7 {
class FormData;
enum class Validity : Byte;  // form_version.h
}

namespace vat7::vat7d {

inline constexpr Short TypVat7D = 7712, TypNadZp = 7713;

// Where the kind's rows go into its generation's catalogue (the ordinals of one version).
struct OrdinalShift {
    Long from, to, by;  // the generation's ordinals from..to move by `by`
};
struct Layout {
    Long overpaymentBlock;  // ordinal of item 171 (box 55); 172-175 and 151 follow
    Short box74After;       // item 136 goes after this item ...
    Long box74;             // ... at this ordinal
    Long regon;             // ordinal of the company's REGON
    std::span<const OrdinalShift> shifts;
    std::span<const CatalogRow> sendingExtra = {};  // rows written after the sending items 181-184
};

// The kind's rows, labels identical on every VAT-7D version.
inline constexpr CatalogRow OverpaymentRows[] = {
    {171, 0, "suma zaliczek na podatek wpłaconych w kwartale, którego deklaracja, dotyczy", Source::Amount},
    {172, 0, "kwota nadpłaconych zaliczek w poprzednich okresach rozliczeniowych", Source::Amount},
    {173, 0, "do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu skarbowego a sumą wpłaconych zaliczek", Source::Amount},
    {174, 0, "nadpłata - różnica pomiędzy sumą zaliczek wpłaconych a należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu", Source::Amount},
    {151, 0, "zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych", Source::NumberAsText},
    {175, 0, "kwota nadpłaty na poczet przyszłych zobowiązań podatkowych", Source::Amount},
};
inline constexpr CatalogRow Box74Row{136, 0, "Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:",
                                     Source::NumberAsText};
// The e-sending items of the kind, 181-184 in place of the generation's 161-164 and labelled as
// those (empty where the generation has none).
inline constexpr Short SendingFirst = 181, GenerationSendingFirst = 161, SendingCount = 4;
// The net-by-ratio setting VAT-7D (8) stores after them.
inline constexpr CatalogRow NetBySettingRow[] = {
    {185, 185, "Wylicz kwoty netto dla nabyć wg wsp. struktury sprzedaży na deklaracji VAT-7", Source::NetBySetting},
};

// Written last, ordinal = code.
inline constexpr CatalogRow AdvanceRows[] = {
    {165, 165, "Zaliczka za I m-c kwartału na podstawie danych z poprzedniego kwartału", Source::Amount},
    {166, 166, "Zaliczka za II m-c kwartału na podstawie danych z poprzedniego kwartału", Source::Amount},
    {176, 176, "Zaliczki na podstawie danych z poprzedniego kwartału - razem", Source::Amount},
    {167, 167, "Zaliczka za I m-c kwartału na podstawie danych z kwartału rozliczeniowego", Source::Amount},
    {168, 168, "Zaliczka za II m-c kwartału na podstawie danych z kwartału rozliczeniowego", Source::Amount},
    {177, 177, "Zaliczki na podstawie danych z kwartału rozliczeniowego - razem", Source::Amount},
    {169, 169, "Zaliczka wpłacona za I m-c kwartału", Source::Amount},
    {170, 170, "Zaliczka wpłacona za II m-c kwartału", Source::Amount},
    {178, 178, "Zaliczki wpłacone - razem", Source::Amount},
    {179, 179, "Sposób naliczania zaliczki", Source::NumberAsText},
};
// E-sending items of the kind (reference, status, description, receipt text, sending stamp).
inline constexpr ReceiptItem ESending[] = {
    {"RefId", 181}, {"Status", 182}, {"Opis Statusu", 183}, {"UPO", 184}, {"WyslanoTS", 231},
};
// Items of a generation the kind does not write: the monthly e-sending items and the switches.
inline constexpr Short NotWritten[] = {161, 162, 163, 164, 171, 172, 173};

// The catalogue of a VAT-7D version: its generation's rows without the items the kind does not
// write, ordinals moved by the layout, the overpayment block after item 94, item 136, the sending
// rows after item 103 and the advances at the end.
template <std::size_t Cap>
constexpr Table<CatalogRow, Cap> catalogue(std::span<const CatalogRow> generacja, const Layout& l) {
    Table<CatalogRow, Cap> t;
    std::array<CatalogRow, SendingCount> wysylka{};
    for (Short i = 0; i < SendingCount; ++i) {
        const Short kod = Short(SendingFirst + i);
        wysylka[std::size_t(i)] = {kod, kod, "", Source::ESend};
        for (const CatalogRow& r : generacja)
            if (r.item == GenerationSendingFirst + i) wysylka[std::size_t(i)].label = r.label;
    }
    for (CatalogRow r : generacja) {
        bool pominiety = false;
        for (Short n : NotWritten) pominiety = pominiety || n == r.item;
        if (pominiety) continue;
        if (r.item == 9 && r.only == Only::Company) r.ordinal = l.regon;
        for (const auto& s : l.shifts)
            if (r.ordinal >= s.from && r.ordinal <= s.to) {
                r.ordinal += s.by;
                break;
            }
        t.push(r);
        if (r.item == 94)
            for (std::size_t i = 0; i < std::size(OverpaymentRows); ++i) {
                CatalogRow b = OverpaymentRows[i];
                b.ordinal = l.overpaymentBlock + Long(i);
                t.push(b);
            }
        if (r.item == l.box74After) {
            CatalogRow b = Box74Row;
            b.ordinal = l.box74;
            t.push(b);
        }
        if (r.item == 103) {
            for (const auto& b : wysylka) t.push(b);
            for (const auto& b : l.sendingExtra) t.push(b);
        }
    }
    for (const auto& b : AdvanceRows) t.push(b);
    return t;
}

// The box numbers the generation's forms show beside items whose ordinal they do not show, moved
// as the layout moves those items' ordinals (the kind's rows push the boxes after them down).
template <std::size_t N>
constexpr std::array<Caption, N> captions(std::span<const CatalogRow> generacja, std::span<const Caption, N> podpisy,
                                          const Layout& l) {
    std::array<Caption, N> t{};
    for (std::size_t i = 0; i < N; ++i) {
        Caption c = podpisy[i];
        bool znaleziony = false;
        for (const CatalogRow& r : generacja) {
            if (znaleziony || r.item != c.item) continue;
            znaleziony = true;
            for (const auto& s : l.shifts)
                if (r.ordinal >= s.from && r.ordinal <= s.to) {
                    c.shown = Short(c.shown + s.by);
                    break;
                }
        }
        t[i] = c;
    }
    return t;
}

// Items read from the value text on every VAT-7D version (the generation's and the kind's). The
// request 136 too, though the older forms left its amount at the stored 0 until a recalculation:
// the annex step decides by that amount, so a declaration saved out of "Bufor" without one would
// lose its NAD-ZP annex.
inline constexpr Short ItemsFromText[] = {6, 121, 134, 137, 151, 179, 194, 195, 136};

// ---- Routines of the kind (the version records name them as hooks) ----------------------------

// Box 56 from a VAT-7D predecessor: its item 175 when its item 151 is 1, else 0. Other
// predecessors leave box 56.
void przeniesNadplate(FormData& f, const PodNag& poprzednia);
// The proposed advances (items 165-168) from OBLICZZALICZKI_VAT7D; its result is not looked at.
void obliczZaliczki(FormData& f);
// Recalculation steps of the advances and the overpayment (after the refund split): advances to
// pay, their totals, boxes 55 to 60, box 74 and the NAD-ZP tab, the NAD-ZP amount.
void przeliczZaliczki(FormData& f);
// The company whose declarations keep cents (the configuration group's company number).
bool firmaBezZaokraglen();

// The refund split check before acceptance: boxes 64 + 65 + 66 (items 150, 147, 140) add up to
// box 63 (item 98). The window refuses the acceptance otherwise, with the focus on box 65.
bool podzialZwrotuZgodny(const FormData& f);

inline constexpr const char* OpisNadplaty = "Płatność wynikająca z różnicy wartości pozycji 59 i 61 deklaracji VAT-7D";
// The lines a status change to "Zaakceptowana" generates: the tax to pay (173) or the refunds
// (150 base date, 147 60th day, 140 180th day) from box 63, then the overpayment line of box 58
// (174), or 58 - 60 when box 59 (151) is 1; zero amounts give no line.
std::vector<LiniaPlatnosci> liniePlatnosci(const FormData& f, Short rok, Short kwartal);
// Writes those lines through GENERUJPLATNOSCIVAT7 for the declaration and office GIDs (texts),
// in order; the first failed call ends it. Answers 1 when every line was written.
Short generujPlatnosci(const FormData& f, Short rok, Short kwartal, const std::string& deklaracja,
                       const std::string& urzad);

// "Valid until": quarterly settlement ended with 2016. Under ClosedFrom2017 the compute action is
// disabled from 2017, a change to "Zaakceptowana"/"Zatwierdzona" goes silently back to "Bufor", and
// the save of a new, accepted or approved declaration is refused with 2862 and this text; under
// SaveRefusedAfter2016 every save of such a period is refused so, in any status and request.
bool okresZamkniety(Short rok);
// What the compute button disabled for such a period waits for, as the window says it.
inline constexpr const char* ObliczenieCzekaNaOkres =
    "a year up to 2016 in ?PON:Rok (a VAT-7D is computed for the quarters up to 2016: quarterly settlement "
    "with advances ended on 01.01.2017)";
// nowa: the form was opened to insert; zatwierdzona: the status is "Zaakceptowana" or "Zatwierdzona".
bool zapisOdmowiony(Validity w, Short rok, bool nowa, bool zatwierdzona);
std::string komunikatOkresu(Short rok, Short kwartal);

}  // namespace vat7::vat7d
