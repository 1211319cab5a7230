// VAT-7K (7) (vat7k_7.h) registered, its window and its export. The window is VAT-7K (8)'s with the
// change of generation G13 that VAT-7 (13) makes to VAT-7 (14)'s (window_13.h), the country and
// the address boxes after the birth date, with this form's own captions and the rows it prints beside
// its boxes.
#include "forms/vat7/versions/vat7k_7.h"

#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/rok_od_2004.h"
#include "forms/vat7/versions/window_13.h"
#include "forms/vat7/versions/window_14.h"
#include "forms/vat7/window/annex_prompts.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

static_assert(engineSupports(V7), "VAT-7K (7) uses a variant the engine does not carry out");

// With list totals banned the totals switch shows disabled again, as before VAT-7K (8).
const WindowData KwartalnyG13{.base = &K8Window, .layout = ZamianaG13, .totalsBanned = TotalsBanned::Disabled};

using Op = LayoutPatch::Op;
constexpr LayoutPatch WlasneK7[] = {
    {Op::InsertAfter, "?VAT7:Tekst_159", {}, krajG13},
    {Op::InsertAfter, "?VAT7:Tekst_15", {}, nullptr, adresG13},
    // Each VAT-ZD side headed with its own party's data.
    {Op::Text, "?VatZDTabPrompt1",
     "B. DANE IDENTYFIKACYJNE WIERZYCIELA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU "
     "NALEŻNEGO"},
    {Op::Text, "?VatZDTabPrompt2",
     "B. DANE IDENTYFIKACYJNE DŁUŻNIKA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU "
     "NALICZONEGO"},
    // The window's own spellings: the taxpayer kind, the operator who entered the declaration, the
    // posting identifier and box 48's row.
    {Op::Text, "?Option1:Radio1", "1. Podatnik nie będący osobą fizyczną"},
    {Op::Text, "?String100", "PESEL"},
    {Op::Text, "?IdKsiegowePrompt", "Id. księgowy:"},
    {Op::Text, "?Prompt200a", "Kwot podatku naliczonego wynikającego ze spisu z natury, o którym mowa"},
};
// The title and the section headings of the two pages and the annex tabs are VAT-7 (14)'s, with
// the taxpayer's section named with the address.
constexpr LayoutPatch SekcjaBK7[] = {
    {Op::Text, "?Prompt4", "&B. DANE IDENTYFIKACYJNE, ADRES SIEDZIBY/ZAMIESZKANIA PODATNIKA"},
};
// The year from 2004; the pages' captions as the form spells them; the print and mail buttons say what they do; the header's fields and the boxes carry their tips,
// the amounts "liczba" but for boxes 47 to 52 and 62 (the stock-taking input tax and the first refund
// term besides the shared run).
constexpr LayoutPatch PodpowiedziK7[] = {
    {Op::Text, "?Tab1", " Strona &1"},
    {Op::Text, "?Tab2", " Strona &2"},
    {Op::Text, "?PrintButton", "Wydruk"},
    {Op::Text, "?MailButton", "Wysłanie wydruku pocztą"},
    {Op::Tip, "?VAT7:Liczba_117", ""},
    {Op::Tip, "?VAT7:Liczba_150", ""},
    // The posting button has no tip of its own here (VAT-7K (8)'s "Dziennik księgowań" is that form's).
    {Op::Tip, "?KsiegujButton", ""},
};
constexpr auto OknoK7 = vat7::polacz(RokOd2004, WlasneK7, vat7::BezPrzyciskowEdycjiZD, vat7::TytulDeklaracji14, SekcjaBK7, vat7::NaglowkiOdC14,
                                     vat7::PodpisyZakladekZalacznikow, PodpowiedziNaglowka, PodpowiedzProtokolu,
                                     PodpowiedzKwot, BezPodpowiedziNabyc, PodpowiedziKontaktu, PodpowiedziSumowania,
                                     PodpowiedziList, PodpowiedziK7);

// The rows the form prints beside its boxes (lines joined) that it words its own way: the reverse
// charge of section C and the signature of section H.
constexpr BoxLabel WlasneEtykietyK7[] = {
    {"?VAT7:Liczba_138",
     "12. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca (poz.42 wypełnia tylko nabywca)"},
    {"?VAT7:Liczba_139",
     "12. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca (poz.42 wypełnia tylko nabywca)"},
    {"?VAT7:Tekst_100", "75. Imię"},
    {"?VAT7:Tekst_101", "76. Nazwisko"},
    {"?VAT7:Tekst_135", "78. Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "79. Data wypełnienia formularza"},
};
constexpr auto EtykietyK7 = polacz(EtykietyNaglowkaKwartalnego, EtykietyPodatnika, EtykietyKrajuIWojewodztwa, EtykietyPierwszychDostaw,
                                   EtykietyStronG13, EtykietyDostawINabyc, WlasneEtykietyK7, EtykietyNabyc, EtykietyZobowiazania, EtykietyNadwyzkiIZwrotu);

}  // namespace

// The computed boxes stay typed in "Bufor" as on every window of the family: the form's own events
// recalculate after boxes 21 and 24 are typed, and its recalculation keeps in boxes 21 to 44 what
// the computation or the user put there, although its box table creates them disabled.
const WindowData K7Window{
    .base = &KwartalnyG13,
    .layout = OknoK7,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .boxLabels = EtykietyK7,
    .tables = vat7::TabeleZPozycjamiDokumentowZD,
    .anchors = vat7::KotwiceG13,
};

const vat7::FormVersion v7 = V7;

namespace {
const bool registeredK7 = vat7::registerVersion(v7);
}  // namespace

}  // namespace vat7k

Short VAT_7K_7(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v7, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_7, "rok", "kwartal")
