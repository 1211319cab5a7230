// The DRA with its RCA, RSA and RZA attachments: the loader of the family and the documents, as
// section tables over one writer.
#include <array>
#include <limits>
#include <optional>

#include "engine/exports/ZUS.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

namespace zus {

namespace {

using host::com::XmlElement;

constexpr Short DRA = 126, RCA = 121, RSA = 124, RZA = 123;

// The element names p1..p32 (table rows built below point at them).
constexpr std::array<const char*, 33> p = {"p0",  "p1",  "p2",  "p3",  "p4",  "p5",  "p6",  "p7",  "p8",
                                           "p9",  "p10", "p11", "p12", "p13", "p14", "p15", "p16", "p17",
                                           "p18", "p19", "p20", "p21", "p22", "p23", "p24", "p25", "p26",
                                           "p27", "p28", "p29", "p30", "p31", "p32"};

constexpr Wezel sekcja(const char* nazwa, std::span<const Wezel> dzieci) {
    return {nazwa, 0, F::Grupa, W::Zawsze, 0, 0, dzieci};
}
constexpr Wezel kw(int i, Short skl) { return {p[std::size_t(i)], skl, F::Kwota2, W::Zawsze}; }
constexpr Wezel zeroDRA(int i) { return {p[std::size_t(i)], 0, F::Zero, W::Zawsze}; }

// The payer, read from the DRA's components (also in the attachments).
constexpr Wezel platnik[] = {
    {"p1", 1, F::NIP}, {"p2", 2}, {"p3", 3}, {"p4", 4}, {"p5", 5}, {"p6", 6}, {"p7", 7}, {"p8", 8},
    {"p9", 9, F::DataKwoty, W::KwotaDodatnia}};
constexpr Wezel numerIOkres[] = {{"p1", 0, F::NumerDwieCyfry, W::Zawsze}, {"p2", 0, F::Okres, W::Zawsze}};

constexpr Wezel draI[] = {{"p1", 21, F::Liczba, W::Zawsze}, {"p2", 0, F::Grupa, W::Zawsze, 0, 0, numerIOkres},
                          {"p5", 0, F::ZnakDecyzji}};
constexpr Wezel zalI[] = {{"p1", 0, F::Grupa, W::Zawsze, 0, 0, numerIOkres}};
constexpr Wezel draIII[] = {{"p1", 22, F::Liczba, W::Zawsze}, kw(4, 25)};
constexpr std::array<Wezel, 32> draIV = [] {
    std::array<Wezel, 32> a{};
    for (int i = 1; i <= 12; ++i) a[std::size_t(i - 1)] = kw(i, Short(25 + i));
    for (int i = 13; i <= 18; ++i) a[std::size_t(i - 1)] = zeroDRA(i);
    for (int i = 19; i <= 32; ++i) a[std::size_t(i - 1)] = kw(i, Short(25 + i));
    return a;
}();
constexpr Wezel draV[] = {kw(1, 58), kw(2, 59), kw(3, 60), kw(4, 61), kw(5, 62)};
constexpr Wezel draVI[] = {kw(1, 63), kw(2, 64)};
constexpr Wezel draVII[] = {kw(1, 65), kw(2, 66), kw(3, 67), kw(4, 68)};
constexpr Wezel draVIII[] = {kw(1, 69), kw(2, 70), kw(3, 71)};
constexpr Wezel draIX[] = {kw(1, 72)};
constexpr Wezel draXII[] = {{"p1", 80, F::Liczba, W::Zawsze}, {"p3", 81, F::Liczba, W::Zawsze},
                            {"p4", 82, F::Liczba, W::Zawsze}, {"p6", 83, F::Liczba, W::Zawsze},
                            {"p8", 0, F::DataStempla, W::Zawsze}};
constexpr Wezel sekcjeDRA[] = {sekcja("I", draI),       sekcja("II", platnik),    sekcja("III", draIII),
                               sekcja("IV", draIV),     sekcja("V", draV),        sekcja("VI", draVI),
                               sekcja("VII", draVII),   sekcja("VIII", draVIII),  sekcja("IX", draIX),
                               sekcja("XII", draXII)};

// Section B of a person: codes 21..23, then what the kind writes.
constexpr Wezel kody[] = {{"p1", 21, F::KodLubZero, W::Zawsze}, {"p2", 22, F::KodLubZero, W::Zawsze},
                          {"p3", 23, F::KodLubZero, W::Zawsze}};
constexpr Wezel trzyCyfry[] = {{"p1", 25, F::TrzyCyfry, W::Zawsze}, {"p2", 26, F::TrzyCyfry, W::Zawsze}};
constexpr Wezel rcaB[] = {{"p1", 0, F::Grupa, W::Zawsze, 0, 0, kody},
                          {"p2", 24, F::Liczba, W::KwotaNieZero},
                          {"p3", 0, F::Grupa, W::Zawsze, 0, 0, trzyCyfry},
                          kw(4, 27), kw(5, 28), kw(6, 29), kw(7, 30), kw(8, 31), kw(9, 32), kw(10, 33), kw(11, 34),
                          kw(12, 35), kw(13, 36), kw(15, 38)};
constexpr Wezel rcaC[] = {kw(6, 44)};
// RSA: after p2 the two dates, two numbers and an amount of components 25 to 29.
constexpr Wezel rsaB[] = {{"p1", 0, F::Grupa, W::Zawsze, 0, 0, kody}, {"p2", 24, F::Liczba, W::Zawsze},
                          {"p3", 25, F::DataKwoty, W::Zawsze}, {"p4", 26, F::DataKwoty, W::Zawsze},
                          {"p5", 27, F::Liczba, W::Zawsze}, {"p6", 28, F::Liczba, W::Zawsze}, kw(7, 29)};
constexpr Wezel rzaB[] = {{"p1", 0, F::Grupa, W::Zawsze, 0, 0, kody}, kw(2, 24), kw(3, 25)};
constexpr Wezel rcaIII[] = {sekcja("B", rcaB), sekcja("C", rcaC)};
constexpr Wezel rsaIII[] = {sekcja("B", rsaB)};
constexpr Wezel rzaIII[] = {sekcja("B", rzaB)};

struct Zalacznik {
    Short typ;
    const char* element;
    const char* log;   // %1 month, %2 year, %3 id; translated for each kind (in Polish the text is the same)
    std::span<const Wezel> osoba;   // after section A of III
    const char* zamkniecie;
};
constexpr Zalacznik zalaczniki[] = {
    {RCA, "ZUSRCA", "Eksportowanie dokumentu ZUS RCA na miesiac %1 roku %2 o numerze: %3", rcaIII, "VII"},
    {RSA, "ZUSRSA", "Eksportowanie dokumentu ZUS RSA na miesiac %1 roku %2 o numerze: %3", rsaIII, "VII"},
    {RZA, "ZUSRZA", "Eksportowanie dokumentu ZUS RZA na miesiac %1 roku %2 o numerze: %3", rzaIII, "XIII"},
};

// One attachment's components (with the person's card on component 1000) by (line, component).
struct Rodzina {
    Naglowek dra;
    Skladniki skladnikiDRA;
    std::vector<Naglowek> naglowkiZal;
    std::map<Long, Skladniki> skladnikiZal;   // by attachment id
};

using host::tl;

bool wczytaj(KontekstKEDU& c, Long id, Rodzina& r) {
    auto blad = [&] {
        const std::string tekst = host::FERROR().empty() ? host::ERROR() : host::FERROR();
        c.k.bladPrzetlumaczony(tl("Błąd odczytu składników deklaracji: ") + tekst);
        return false;
    };
    auto naglowek = [](const std::vector<host::Value>& w, std::size_t od) {
        Naglowek n;
        n.GIDNumer = Long(host::valueInt(w[0]));
        n.TypPodatku = Short(host::valueInt(w[od]));
        n.Numer = Long(host::valueInt(w[od + 1]));
        n.Miesiac = Short(host::valueInt(w[od + 2]));
        n.Rok = Short(host::valueInt(w[od + 3]));
        n.ZnakNrDecyzjiPok = host::valueText(w[od + 4]);
        n.TStamp = Long(host::valueInt(w[od + 5]));
        return n;
    };
    // One batch of six queries, read set by set; the declaration id is bound in each of them.
    static const std::string statusy = "  AND PON_Status IN (1,2,0)\r\n";
    static const std::string zalacznik =
        "SELECT PON_Glowna, POS_GIDNumer, POS_GIDLp, POS_TypSkladnika, POS_Opis, POS_KwotaL,"
        "  OSO_Imie1, OSO_Nazwisko, OSO_Pesel, OSO_NIP, OSO_DokNumer, OSO_DokTozsamosci\r\n"
        "FROM HYK.PodNag\r\n"
        "  INNER JOIN HYK.PodSElem ON PON_GIDNumer = POS_GIDNumer\r\n"
        "  LEFT JOIN HYK.OsoKarty ON POS_KwotaL = OSO_ID AND POS_TypSkladnika = 1000\r\n"
        "WHERE PON_TypPodatku= ";
    static const std::string wsadowe =
        " -- do qNagDRA\r\nSELECT   PON_GIDNumer,   PON_TypPodatku,   PON_Numer,   PON_Miesiac,   PON_Rok,   "
        "PON_ZnakNrDecyzjiPok,   PON_TStamp\r\nFROM HYK.PodNag\r\nWHERE    PON_GIDNumer=? AND   PON_TypPodatku= 126" +
        statusy +
        ";\r\n -- do qNagZal\r\nSELECT PON_GIDNumer, PON_Glowna, PON_TypPodatku, PON_Numer, PON_Miesiac, PON_Rok, "
        "PON_ZnakNrDecyzjiPok, PON_TStamp\r\nFROM HYK.PodNag\r\nWHERE PON_Glowna=? AND PON_TypPodatku IN  (121, 124, "
        "123)" +
        statusy + "ORDER BY PON_GIDNumer\r\n" +
        ";\r\n -- do qDeklSElem\r\nSELECT POS_GIDNumer, POS_GIDLp, POS_TypSkladnika, POS_Opis, POS_KwotaL\r\n"
        "FROM HYK.PodSElem INNER JOIN HYK.PodNag ON PON_GIDNumer = POS_GIDNumer\r\n"
        "WHERE PON_GIDNumer=? AND PON_TypPodatku= 126" +
        statusy + "ORDER BY POS_GIDNumer, POS_GIDLp, POS_TypSkladnika\r\n" + ";\r\n -- do qDeklaracjeRCA\r\n" +
        zalacznik + "121 AND PON_Glowna=?" + statusy + "ORDER BY POS_GIDNumer, POS_GIDLp, POS_TypSkladnika\r\n" +
        ";\r\n -- do qDeklaracjeRSA\r\n" + zalacznik + "124 AND PON_Glowna=?" + statusy +
        "ORDER BY PON_Glowna, POS_GIDNumer, POS_GIDLp, POS_TypSkladnika\r\n" + ";\r\n -- do qDeklaracjeRZA\r\n" +
        zalacznik + "123 AND PON_Glowna=?" + statusy + "ORDER BY PON_Glowna, POS_GIDNumer, POS_GIDLp, POS_TypSkladnika\r\n";
    auto& zapytanie = host::db::OADOQUERY();
    zapytanie.MapClear();
    const host::Value idDRA{std::int64_t(id)};
    if (zapytanie.ReadBatch(wsadowe, std::vector<host::Value>(6, idDRA)) != 0) return blad();
    std::optional<Naglowek> dra;
    zapytanie.NextRecordset([&](const std::vector<host::Value>& w) { dra = naglowek(w, 1); });
    zapytanie.MapClear();
    zapytanie.NextRecordset([&](const std::vector<host::Value>& w) { r.naglowkiZal.push_back(naglowek(w, 2)); });
    zapytanie.MapClear();
    zapytanie.NextRecordset([&](const std::vector<host::Value>& w) {
        Skladnik s;
        s.Opis = host::valueText(w[3]);
        s.KwotaL = host::valueDecimal(w[4]).value_or(Decimal{});
        r.skladnikiDRA[{Short(host::valueInt(w[1])), Short(host::valueInt(w[2]))}] = std::move(s);
    });
    for (int rodzaj = 0; rodzaj < 3; ++rodzaj) {
        zapytanie.MapClear();
        zapytanie.NextRecordset([&](const std::vector<host::Value>& w) {
            Skladnik s;
            s.Opis = host::valueText(w[4]);
            s.KwotaL = host::valueDecimal(w[5]).value_or(Decimal{});
            s.Imie1 = host::valueText(w[6]);
            s.Nazwisko = host::valueText(w[7]);
            s.Pesel = host::valueText(w[8]);
            s.NIP = host::valueText(w[9]);
            s.DokNumer = host::valueText(w[10]);
            s.DokTozsamosci = Byte(host::valueInt(w[11]));
            r.skladnikiZal[Long(host::valueInt(w[1]))][{Short(host::valueInt(w[2])), Short(host::valueInt(w[3]))}] =
                std::move(s);
        });
    }
    if (!dra) return false;
    r.dra = *dra;
    return true;
}

bool maLinie(const Skladniki& s, Short linia) {
    auto it = s.lower_bound({linia, std::numeric_limits<Short>::min()});
    return it != s.end() && it->first.first == linia;
}

Zrodlo zrodlo(const Skladniki& s, const Short& linia, const Naglowek& n, Long stempel) {
    return {[&s, &linia](Short skl) -> const Skladnik* {
                auto it = s.find({linia, skl});
                return it == s.end() ? nullptr : &it->second;
            },
            &n, stempel};
}

// The DRA document, line by line; gives the last line found (the attachments read the payer on it).
Short EksportujDRA(KontekstKEDU& c, const Rodzina& r, bool& poziom) {
    Short linia = 1;
    if (!maLinie(r.skladnikiDRA, 1)) return 1;
    if (c.IdZestawu != 0) {
        c.k.Log->OtworzPoziom(host::OTLUMACZ().TlumaczZmiennyTekst(
            "Eksportowanie dokumentu ZUS DRA na miesiac %1 roku %2 o numerze: %3", std::to_string(r.dra.Miesiac),
            std::to_string(r.dra.Rok), std::to_string(r.dra.GIDNumer)));
        poziom = true;
    }
    XmlElement dok = dodaj(c, c.Korzen, "ZUSDRA", "");
    if (!dok) return 1;
    // Section IV's items 13 to 18 are always 0.00 in the file: an amount the DRA holds in their
    // components (38 to 43) is left out, and the user is told which.
    for (const auto& [klucz, s] : r.skladnikiDRA)
        if (klucz.second >= 38 && klucz.second <= 43 && !s.KwotaL.isZero())
            c.k.Log->Dopisz(host::LogOstrzezenie,
                            host::OTLUMACZ().TlumaczZmiennyTekst(
                                "Składnik %1 deklaracji DRA (%2) nie trafia do pliku: pole IV.%3 pliku KEDU ma zawsze "
                                "wartość 0.00.",
                                std::to_string(klucz.second), s.KwotaL.toString(2), std::to_string(klucz.second - 25)));
    const Zrodlo z = zrodlo(r.skladnikiDRA, linia, r.dra, r.dra.TStamp);
    for (; maLinie(r.skladnikiDRA, linia); ++linia)
        if (!piszWezly(c, dok, sekcjeDRA, z)) return linia;
    return Short(linia - 1);
}

// Section A of a person: names and the identifier the card offers first.
bool osoba(KontekstKEDU& c, XmlElement iii, const Skladnik* karta) {
    const Skladnik pusta;
    const Skladnik& k = karta ? *karta : pusta;
    const std::string pesel = forma::tekst(k.Pesel), nip = forma::nip(forma::tekst(k.NIP));
    const std::string p3 = !pesel.empty() ? "P" : !nip.empty() ? "N" : std::to_string(k.DokTozsamosci % 10);
    std::string p4 = host::cut(!pesel.empty() ? pesel : !nip.empty() ? nip : forma::tekst(k.DokNumer), 19);
    if (p4.empty()) p4 = "0";
    XmlElement a = dodaj(c, iii, "A", "");
    return a && dodaj(c, a, "p1", forma::tekst(k.Nazwisko)) && dodaj(c, a, "p2", forma::tekst(k.Imie1)) &&
           dodaj(c, a, "p3", p3) && dodaj(c, a, "p4", p4);
}

void EksportujZalacznik(KontekstKEDU& c, const Rodzina& r, const Zalacznik& d, const Naglowek& n, Short liniaDRA) {
    auto it = r.skladnikiZal.find(n.GIDNumer);
    if (it == r.skladnikiZal.end() || !maLinie(it->second, 1)) return;
    const Skladniki& s = it->second;
    bool poziom = false;
    if (c.IdZestawu != 0) {
        c.k.Log->OtworzPoziom(host::OTLUMACZ().TlumaczZmiennyTekst(d.log, std::to_string(n.Miesiac),
                                                                    std::to_string(n.Rok), std::to_string(n.GIDNumer)));
        poziom = true;
    }
    XmlElement dok = dodaj(c, c.Korzen, d.element, "");
    if (!dok) return;
    const Wezel naglowekZal[] = {sekcja("I", zalI)};
    const Zrodlo zn = zrodlo(s, liniaDRA, n, r.dra.TStamp);
    if (!piszWezly(c, dok, naglowekZal, zn)) return;
    const Wezel sekcjaII[] = {sekcja("II", platnik)};
    if (!piszWezly(c, dok, sekcjaII, zrodlo(r.skladnikiDRA, liniaDRA, r.dra, r.dra.TStamp))) return;
    Short linia = 1;
    const Zrodlo z = zrodlo(s, linia, n, r.dra.TStamp);
    for (; maLinie(s, linia); ++linia) {
        XmlElement iii = dodaj(c, dok, "III", "");
        if (!iii || !osoba(c, iii, z.skladnik(1000)) || !piszWezly(c, iii, d.osoba, z)) return;
    }
    XmlElement koniec = dodaj(c, dok, d.zamkniecie, "");
    if (!koniec || !dodaj(c, koniec, "p1", forma::data(host::TSDATE(r.dra.TStamp)))) return;
    if (poziom) c.k.Log->ZamknijPoziom(0);
}

}  // namespace

void EksportujDRAZZalacznikami(KontekstKEDU& c, const Naglowek& n) {
    Rodzina r;
    if (!wczytaj(c, n.GIDNumer, r)) return;
    bool poziom = false;
    const Short linia = EksportujDRA(c, r, poziom);
    for (const Zalacznik& d : zalaczniki) {
        const Naglowek* pierwszy = nullptr;
        for (const Naglowek& z : r.naglowkiZal) {
            if (z.TypPodatku != d.typ) continue;
            if (!pierwszy) {
                pierwszy = &z;
            } else {
                // A second attachment of a kind would be lost: the file is not written.
                c.k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczZmiennyTekst(
                    "Deklaracja ZUS DRA o numerze %1 ma więcej niż jeden załącznik %2 (numer %3).",
                    std::to_string(n.GIDNumer), d.element + 3, std::to_string(z.GIDNumer)));
            }
        }
        if (pierwszy) EksportujZalacznik(c, r, d, *pierwszy, linia);
    }
    if (poziom) c.k.Log->ZamknijPoziom(0);
}

}  // namespace zus
