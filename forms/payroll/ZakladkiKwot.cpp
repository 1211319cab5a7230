#include "forms/payroll/ZakladkiKwot.h"

#include <string_view>

namespace payroll {
namespace {

namespace ui = host::ui;

constexpr WierszKwot Pit[] = {{1}, {2}, {3}};
constexpr WierszKwot PpkWiersze[] = {{1}, {2}, {3}, {4}, {5}};

// Section IV in the parts of the form: the sums, then pension, disability, sickness and accident
// insurance, each under its heading.
constexpr WierszKwot DraIV[] = {
    {0, "?DRA:PodsekcjaC", "Ubezpieczenia emerytalne i rentowe"},
    {1}, {2}, {3},
    {0, "?DRA:PodsekcjaA", "Ubezpieczenie emerytalne"},
    {4}, {5},
    {0, "?DRA:PodsekcjaB", "Ubezpieczenia rentowe"},
    {6}, {7},
    {0, "?DRA:PodsekcjaD", "Ubezpieczenie chorobowe"},
    {8}, {9}, {25},
    {0, "?DRA:PodsekcjaE", "Ubezpieczenie wypadkowe"},
    {26}, {10}, {11}, {12},
};
constexpr WierszKwot DraV[] = {{13}, {14}};
constexpr WierszKwot DraVV5[] = {{13}, {14}, {0, "?DRA:Zasilki_V5", "Zasiłki z:"}, {30}, {31}};
constexpr WierszKwot DraRozliczenie[] = {{15}, {16}};
constexpr WierszKwot DraZdrowotne[] = {{17}, {18}, {27}, {28}, {29}};
constexpr WierszKwot DraFpFgsp[] = {{19}, {20}, {21}};
constexpr WierszKwot DraFep[] = {{24}};

constexpr const char* NaglowekV = "V. Zestawienie wypłaconych świadczeń i wynagrodzenia dla płatnika";

constexpr SekcjaKwot SekcjePit4[] = {{"?PIT4:Kwoty", "PIT-4", Pit}};
constexpr SekcjaKwot SekcjePit8A[] = {{"?PIT8A:Kwoty", "PIT-8A", Pit}};
constexpr SekcjaKwot SekcjePpk[] = {{"?PPK:Kwoty", "Składki na PPK", PpkWiersze}};
constexpr SekcjaKwot SekcjeDra[] = {
    {"?DRA:SekcjaIV", "IV. Zestawienie należnych składek na ubezpieczenia społeczne", DraIV}};
// The older form settles sections IV and V in section VI.
constexpr SekcjaKwot SekcjeDraCd[] = {
    {"?DRA:SekcjaV", NaglowekV, DraV},
    {"?DRA:SekcjaVI", "VI. Zestawienie należnych składek do zwrotu/zapłaty", DraRozliczenie},
    {"?DRA:SekcjaVII", "VII. Zestawienie należnych składek na ubezpieczenia zdrowotne", DraZdrowotne},
    {"?DRA:SekcjaVIII", "VIII. Zestawienie należnych składek na FP i FGŚP", DraFpFgsp},
    {"?DRA:SekcjaIX", "IX. Zestawienie należnych składek na Fundusz Emerytur Pomostowych", DraFep},
};
// Version 5 settles everything in section IX.
constexpr SekcjaKwot SekcjeDraCdV5[] = {
    {"?DRA:SekcjaV_V5", NaglowekV, DraVV5},
    {"?DRA:SekcjaVI_V5", "VI. Zestawienie należnych składek na ubezpieczenia zdrowotne", DraZdrowotne},
    {"?DRA:SekcjaVII_V5", "VII. Zestawienie należnych składek na FP i FGŚP", DraFpFgsp},
    {"?DRA:SekcjaVIII_V5", "VIII. Zestawienie należnych składek na Fundusz Emerytur Pomostowych", DraFep},
    {"?DRA:SekcjaIX_V5", "IX. Zestawienie należnych składek do zwrotu/zapłaty", DraRozliczenie},
};

// The period spins take a real month and a year of 1990 to 2100, as the lists' do.
constexpr PoleNaglowka NaglowekDra[] = {
    {"?LIDENTYFIKATOR", "?PromptIdentyfikator", "Identyfikator deklaracji:", "@n02"},
    {"?PON:Miesiac", "?PromptMiesiac", "Miesiąc:", "@n02", 1, 12},
    {"?PON:Rok", "?PromptRok", "Rok:", "@n04", 1990, 2100},
};
constexpr PoleNaglowka NaglowekPpk[] = {
    {"?PON:Rok:2", "?PromptRok:2", "Rok:", "@n04", 1990, 2100},
    {"?PON:Miesiac:2", "?PromptMiesiac:2", "Miesiąc:", "@n02", 1, 12},
    {"?LIDENTYFIKATORPPK", "?PromptIdentyfikatorPPK", "Identyfikator deklaracji:", "@n02"},
};

constexpr ZakladkaKwot ZakladkiKwot[] = {
    {"TABKWOTYPIT4", "Kwoty", Rodzaj::PIT4, "", false, nullptr, {}, SekcjePit4},
    {"TABKWOTYPIT8", "Kwoty", Rodzaj::PIT8A, "", false, nullptr, {}, SekcjePit8A},
    {"TABKWOTYDRA", "Kwoty", Rodzaj::DRA, "", false, "?DRA:Deklaracja", NaglowekDra, SekcjeDra},
    {"TABKWOTYDRACD", "Kwoty cd.", Rodzaj::DRA, "", false, nullptr, {}, SekcjeDraCd},
    {"TABKWOTYDRACD_V5", "Kwoty cd.", Rodzaj::DRA, "_V5", true, nullptr, {}, SekcjeDraCdV5},
    {"TABPPK", "Kwoty", Rodzaj::PPK, "", false, "?PPK:Deklaracja", NaglowekPpk, SekcjePpk},
};

const PozycjaKwoty* pozycjaRodzaju(Rodzaj rodzaj, Long nr) {
    for (const auto& r : rodzajeDeklaracji())
        if (r.rodzaj == rodzaj)
            for (const auto& p : r.pozycje)
                if (p.pozycja == nr) return &p;
    return nullptr;
}

}  // namespace

std::span<const ZakladkaKwot> zakladkiKwot() { return ZakladkiKwot; }

std::vector<const PozycjaKwoty*> pozycjeZakladki(const ZakladkaKwot& z) {
    std::vector<const PozycjaKwoty*> v;
    for (const auto& s : z.sekcje)
        for (const auto& w : s.wiersze)
            if (w.pozycja != 0) v.push_back(pozycjaRodzaju(z.rodzaj, w.pozycja));
    return v;
}

std::string kontrolkaKwoty(const ZakladkaKwot& z, const PozycjaKwoty& p) {
    return std::string("?") + p.pole + z.przyrostek;
}

std::string etykietaKwoty(const ZakladkaKwot& z, const PozycjaKwoty& p) {
    return std::string("?Prompt") + p.pole + z.przyrostek;
}

bool zakladkaWidoczna(const ZakladkaKwot& z, const RodzajDeklaracji* r, Short wersja, bool bezPozycjiV5) {
    if (!r) return true;
    if (z.rodzaj != r->rodzaj) return false;
    if (std::string_view(z.kontrolka) == r->zakladka) return true;
    return z.v5 == (wersja >= 5 && !bezPozycjiV5);
}

std::vector<ui::ControlDef> kontrolkiZakladekKwot() {
    std::vector<ui::ControlDef> c;
    for (const auto& z : ZakladkiKwot) {
        c.push_back(ui::tab(std::string("?") + z.kontrolka, z.tekst));
        if (z.grupaNaglowka) {
            c.push_back(ui::group(z.grupaNaglowka, "Deklaracja"));
            for (const auto& p : z.naglowek) {
                c.push_back(ui::prompt(p.etykieta, p.tekst));
                c.push_back(ui::spin(p.kontrolka, p.picture));
                if (p.najmniej != 0 || p.najwiecej != 0) c.back().range(p.najmniej, p.najwiecej);
            }
            c.push_back(ui::end());
        }
        for (const auto& s : z.sekcje) {
            c.push_back(ui::group(s.kontrolka, s.naglowek));
            for (const auto& w : s.wiersze) {
                if (w.pozycja == 0) {
                    c.push_back(ui::prompt(w.kontrolka, w.tekst));
                    continue;
                }
                const PozycjaKwoty* p = pozycjaRodzaju(z.rodzaj, w.pozycja);
                if (!p) continue;
                c.push_back(ui::prompt(etykietaKwoty(z, *p), p->etykieta));
                c.push_back(ui::entry(kontrolkaKwoty(z, *p), z.rodzaj == Rodzaj::PPK ? "@n-21.2" : "@N-15.2"));
            }
            c.push_back(ui::end());
        }
        c.push_back(ui::end());
    }
    return c;
}

}  // namespace payroll
