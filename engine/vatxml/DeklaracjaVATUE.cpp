// The document writer of VAT-UE and VAT-UEK (one writer, the kinds differ by a few spellings and
// rules): reader of the version, root and namespaces, header, subject, groups, closing element,
// code checks and the save.
#include <algorithm>
#include <limits>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Wezly.h"
#include "engine/vatxml/Zestawienia.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {

using wersje::GrupyUE;
using wersje::WersjaUE;

using host::tl;
void bladZOpisemUE(KontekstEksportu& k, std::string_view tekst) { k.bladPrzetlumaczony(tl(tekst) + KontekstEksportu::bladCom()); }

// What the two kinds spell or decide differently.
struct RodzajUE {
    bool korekta;
    const char* kodFormularza;
    const char* bladXsd;     // the failure line of xmlns:xsd
    const char* bladXmlns;   // of xmlns (versions 3 to 7)
    const char* bladXsi;     // of xmlns:xsi (version 2, new period)
    void (*czytaj[4])(KontekstEksportu&);
    void (*grupy[4])(KontekstEksportu&);
};
constexpr RodzajUE UE{false, "VAT-UE", "Błąd dodania atrybutu xmlns:xsd: ", "Błąd dodania atrybutu xmlns:tns: ",
                      "Błąd dodania atrybutu xmlns:xsi: ",
                      {WczytajPozycjeVATUE1, WczytajPozycjeVATUE2, WczytajPozycjeVATUE3B, WczytajPozycjeVATUE5},
                      {GrupyVATUE1, GrupyVATUE2, GrupyVATUE3B, GrupyVATUE5}};
constexpr RodzajUE UEK{true, "VAT-UEK", "xmlns:xsd: ", "Błąd dodania atrybutu xmlns: ", "xmlns:xsi: ",
                       {WczytajPozycjeVATUEK1, WczytajPozycjeVATUEK2, WczytajPozycjeVATUEK3B, WczytajPozycjeVATUEK5},
                       {GrupyVATUEK1, GrupyVATUEK2, GrupyVATUEK3B, GrupyVATUEK5}};

bool atrybutUE(KontekstEksportu& k, const char* nazwa, const std::string& wartosc, std::string_view etykieta) {
    return atrybutKorzenia(k, nazwa, wartosc, etykieta);
}

bool atrybutyKorzenia(KontekstEksportu& k, const RodzajUE& r, const WersjaUE& w, bool przestrzen) {
    const std::string ns = przestrzen ? host::Grupa_konfiguracji().AdresWzorow + (r.korekta ? w.przestrzenUEK : w.przestrzenUE)
                                      : std::string();
    const std::string lokalizacja = ns + " " + ns + "schemat.xsd";
    const std::string typy = przestrzen ? host::Grupa_konfiguracji().AdresWzorow + w.typy : std::string();
    if (przestrzen && !w.tylkoNowyOkres)
        return atrybutUE(k, "xmlns:xsd", XsiNamespace, r.bladXsd) && atrybutUE(k, "xmlns", ns, r.bladXmlns) &&
               atrybutUE(k, "xsd:schemaLocation", lokalizacja, "Błąd dodania atrybutu xsi:schemaLocation: ") &&
               atrybutUE(k, "xmlns:etd", typy, "Błąd dodania atrybutu xmlns:etd: ");
    if (przestrzen)
        return atrybutUE(k, "xmlns:xsi", XsiNamespace, r.bladXsi) && atrybutUE(k, "xmlns", ns, "Błąd dodania atrybutu xmlns: ") &&
               atrybutUE(k, "xsi:schemaLocation", lokalizacja, "Błąd dodania atrybutu xsi:schemaLocation: ") &&
               atrybutUE(k, "xmlns:etd", typy, "Błąd dodania atrybutu xmlns:etd: ");
    if (k.Tryb != 0) return true;   // the text for sending of the oldest forms has no attributes
    return atrybutUE(k, "xmlns:xsi", XsiNamespace, "xmlns:xsi: ") &&
           atrybutUE(k, "xsi:noNamespaceSchemaLocation", host::Grupa_konfiguracji().AdresRepozytorium + w.starySchemat,
                   "Błąd dodania atrybutu xsi:noNamespaceSchemaLocation: ");
}

Byte naglowek(KontekstEksportu& k, const RodzajUE& r, const WersjaUE& w) {
    const PodNag& n = k.Naglowek;
    const bool nowyOkres = wersje::nowyOkresUE(n);
    if (dolaczPonownie(k, k.WezelDeklaracja, k.WezelNaglowek, ". ") == Krok::Stop) return 0;
    k.WezelBiezacy = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, "KodFormularza", r.kodFormularza);
    if (!k.WezelBiezacy) {
        k.BladEksportu = 1;
        return 0;
    }
    // The two attributes are not tested on their own: their failure is reported with the variant.
    k.DokumentXML->setAttribute(k.WezelBiezacy, "kodSystemowy", r.korekta ? w.kodUEK : w.kodUE);
    bool bladAtrybutu = host::CCCATCH();
    std::string opisAtrybutu = bladAtrybutu ? KontekstEksportu::bladCom() : std::string();
    if (w.wersjaSchemy && (!w.tylkoNowyOkres || nowyOkres)) {
        k.DokumentXML->setAttribute(k.WezelBiezacy, "wersjaSchemy", w.wersjaSchemy);
        if (!bladAtrybutu && host::CCCATCH()) bladAtrybutu = true, opisAtrybutu = KontekstEksportu::bladCom();
    }
    if (!znacznikNaglowka(k, "WariantFormularza", std::to_string(w.wariant), "WariantFormularza : ", true)) return 0;
    if (bladAtrybutu) {
        k.bladPrzetlumaczony(tl("Błąd dodania znacznika ") + "WariantFormularza : " + opisAtrybutu);
        return 0;
    }
    if (!znacznikNaglowka(k, "Rok", std::to_string(n.Rok), "Rok : ", true)) return 0;
    // A year floor is reported, yet the file is still written.
    if (n.Rok < w.rokMinimalny && k.Log)
        k.Log->Dopisz(host::LogBlad, tl("Nie można utworzyć pliku dla deklaracji sprzed " + std::to_string(w.rokMinimalny) +
                                        " roku."));
    const bool v1 = !r.korekta && w.wersja == 1;
    if (v1 && !znacznikNaglowka(k, "CelZlozenia", "1", "CelZlozenia. ", false)) return 0;
    const bool kwartal = n.TypPodatku == 11 || n.TypPodatku == 14;
    const char* okres = kwartal ? "Kwartal" : "Miesiac";
    if (!znacznikNaglowka(k, okres, std::to_string(n.Miesiac), std::string(okres) + ". ", false)) return 0;
    if ((r.korekta ? nowyOkres : !v1) && !znacznikNaglowka(k, "CelZlozenia", "1", "CelZlozenia. ", false)) return 0;
    const std::string urzad = host::LEFT(host::CLIP(k.KodUS));
    if (urzad.empty()) {
        bladZOpisemUE(k, "Nie dodano znacznika KodUrzedu. ");
        return 0;
    }
    k.BuforTekstu = urzad;
    znacznikNaglowka(k, "KodUrzedu", k.BuforTekstu, "KodUrzedu : ", true);
    return 0;
}

std::size_t grupyWersji(const WersjaUE& w) { return std::size_t(w.grupy); }

Krok dokument(KontekstEksportu& k, const RodzajUE& r) {
    const WersjaUE w = wersje::wersjaUE(k.Naglowek.Wersja);
    r.czytaj[grupyWersji(w)](k);

    k.BladEksportu = 0;
    k.Podmiot.KodKraju = host::cut(kodKraju(k.Podmiot.KodKraju), 30);
    const bool odmowa = r.korekta ? w.odmowaUEK && (k.NieZaokraglajKwot || k.NieZaokraglajKwotBylo)
                                  : w.odmowaUE && k.NieZaokraglajKwot;
    if (odmowa) {
        bladZOpisemUE(k, "Eksport deklaracji nie jest możliwy. Kwoty na deklaracji nie są zaokrąglone.");
        return Krok::Dalej;
    }
    k.OswiadczenieTekst = w.tekst;

    if (!utworzDokument(k, ". ", ". ", "Dokument")) return Krok::Dalej;
    const bool nowyOkres = wersje::nowyOkresUE(k.Naglowek);
    const bool przestrzen = (r.korekta ? w.przestrzenUEK : w.przestrzenUE) && (!w.tylkoNowyOkres || nowyOkres);
    if (!atrybutyKorzenia(k, r, w, przestrzen)) return Krok::Dalej;

    if (!sekcjaKorzenia(k, "Naglowek", k.WezelNaglowek, [&] { naglowek(k, r, w); })) return Krok::Dalej;
    RegulyPodmiotu p;
    p.etd = w.etd || (w.tylkoNowyOkres && nowyOkres);
    p.regon = w.regon ? RegulyPodmiotu::Regon::DziewiecZnakow : RegulyPodmiotu::Regon::Brak;
    p.poBraku = p.poBrakuNazwy = ". ";
    p.poBledzie = " : ";
    p.dwukropekKraju = true;
    p.adres = w.adres;
    p.ponownie = 3;
    p.poleRodzaju = r.korekta ? 8 : 7;   // VAT-UEK numbers the subject items one higher
    if (!sekcjaKorzenia(k, "Podmiot1", k.WezelPodmiot1, [&] { Podmiot1Dane(k, p); }, "Podmiot")) return Krok::Dalej;
    k.DokumentXML->setAttribute(k.WezelPodmiot1, "rola", "Podatnik");
    if (!sekcjaKorzenia(k, "PozycjeSzczegolowe", k.WezelPozycje, [&] { r.grupy[grupyWersji(w)](k); }))
        return Krok::Dalej;
    if (!elementKoncowy(k, w.zamkniecie, k.OswiadczenieTekst, k.WezelOswiadczenie)) return Krok::Dalej;

    if (w.sprawdzKraj && !SPRAWDZKODKRAJU(k.Podmiot.KodKraju)) {
        std::string kod = k.Podmiot.KodKraju;
        kod.resize(std::max<std::size_t>(kod.size(), 30), ' ');   // the whole field, as the line always showed it
        k.bladPrzetlumaczony(tl("Błędny kod kraju. Kod ") + kod + tl(" jest nieprawidłowy."));
    }
    if (!SPRAWDZKODUS(k.KodUS)) {
        std::string kod = k.KodUS;
        kod.resize(std::max<std::size_t>(kod.size(), 4), ' ');
        k.bladPrzetlumaczony(tl("Błędny kod urzędu. Kod ") + kod + tl(" jest nieprawidłowy."));
    }
    ZapiszPlikXML(k);
    return Krok::Dalej;
}

}  // namespace

Krok DokumentVATUE(KontekstEksportu& k) { return dokument(k, UE); }
Krok DokumentVATUEK(KontekstEksportu& k) { return dokument(k, UEK); }
Byte NaglowekVATUE(KontekstEksportu& k, const WersjaUE& w) { return naglowek(k, UE, w); }
Byte NaglowekVATUEK(KontekstEksportu& k, const WersjaUE& w) { return naglowek(k, UEK, w); }

namespace {
// Every internal version (outside 1..7 as version 1).
const bool zarejestrowaneVATUE = (zarejestrujPisarza(typ::VATUE, std::numeric_limits<Short>::min(), DokumentVATUE),
                             zarejestrujPisarza(typ::VATUEK, std::numeric_limits<Short>::min(), DokumentVATUEK),
                             zarejestrujKodFormularza(typ::VATUE, [](const PodNag&) { return UE.kodFormularza; }),
                             zarejestrujKodFormularza(typ::VATUEK, [](const PodNag&) { return UEK.kodFormularza; }), true);
}  // namespace

}  // namespace vatxml
