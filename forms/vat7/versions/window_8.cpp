// The VAT-7 (8) window: the VAT-7 (9) window with the change of layout L8 (window_8.h), this
// form's headings and row texts; no typed boxes 144, 145 and 147 to recalculate after.
#include "forms/vat7/versions/window_8.h"

#include "forms/vat7/versions/vat7_8.h"
#include "forms/vat7/versions/window_14.h"
#include "forms/vat7/window/box_labels.h"

#include "forms/vat7/window/handlers.h"

namespace vat7 {

host::ui::ControlDef krajL8() { return host::ui::entry("?VAT7:Tekst_15"); }
host::ui::ControlDef poleArt86L8() { return host::ui::check("?f561", "1. art. 86 ust. 8 pkt 1"); }
std::vector<host::ui::ControlDef> paliwaISamochodyL8() {
    namespace ui = host::ui;
    return {
        ui::prompt("?Prompt142a", "57. Kwota podatku nalicz. od paliw silnik., oleju napęd. oraz gazu, który nie"),
        ui::prompt("?Prompt142b", "podlega odlicz. od podatku należnego zgodnie z art.88 ust.1 pkt 3 ustawy"),
        ui::spin("?VAT7:Liczba_142", "@n-15.2"),
        ui::prompt("?Prompt143a", "58. Kwota podatku VAT zapł. przy nabyciu, imporcie, najmie, dzierżawie lub"),
        ui::prompt("?Prompt143b", "leasingu pojazdów samochodowych, która nie stanowi podatku naliczonego"),
        ui::spin("?VAT7:Liczba_143", "@n-15.2"),
    };
}

namespace {
using DOp = DispatchPatch::Op;
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
// The help opens with "0", "1" again, unlike the VAT-7 (9) window's.
constexpr DispatchPatch DyspozycjaL8[] = {
    {DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocZeroJeden}},
    {DOp::Drop, {"?VAT7:Liczba_144", Akceptacja | NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_145", Akceptacja | NowyWybor}},
    {DOp::Drop, {"?VAT7:Liczba_147", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_147", NowyWybor}},
};
// The headings of the pages as this form prints them: the family's run from section C on, with
// this form's own sections C, D and H, its title and its first sections, and the taxpayer kind as
// this form spells it; the general tab's caption with its leading blank.
using LOp = LayoutPatch::Op;
constexpr LayoutPatch NaglowkiL8[] = {
    {LOp::Text, "?OgolneTab", " &Ogólne"},  // the general tab's caption as the form writes it
    {LOp::Text, "?String3", "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"},
    {LOp::Text, "?Prompt3", "&A. MIEJSCE SKŁADANIA DEKLARACJI"},
    {LOp::Text, "?Prompt4", "&B. DANE PODATNIKA"},
    {LOp::Text, "?Option1:Radio1", "1. Podatnik nie będący osobą fizyczną"},
    {LOp::Text, "?String18", "B.2. ADRES SIEDZIBY / ADRES ZAMIESZKANIA"},
    {LOp::Text, "?Prompt51a", "&C. ROZLICZENIE SPRZEDAŻY ORAZ PODATKU NALEŻNEGO"},
    {LOp::Text, "?Prompt51b", "C.1. DOSTAWA TOWARÓW ORAZ ŚWIADCZENIE USŁUG"},
    {LOp::Text, "?Prompt70:2", "D. ROZLICZENIE PODATKU NALICZONEGO"},
    {LOp::Text, "?Group3", "56. Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w"},
    {LOp::Text, "?Prompt88a", "&H. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"},
    {LOp::Text, "?Prompt88b", ""},
};
constexpr auto ZmianyOkna8 = polacz(ZmianyL8, NaglowkiOdC14, NaglowkiL8);

// The text of each box's row on the two pages after the box's number (a row's two boxes share it;
// a row printed in two lines is one text).
constexpr BoxLabel WlasneEtykietyL8[] = {
    {"?VAT7:Tekst_1", "1. Numer identyfikacyjny"},
    {"?VAT7:Tekst_4", "4. Miesiąc"},
    {"?VAT7:Tekst_109", "5. Rok"},
    {"?VAT7:Tekst_5", "6. Urząd skarbowy, do którego adresowana jest deklaracja"},
    {"?VAT7:Tekst_7", "9. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
    {"?VAT7:Tekst_15", "10. Kraj"},
    {"?VAT7:Tekst_16", "11. Województwo"},
    {"?VAT7:Liczba_58", "1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku"},
    {"?VAT7:Liczba_61", "2. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 0%"},
    {"?VAT7:Liczba_111", "3. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 3%"},
    {"?VAT7:Liczba_112", "3. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 3%"},
    {"?VAT7:Liczba_63", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 7%"},
    {"?VAT7:Liczba_64", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 7%"},
    {"?VAT7:Liczba_65", "5. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 22%"},
    {"?VAT7:Liczba_66", "5. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 22%"},
    {"?VAT7:Liczba_123", "6. Wewnątrzwspólnotowa dostawa towarów"},
    {"?VAT7:Liczba_59", "7. Eksport towarów"},
    {"?VAT7:Liczba_125", "9. Wewnątrzwspólnotowe nabycie towarów"},
    {"?VAT7:Liczba_126", "9. Wewnątrzwspólnotowe nabycie towarów"},
    {"?VAT7:Liczba_127", "10. Import usług"},
    {"?VAT7:Liczba_128", "10. Import usług"},
    {"?VAT7:Liczba_138", "11. Dostawa towarów, dla której podatnikiem jest nabywca"},
    {"?VAT7:Liczba_139", "11. Dostawa towarów, dla której podatnikiem jest nabywca"},
    {"?VAT7:Liczba_116", "11. Podatek należny od towarów objętych spisem z natury"},
    {"?VAT7:Liczba_129", "12. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu wykazanego "
                         "w poz. 31"},
    {"?VAT7:Liczba_70", "Razem podatek należny"},
    {"?VAT7:Liczba_29", "Kwota nadwyżki z poprzedniej deklaracji"},
    {"?VAT7:Liczba_117", "Kwot podatku naliczonego wynikającego ze spisu z natury, o którym mowa w art. 113 ust. 5 "
                         "ustawy"},
    {"?VAT7:Liczba_96", "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu"},
    {"?VAT7:Liczba_97", "Nadwyżka podatku naliczonego nad należnym"},
    {"?VAT7:Liczba_98", "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika w zgłoszeniu identy fikacyjnym "
                        "NIP-1 lub NIP-2"},
    {"?VAT7:Liczba_140", "W tym: Kwota do zwrotu w terminie 180 dni"},
    {"?VAT7:Liczba_99", "Kwota do przeniesienia na następny okres rozliczeniowy"},
    // Boxes 57 and 58 print their two-line captions above them; the boxes carry the same text.
    {"?VAT7:Liczba_142", "57. Kwota podatku nalicz. od paliw silnik., oleju napęd. oraz gazu, który nie podlega odlicz. od "
                         "podatku należnego zgodnie z art.88 ust.1 pkt 3 ustawy"},
    {"?VAT7:Liczba_143", "58. Kwota podatku VAT zapł. przy nabyciu, imporcie, najmie, dzierżawie lub leasingu pojazdów "
                         "samochodowych, która nie stanowi podatku naliczonego"},
    {"?VAT7:Tekst_100", "61. Imię"},
    {"?VAT7:Tekst_101", "62. Nazwisko"},
    {"?VAT7:Tekst_135", "63. Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "64. Data wypełnienia formularza"},
};
constexpr auto EtykietyL8 = polacz(WlasneEtykietyL8, EtykietyNabyc, EtykietyZobowiazania);

// The resizer gets these controls, in this order, and no others (the group delete stays put).
const Kotwica KotwiceL8[] = {
    {32, {"?CurrentTab"}},
    {64, {"?BrowseQueue"}},
    {4, {"?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete"}},
    {64, {"?List"}},
    {2, {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton"}},
    {4, {"?BRW13::TotalWorking", "?Insert", "?Change", "?Delete", "?ReadOnlyMode", "?Pinezka"}},
    {2, {"?Przeslona:2"}},
};

}  // namespace

const WindowData L8Window{
    .base = &G9Window,
    .layout = ZmianyOkna8,
    .dispatchPatches = DyspozycjaL8,
    .boxLabels = EtykietyL8,
    .anchors = KotwiceL8,
    .anchorsAlone = true,
};

}  // namespace vat7
