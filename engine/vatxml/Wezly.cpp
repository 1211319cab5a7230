#include "engine/vatxml/Wezly.h"

#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {
std::string przycietaWartosc(std::string_view v) { return host::LEFT(host::CLIP(v)); }
}  // namespace

Krok dodajWezel(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name, std::string_view value,
                Wymagany wymagany, std::string_view etykieta, std::string_view poBraku, std::string_view poBledzie) {
    if (etykieta.empty()) etykieta = name;
    k.BuforTekstu = przycietaWartosc(value);
    if (k.BuforTekstu.empty()) {
        if (wymagany == Wymagany::Tak)
            k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst("Nie dodano znacznika ") + std::string(etykieta) + std::string(poBraku) +
                   KontekstEksportu::bladCom());
        return Krok::Dalej;
    }
    host::XMLDODAJWEZEL(*k.DokumentXML, parent, name, host::PODMIENSTRINGDLAXML(k.BuforTekstu));
    if (host::CCCATCH()) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczZmiennyTekst(std::string("Błąd dodania znacznika ") + std::string(etykieta) + std::string(poBledzie) + "%1|%2",
                                                    host::CCERRDESCRIPTION(), std::to_string(host::CCERRNUMBER())));
        return Krok::Stop;
    }
    return Krok::Dalej;
}

Krok dodajKwote(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name, const Decimal& kwota) {
    return dodajWezel(k, parent, name, kwota.toPlainString(), Wymagany::Tak);
}

Krok dodajSekcje(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name,
                 host::com::XmlElement& out) {
    out = host::XMLDODAJWEZEL(*k.DokumentXML, parent, name, "");
    if (!out) {
        k.BladEksportu = 1;
        return Krok::Stop;
    }
    return Krok::Dalej;
}

Krok dolaczPonownie(KontekstEksportu& k, host::com::XmlElement parent, host::com::XmlElement sekcja,
                    std::string_view kropka, std::string_view kropkaBraku) {
    host::com::XmlElement e = k.DokumentXML->appendChild(parent, sekcja);
    if (host::CCCATCH()) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst(std::string("Błąd dodawania nowego węzła do dokumentu XML") + std::string(kropka)) +
               KontekstEksportu::bladCom());
        return Krok::Stop;
    }
    if (!e) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst(std::string("Błąd tworzenia węzła dokumentu XML") +
                                                           std::string(kropkaBraku.empty() ? kropka : kropkaBraku)) +
                                     KontekstEksportu::bladCom());
        return Krok::Stop;
    }
    return Krok::Dalej;
}

void zapisanoSekcje(KontekstEksportu& k, std::string_view name) {
    k.info(host::OTLUMACZ().TlumaczZmiennyTekst("Zapisano sekcję: %1", name));
}

bool atrybutKorzenia(KontekstEksportu& k, const char* nazwa, const std::string& wartosc, std::string_view etykieta) {
    k.DokumentXML->setAttribute(k.WezelDeklaracja, nazwa, wartosc);
    if (!host::CCCATCH()) return true;
    k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst(etykieta) + KontekstEksportu::bladCom());
    return false;
}

bool znacznikNaglowka(KontekstEksportu& k, const char* nazwa, const std::string& tekst, std::string_view sufiks,
                      bool zOpisem) {
    k.WezelBiezacy = host::XMLDODAJWEZEL(*k.DokumentXML, k.WezelNaglowek, nazwa, host::PODMIENSTRINGDLAXML(tekst));
    if (!host::CCCATCH() && k.WezelBiezacy) return true;
    const std::string linia = host::OTLUMACZ().TlumaczTekst("Błąd dodania znacznika ") + std::string(sufiks);
    k.bladPrzetlumaczony(zOpisem ? linia + KontekstEksportu::bladCom() : linia);
    return false;
}

bool utworzDokument(KontekstEksportu& k, std::string_view kropka, std::string_view kropkaUstawien,
                    std::string_view sekcja) {
    auto blad = [&](std::string tekst) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst(tekst) + KontekstEksportu::bladCom());
        return false;
    };
    const std::string u(kropkaUstawien);
    k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
    if (host::CCCATCH() || !k.DokumentXML) {
        k.DokumentXML = nullptr;
        return blad("Błąd tworzenia dokumentu XML" + std::string(kropka));
    }
    k.DokumentXML->setAsync(false);
    if (host::CCCATCH()) return blad("Błąd przetwarzania XML" + u);
    k.ElementDeklaracja = k.DokumentXML->createElement("Deklaracja");
    if (host::CCCATCH() || !k.ElementDeklaracja)
        return blad("Błąd tworzenia sekcji " + std::string(sekcja) + " dokumentu XML" + u);
    k.WezelDeklaracja = k.DokumentXML->appendChild(k.ElementDeklaracja);
    if (host::CCCATCH() || !k.WezelDeklaracja) return blad("Błąd dodawania sekcji Naglowek do pliku XML" + u);
    return true;
}

bool sekcjaKorzenia(KontekstEksportu& k, const char* nazwa, host::com::XmlElement& out,
                    const std::function<void()>& pisz, std::string_view log) {
    if (dodajSekcje(k, k.ElementDeklaracja, nazwa, out) == Krok::Stop) return false;
    pisz();
    zapisanoSekcje(k, log.empty() ? std::string_view(nazwa) : log);
    return true;
}

bool elementKoncowy(KontekstEksportu& k, const char* nazwa, const std::string& tekst, host::com::XmlElement& out) {
    out = host::XMLDODAJWEZEL(*k.DokumentXML, k.ElementDeklaracja, nazwa, tekst);
    if (!out) {
        k.BladEksportu = 1;
        return false;
    }
    zapisanoSekcje(k, nazwa);
    return true;
}

}  // namespace vatxml
