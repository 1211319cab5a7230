// The personal documents of the KEDU file (ZZA, ZUA, ZIUA, ZWUA, ZCNA): one skeleton and a table
// of sections per document.
#include <array>

#include "engine/exports/ZUS.h"
#include "host/rt/text.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

namespace zus {

namespace {

using host::com::XmlElement;

// A section of elements (its own rule decides whether it is written).
constexpr Wezel sekcjaOsobowa(const char* nazwa, std::span<const Wezel> dzieci, W w = W::Zawsze, Short warunekZ = 0) {
    return {nazwa, 0, F::Grupa, w, warunekZ, 0, dzieci};
}
// A section read through the scratch texts of its block (values cut to 80 characters).
constexpr Wezel blokOsobowy(const char* nazwa, std::span<const Wezel> dzieci, W w) {
    return {nazwa, 0, F::Grupa, w, 0, 0, dzieci, true};
}

// The payer (line 1, components 1 to 9): the same in every document.
constexpr Wezel platnikOsobowe[] = {
    {"p1", 1, F::NIP}, {"p2", 2}, {"p3", 3}, {"p4", 4}, {"p5", 5, F::NrDok}, {"p6", 6}, {"p7", 7}, {"p8", 8},
    {"p9", 9, F::Data, W::Dodatni}};
// The insured person; p3 and p4 only without component 21: when filled (ZUA, ZZA, ZCNA) or always
// (ZIUA, ZWUA). The birth date p7 only when it is a date (above 0), in ZCNA too: a component
// holding 0 or no number would give an empty birth date element.
constexpr Wezel ubezpieczony[] = {
    {"p1", 21}, {"p3", 22, F::Tekst, W::NiePusty, 0, 21}, {"p4", 23, F::NrDok, W::NiePusty, 0, 21},
    {"p5", 24}, {"p6", 25}, {"p7", 26, F::Data, W::Dodatni}};
constexpr Wezel ubezpieczonyZawsze[] = {
    {"p1", 21}, {"p3", 22, F::Tekst, W::Zawsze, 0, 21}, {"p4", 23, F::NrDok, W::Zawsze, 0, 21},
    {"p5", 24}, {"p6", 25}, {"p7", 26, F::Data, W::Dodatni}};

// An address block: postal code, texts, country (and, in some, a ninth text).
constexpr Wezel adresZZA1[] = {{"p1", 37, F::KodPocztowy}, {"p2", 38}, {"p3", 39}, {"p4", 40}, {"p5", 41},
                               {"p6", 42}, {"p7", 43}, {"p8", 44, F::Kraj}};
constexpr Wezel adresZZA2[] = {{"p1", 45, F::KodPocztowy}, {"p2", 46}, {"p3", 47}, {"p4", 48}, {"p5", 49},
                               {"p6", 50}, {"p8", 52, F::Kraj}};
constexpr Wezel adresZZA3[] = {{"p1", 53, F::KodPocztowy}, {"p2", 54}, {"p3", 56}, {"p4", 57}, {"p5", 58},
                               {"p8", 60, F::Kraj}, {"p9", 61}};
constexpr Wezel adresZUA1[] = {{"p1", 52, F::KodPocztowy}, {"p2", 53}, {"p3", 54}, {"p4", 55}, {"p5", 56},
                               {"p6", 57}, {"p7", 58}, {"p8", 59, F::Kraj}};
constexpr Wezel adresZUA2[] = {{"p1", 60, F::KodPocztowy}, {"p2", 61}, {"p3", 62}, {"p4", 63}, {"p5", 64},
                               {"p6", 65}, {"p8", 67, F::Kraj}};
constexpr Wezel adresZUA3[] = {{"p1", 68, F::KodPocztowy}, {"p2", 69}, {"p3", 71}, {"p4", 72}, {"p5", 73},
                               {"p8", 75, F::Kraj}, {"p9", 76}};
constexpr Wezel adresCzlonka[] = {{"p1", 39, F::KodPocztowy}, {"p2", 40}, {"p3", 41}, {"p4", 42}, {"p5", 43},
                                  {"p6", 44}, {"p8", 46, F::Kraj}};

constexpr Wezel trzyTeksty31[] = {{"p1", 31}, {"p2", 32}, {"p3", 33}};
constexpr Wezel grupa31[] = {{"p1", 0, F::Grupa, W::Zawsze, 0, 0, trzyTeksty31}};
constexpr Wezel trzyTeksty27[] = {{"p1", 27}, {"p2", 28}, {"p3", 29}};

// ZZA
constexpr Wezel zzaIV[] = {{"p1", 27}, {"p2", 28}, {"p3", 29}, {"p4", 30}};
constexpr Wezel zzaVI[] = {{"p1", 34, F::Data, W::Zawsze}, {"p2", 36, F::Tekst, W::Zawsze}};
constexpr Wezel zzaVII[] = {{"p1", 35, F::Data, W::Zawsze}, {"p2", 36, F::Tekst, W::Zawsze}};
constexpr Wezel sekcjeZZA[] = {
    sekcjaOsobowa("II", platnikOsobowe), sekcjaOsobowa("III", ubezpieczony), sekcjaOsobowa("IV", zzaIV), sekcjaOsobowa("V", grupa31),
    sekcjaOsobowa("VI", zzaVI, W::Dodatni, 34), sekcjaOsobowa("VII", zzaVII, W::Dodatni, 35),
    // Written when any of its values is given, a country "PL" included.
    blokOsobowy("VIII", adresZZA1, W::Dowolny), blokOsobowy("IX", adresZZA2, W::Adres), blokOsobowy("X", adresZZA3, W::Adres)};

// ZUA
constexpr Wezel zuaIV[] = {{"p1", 27}, {"p2", 28}, {"p3", 29}, {"p4", 30, F::Tekst, W::Zawsze}};
constexpr Wezel zuaVI[] = {{"p1", 34, F::Data}, {"p2", 35, F::Tekst, W::Zawsze}, {"p3", 36, F::Tekst, W::Zawsze},
                           {"p4", 37, F::Tekst, W::Zawsze}, {"p5", 38, F::Tekst, W::Zawsze}};
constexpr Wezel zuaVII[] = {{"p1", 39, F::Data, W::Zawsze}, {"p2", 40, F::Tekst, W::Zawsze}};
constexpr Wezel zuaVIII[] = {{"p1", 41, F::Tekst, W::Zawsze}, {"p2", 42, F::Data, W::NieZero, 41},
                             {"p3", 43, F::Tekst, W::Zawsze}, {"p4", 44, F::Data, W::NieZero, 43},
                             {"p5", 45, F::Tekst, W::Zawsze}, {"p6", 46, F::Data, W::NieZero}};
constexpr Wezel zuaIX[] = {{"p1", 47, F::Data, W::Zawsze}, {"p2", 40, F::Tekst, W::Zawsze}};
constexpr Wezel zuaX[] = {{"p1", 48}, {"p2", 49}, {"p3", 50, F::Data}, {"p4", 51, F::Data}};
constexpr Wezel sekcjeZUA[] = {
    sekcjaOsobowa("II", platnikOsobowe), sekcjaOsobowa("III", ubezpieczony), sekcjaOsobowa("IV", zuaIV), blokOsobowy("V", grupa31, W::Dowolny),
    blokOsobowy("VI", zuaVI, W::Dowolny), sekcjaOsobowa("VII", zuaVII, W::Dodatni, 39), blokOsobowy("VIII", zuaVIII, W::DowolnyTekst),
    sekcjaOsobowa("IX", zuaIX, W::Dodatni, 47), blokOsobowy("X", zuaX, W::Dowolny), blokOsobowy("XI", adresZUA1, W::Adres),
    blokOsobowy("XII", adresZUA2, W::Adres), blokOsobowy("XIII", adresZUA3, W::Adres)};

// ZIUA and ZWUA
constexpr Wezel ziuaIV[] = {
    {"p1", 27}, {"p3", 28, F::Tekst, W::Zawsze, 0, 27}, {"p4", 29, F::NrDok, W::Zawsze, 0, 27},
    {"p5", 30}, {"p6", 31}, {"p7", 32, F::Data, W::Dodatni}};
constexpr Wezel sekcjeZIUA[] = {sekcjaOsobowa("II", platnikOsobowe), sekcjaOsobowa("III", ubezpieczonyZawsze), sekcjaOsobowa("IV", ziuaIV)};
constexpr Wezel zwuaIV[] = {{"p1", 0, F::Grupa, W::Dowolny, 0, 0, trzyTeksty27}, {"p2", 30, F::Data, W::Dodatni},
                            {"p3", 31}};
constexpr Wezel sekcjeZWUA[] = {sekcjaOsobowa("II", platnikOsobowe), sekcjaOsobowa("III", ubezpieczonyZawsze),
                                blokOsobowy("IV", zwuaIV, W::Dowolny)};

// ZCNA: the person, then one IV per family member (line k).
constexpr Wezel sekcjeZCNA[] = {sekcjaOsobowa("II", platnikOsobowe), sekcjaOsobowa("III", ubezpieczony)};
constexpr Wezel czlonekA[] = {
    {"p1", 27, F::LiczbaZTekstu, W::Zawsze}, {"p2", 0, F::DataCzlonka}, {"p3", 30},
    {"p5", 31, F::Tekst, W::NieZero, 0, 30}, {"p6", 32, F::NrDok, W::NieZero, 31, 30}, {"p7", 33}, {"p8", 34},
    {"p9", 35, F::Data, W::NieZero}, {"p10", 36}, {"p11", 37, F::Flaga, W::Jeden}, {"p12", 38}};
constexpr Wezel czlonek[] = {sekcjaOsobowa("A", czlonekA), blokOsobowy("B", adresCzlonka, W::Adres)};

enum class Cel : Byte { Brak, Korekta, Prawda };
enum class DataZamkniecia : Byte { Obliczenia, NaDzien };
struct Dokument {
    Short typPodatku;
    const char* element;
    const char* log;
    Cel cel;   // section I
    std::span<const Wezel> sekcje;
    bool czlonkowie;
    const char* zamkniecie;
    DataZamkniecia data;
};
constexpr Dokument dokumenty[] = {
    {105, "ZUSZZA", "Eksportowanie deklaracji ZUS ZZA dla pracownika %1 na dzień %2 o numerze: %3", Cel::Korekta,
     sekcjeZZA, false, "XI", DataZamkniecia::Obliczenia},
    {100, "ZUSZUA", "Eksportowanie deklaracji ZUS ZUA dla pracownika %1 na dzień %2 o numerze: %3", Cel::Korekta,
     sekcjeZUA, false, "XIV", DataZamkniecia::Obliczenia},
    {101, "ZUSZIUA", "Eksportowanie deklaracji ZUS ZIUA dla pracownika %1 na dzień %2 o numerze: %3", Cel::Prawda,
     sekcjeZIUA, false, "V", DataZamkniecia::Obliczenia},
    {104, "ZUSZWUA", "Eksportowanie deklaracji ZUS ZWUA dla pracownika %1 na dzień %2 o numerze: %3", Cel::Prawda,
     sekcjeZWUA, false, "V", DataZamkniecia::NaDzien},
    {102, "ZUSZCNA", "Eksportowanie deklaracji ZUS ZCNA dla pracownika %1 na dzień %2 o numerze: %3", Cel::Brak,
     sekcjeZCNA, true, "VI", DataZamkniecia::Obliczenia},
};

// The skeleton: log level, document element, section I, the table, the members, the closing section.
void eksportuj(KontekstKEDU& c, const Dokument& d, const Naglowek& n) {
    const Skladniki s = wczytajSkladniki(c, n.GIDNumer, d.typPodatku);
    Short linia = 1;
    Zrodlo z{[&](Short skl) -> const Skladnik* {
                 auto it = s.find({linia, skl});
                 return it == s.end() ? nullptr : &it->second;
             },
             &n, 0};
    auto tekst = [&](Short skl) { return z.skladnik(skl) ? z.skladnik(skl)->Opis : std::string(); };
    const std::string osoba = host::cut(host::CLIP(tekst(25) + " " + tekst(24)), 80);
    c.k.Log->OtworzPoziom(host::OTLUMACZ().TlumaczZmiennyTekst(d.log, osoba, forma::data(n.DataNaDzien),
                                                                std::to_string(n.GIDNumer)));
    XmlElement dok = dodaj(c, c.Korzen, d.element, "");
    if (!dok) return;
    if (d.cel != Cel::Brak) {
        XmlElement i = dodaj(c, dok, "I", "");
        if (!i) return;
        const bool korekta = n.Korekta != 0;
        const std::string wartosc = !korekta || d.cel == Cel::Prawda ? "true" : std::to_string(n.Korekta);
        if (!dodaj(c, i, korekta ? "p2" : "p1", wartosc)) return;
    }
    if (!piszWezly(c, dok, d.sekcje, z)) return;
    if (d.czlonkowie) {
        // One member per line while the lines carry component 36; a member counts when 27 is not 0.
        for (linia = 1;; ++linia) {
            if (forma::liczba(tekst(27)).toInt64() != 0) {
                XmlElement iv = dodaj(c, dok, "IV", "");
                if (!iv || !piszWezly(c, iv, czlonek, z)) return;
            }
            if (!s.count({Short(linia + 1), Short(36)})) break;
        }
        linia = 1;
    }
    const Long dzien = d.data == DataZamkniecia::Obliczenia ? n.DataObliczenia : n.DataNaDzien;
    XmlElement koniec = dodaj(c, dok, d.zamkniecie, "");
    if (!koniec || !dodaj(c, koniec, "p1", forma::data(dzien))) return;
    c.k.Log->ZamknijPoziom(0);
}

}  // namespace

bool EksportujOsobowy(KontekstKEDU& c, const Naglowek& n) {
    for (const Dokument& d : dokumenty)
        if (d.typPodatku == n.TypPodatku) {
            eksportuj(c, d, n);
            return true;
        }
    return false;
}

}  // namespace zus
