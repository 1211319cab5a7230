// The document writer of VAT-7, VAT-7K and VAT-7D: root and namespaces, header, subject, positions,
// instructions, attachments, the code checks and the save. What differs between the kinds and
// versions comes from the version record.
#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Wezly.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {

using wersje::WersjaDokumentu;

using host::tl;

// A line whose fixed part is translated, followed by the last failure's description and number.
void bladZOpisem(KontekstEksportu& k, std::string_view tekst) {
    k.bladPrzetlumaczony(tl(tekst) + KontekstEksportu::bladCom());
}

bool atrybut(KontekstEksportu& k, const char* nazwa, const std::string& wartosc, std::string_view etykieta) {
    return atrybutKorzenia(k, nazwa, wartosc, etykieta);
}

bool atrybutyKorzenia(KontekstEksportu& k, const WersjaDokumentu& w) {
    const std::string& dk = w.rodzaj->dwukropek;
    const std::string bladAtr = "Błąd dodania atrybutu ";
    if (w.przestrzen) {
        const std::string ns = w.przestrzenNazw();
        if (!atrybut(k, "xmlns", ns, bladAtr + "xmlns: ")) return false;
        const std::pair<const char*, const char*> prefiksy[] = {
            {"xmlns:etd", w.zestaw->etd},   {"xmlns:vzz", w.zestaw->vzz}, {"xmlns:vzt", w.zestaw->vzt},
            {"xmlns:znzp", w.zestaw->znzp}, {"xmlns:vzd", w.zestaw->vzd}, {"xmlns:zzu", w.zestaw->zzu}};
        for (auto [nazwa, sciezka] : prefiksy)
            if (sciezka && !atrybut(k, nazwa, WersjaDokumentu::przestrzenTypow(sciezka), bladAtr + nazwa + dk)) return false;
        if (!atrybut(k, "xmlns:xsi", XsiNamespace, bladAtr + "xmlns:xsi" + dk)) return false;
        return atrybut(k, "xsi:schemaLocation", ns + " " + ns + "schemat.xsd", bladAtr + "xsi:schemaLocation" + dk);
    }
    if (k.Tryb != 0) return true;   // the text for sending of the oldest forms has no attributes
    if (!atrybut(k, "xsi:noNamespaceSchemaLocation", w.schematBezPrzestrzeni(),
                 bladAtr + "xsi:noNamespaceSchemaLocation: "))
        return false;
    return atrybut(k, "xmlns:xsi", XsiNamespace, "xmlns:xsi: ");
}

// One header element: the failure line is `bladDodania` (+ the failure when `zOpisem`).
bool elementNaglowka(KontekstEksportu& k, const char* nazwa, const std::string& wartosc, const std::string& bladDodania,
                     bool zOpisem, host::com::XmlElement* out = nullptr) {
    k.WezelBiezacy = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, nazwa, host::PODMIENSTRINGDLAXML(wartosc));
    if (host::CCCATCH() || !k.WezelBiezacy) {
        if (zOpisem) bladZOpisem(k, bladDodania);
        else k.blad(bladDodania);
        return false;
    }
    if (out) *out = k.WezelBiezacy;
    return true;
}

}  // namespace

Byte NaglowekVAT7(KontekstEksportu& k, const WersjaDokumentu& w) {
    const auto& r = *w.rodzaj;
    const PodNag& n = k.Naglowek;
    const std::string dk = r.dwukropek, kropka = r.kropka;
    if (dolaczPonownie(k, k.ElementDeklaracja, k.WezelNaglowek, r.kropka) == Krok::Stop) return 0;
    k.WezelBiezacy = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, "KodFormularza", r.kodFormularza);
    if (!k.WezelBiezacy) {
        k.BladEksportu = 1;
        return 0;
    }
    k.DokumentXML->setAttribute(k.WezelBiezacy, "kodSystemowy", w.kodSystemowy);
    if (w.wersjaSchemy) k.DokumentXML->setAttribute(k.WezelBiezacy, "wersjaSchemy", w.wersjaSchemy);
    k.DokumentXML->setAttribute(k.WezelBiezacy, "kodPodatku", "VAT");
    k.DokumentXML->setAttribute(k.WezelBiezacy, "rodzajZobowiazania", "Z");

    if (!elementNaglowka(k, "WariantFormularza", std::to_string(n.Wersja - r.wariantOdWersji),
                         std::string("Błąd dodania znacznika WariantFormularza") + r.dwukropekWariantu, true))
        return 0;
    if (r.celWymagany && host::CLIP(k.TekstyPozycji[137]).empty()) {
        bladZOpisem(k, "Nie dodano znacznika CelZlozenia. ");
        return 0;
    }
    host::com::XmlElement cel;
    if (!elementNaglowka(k, "CelZlozenia", (k.KwotyPozycji[137] + Decimal(1)).toPlainString(),
                         "Błąd dodania znacznika CelZlozenia" + dk, true, &cel))
        return 0;
    k.DokumentXML->setAttribute(cel, "poz", "P_7");
    if (!elementNaglowka(k, "Rok", std::to_string(n.Rok), "Błąd dodania znacznika Rok" + kropka, false)) return 0;
    // A year floor is reported, yet the file is still written.
    if (n.Rok < r.rokMinimalny && k.Log) k.Log->Dopisz(host::LogBlad, tl(r.tekstRoku));
    if (!elementNaglowka(k, r.elementOkresu, std::to_string(n.Miesiac),
                         std::string("Błąd dodania znacznika ") + r.elementOkresu + ". ", false))
        return 0;
    const std::string urzad = host::LEFT(host::CLIP(k.TekstyPozycji[155]));
    if (urzad.empty()) {
        bladZOpisem(k, "Nie dodano znacznika KodUrzedu" + kropka);
        return 0;
    }
    elementNaglowka(k, "KodUrzedu", urzad, "Błąd dodania znacznika KodUrzedu" + dk, true);
    return 0;
}

Krok DeklaracjaVAT7(KontekstEksportu& k) {
    const WersjaDokumentu* wp = wersje::wersjaDokumentu(k.Naglowek.GIDTyp, k.Naglowek.Wersja);
    if (!wp || !wp->pozycje) {
        k.blad(host::OTLUMACZ().TlumaczZmiennyTekst("Eksport deklaracji typu %1 nie jest obsługiwany.",
                                                    std::to_string(k.Naglowek.GIDTyp)));
        return Krok::Dalej;
    }
    const WersjaDokumentu& w = *wp;
    const auto& r = *w.rodzaj;
    // The flag is not cleared here: it is 0 unless the reading before the writer failed (VAT-ZD
    // invoices that could not be read), and that failure must keep the file from being written.
    k.Podmiot.KodKraju = host::cut(kodKraju(k.TekstyPozycji[15]), 30);
    k.PouczenieTekst = w.tekst1;
    k.OswiadczenieTekst = w.tekst2 ? w.tekst2 : "";
    if (w.odmowaBezZaokraglen && k.NieZaokraglajKwot) {
        bladZOpisem(k, "Eksport deklaracji nie jest możliwy. Kwoty na deklaracji nie są zaokrąglone.");
        return Krok::Dalej;
    }

    if (!utworzDokument(k, r.kropka, r.kropkaUstawien)) return Krok::Dalej;
    if (!atrybutyKorzenia(k, w)) return Krok::Dalej;

    if (!sekcjaKorzenia(k, "Naglowek", k.WezelNaglowek, [&] { NaglowekVAT7(k, w); })) return Krok::Dalej;
    if (!sekcjaKorzenia(k, "Podmiot1", k.WezelPodmiot1, [&] { Podmiot1VAT7(k, w); }, "Podmiot")) return Krok::Dalej;
    k.DokumentXML->setAttribute(k.WezelPodmiot1, "rola", "Podatnik");
    if (!sekcjaKorzenia(k, "PozycjeSzczegolowe", k.WezelPozycje, [&] { pozycje::ZapiszPozycje(k, *w.pozycje); }))
        return Krok::Dalej;
    if (!elementKoncowy(k, w.pouczenie1, k.PouczenieTekst, k.WezelPouczenie)) return Krok::Dalej;
    if (w.pouczenie2 && !elementKoncowy(k, w.pouczenie2, k.OswiadczenieTekst, k.WezelOswiadczenie)) return Krok::Dalej;

    if (dodajSekcje(k, k.ElementDeklaracja, "Zalaczniki", k.WezelZalaczniki) == Krok::Stop) return Krok::Dalej;
    ZapiszZalacznikiXML(k, w);
    zapisanoSekcje(k, "Zalaczniki");

    if (w.sprawdzKraj && !SPRAWDZKODKRAJU(k.Podmiot.KodKraju)) k.blad("Błędny kod kraju. ");
    if (!SPRAWDZKODUS(k.TekstyPozycji[155])) k.blad("Błędny kod urzędu. ");
    ZapiszPlikXML(k);
    return Krok::Dalej;
}

namespace {
const char* kodVAT7(const PodNag& n) {
    const WersjaDokumentu* w = wersje::wersjaDokumentu(n.GIDTyp, n.Wersja);
    return w && w->rodzaj ? w->rodzaj->kodFormularza : nullptr;
}
// VAT-7 of every version (below 10 as VAT-7 (9)), VAT-7K from 5 and VAT-7D from 2 (a version whose
// record names no positions generation is refused by the writer).
const bool zarejestrowaneVAT7 = (zarejestrujPisarza(typ::VAT7, 0, DeklaracjaVAT7),
                             zarejestrujPisarza(typ::VAT7K, 5, DeklaracjaVAT7),
                             zarejestrujPisarza(typ::VAT7D, 2, DeklaracjaVAT7),
                             zarejestrujKodFormularza(typ::VAT7, kodVAT7), zarejestrujKodFormularza(typ::VAT7K, kodVAT7),
                             zarejestrujKodFormularza(typ::VAT7D, kodVAT7), true);
}  // namespace

}  // namespace vatxml
