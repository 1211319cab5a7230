#pragma once
// Row texts that the official forms of several versions print alike beside the same boxes; a
// window's own table joins them with its own rows (`polacz`).
#include "forms/vat7/window/window_data.h"

namespace vat7 {

// The office the return goes to, where the version's form names the box.
inline constexpr BoxLabel EtykietaUrzedu[] = {
    {"?VAT7:Tekst_5", "6. Urząd skarbowy, do którego adresowana jest deklaracja"},
};

// The head of a quarterly return: the tax number, the quarter and year, the office.
inline constexpr BoxLabel EtykietyNaglowkaKwartalnego[] = {
    {"?VAT7:Tekst_1", "1. Numer identyfikacyjny"},
    {"?VAT7:Tekst_4", "4. Kwartał"},
    {"?VAT7:Tekst_109", "5. Rok"},
    EtykietaUrzedu[0],
};

// The head of a monthly return: the tax number, the month and year.
inline constexpr BoxLabel EtykietyNaglowkaMiesiecznego[] = {
    {"?VAT7:Tekst_1", "1. Numer identyfikacyjny"},
    {"?VAT7:Tekst_4", "4. Miesiąc"},
    {"?VAT7:Tekst_109", "5. Rok"},
};

// The taxpayer's identification (a company or a person).
inline constexpr BoxLabel EtykietyPodatnika[] = {
    {"?VAT7:Tekst_7", "9. Nazwa pełna"},
    {"?VAT7:Tekst_9", "REGON"},
    {"?VAT7:Tekst_157", "9. Nazwisko"},
    {"?VAT7:Tekst_158", "Imię"},
    {"?VAT7:Tekst_159", "Data urodzenia"},
    {"?VAT7:Tekst_160", "PESEL"},
};

// The country and the province of the taxpayer's address on the quarterly returns.
inline constexpr BoxLabel EtykietyKrajuIWojewodztwa[] = {
    {"?VAT7:Tekst_15", "10. Kraj"},
    {"?VAT7:Tekst_16", "11. Województwo"},
};

// The signing person and the date of section H, each after its box's number on the form.
inline constexpr BoxLabel EtykietyOswiadczenia[] = {
    {"?VAT7:Tekst_100", "Imię"},
    {"?VAT7:Tekst_101", "Nazwisko"},
    {"?VAT7:Tekst_135", "Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "Data wypełnienia formularza"},
};

// The first rows of section C.
inline constexpr BoxLabel EtykietyPierwszychDostaw[] = {
    {"?VAT7:Liczba_58", "1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku"},
    {"?VAT7:Liczba_144", "2. Dostawa towarów oraz świadczenie usług poza terytorium kraju"},
    {"?VAT7:Liczba_191", "2a. w tym świadczenie usług, o których mowa w art. 100 ust. 1 pkt 4 ustawy"},
    {"?VAT7:Liczba_61", "3. Dostawa towarów oraz świadczenie usług na teryt. kraju opodatkowana stawką 0%"},
    {"?VAT7:Liczba_145", "3a. w tym dostawa towarów, o której mowa w art.129 ustawy"},
};

// Section C: the 7 % / 8 % and 22 % / 23 % supplies.
inline constexpr BoxLabel EtykietyStawek[] = {
    {"?VAT7:Liczba_63", "5. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 7% albo 8%"},
    {"?VAT7:Liczba_64", "5. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 7% albo 8%"},
    {"?VAT7:Liczba_65", "6. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 22% albo 23%"},
    {"?VAT7:Liczba_66", "6. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 22% albo 23%"},
};

// Section C from the intra-Community supplies to the import of goods.
inline constexpr BoxLabel EtykietyDostawINabyc[] = {
    {"?VAT7:Liczba_123", "7. Wewnątrzwspólnotowa dostawa towarów"},
    {"?VAT7:Liczba_59", "8. Eksport towarów"},
    {"?VAT7:Liczba_125", "9. Wewnątrzwspólnotowe nabycie towarów"},
    {"?VAT7:Liczba_126", "9. Wewnątrzwspólnotowe nabycie towarów"},
    {"?VAT7:Liczba_148", "10. Import towarów, podlegający rozliczeniu zgodnie z art. 33a ustawy"},
    {"?VAT7:Liczba_149", "10. Import towarów, podlegający rozliczeniu zgodnie z art. 33a ustawy"},
};

// Section E: the input total, the cash registers, the waived tax and the tax to pay.
inline constexpr BoxLabel EtykietyZobowiazania[] = {
    {"?VAT7:Liczba_73", "Razem kwota podatku naliczonego do odliczenia"},
    {"?VAT7:Liczba_93", "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym"},
    {"?VAT7:Liczba_118", "Kwota podatku objęta zaniechaniem poboru"},
    {"?VAT7:Liczba_94", "Kwota podatku podlegajacego wpłacie do urzędu skarbowego"},
};

// Section D.2's purchases and section D.3's corrections.
inline constexpr BoxLabel EtykietyNabyc[] = {
    {"?VAT7:Liczba_47", "1. Nabycie towarów i usług zaliczanych u podatnika do środków trwałych"},
    {"?VAT7:Liczba_48", "1. Nabycie towarów i usług zaliczanych u podatnika do środków trwałych"},
    {"?VAT7:Liczba_51", "2. Nabycie towarów i usług pozostałych"},
    {"?VAT7:Liczba_52", "2. Nabycie towarów i usług pozostałych"},
    {"?VAT7:Liczba_132", "Korekta podatku naliczonego od nabycia środków trwałych"},
    {"?VAT7:Liczba_133", "Korekta podatku naliczonego od pozostałych nabyć"},
};

// Section E: the refunded cash registers (the G13 forms print their box by its number alone).
inline constexpr BoxLabel EtykietyKasDoZwrotu[] = {
    {"?VAT7:Liczba_96", "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu"},
};

// Section E from the surplus of input tax to the amount carried forward.
inline constexpr BoxLabel EtykietyNadwyzkiIZwrotu[] = {
    {"?VAT7:Liczba_97", "Nadwyżka podatku naliczonego nad należnym"},
    {"?VAT7:Liczba_98", "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika"},
    {"?VAT7:Liczba_150", "Kwota do zwrotu w terminie 25 dni"},
    {"?VAT7:Liczba_147", "60 dni"},
    {"?VAT7:Liczba_140", "180 dni"},
    {"?VAT7:Liczba_99", "Kwota do przeniesienia na następny okres rozliczeniowy"},
};

// Section C from the 3 % / 5 % supplies on and box 47 of section D.1, as the quarterly forms of
// generation G13 print them (VAT-7K (7), VAT-7D (4)) beside the intra-Community supplies and
// imports (EtykietyDostawINabyc): the rates named "odpowiednio", the import of services of art. 28b
// and the totals; the reverse charge's row each form spells its own way.
inline constexpr BoxLabel EtykietyStronG13[] = {
    {"?VAT7:Liczba_111", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 3% albo 5%"},
    {"?VAT7:Liczba_112", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 3% albo 5%"},
    {"?VAT7:Liczba_63", "5. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 7% albo 8%"},
    {"?VAT7:Liczba_64", "5. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 7% albo 8%"},
    {"?VAT7:Liczba_65", "6. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 22% albo 23%"},
    {"?VAT7:Liczba_66", "6. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 22% albo 23%"},
    {"?VAT7:Liczba_127", "11. Import usług"},
    {"?VAT7:Liczba_128", "11. Import usług"},
    {"?VAT7:Liczba_192", "11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 28b ustawy"},
    {"?VAT7:Liczba_193", "11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 28b ustawy"},
    {"?VAT7:Liczba_116", "13. Podatek należny od towarów objętych spisem z natury"},
    {"?VAT7:Liczba_129", "14. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu wykazanego w poz. 34"},
    {"?VAT7:Liczba_146", "Razem podstawa opodatkowania/podatek należny"},
    {"?VAT7:Liczba_70", "Razem podstawa opodatkowania/podatek należny"},
    {"?VAT7:Liczba_29", "Kwota nadwyżki z poprzedniej deklaracji"},
};

}  // namespace vat7
