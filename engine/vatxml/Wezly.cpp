#include "engine/vatxml/Wezly.h"

#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {
std::string przyciety(std::string_view v) { return host::LEFT(host::CLIP(v)); }
}  // namespace

Krok dodajWezel(KontekstEksportu& k, host::com::XmlElement parent, std::string_view name, std::string_view value,
                Wymagany wymagany, std::string_view etykieta, std::string_view poBraku) {
    if (etykieta.empty()) etykieta = name;
    k.BuforTekstu = przyciety(value);
    if (k.BuforTekstu.empty()) {
        if (wymagany == Wymagany::Tak)
            k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst("Nie dodano znacznika ") + std::string(etykieta) + std::string(poBraku) +
                   KontekstEksportu::bladCom());
        return Krok::Dalej;
    }
    host::XMLDODAJWEZEL(*k.DokumentXML, parent, name, host::PODMIENSTRINGDLAXML(k.BuforTekstu));
    if (host::CCCATCH()) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczZmiennyTekst(std::string("Błąd dodania znacznika ") + std::string(etykieta) + ": %1|%2",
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
                    std::string_view kropka) {
    host::com::XmlElement e = k.DokumentXML->appendChild(parent, sekcja);
    if (host::CCCATCH()) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst(std::string("Błąd dodawania nowego węzła do dokumentu XML") + std::string(kropka)) +
               KontekstEksportu::bladCom());
        return Krok::Stop;
    }
    if (!e) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczTekst(std::string("Błąd tworzenia węzła dokumentu XML") + std::string(kropka)) +
                                     KontekstEksportu::bladCom());
        return Krok::Stop;
    }
    return Krok::Dalej;
}

void zapisanoSekcje(KontekstEksportu& k, std::string_view name) {
    k.info(host::OTLUMACZ().TlumaczZmiennyTekst("Zapisano sekcję: %1", name));
}

}  // namespace vatxml
