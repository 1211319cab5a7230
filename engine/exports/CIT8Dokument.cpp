// The CIT-8 (23) document: root and namespaces, header, taxpayer, boxes, instructions, attachments.
#include <span>
#include <string>

#include "engine/exports/CIT8.h"
#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Wezly.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace cit8 {

using host::com::XmlElement;
using vatxml::Krok;
using vatxml::Wymagany;

namespace {

using host::tl;

constexpr const char* Dziedzinowe = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/";

constexpr const char* Pouczenie1 =
    "Niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 "
    "czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.), na "
    "odsetki od wykazanych i nieuiszczonych w obowiązujących terminach lub uiszczonych w niepełnej wysokości kwot z "
    "poz. 65 - 87.";
constexpr const char* PouczenieCIT2 =
    "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 92, 100 - 105, 112 - 117, 124 - 129, 135 - 139, "
    "141 i 142 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia tytułu "
    "wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji "
    "(Dz. U. z 2014 r. poz. 1619, z późn. zm.).";
constexpr const char* Pouczenie3 =
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie na uszczuplenie podatku grozi odpowiedzialnośc "
    "przewidziana w Kodeksie karnym skarbowym.";

// The root's attributes in their order: a domain schema's path, or the full value.
struct AtrybutKorzenia {
    const char* nazwa;
    const char* sciezka;   // under the domain schemas; null: the value below
    const char* wartosc;
};
constexpr AtrybutKorzenia atrybuty[] = {
    {"xmlns", nullptr, NamespaceCIT8},
    {"xmlns:czd", "2015/12/31/eD/CITD/", nullptr},
    {"xmlns:czmt", "2012/01/19/eD/SPRMT/", nullptr},
    {"xmlns:czst", "2015/01/14/eD/CITSTZ/", nullptr},
    {"xmlns:cz8o", "2015/12/31/eD/CIT8O/", nullptr},
    {"xmlns:etd", "2011/06/21/eD/DefinicjeTypy/", nullptr},
    {"xmlns:ssr", "2015/12/31/eD/SSER/", nullptr},
    {"xmlns:tns", nullptr, NamespaceCIT8},
    {"xmlns:zzu", "2011/10/07/eD/ORDZU/", nullptr},
    {"xmlns:xsi", nullptr, vatxml::XsiNamespace},
};

// A header element with its text and an optional `poz` attribute. An empty text is the missing
// line (with the last failure); a failed add logs `bladDodania` (+ the failure when `zOpisem`).
bool elementNaglowka(vatxml::KontekstEksportu& k, XmlElement rodzic, const std::string& nazwa,
                     const std::string& tekst, const char* poz, std::string_view bladDodania, bool zOpisem) {
    const std::string bare = nazwa.substr(nazwa.find(':') == std::string::npos ? 0 : nazwa.find(':') + 1);
    if (tekst.empty()) {
        k.bladPrzetlumaczony(tl("Nie dodano znacznika ") + bare + ". " + vatxml::KontekstEksportu::bladCom());
        return false;
    }
    XmlElement e = host::XMLDODAJWEZEL(*k.DokumentXML, rodzic, nazwa, host::PODMIENSTRINGDLAXML(tekst));
    if (!host::CCCATCH() && e && poz) k.DokumentXML->setAttribute(e, "poz", poz);
    if (!host::CCCATCH() && e) return true;
    const std::string linia = tl("Błąd dodania znacznika ") + std::string(bladDodania);
    k.bladPrzetlumaczony(zOpisem ? linia + vatxml::KontekstEksportu::bladCom() : linia);
    return false;
}

void DodajNaglowekCIT8(StanCIT& s) {
    auto& k = s.k;
    if (vatxml::dolaczPonownie(k, k.WezelDeklaracja, k.WezelNaglowek, ". ") == Krok::Stop) return;
    XmlElement kod = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, "KodFormularza", "CIT-8");
    if (!kod) {
        k.BladEksportu = 1;
        return;
    }
    for (auto [n, v] : {std::pair{"kodSystemowy", "CIT-8 (23)"}, {"kodPodatku", "CIT"}, {"rodzajZobowiazania", "Z"},
                        {"wersjaSchemy", "1-0E"}})
        k.DokumentXML->setAttribute(kod, n, v);
    const auto& a = k.KwotyPozycji;
    auto dodatnia = [](const Decimal& d, std::string t) { return d.sign() > 0 ? t : std::string(); };
    const struct {
        const char* nazwa;
        std::string tekst;
        const char* poz;
        const char* blad;
        bool zOpisem;
    } elementy[] = {
        {"WariantFormularza", std::to_string(k.Naglowek.Wersja), nullptr, "WariantFormularza : ", true},
        {"CelZlozenia", dodatnia(a[7], kwota(a[7])), "P_7", "CelZlozenia : ", true},
        {"OkresOd", data(a[4]), "P_4", "OkresOd. ", false},
        {"OkresDo", data(a[5]), "P_5", "OkresDo. ", false},
        {"KodUrzedu", host::CLIP(k.KodUS), nullptr, "KodUrzedu : ", true},
    };
    for (const auto& e : elementy)
        if (!elementNaglowka(k, k.WezelNaglowek, e.nazwa, e.tekst, e.poz, e.blad, e.zOpisem)) return;
}

void DodajPodmiotCIT8(StanCIT& s) {
    auto& k = s.k;
    const auto& t = k.TekstyPozycji;
    const std::string P = "etd:";
    auto el = [&](XmlElement rodzic, const char* nazwa, std::string_view wartosc, Wymagany wym,
                  const char* poBledzie = " : ") {
        return vatxml::dodajWezel(k, rodzic, P + nazwa, wartosc, wym, nazwa, ". ", poBledzie);
    };
    XmlElement org, adres, rodzaj;
    auto p = [](std::string_view element) { return std::size_t(pozycjaPodmiotu(element)); };
    if (vatxml::dodajSekcje(k, k.WezelPodmiot1, P + "OsobaNiefizyczna", org) == Krok::Stop) return;
    const struct { const char* nazwa; std::string wartosc; } identyfikacja[] = {
        {"NIP", vatxml::numerVat(t[p("NIP")])}, {"PelnaNazwa", t[p("PelnaNazwa")]}, {"REGON", t[p("REGON")]}};
    for (const auto& f : identyfikacja)
        if (el(org, f.nazwa, f.wartosc, Wymagany::Tak) == Krok::Stop) return;
    if (vatxml::dodajSekcje(k, k.WezelPodmiot1, P + "AdresSiedziby", adres) == Krok::Stop) return;
    k.DokumentXML->setAttribute(adres, "rodzajAdresu", "RAD");
    const std::string kraj = host::LEFT(host::CLIP(s.KodKraju));
    if (kraj.empty()) {
        k.bladPrzetlumaczony(tl("Nie dodano znacznika KodKraju. ") + vatxml::KontekstEksportu::bladCom());
        return;
    }
    struct Pole { const char* nazwa; const std::string& wartosc; Wymagany wym; const char* poBledzie; };
    using W = Wymagany;
    auto z = [&](const char* nazwa, Wymagany wym, const char* poBledzie) {
        return Pole{nazwa, t[p(nazwa)], wym, poBledzie};
    };
    const Pole pol[] = {z("Wojewodztwo", W::Tak, " : "), z("Powiat", W::Tak, " : "),
                        z("Gmina", W::Tak, " : "),       z("Ulica", W::Nie, " : "),
                        z("NrDomu", W::Tak, " : "),      z("NrLokalu", W::Nie, " : "),
                        z("Miejscowosc", W::Tak, " : "), z("KodPocztowy", W::Tak, " : "),
                        z("Poczta", W::Tak, " : ")};
    const Pole zagr[] = {{"KodKraju", kraj, W::Tak, ": "},    z("KodPocztowy", W::Nie, " : "),
                         z("Miejscowosc", W::Tak, ": "),      z("Ulica", W::Nie, " : "),
                         z("NrDomu", W::Nie, " : "),          z("NrLokalu", W::Nie, " : ")};
    const bool polski = kraj == "PL";
    if (vatxml::dodajSekcje(k, adres, P + (polski ? "AdresPol" : "AdresZagr"), rodzaj) == Krok::Stop) return;
    if (polski && !host::XMLDODAJWEZEL(*k.DokumentXML, rodzaj, P + "KodKraju", "PL")) {
        k.BladEksportu = 1;
        return;
    }
    for (const Pole& f : polski ? std::span<const Pole>(pol) : std::span<const Pole>(zagr))
        if (el(rodzaj, f.nazwa, f.wartosc, f.wym, f.poBledzie) == Krok::Stop) return;
}

// The box rules of the return, in the order of the form.
enum class Regula : Byte {
    NieZero,      // each item of the range when not 0
    Zawsze,       // each item of the range, also 0
    Gdy21,        // written, also 0, when item 21 is 1
    Zalaczniki,   // item 27: when not 0; 0 with attachment rows is an error
    Albo,         // `od` when not 0, otherwise `do_`: exactly one of the two
    Tekst63,      // P_63 text and P_64 amount: both or neither
    Pole89,       // P_90 when above 0, else P_89 (with item 23 at most 1: P_89 "0")
    Pary,         // n and n + `krok` together, for n of the range
};
struct RegulaPola {
    Short od, do_;
    Regula regula;
    bool tylkoGdy23 = false;   // only when item 23 is above 1
    Short krok = 0;
};
constexpr RegulaPola regulyPol[] = {
    {20, 21, Regula::NieZero},  {22, 22, Regula::Gdy21},   {23, 26, Regula::NieZero},
    {27, 27, Regula::Zalaczniki}, {28, 33, Regula::NieZero}, {34, 34, Regula::Zawsze},
    {35, 39, Regula::NieZero},  {40, 40, Regula::Zawsze},  {42, 41, Regula::Albo},
    {43, 43, Regula::NieZero},  {44, 45, Regula::Zawsze},  {46, 49, Regula::NieZero},
    {50, 50, Regula::Zawsze},   {51, 55, Regula::NieZero}, {56, 57, Regula::Zawsze},
    {58, 58, Regula::NieZero},  {59, 60, Regula::Zawsze},  {61, 61, Regula::NieZero},
    {62, 62, Regula::Zawsze},   {63, 64, Regula::Tekst63, true}, {65, 87, Regula::NieZero, true},
    {88, 88, Regula::Zawsze, true}, {89, 90, Regula::Pole89}, {91, 91, Regula::NieZero},
    {92, 93, Regula::Albo},     {94, 99, Regula::Pary, false, 6}, {106, 111, Regula::Pary, false, 6},
    {118, 123, Regula::Pary, false, 6}, {130, 134, Regula::Pary, false, 5}, {140, 143, Regula::NieZero},
};

void DodajPozycjeCIT8(StanCIT& s) {
    auto& k = s.k;
    const auto& a = k.KwotyPozycji;
    auto pole = [&](Short n, const std::string& tekst) {
        if (host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelPozycje, "P_" + std::to_string(n), tekst)) return true;
        k.BladEksportu = 1;
        return false;
    };
    auto kw = [&](Short n) { return pole(n, kwota(a[std::size_t(n)])); };
    auto blad = [&](std::string linia) {
        k.bladPrzetlumaczony(std::move(linia));
        return false;
    };
    const bool powyzej1 = a[23] > Decimal(1);
    for (const RegulaPola& r : regulyPol) {
        if (r.tylkoGdy23 && !powyzej1) continue;
        bool dalej = true;
        switch (r.regula) {
            case Regula::NieZero:
            case Regula::Zawsze:
                for (Short n = r.od; n <= r.do_ && dalej; ++n)
                    if (r.regula == Regula::Zawsze || !a[std::size_t(n)].isZero()) dalej = kw(n);
                break;
            case Regula::Gdy21:
                if (a[21] == Decimal(1)) dalej = kw(r.od);
                break;
            case Regula::Zalaczniki:
                if (!a[27].isZero()) dalej = kw(27);
                else if (!s.qPozycjeZalacznikow.empty())
                    dalej = blad(tl("Niezgodna liczba załaczników z wartością pola ") + "27");
                break;
            case Regula::Albo:
                dalej = kw(a[std::size_t(r.od)].isZero() ? r.do_ : r.od);
                break;
            case Regula::Tekst63: {
                const std::string tekst = host::CLIP(k.TekstyPozycji[63]);
                const bool jestTekst = !tekst.empty(), jestKwota = a[64].sign() > 0;
                if (jestTekst && jestKwota) dalej = pole(63, tekst) && kw(64);
                else if (jestTekst || jestKwota)
                    dalej = blad(tl("Nie dodano sekcji P_63, P_64 - jedno z pól nie zostało wypełnione. "));
                break;
            }
            case Regula::Pole89:
                if (!powyzej1) dalej = pole(89, "0");
                else dalej = kw(a[90].sign() > 0 ? 90 : 89);
                break;
            case Regula::Pary:
                for (Short n = r.od; n <= r.do_ && dalej; ++n) {
                    const Short m = Short(n + r.krok);
                    const bool jestN = !a[std::size_t(n)].isZero(), jestM = !a[std::size_t(m)].isZero();
                    if (jestN && jestM) dalej = kw(n) && kw(m);
                    else if (jestN || jestM)
                        dalej = blad(tl("Jedno z pól ") + std::to_string(n) + ", " + std::to_string(m) +
                                     tl(" nie zostało wypełnione. "));
                }
                break;
        }
        if (!dalej) return;
    }
}

}  // namespace

void UtworzDokumentCIT8(StanCIT& s) {
    auto& k = s.k;
    if (!vatxml::utworzDokument(k, ". ", ". ")) return;
    for (const auto& at : atrybuty) {
        const std::string wartosc = at.sciezka ? std::string(Dziedzinowe) + at.sciezka : std::string(at.wartosc);
        if (!vatxml::atrybutKorzenia(k, at.nazwa, wartosc, "Błąd dodania atrybutu " + std::string(at.nazwa) + " : "))
            return;
    }
    if (!vatxml::atrybutKorzenia(k, "xsi:schemaLocation", std::string(NamespaceCIT8) + " " + NamespaceCIT8 + "schemat.xsd",
                                 "Błąd dodania atrybutu xsi:schemaLocation : "))
        return;
    if (!vatxml::sekcjaKorzenia(k, "Naglowek", k.WezelNaglowek, [&] { DodajNaglowekCIT8(s); })) return;
    if (!vatxml::sekcjaKorzenia(k, "Podmiot1", k.WezelPodmiot1, [&] { DodajPodmiotCIT8(s); }, "Podmiot")) return;
    k.DokumentXML->setAttribute(k.WezelPodmiot1, "rola", "Podatnik");
    if (vatxml::dodajSekcje(k, k.ElementDeklaracja, "PozycjeSzczegolowe", k.WezelPozycje) == Krok::Stop) return;
    DodajPozycjeCIT8(s);
    if (!k.BladEksportu) vatxml::zapisanoSekcje(k, "PozycjeSzczegolowe");
    for (auto [nazwa, tekst] : {std::pair{"Pouczenie1", Pouczenie1}, {"Pouczenie2", PouczenieCIT2}, {"Pouczenie3", Pouczenie3}})
        if (!vatxml::elementKoncowy(k, nazwa, tl(tekst), k.WezelPouczenie)) return;
    if (k.KwotyPozycji[27].sign() > 0) {
        if (vatxml::dodajSekcje(k, k.ElementDeklaracja, "Zalaczniki", k.WezelZalaczniki) == Krok::Stop) return;
        DodajZalacznikCIT8O(s);
        if (!k.BladEksportu) vatxml::zapisanoSekcje(k, "Zalaczniki");
    }
    vatxml::ZapiszPlikXML(k);
}

std::string kwota(const Decimal& d) { return d.toPlainString(); }

std::string data(const Decimal& dzien) {
    const auto n = dzien.toInt64();
    return n > 0 ? host::formatIsoDate(Long(n)) : std::string();
}

}  // namespace cit8
