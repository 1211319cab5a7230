#include "forms/payroll/KwotyDeklaracji.h"

namespace payroll {
namespace {

constexpr Znacznik N = Znacznik::Brak, K = Znacznik::Kwoty, P = Znacznik::KwotyIPlatnosc;

constexpr PozycjaKwoty Pit4[] = {
    {1, "PIT4:KWOTA_POBRANYPODATEK", "Kwota pobranego podatku:", 0, P, P},
    {2, "PIT4:KWOTA_POTRACONEWYNAGRODZENIE", "Kwota potrąconego wynagrodzenia z tyt. terminowej wpłaty podatku:", 0,
     P, P},
    {3, "PIT4:KWOTA_DOWPLATY", "Kwota do wpłaty:", 0, P, P},
};

constexpr PozycjaKwoty Pit8A[] = {
    {1, "PIT8A:KWOTA_PODATEKRAZEM", "Podatek razem:", 0, P, P},
    {2, "PIT8A:KWOTA_POTRACONEWYNAGRODZENIE",
     "Kwota potrąconego wynagrodzenia z tyt. terminowego wpłacenia podatku:", 0, P, P},
    {3, "PIT8A:KWOTA_DOWPLATY", "Kwota do wpłaty:", 0, P, P},
};

constexpr PozycjaKwoty Ppk[] = {
    {1, "PPK:KWOTA_01", "Suma składek podstawowych na PPK finansowanych przez pracowników: ", 0, P, P},
    {2, "PPK:KWOTA_02", "Suma składek dodatkowych na PPK finansowanych przez pracowników:", 0, P, P},
    {3, "PPK:KWOTA_03", "Suma składek podstawowych na PPK finansowanych przez firmę:", 0, P, P},
    {4, "PPK:KWOTA_04", "Suma składek dodatkowych na PPK finansowanych przez firmę:", 0, P, P},
    {5, "PPK:KWOTA_05", "Sumaryczna kwota składek na PPK do zapłaty:", 0, P, P},
};

// Section IV is on its own tab (one mark column serves it); sections V to IX on the older or the
// version-5 continuation tab, whose marks differ. The fields' order is the reading and writing
// order too (items 25 and 26 after 9): an item is found by its number, so only the line numbers
// of a new DRA's rows follow it.
constexpr PozycjaKwoty Dra[] = {
    {1, "DRA:KWOTA_IV_C01", "Suma kwot składek na ubezp. emeryt. i rentowe", 0, K, K},
    {2, "DRA:KWOTA_IV_C02", "Suma kwot skł. emeryt.i rent.- finansowane przez ubezpieczonych", 0, K, K},
    {3, "DRA:KWOTA_IV_C03", "Suma kwot skł. emeryt. i rent.- finansowane przez płatnika", 0, K, K},
    {4, "DRA:KWOTA_IV_A04", "Kwota skł. na ubezp. emerytalne – finansowane przez budżet państwa", 0, K, K},
    {5, "DRA:KWOTA_IV_A05", "Kwota skł. na ubezp. emerytalne – finansowane przez PFRON", 0, K, K},
    {6, "DRA:KWOTA_IV_B04", "Kwota skł. na ubezp.rentowe – finansowane przez budżet", 0, K, K},
    {7, "DRA:KWOTA_IV_B05", "Kwota skł. na ubezp.rentowe – finansowane przez PFRON", 0, K, K},
    {8, "DRA:KWOTA_IV_D02", "Kwota skł. na ubezpieczenia chorobowe- finansowane przez ubezpieczonych", 0, K, K},
    {9, "DRA:KWOTA_IV_D05", "Kwota skł. na ubezpieczenia chorobowe - finansowane przez PFRON", 0, K, K},
    {25, "DRA:KWOTA_IV_D06", "Kwota skł. na ubezpieczenia chorobowe - finansowane przez płatnika", 4, N, N},
    {26, "DRA:KWOTA_IV_E05", "Kwota skł. na ubezpieczenia wypadkowe - finansowane przez budżet", 4, N, N},
    {10, "DRA:KWOTA_IV_E02", "Kwota skł. na ubezpieczenia wypadkowe - finansowane przez ubezpieczonych", 0, K, K},
    {11, "DRA:KWOTA_IV_E03", "Kwota skł. na ubezpieczenia wypadkowe – finansowane przez płatnika", 0, K, K},
    {12, "DRA:KWOTA_IV_E04", "Kwota skł. na ubezpieczenia wypadkowe – finansowane przez PFRON", 0, K, K},
    {13, "DRA:KWOTA_V_02", "Kwota wynagr. dla płatnika od wypłaconych świadczeń z ubezp. chorobowego", 0, K, N},
    {14, "DRA:KWOTA_V_05", "Łączna kwota świadczeń do potrącenia", 0, K, N},
    {15, "DRA:KWOTA_VI_01", "Kwota do zwrotu przez ZUS", 0, P, P},
    {16, "DRA:KWOTA_VI_02", "Kwota do zapłaty", 0, P, P},
    {17, "DRA:KWOTA_VII_03", "Kwota należnego wynagrodzenia dla płatnika", 0, K, N},
    {18, "DRA:KWOTA_VII_04", "Kwota do zapłaty", 0, P, N},
    {27, "DRA:KWOTA_VII_05", "Kwota skł. na ubezpieczenia zdrowotne - finansowane przez ubezpieczonych", 4, N, N},
    {28, "DRA:KWOTA_VII_06", "Kwota skł. na ubezpieczenia zdrowotne - finansowane przez płatnika", 4, N, N},
    {29, "DRA:KWOTA_VII_07", "Kwota skł. na ubezpieczenia zdrowotne - finansowane przez budżet", 4, N, N},
    {19, "DRA:KWOTA_VIII_01", "Kwota należnych skł. na FP", 0, K, N},
    {20, "DRA:KWOTA_VIII_02", "Kwota należnych składek na FGŚP", 0, K, N},
    {21, "DRA:KWOTA_VIII_03", "Kwota do zapłaty", 0, P, N},
    {24, "DRA:KWOTA_IX_03", "Suma należnych składek na Fundusz Emerytur Pomostowych", 0, P, N},
    // Both under the prompt "Zasiłki z:" of the version-5 tab.
    {30, "DRA:KWOTA_V_06", "ubezp. chorobowego", 5, N, N},
    {31, "DRA:KWOTA_V_07", "ubezp. wypadkowego", 5, N, N},
};

constexpr RodzajDeklaracji Rodzaje[] = {
    {Rodzaj::PIT4, 3, 6272, "PIT-4", "TABKWOTYPIT4", 3, 8626, Pit4},
    {Rodzaj::PIT8A, 6, 6272, "PIT-8A", "TABKWOTYPIT8", 3, 8635, Pit8A},
    {Rodzaj::DRA, 120, 6400, "DRA", "TABKWOTYDRA", 16, 8636, Dra},
    {Rodzaj::PPK, 500, 6402, "PPK", "TABPPK", 5, 30818, Ppk},
};

}  // namespace

std::span<const RodzajDeklaracji> rodzajeDeklaracji() { return Rodzaje; }

const RodzajDeklaracji* rodzajDeklaracji(Short typPodatku) {
    for (const auto& r : Rodzaje)
        if (r.typPodatku == typPodatku) return &r;
    return nullptr;
}

int liczbaPozycji(const RodzajDeklaracji& r, Short wersja) {
    int n = 0;
    for (const auto& p : r.pozycje) n += pozycjaWWersji(p, wersja) ? 1 : 0;
    return n;
}

Decimal Kwoty::get(Long pozycja) const {
    auto it = m_.find(pozycja);
    return it == m_.end() ? Decimal{} : it->second;
}

Decimal doWplatyPit(const Decimal& podatek, const Decimal& potracone) {
    const Decimal d = podatek - potracone;
    return d.sign() < 0 ? Decimal{} : d;
}

Decimal sumaPpk(const Kwoty& k) { return k.get(1) + k.get(2) + k.get(3) + k.get(4); }

Decimal kwotaAnalityczna(const RodzajDeklaracji* r, const Kwoty& k) {
    if (!r) return Decimal{};
    switch (r->rodzaj) {
    case Rodzaj::PIT4:
    case Rodzaj::PIT8A: return k.get(2);
    case Rodzaj::DRA: {
        Decimal s;
        for (Long p : {4, 5, 6, 7, 9, 12, 13, 17}) s += k.get(p);
        return s;
    }
    case Rodzaj::PPK: return k.get(3) + k.get(4);
    }
    return Decimal{};
}

PodElem elementDeklaracji(const PodNag& nag, Long pozycja) {
    PodElem e;
    e.GIDTyp = nag.GIDTyp;
    e.GIDFirma = nag.GIDFirma;
    e.GIDNumer = nag.GIDNumer;
    e.TypPodatku = nag.TypPodatku;
    e.Rok = nag.Rok;
    e.Miesiac = nag.Miesiac;
    e.Pozycja = pozycja;
    return e;
}

Decimal kwotaWiersza(const Decimal& kwotaL, const Decimal& kwotaM) {
    if (kwotaM.isZero() || kwotaM == Decimal{1}) return kwotaL;
    return kwotaL.div(kwotaM, 2);
}

}  // namespace payroll
