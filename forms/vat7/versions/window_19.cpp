// The VAT-7 (19) window: the G20 window with the change of generation G19 and the handlers of the
// refund-term boxes, which check the split as they are typed. List columns are G20's.
#include "forms/vat7/versions/window_19.h"
#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/window/annex_prompts.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/text_widths.h"

namespace vat7 {
namespace {

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch Dyspozycja19[] = {
    {DOp::Add, {"?VAT7:Liczba_151", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_147", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_140", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_151", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_147", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_140", NowyWybor, false, obsluga::przelicz}},
};

// The texts of the official form's pages: the headings and, in sections C to F, each row's
// description and the position numbers of its boxes (a row's prompts stand before its boxes in
// the window's order).
using LOp = LayoutPatch::Op;
constexpr LayoutPatch WierszeStrony1[] = {
    {LOp::Text, "?OgolneTab", " &Ogólne"},  // the general tab's caption as the form writes it
    {LOp::Text, "?Prompt1", "1. Numer identyfikacyjny"},
    {LOp::Text, "?String3", "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"},
    {LOp::Text, "?String5", "za"},
    {LOp::Text, "?Prompt2", "4. Miesiąc"},
    {LOp::Text, "?Prompt98", "5. Rok"},
    {LOp::Text, "?Prompt118", "Prompt 118"},
    {LOp::Text, "?Prompt3", "&A. MIEJSCE SKŁADANIA DEKLARACJI"},
    {LOp::Text, "?String6", "6. Urząd skarbowy, do którego adresowana jest deklaracja"},
    {LOp::Text, "?Prompt4", "&B. DANE IDENTYFIKACYJNE PODATNIKA"},
    {LOp::Text, "?String100", "PESEL"},
    {LOp::Text, "?Prompt51a", "&C. ROZLICZENIE PODATKU NALEŻNEGO"},
    {LOp::Text, "?Prompt63a", "1. Dostawa towarów oraz świadczenie usług na"},
    {LOp::Text, "?Prompt63b", "teryt. kraju zwolniona od podatku"},
    {LOp::Text, "?Prompt64a", "2. Dostawa towarów oraz świadczenie usług poza"},
    {LOp::Text, "?Prompt64b", "terytorium kraju"},
    {LOp::Text, "?Prompt64:8", "9. Wewnątrzwspólnotowe nabycie towarów"},
    {LOp::Text, "?Prompt120", "3. Dostawa towarów oraz świadczenie usług na"},
    {LOp::Text, "?Prompt121", "teryt. kraju opodatkowana stawką 0%"},
    {LOp::Text, "?Prompt64:10a", "10. Import towarów, podlegający rozliczeniu"},
    {LOp::Text, "?Prompt64:10b", "zgodnie z art. 33a ustawy"},
    {LOp::Text, "?Prompt92:19", "12"},
    {LOp::Text, "?Prompt63:2a", "2a. w tym świadczenie usług, o których"},
    {LOp::Text, "?Prompt63:2b", "mowa w art. 100 ust. 1 pkt 4 ustawy"},
    {LOp::Text, "?Prompt210", "3a. w tym dostawa towarów, o której mowa"},
    {LOp::Text, "?Prompt211", "w art.129 ustawy"},
    {LOp::Text, "?Prompt212", "14"},
    {LOp::Text, "?Prompt92:20", "10"},
    {LOp::Text, "?Prompt92:8", "11"},
    {LOp::Text, "?Prompt92:12", "15"},
    {LOp::Text, "?Prompt64:9", "11. Import usług z wyłączeniem usług,"},
    {LOp::Text, "?Prompt64:11", "do których stosuje się art. 28b ustawy"},
    {LOp::Text, "?Prompt213", "12. Import usług, do których stosuje się"},
    {LOp::Text, "?Prompt214", "art. 28b ustawy"},
    {LOp::Text, "?Prompt215", "29"},
    {LOp::Text, "?Prompt216", "30"},
    {LOp::Text, "?Prompt217", "31"},
    {LOp::Text, "?Prompt217a", "13. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest"},
    {LOp::Text, "?Prompt217b", "nabywca zgodnie z art. 17 ust. 1 pkt. 7 lub 8 ustawy (wypełnia dostawca)"},
    {LOp::Text, "?Prompt218", "32"},
    {LOp::Text, "?Prompt218a", "14. Dostawa towarów, dla których podatnikiem jest"},
    {LOp::Text, "?Prompt218b", "nabywca, o którym jest mowa w art. 17 ust. 1 pkt 5 ustawy"},
    {LOp::Text, "?Prompt218c", "(wypełnia nabywca)"},
    {LOp::Text, "?Prompt218d", "33"},
    {LOp::Text, "?Prompt92:9", "27"},
    {LOp::Text, "?Prompt92:13", "26"},
    {LOp::Text, "?Prompt92:23", "13"},
    {LOp::Text, "?Prompt92:15", "34"},
    {LOp::Text, "?Prompt92:16", "16"},
    {LOp::Text, "?Prompt92", "17"},
    {LOp::Text, "?Prompt92:2", "18"},
    {LOp::Text, "?Prompt92:3", "19"},
    {LOp::Text, "?Prompt92:4", "20"},
    {LOp::Text, "?Prompt92:14", "21"},
    {LOp::Text, "?Prompt64:2a", "4. Dostawa towarów oraz świadczenie usług na"},
    {LOp::Text, "?Prompt64:2b", "teryt. kraju, opodatkowane stawką 5%"},
    {LOp::Text, "?Prompt64:3a", "5. Dostawa towarów oraz świadczenie usług na"},
    {LOp::Text, "?Prompt64:3b", "teryt. kraju, opodatkowane stawką 7% albo 8%"},
    {LOp::Text, "?Prompt92:11", "22"},
    {LOp::Text, "?Prompt64:4a", "6. Dostawa towarów oraz świadczenie usług na"},
    {LOp::Text, "?Prompt64:4b", "teryt. kraju, opodatkowane stawką 22% albo 23%"},
    {LOp::Text, "?Prompt92:10", "23"},
    {LOp::Text, "?Prompt64:5", "7. Wewnątrzwspólnotowa dostawa towarów"},
    {LOp::Text, "?Prompt92:5", "24"},
    {LOp::Text, "?Prompt92:6", "25"},
    {LOp::Text, "?Prompt64:7", "8. Eksport towarów"},
    {LOp::Text, "?Prompt92:18", "28"},
    {LOp::Text, "?Prompt64:6a", "15. Dostawa towarów oraz świadczenie usług,"},
    {LOp::Text, "?Prompt64:6b", "dla których podatnikiem jest nabywca, o którym"},
    {LOp::Text, "?Prompt258", "jest mowa w art. 17 ust.1 pkt 7 lub 8 ustawy (wypełnia nabywca)"},
    {LOp::Text, "?Prompt92:7", "35"},
};
constexpr LayoutPatch WierszeStrony2[] = {
    {LOp::Text, "?Prompt158", "16. Podatek należny od towarów objętych spisem z natury"},
    {LOp::Text, "?Prompt92:24", "36"},
    {LOp::Text, "?Prompt160:2a", "17. Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup"},
    {LOp::Text, "?Prompt160:2b", "kas rejestrujących, o którym mowa w art. 111 ust.6 ustawy"},
    {LOp::Text, "?Prompt161", "37"},
    {LOp::Text, "?Prompt158:2a", "18. Kwota podatku należnego od wewnątrzwspólnotowego nabycia"},
    {LOp::Text, "?Prompt158:2b", "środków transportu wykazanego w poz. 24"},
    {LOp::Text, "?Prompt92:17", "38"},
    {LOp::Text, "?Prompt158:2a:2", "19. Kwota podatku od wewnątrzwspólnotowego nabycia paliw silnikowych"},
    {LOp::Text, "?Prompt92:21", "39"},
    {LOp::Text, "?Prompt159", "Razem podstawa opodatkowania/podatek należny"},
    {LOp::Text, "?Prompt92:26", "40"},
    {LOp::Text, "?Prompt92:25", "41"},
    {LOp::Text, "?Prompt70:2", "&D. ROZLICZENIE PODATKU NALICZONEGO"},
    {LOp::Text, "?Prompt6", "D.1. PRZENIESIENIA"},
    {LOp::Text, "?Prompt7", "Kwota nadwyżki z poprzedniej deklaracji"},
    {LOp::Text, "?Prompt92:22", "42"},
    {LOp::Text, "?Prompt58a", "D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z"},
    {LOp::Text, "?Prompt58b", "UWZGLĘDNIENIEM KOREKT"},
    {LOp::Text, "?Prompt54:3a", "Nabycie towarów i usług zaliczanych u"},
    {LOp::Text, "?Prompt54:3b", "podatnika do środków trwałych"},
    {LOp::Text, "?Prompt30:6", "43"},
    {LOp::Text, "?Prompt30:2", "44"},
    {LOp::Text, "?Prompt56:3", "Nabycie towarów i usług pozostałych"},
    {LOp::Text, "?Prompt30:4", "45"},
    {LOp::Text, "?Prompt30:8", "46"},
    {LOp::Text, "?Prompt107", "D.3. PODATEK NALICZONY - DO ODLICZENIA (w zł)"},
    {LOp::Text, "?Prompt108", "Korekta podatku naliczonego od nabycia środków trwałych"},
    {LOp::Text, "?Prompt59", "47"},
    {LOp::Text, "?Prompt109", "Korekta podatku naliczonego od pozostałych nabyć"},
    {LOp::Text, "?Prompt60", "48"},
    {LOp::Text, "?Prompt111", "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy"},
    {LOp::Text, "?Prompt111a", "49"},
    {LOp::Text, "?Prompt111:2", "Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy"},
    {LOp::Text, "?Prompt111b", "50"},
    {LOp::Text, "?Prompt110", "Razem kwota podatku naliczonego do odliczenia"},
    {LOp::Text, "?Prompt61", "51"},
    {LOp::Text, "?Prompt70a", "&E. OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB"},
    {LOp::Text, "?Prompt70b", "KWOTY ZWROTU (w zł)"},
    {LOp::Text, "?Prompt72a", "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia"},
    {LOp::Text, "?Prompt72b", "w danym okresie rozliczeniowym"},
    {LOp::Text, "?Prompt81", "52"},
    {LOp::Text, "?Prompt201", "Kwota podatku objęta zaniechaniem poboru"},
    {LOp::Text, "?Prompt202", "53"},
    {LOp::Text, "?Prompt73", "Kwota podatku podlegajacego wpłacie do urzędu skarbowego"},
    {LOp::Text, "?Prompt82", "54"},
    {LOp::Text, "?Prompt83", "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu"},
    {LOp::Text, "?PROMPT5", "55"},
    {LOp::Text, "?Prompt84", "Nadwyżka podatku naliczonego nad należnym"},
    {LOp::Text, "?Prompt76", "56"},
    {LOp::Text, "?Prompt78", "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika"},
    {LOp::Text, "?Prompt86", "57"},
    {LOp::Text, "?Prompt96", "W tym kwota do zwrotu:"},
    {LOp::Text, "?Prompt101", "na rachunek VAT"},
    {LOp::Text, "?Prompt97", "58"},
    {LOp::Text, "?Prompt79:2", "25 dni (art. 87 ust. 6)"},
    {LOp::Text, "?Prompt86:2", "59"},
    {LOp::Text, "?Prompt124", "60 dni"},
    {LOp::Text, "?Prompt125", "60"},
    {LOp::Text, "?Prompt79:3", "180 dni"},
    {LOp::Text, "?Prompt87:2", "61"},
    {LOp::Text, "?Prompt79", "Kwota do przeniesienia na następny okres rozliczeniowy"},
    {LOp::Text, "?Prompt87", "62"},
    {LOp::Text, "?PromptF:2", "&F. INFORMACJE DODATKOWE"},
};
constexpr LayoutPatch WierszeStrony3[] = {
    {LOp::Text, "?PromptF", "&G. INFORMACJA O ZAŁĄCZNIKACH"},
    {LOp::Text, "?Prompt76:2", "Do niniejszej deklaracji dołączono"},
    {LOp::Text, "?Prompt88a", "&H. DANE KONTAKTOWE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"},
    {LOp::Text, "?Prompt89", "70. Imię"},
    {LOp::Text, "?Prompt90", "71. Nazwisko"},
    {LOp::Text, "?Prompt95", "72. Adres e-mail"},
    {LOp::Text, "?Prompt90:2", "73. Telefon kontaktowy"},
    {LOp::Text, "?Prompt91", "74. Data wypełnienia formularza"},
};
// The official texts' widths (text_widths.h), and the e-mail address of section H its 80.
constexpr LayoutPatch DlugoscEmaila[] = {{LOp::Picture, "?VAT7:Tekst_104", "@s80"}};
// The contact entries of section H name what they hold: the family's three and the e-mail address.
constexpr LayoutPatch PodpowiedzEmaila[] = {{LOp::Tip, "?VAT7:Tekst_104", "tekst pozycji"}};
// The VAT-ZZ page's reason list keeps the base window's entries rather than the statutory reasons:
// this version reads its refund annexes and never writes them, so that page is never shown and its
// list is offered to no one.
// The annexes' pages carry the headings and numbered rows of their forms, as on VAT-7 (14); the
// header's fields their tool-tips, as the quarterly windows have them, and the boxes theirs.
constexpr auto Uklad19 = polacz(ZamianaG19, WierszeStrony1, WierszeStrony2, WierszeStrony3, PodpisyZakladekZalacznikow,
                                PodpowiedziNaglowka, PodpowiedzProtokolu, PodpowiedzNieKsiegowania, PodpowiedzKwot,
                                PodpowiedziKontaktu, PodpowiedzEmaila, DlugosciTekstowUrzedowych, DlugoscEmaila);
// The head's boxes and the taxpayer's carry their row texts beside them.
constexpr auto Etykiety19 = polacz(EtykietyNaglowkaMiesiecznego, EtykietaUrzedu, EtykietyPodatnika);

}  // namespace

extern const WindowData G19Window;
const WindowData G19Window{
    .base = &G20Window,
    .layout = Uklad19,
    .dispatchPatches = Dyspozycja19,
    .prePostingSort = PrePostingSort::Bound,
    .boxLabels = Etykiety19,
};

}  // namespace vat7
