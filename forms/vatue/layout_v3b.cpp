// The windows of VAT-UE (3B) and VAT-UEK (3B) as patches of the version-4 windows: a quarter in
// the period captions, the boxes from the year on one further, on the VAT-UE signature tab the
// section of the attachment sheets with their counts.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using namespace summary::window::uklad;
using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

std::vector<ControlDef> arkuszeUe3b() {
    return {
        p("?Prompt26", "F. INFORMACJA O ZAŁĄCZNIKACH"),
        p("?Prompt27", "10. VAT-UE/A"),
        p("?Prompt28", "11. VAT-UE/B"),
        p("?Prompt48", "12. VAT-UE/C"),
        ro("?VATUEA", "@n-14"),
        ro("?VATUEB", "@n-14"),
        ro("?VATUEC", "@n-14"),
    };
}

// The year from 2004 (the older windows built on these keep that).
ControlDef rokV3b() { return rokDeklaracji(2004); }

constexpr LayoutPatch Ue3bPatch[] = {
    {Op::Drop, "?PON:Rok"},
    {Op::InsertAfter, "?Prompt1", {}, rokV3b},
    {Op::Text, "?Prompt1", "Informacja VAT-UE za kwartał:"},
    {Op::Text, "?Prompt8", "5. Kwartał"},
    {Op::Text, "?Prompt9", "6. Rok"},
    {Op::Text, "?Prompt11", "7. Urząd skarbowy, do którego adresowana jest informacja"},
    {Op::Text, "?RodzajPodatnika", "8. Rodzaj podatnika"},
    {Op::Text, "?Prompt14", "9. Nazwa pełna, REGON / Nazwisko, pierwsze imię, data urodzenia"},
    {Op::Text, "?Prompt40", "9. Nazwisko"},
    {Op::InsertAfter, "?Prompt29", {}, nullptr, arkuszeUe3b},
    {Op::MoveAfter, "?Prompt29", "?VATUEC"},
    {Op::Text, "?Prompt29", "G. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"},
    {Op::Text, "?Prompt30", "13. Imię"},
    {Op::Text, "?Prompt31", "14. Nazwisko"},
    {Op::Text, "?Prompt32", "15. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "16. Data wypełnienia"},
};

constexpr LayoutPatch Uek3bPatch[] = {
    {Op::Drop, "?PON:Rok"},
    {Op::InsertAfter, "?Prompt1", {}, rokV3b},
    {Op::Text, "?Prompt1", "Informacja VAT-UEK za kwartał:"},
    {Op::Text, "?Prompt8", "5. Kwartał"},
    {Op::Text, "?Prompt9", "6. Rok"},
    {Op::Text, "?Prompt33", "7. Ilość deklaracji"},
    {Op::Text, "?Prompt11", "8. Urząd skarbowy, do którego adresowana jest informacja"},
    {Op::Text, "?RodzajPodatnika", "9. Rodzaj podatnika"},
    {Op::Text, "?Prompt14", "10. Nazwa pełna, REGON / Nazwisko, pierwsze imię, data urodzenia"},
    {Op::Text, "?Prompt38", "10. Nazwisko"},
    {Op::Text, "?Prompt29", "F. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"},
    {Op::Text, "?Prompt30", "11. Imię"},
    {Op::Text, "?Prompt31", "12. Nazwisko"},
    {Op::Text, "?Prompt32", "13. Telefon kontaktowy"},
    {Op::Text, "?Prompt34", "14. Data wypełnienia"},
};

}  // namespace

const vat7::WindowData Ue3bWindow{.base = &Ue4Window, .layout = Ue3bPatch};
const vat7::WindowData Uek3bWindow{.base = &Uek4Window, .layout = Uek3bPatch};

}  // namespace vatue
