// EKSPORTXMLDEKLDEF: the official files of the annual payer's declarations PIT-4R and PIT-8AR with
// their ORD-ZU attachment, on the export frame of the VAT declarations.
#include <algorithm>
#include <map>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/Wezly.h"
#include "engine/vatxml/wersje/RegulyPIT.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace vatxml {

namespace {

using host::com::XmlElement;

constexpr Short PIT4R = TypPodatkuPIT4R, PIT8AR = TypPodatkuPIT8AR, ORDZU = TypPodatkuORDZU;
constexpr std::size_t PozycjiPIT = 1000;

constexpr const char* PouczeniePIT =
    "W przypadku niewpłacenia w obowiązującym terminie kwot z poz. od 167 do 178 lub wpłacenia ich w niepełnej "
    "wysokości, niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy "
    "z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn. "
    "zm.).";
constexpr const char* OswiadczeniePIT =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za uchybienie obowiązkom "
    "płatnika.";

// The subject's elements and the items they are read from (the birth date is a day number).
struct PolePodmiotuPIT {
    Short pozycja;
    const char* element;
    std::string DanePodmiotu::*pole;
    std::size_t szerokosc;
};
const PolePodmiotuPIT PolaPodmiotuPIT[] = {
    {1, "NIP", &DanePodmiotu::NIP, 20},           {8, "PelnaNazwa", &DanePodmiotu::PelnaNazwa, 255},
    {9, "KodKraju", &DanePodmiotu::KodKraju, 30}, {10, "Wojewodztwo", &DanePodmiotu::Wojewodztwo, 30},
    {11, "Powiat", &DanePodmiotu::Powiat, 30},    {12, "Gmina", &DanePodmiotu::Gmina, 30},
    {13, "Ulica", &DanePodmiotu::Ulica, 50},      {14, "NrDomu", &DanePodmiotu::NrDomu, 20},
    {15, "NrLokalu", &DanePodmiotu::NrLokalu, 20}, {16, "Miejscowosc", &DanePodmiotu::Miejscowosc, 40},
    {17, "KodPocztowy", &DanePodmiotu::KodPocztowy, 20}, {18, "Poczta", &DanePodmiotu::Poczta, 40},
    {701, "REGON", &DanePodmiotu::REGON, 32},     {702, "Nazwisko", &DanePodmiotu::Nazwisko, 81},
    {703, "ImiePierwsze", &DanePodmiotu::ImiePierwsze, 30}, {704, "DataUrodzenia", nullptr, 0},
};

std::string przycietyPIT(std::string_view t) { return host::LEFT(host::CLIP(t)); }

const char* symbol(Short typPodatku) {
    return typPodatku == PIT4R ? "PIT-4R" : typPodatku == PIT8AR ? "PIT-8AR" : nullptr;
}

bool obslugiwanaPIT(KontekstEksportu& k) { return symbol(k.Naglowek.TypPodatku) != nullptr; }

void ustalNazwePIT(KontekstEksportu& k) {
    UstalKatalog(k);
    const Short t = k.Naglowek.TypPodatku;
    k.NazwaPliku = symbol(t) ? k.KatalogEksportu + (t == PIT4R ? "PIT4R_" : "PIT8AR_") + std::to_string(k.Naglowek.Rok) +
                                   PrzyrostekNazwyPliku(k.Naglowek.Numer, k.Naglowek.Korekta) + ".xml"
                             : std::string();
}

// The declaration's items (subject fields, items 1..1000) and its ORD-ZU attachment.
void WczytajPozycjePIT(KontekstEksportu& k) {
    k.TekstyPozycjiPIT.assign(PozycjiPIT + 1, std::string());
    k.KwotyPozycjiPIT.assign(PozycjiPIT + 1, Decimal());
    DanePodmiotu& d = k.Podmiot;
    przegladajElementy([&](const PodElem& e) {
        const Short n = e.GIDLp;
        auto tekst = [&](std::size_t szer) { return host::cut(e.Opis, szer); };
        switch (n) {
            case 6: k.CelZlozenia = Byte(e.KwotaL.toInt64()); break;
            case 7: d.RodzajPodmiotu = Byte(e.KwotaL.toInt64()); break;
            case 704: d.DataUrodzenia = std::to_string(e.KwotaL.toInt64()); break;
            default:
                for (const auto& p : PolaPodmiotuPIT)
                    if (p.pozycja == n && p.pole) d.*p.pole = tekst(p.szerokosc);
                break;
        }
        if (n >= 1 && std::size_t(n) <= PozycjiPIT) {
            k.TekstyPozycjiPIT[std::size_t(n)] = tekst(255);
            // An item without its divisor stays 0, as the form stores every amount with one.
            if (!e.KwotaM.isZero()) k.KwotyPozycjiPIT[std::size_t(n)] = e.KwotaL.div(e.KwotaM, 2);
        }
    });
    // The newest ORD-ZU wins; the id is bound.
    auto& z = k.Zalaczniki.ORDZU;
    z = {};
    host::db::runSqlParams(
        "SELECT PON_GIDNumer, PON_TypPodatku, PON_Wersja, PON_TrescUzasadnienia FROM HYK.PodNag LEFT JOIN HYK.PodElem "
        "ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer AND POE_GIDLp > 10 WHERE PON_Glowna = ? "
        "ORDER BY PON_GIDNumer, POE_GIDLp",
        {host::Value(Long(k.Naglowek.GIDNumer))}, [&](const std::vector<host::Value>& r) {
            if (r.size() < 4 || host::valueInt(r[1]) != ORDZU) return;
            z.GIDNumer = Long(host::valueInt(r[0]));
            z.Wersja = Short(host::valueInt(r[2]));
            z.TrescUzasadnienia = host::cut(host::valueText(r[3]), 3500);
        });
}

Byte NaglowekPIT(KontekstEksportu& k) {
    const PodNag& n = k.Naglowek;
    if (dolaczPonownie(k, k.WezelDeklaracja, k.WezelNaglowek, ". ") == Krok::Stop) return 0;
    k.WezelBiezacy = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, "KodFormularza", k.SymbolFormularza);
    if (!k.WezelBiezacy) {
        k.BladEksportu = 1;
        return 0;
    }
    k.DokumentXML->setAttribute(k.WezelBiezacy, "kodSystemowy", k.SymbolFormularza + " (" + std::to_string(n.Wersja) + ")");
    if (k.SymbolFormularza.starts_with("PIT")) {
        k.DokumentXML->setAttribute(k.WezelBiezacy, "kodPodatku", "PIT");
        k.DokumentXML->setAttribute(k.WezelBiezacy, "rodzajZobowiazania", "P");
    }
    auto el = [&](const char* nazwa, const std::string& tekst) {
        return dodajWezel(k, k.WezelNaglowek, nazwa, tekst, Wymagany::Tak, nazwa, ". ", " : ");
    };
    if (el("WariantFormularza", std::to_string(n.Wersja)) == Krok::Stop) return 0;
    k.WezelBiezacy = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, "CelZlozenia", std::to_string(k.CelZlozenia));
    if (host::CCCATCH() || !k.WezelBiezacy) {
        k.bladPrzetlumaczony("Błąd dodania znacznika CelZlozenia : " + KontekstEksportu::bladCom());
        return 0;
    }
    k.DokumentXML->setAttribute(k.WezelBiezacy, "poz", "P_6");
    if (!znacznikNaglowka(k, "Rok", std::to_string(n.Rok), "Rok. ", false)) return 0;
    // A year floor is reported, yet the file is still written.
    if (n.Rok < 2008 && k.Log) k.Log->Dopisz(host::LogBlad, "Nie można utworzyć pliku dla deklaracji sprzed 2008 roku.");
    el("KodUrzedu", k.KodUrzedu);
    return 0;
}

// PIT-4R (3): the pairs of boxes 19..24 and 31..36 with the boxes six further, then 43..178, zeros
// included, then 179 when it has a text; PIT-8AR (1): the boxes 19..178 that are not 0.
void PozycjePIT(KontekstEksportu& k) {
    const PodNag& n = k.Naglowek;
    auto el = [&](std::size_t nr, const std::string& tekst) {
        if (host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelPozycje, "P_" + std::to_string(nr), tekst)) return true;
        k.BladEksportu = 1;
        return false;
    };
    auto kwota = [&](std::size_t nr) { return el(nr, k.KwotyPozycjiPIT[nr].toPlainString()); };
    if (k.SymbolFormularza == "PIT-4R" && n.Wersja == 3) {
        for (std::size_t od : {19u, 31u})
            for (std::size_t nr = od; nr < od + 6; ++nr)
                if (!kwota(nr) || !kwota(nr + 6)) return;
        for (std::size_t nr = 43; nr <= 178; ++nr)
            if (!kwota(nr)) return;
        const std::string t = przycietyPIT(k.TekstyPozycjiPIT[179]);
        if (!t.empty()) el(179, host::PODMIENSTRINGDLAXML(t));
    } else if (k.SymbolFormularza == "PIT-8AR" && n.Wersja == 1) {
        for (std::size_t nr = 19; nr <= 178; ++nr)
            if (!k.KwotyPozycjiPIT[nr].isZero() && !kwota(nr)) return;
    }
}

// ORD-ZU: written whenever the declaration has one, a blank justification failing on P_13.
void ZalacznikORDZU(KontekstEksportu& k) {
    const auto& z = k.Zalaczniki.ORDZU;
    if (z.GIDNumer <= 0) return;
    XmlElement sekcja = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelZalaczniki, "Zalacznik_ORD-ZU", "");
    XmlElement naglowek = sekcja ? host::XMLDODAJWEZEL(*k.DokumentXML, sekcja, "Naglowek", "") : XmlElement();
    if (!naglowek) {
        k.BladEksportu = 1;
        return;
    }
    zapisanoSekcje(k, "Naglowek");
    if (dolaczPonownie(k, sekcja, naglowek, ". ") == Krok::Stop) return;
    XmlElement kod = host::XMLDODAJWEZEL(*k.DokumentXML, naglowek, "KodFormularza", "ORD-ZU");
    if (!kod) {
        k.BladEksportu = 1;
        return;
    }
    if (z.Wersja == 2) k.DokumentXML->setAttribute(kod, "kodSystemowy", "ORD-ZU (2)");
    if (dodajWezel(k, naglowek, "WariantFormularza", std::to_string(z.Wersja), Wymagany::Tak, {}, ". ", " : ") == Krok::Stop)
        return;
    zapisanoSekcje(k, "Naglowek");
    XmlElement pozycje = host::XMLDODAJWEZEL(*k.DokumentXML, sekcja, "PozycjeSzczegolowe", "");
    if (!pozycje) {
        k.BladEksportu = 1;
        return;
    }
    dodajWezel(k, pozycje, "P_13", host::PODMIENSTRINGDLAXML(przycietyPIT(z.TrescUzasadnienia)), Wymagany::Tak, {}, ". ", " : ");
    zapisanoSekcje(k, "PozycjeSzczegolowe");
    zapisanoSekcje(k, "Zalacznik_ORD-ZU");
}

// The document of both forms.
void DokumentPIT(KontekstEksportu& k) {
    const PodNag& n = k.Naglowek;
    k.Podmiot.KodKraju = host::cut(kodKraju(k.Podmiot.KodKraju), 30);
    {
        host::db::BufferGuard<Urzedy> zachowaj;
        host::db::buf<Urzedy>() = Urzedy{};
        host::db::buf<Urzedy>().GIDNumer = n.USNumer;
        if (n.USNumer == 0 || host::db::GET<Urzedy>() != 0) {
            k.blad("Błędny numer urzędu (PON_USNumer). ");
            return;
        }
    }
    k.KodUrzedu = host::cut(KodUrzeduDeklaracji(n.Status, n.USNumer, k.TekstyPozycjiPIT[PozycjaKodUrzedu]), 4);
    if (!utworzDokument(k, ". ", ". ")) return;
    k.FolderSchematu = k.SymbolFormularza.starts_with("PIT") ? "PIT" : "";
    // The text for sending carries them too (a file without a namespace names its schema only
    // here), the namespace first as the signed document writes it: what is sent is the file.
    if (!atrybutKorzenia(k, "xmlns:xsi", XsiNamespace, "xmlns:xsi: ") ||
        !atrybutKorzenia(k, "xsi:noNamespaceSchemaLocation",
                         host::Grupa_konfiguracji().AdresRepozytorium + "/Repozytorium/Deklaracje/" + k.FolderSchematu +
                             "/" + k.SymbolFormularza + "(" + std::to_string(n.Wersja) + ")_v1-0.xsd",
                         "Błąd dodania atrybutu xsi:noNamespaceSchemaLocation: "))
        return;

    if (!sekcjaKorzenia(k, "Naglowek", k.WezelNaglowek, [&] { NaglowekPIT(k); })) return;
    RegulyPodmiotu p;
    p.regon = RegulyPodmiotu::Regon::Wymagany;
    p.stopPoIdentyfikacji = true;
    p.poleRodzaju = 7;
    p.adres = true;
    if (!sekcjaKorzenia(k, "Podmiot1", k.WezelPodmiot1, [&] { Podmiot1Dane(k, p); }, "Podmiot")) return;
    k.DokumentXML->setAttribute(k.WezelPodmiot1, "rola", "Płatnik");
    if (!sekcjaKorzenia(k, "PozycjeSzczegolowe", k.WezelPozycje, [&] { PozycjePIT(k); })) return;
    if (!elementKoncowy(k, "Pouczenie", k.PouczenieTekst, k.WezelPouczenie)) return;
    if (!elementKoncowy(k, "Oswiadczenie", k.OswiadczenieTekst, k.WezelOswiadczenie)) return;
    k.WezelZalaczniki = host::XMLDODAJWEZEL(*k.DokumentXML, k.ElementDeklaracja, "Zalaczniki", "");
    if (k.WezelZalaczniki) ZalacznikORDZU(k);
    else k.BladEksportu = 1;   // the section cannot be written: never a file without it
    zapisanoSekcje(k, "Zalaczniki");

    if (!SPRAWDZKODKRAJU(k.Podmiot.KodKraju)) k.blad("Błędny kod kraju. ");
    const std::string urzad = przycietyPIT(k.KodUrzedu);
    if (urzad.empty()) k.blad("Błędny numer urzędu (PON_USNumer). ");
    else if (!SPRAWDZKODUS(urzad)) k.blad("Błędny kod urzędu. ");
    ZapiszPlikXML(k);
}

Krok generujPIT(KontekstEksportu& k, bool obsl) {
    const PodNag& n = k.Naglowek;
    if (!obsl) {
        // Neither PIT-4R nor PIT-8AR: no document, a failed export that says why.
        k.blad("Eksport deklaracji o rodzaju podatku " + std::to_string(n.TypPodatku) + " nie jest obsługiwany.");
        return Krok::Dalej;
    }
    k.SymbolFormularza = symbol(n.TypPodatku);
    WczytajPozycjePIT(k);
    k.Log->OtworzPoziom((k.Tryb == 0 ? "Eksportowanie dokumentu " : "Generowanie pliku xml dla dokumentu ") +
                        k.SymbolFormularza + " na rok " + std::to_string(n.Rok) + " o numerze: " + std::to_string(n.GIDNumer));
    k.BladEksportu = 0;
    const bool pouczenie = (n.TypPodatku == PIT4R && n.Wersja == 3) || (n.TypPodatku == PIT8AR && n.Wersja == 1);
    k.PouczenieTekst = pouczenie ? PouczeniePIT : "";
    k.OswiadczenieTekst = OswiadczeniePIT;
    DokumentPIT(k);
    return Krok::Dalej;
}

constexpr RamkaEksportu RamkaPIT{"EksportXMLDeklDef", true, "", obslugiwanaPIT, ustalNazwePIT, generujPIT};

// The form code a user-defined declaration's receipt must carry: a PIT's as its export writes it,
// a JPK's as its file writes it (the JPK gateway's receipt names the file's KodFormularza).
const char* kodDeklaracjiDefiniowanej(const PodNag& n) {
    if (const char* pit = symbol(n.TypPodatku)) return pit;
    if (!SilnikDeklaracjiClass().CzyJPK(n.TypPodatku)) return nullptr;
    thread_local std::string kod;
    kod = KodFormularzaDefiniowanej(n);
    return kod.empty() ? nullptr : kod.c_str();
}

const bool zarejestrowanyKodPIT = (zarejestrujKodFormularza(TypDeklaracjiDefiniowanej, kodDeklaracjiDefiniowanej), true);

// The other declarations of the kind and year of a PIT, each as the list names it with its status:
// "PIT-4R/1/2026 (Bufor)"; `zlozone` those filed (accepted or approved), else the others.
std::vector<std::string> deklaracjeRokuPIT(const PodNag& n, bool zlozone) {
    static const char* const statusy[] = {"Bufor", "Zaakceptowana", "Zatwierdzona", "Anulowana", "Usunięta"};
    std::vector<std::string> wynik;
    const char* kod = symbol(n.TypPodatku);
    if (!kod) return wynik;
    host::db::runSqlParams(
        "SELECT PON_Numer, PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_TypPodatku = ? AND PON_Rok = ? AND "
        "PON_GIDNumer <> ? AND (PON_Status IN (1, 2)) = ? ORDER BY PON_Numer",
        {std::int64_t{n.GIDTyp}, std::int64_t{n.TypPodatku}, std::int64_t{n.Rok}, std::int64_t{n.GIDNumer},
         std::int64_t{zlozone ? 1 : 0}},
        [&](const std::vector<host::Value>& r) {
            const auto st = host::valueInt(r[1]);
            wynik.push_back(std::string(kod) + "/" + std::to_string(host::valueInt(r[0])) + "/" + std::to_string(n.Rok) +
                            " (" + (st >= 0 && st < 5 ? statusy[st] : "?") + ")");
        });
    return wynik;
}

std::string polaczone(const std::vector<std::string>& t) {
    std::string w;
    for (const auto& x : t) w += (w.empty() ? "" : ", ") + x;
    return w;
}

}  // namespace

bool AkceptacjaZlozeniaPIT(const PodNag& n, Long cel, std::vector<std::string>* zapytane) {
    if (zapytane) zapytane->clear();
    if (cel != 1 || n.GIDTyp != TypDeklaracjiDefiniowanej || !symbol(n.TypPodatku)) return true;
    const auto zlozone = deklaracjeRokuPIT(n, true);
    if (zapytane) *zapytane = zlozone;
    if (zlozone.empty()) return true;
    return host::HYKERR(30468, "Za rok " + std::to_string(n.Rok) + " złożono już deklarację " + polaczone(zlozone) +
                                   ", a ta ma w polu 6 \"Cel złożenia\" 1 (złożenie deklaracji): urząd przyjąłby ją jako "
                                   "drugie złożenie, zmianę złożonej składa się korektą (cel 2). Czy mimo to ją "
                                   "zaakceptować?") == host::ButtonYes;
}

bool ZlozeniaPITBezZmian(const PodNag& n, Long cel, const std::vector<std::string>& zapytane) {
    if (cel != 1 || n.GIDTyp != TypDeklaracjiDefiniowanej || !symbol(n.TypPodatku)) return true;
    // By the declaration ("PIT-4R/1/2026"): one approved since it was asked about is no new filing.
    auto bezStatusu = [](const std::string& z) { return z.substr(0, z.find(" (")); };
    std::vector<std::string> nowe;
    for (const auto& z : deklaracjeRokuPIT(n, true))
        if (std::none_of(zapytane.begin(), zapytane.end(), [&](const std::string& a) { return bezStatusu(a) == bezStatusu(z); }))
            nowe.push_back(z);
    if (nowe.empty()) return true;
    host::HYKERR(2861, "Od sprawdzenia złożeń roku " + std::to_string(n.Rok) + " złożono deklarację " + polaczone(nowe) +
                           ": ta, z polem 6 \"Cel złożenia\" 1 (złożenie deklaracji), byłaby kolejnym złożeniem tego roku.",
                       "Deklaracja nie została zaakceptowana. Zmianę złożonej składa się korektą (cel 2).");
    return false;
}

Short pozycjaPodmiotuPIT(std::string_view element) {
    for (const auto& p : PolaPodmiotuPIT)
        if (element == p.element) return p.pozycja;
    return 0;
}

std::vector<std::string> UwagiPozycjiPIT(const PodNag& n) {
    std::vector<std::string> uwagi;
    const char* kod = symbol(n.TypPodatku);
    const std::string kodSystemowy = kod ? std::string(kod) + " (" + std::to_string(n.Wersja) + ")" : std::string();
    const auto* formularz = std::find_if(std::begin(wersje::FormularzePIT), std::end(wersje::FormularzePIT),
                                         [&](const wersje::FormularzPIT& f) { return kodSystemowy == f.kodSystemowy; });
    if (formularz == std::end(wersje::FormularzePIT)) return uwagi;
    // The text, the amount (with its divisor, as the file's boxes take it) and the whole number the
    // file's purpose, kind and birth date are read from.
    struct Wartosc {
        std::string tekst;
        Decimal kwota;
        Long liczba = 0;
    };
    std::map<Short, Wartosc> pozycje;
    host::db::runSqlParams("SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = ? AND "
                           "POE_GIDNumer = ?",
                           {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}}, [&](const std::vector<host::Value>& r) {
                               const Decimal l = host::valueDecimal(r[2]).value_or(Decimal{}), m = host::valueDecimal(r[3]).value_or(Decimal{});
                               pozycje[Short(host::valueInt(r[0]))] = {przycietyPIT(host::valueText(r[1])),
                                                                       m.isZero() ? Decimal() : l.div(m, 2),
                                                                       Long(l.toInt64())};
                           });
    std::map<Long, std::string> nazwy;
    host::db::runSqlParams("SELECT DPE_Numer, DPE_Nazwa FROM HYK.DefPodElem WHERE DPE_DPNID = ?", {std::int64_t{n.DPNID}},
                           [&](const std::vector<host::Value>& r) { nazwy[Long(host::valueInt(r[0]))] = host::CLIP(host::valueText(r[1])); });
    auto pole = [&](Short nr) {
        const auto it = nazwy.find(nr);
        return "pole " + std::to_string(nr) + (it == nazwy.end() || it->second.empty() ? "" : " \"" + it->second + "\"") +
               " deklaracji " + kod;
    };
    auto tekst = [&](Short nr) { return pozycje.count(nr) ? pozycje[nr].tekst : std::string(); };
    auto kwota = [&](Short nr) { return pozycje.count(nr) ? pozycje[nr].kwota : Decimal(); };
    auto liczba = [&](Short nr) { return pozycje.count(nr) ? pozycje[nr].liczba : Long(0); };
    const std::string brak = ": brak wartości";

    if (const Long cel = liczba(6); !std::any_of(std::begin(wersje::CeleZlozeniaPIT), std::end(wersje::CeleZlozeniaPIT),
                                                 [&](Byte c) { return cel == c; }))
        uwagi.push_back(pole(6) + ": wartość " + std::to_string(cel) +
                        ", a plik przyjmuje 1 (złożenie deklaracji) lub 2 (korekta deklaracji)");
    // A correction corrects a filed declaration of its kind and year: one in "Bufor" or cancelled
    // was never filed (or was withdrawn), so the office would have nothing to correct.
    if (liczba(6) == 2 && deklaracjeRokuPIT(n, true).empty()) {
        const auto inne = deklaracjeRokuPIT(n, false);
        uwagi.push_back(pole(6) + ": korekta (2), a za rok " + std::to_string(n.Rok) + " nie złożono deklaracji " + kod +
                        ", którą by korygowała" + (inne.empty() ? std::string() : " (" + polaczone(inne) + " nie jest złożona)") +
                        ": zaakceptuj najpierw deklarację, którą korekta poprawia, albo wpisz 1 (złożenie deklaracji)");
    }
    if (n.Rok < wersje::PierwszyRokPIT)
        uwagi.push_back("rok deklaracji " + std::to_string(n.Rok) + ": plik przyjmuje deklaracje od roku " +
                        std::to_string(wersje::PierwszyRokPIT));
    if (n.USNumer == 0) uwagi.push_back("urząd skarbowy deklaracji (przycisk urzędu w nagłówku)" + brak);
    // The payer's branch: the item's kind, else the company's (as the file takes it), else an organisation.
    Long rodzaj = liczba(7);
    if (rodzaj != 1 && rodzaj != 2) rodzaj = rodzajZDanychFirmy(tekst(1));
    if (rodzaj != 1 && rodzaj != 2)
        uwagi.push_back(pole(7) + brak + " (1 płatnik niebędący osobą fizyczną, 2 osoba fizyczna)");
    const std::string kraj = tekst(9);
    const char* galezie[] = {rodzaj == 2 ? "OsobaFizyczna" : "OsobaNiefizyczna",
                             kraj.empty() || kodKraju(kraj) == "PL" ? "AdresPol" : "AdresZagr"};
    for (const char* galaz : galezie)
        for (const auto& w : wersje::WymaganePodmiotuPIT) {
            if (std::string_view(w.galaz) != galaz) continue;
            for (const char* element : w.elementy) {
                if (!element) break;
                const Short nr = pozycjaPodmiotuPIT(element);
                const bool pusta = nr == 704 ? liczba(nr) <= 0 && tekst(nr).empty()
                                 : nr == 1   ? numerVat(tekst(nr)).empty()
                                             : tekst(nr).empty();
                if (nr > 0 && pusta) uwagi.push_back(pole(nr) + brak);
            }
        }
    for (Short nr = formularz->pierwszaKwota; nr <= formularz->ostatniaKwota; ++nr) {
        const Decimal k = kwota(nr);
        if (k < Decimal())
            uwagi.push_back(pole(nr) + ": kwota " + k.toPlainString() +
                            " nie może być ujemna: pole przyjmuje 0 lub kwotę dodatnią");
        else if (!(k == k.truncateWhole()))
            uwagi.push_back(pole(nr) + ": kwota " + k.toPlainString() + " z groszami: pole przyjmuje kwotę w pełnych złotych");
    }
    // The justification of a correction: the newest ORD-ZU's, as the file takes it.
    bool zalacznik = false;
    std::string uzasadnienie;
    host::db::runSqlParams("SELECT PON_TrescUzasadnienia FROM HYK.PodNag WHERE PON_Glowna = ? AND PON_TypPodatku = ? "
                           "ORDER BY PON_GIDNumer DESC LIMIT 1",
                           {std::int64_t{n.GIDNumer}, std::int64_t{ORDZU}}, [&](const std::vector<host::Value>& r) {
                               zalacznik = true;
                               uzasadnienie = przycietyPIT(host::valueText(r[0]));
                           });
    if (zalacznik && uzasadnienie.empty()) uwagi.push_back("pole \"Uzasadnienie korekty\" załącznika ORD-ZU" + brak);
    return uwagi;
}

}  // namespace vatxml

std::string EKSPORTXMLDEKLDEF(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, host::SystemLogClass* SystemLog) {
    return vatxml::wykonajEksport(vatxml::RamkaPIT, PonGIDNumer, Tryb, RozmiarBufora, SystemLog);
}

HOST_EXPORT(EKSPORTXMLDEKLDEF, "PonGIDNumer", "Tryb", "RozmiarBufora", "SystemLog")
