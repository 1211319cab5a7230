// The KEDU export: set or list of declarations, file name and dialog, the document's root and
// header, the loop over the declarations, saving and the ending.
#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/exports/ZUS.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

namespace zus {

namespace {

using host::com::XmlElement;

constexpr const char* NamespaceKEDU = "http://www.zus.pl/2009/KEDU_3";

struct Prefiks {
    Short typPodatku;
    const char* prefiks;
};
constexpr Prefiks prefiksy[] = {{126, "ZUSDRA_"}, {121, "ZUSRCA_"}, {124, "ZUSRSA_"}, {123, "ZUSRZA_"},
                                {100, "ZUSZUA_"}, {101, "ZUSZIUA_"}, {102, "ZUSZCNA_"}, {104, "ZUSZWUA_"},
                                {105, "ZUSZZA_"}};

using host::tl;
std::string tlzZus(std::string_view t, std::string_view a = {}, std::string_view b = {}) {
    return host::OTLUMACZ().TlumaczZmiennyTekst(t, a, b);
}

// The header row of a ZUS declaration; nullopt when there is none (or the read failed: then with
// its line).
std::optional<std::pair<Naglowek, Byte>> czytajNaglowek(KontekstKEDU& c, Long id) {
    std::optional<std::pair<Naglowek, Byte>> out;
    const int rc = host::db::runSqlParams(
        "SELECT PON_GIDNumer, PON_TypPodatku, PON_Numer, PON_Miesiac, PON_Rok, PON_ZnakNrDecyzjiPok, PON_TStamp, "
        "PON_Korekta, PON_DataObliczenia, PON_DataNaDzien, PON_Status FROM HYK.PodNag "
        "WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
        {host::Value(std::int64_t(TypDeklaracjiZUS)), host::Value(std::int64_t(id))},
        [&](const std::vector<host::Value>& w) {
            Naglowek n;
            n.GIDNumer = Long(host::valueInt(w[0]));
            n.TypPodatku = Short(host::valueInt(w[1]));
            n.Numer = Long(host::valueInt(w[2]));
            n.Miesiac = Short(host::valueInt(w[3]));
            n.Rok = Short(host::valueInt(w[4]));
            n.ZnakNrDecyzjiPok = host::valueText(w[5]);
            n.TStamp = Long(host::valueInt(w[6]));
            n.Korekta = Long(host::valueInt(w[7]));
            n.DataObliczenia = Long(host::valueInt(w[8]));
            n.DataNaDzien = Long(host::valueInt(w[9]));
            out = std::pair{n, Byte(host::valueInt(w[10]))};
        });
    if (rc != 0) c.k.bladPrzetlumaczony(tl("Błąd odczytu deklaracji: ") + (host::FERROR().empty() ? host::ERROR() : host::FERROR()));
    return out;
}

void utworzDokument(KontekstKEDU& c) {
    auto& k = c.k;
    auto blad = [&](const char* tekst) { k.bladPrzetlumaczony(tl(tekst) + vatxml::KontekstEksportu::bladCom()); };
    k.DokumentXML = host::CCCREATEINSTANCE<host::com::XmlDocument>(host::com::XmlDomProgId);
    if (host::CCCATCH() || !k.DokumentXML) {
        k.DokumentXML = nullptr;
        return blad("Błąd tworzenia dokumentu XML. ");
    }
    k.DokumentXML->setAsync(false);
    if (host::CCCATCH()) return blad("Błąd przetwarzania XML. ");
    // The document's text always begins with the declaration version="1.0" encoding="UTF-8".
    XmlElement korzen = k.DokumentXML->createElement("KEDU");
    if (host::CCCATCH() || !korzen) return blad("Błąd tworzenia sekcji Deklaracja dokumentu XML. ");
    c.Korzen = k.DokumentXML->appendChild(korzen);
    if (host::CCCATCH() || !c.Korzen) return blad("Błąd dodawania sekcji Naglowek do pliku XML. ");
    if (k.Tryb == 0) {
        const std::pair<const char*, std::string> atrybuty[] = {
            {"wersja_schematu", "1"},
            {"xmlns", NamespaceKEDU},
            {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
            {"xsi:schemaLocation", std::string(NamespaceKEDU) + " kedu_3.xsd"}};
        for (const auto& [nazwa, wartosc] : atrybuty) {
            k.DokumentXML->setAttribute(c.Korzen, nazwa, wartosc);
            if (host::CCCATCH())
                return blad((std::string("Błąd dodania atrybutu ") + nazwa + ": ").c_str());
        }
    }
    std::string wersja, pelna;
    host::POBIERZWERSJEPROGRAMU(wersja, pelna);
    // With no set row, the file is made today.
    const Long data = c.Zestaw.ID != 0 ? c.Zestaw.Data : host::TODAY();
    XmlElement nag = dodaj(c, c.Korzen, "naglowek.KEDU", "");
    XmlElement program = nag ? dodaj(c, nag, "program", "") : XmlElement{};
    if (!program || !dodaj(c, program, "producent", "RADOREDAV") || !dodaj(c, program, "symbol", "ZIDAR") ||
        !dodaj(c, program, "wersja", host::cut(wersja, 5)) || !dodaj(c, nag, "data_utworzenia_KEDU", forma::data(data)))
        return;
    k.info("Zapisano sekcję: Naglowek");
}

std::string zakoncz(KontekstKEDU& c, host::ProcedureManagerClass& pm) {
    auto& k = c.k;
    pm.Zakonczenie();
    std::string wynik;
    if (k.BladEksportu) {
        k.Log->Dopisz(host::LogBlad, tl(k.Tryb == 0 ? "Podczas eksportu wystąpiły błędy, plik nie został zapisany. "
                                                     : "Plik xml nie został prawidłowo wygenerowany. "));
        // No file (or no text): the session that ran the export ends with a failure status.
        host::OznaczNieudanyPrzebieg();
    } else if (k.Tryb == 0) {
        k.Log->Dopisz(host::LogInformacja, tlzZus("Zapisano plik: %1", host::SSTRINGREPLACE(k.NazwaPliku, "\\\\", "\\")));
        wynik = "OK";
    } else {
        k.Log->Dopisz(host::LogInformacja, tl("Plik został prawidłowo wygenerowany. "));
        wynik = k.DokumentXML ? k.DokumentXML->xml() : std::string();
    }
    k.Log->Przeglad();
    return wynik;
}

}  // namespace

const char* prefiksPliku(Short typPodatku) {
    for (const auto& p : prefiksy)
        if (p.typPodatku == typPodatku) return p.prefiks;
    return nullptr;
}

std::string eksportujKEDU(Long IdZestawu, Byte Tryb, const std::vector<Long>& Deklaracje) {
    KontekstKEDU c;
    auto& k = c.k;
    k.Tryb = Tryb;
    c.IdZestawu = IdZestawu;
    host::ProcedureManagerClass pm;
    pm.UstawInfoProcedury("EksportXMLZUS");
    if (!pm.Inicjalizacja()) {
        pm.Zakonczenie();
        return {};
    }
    bool zestawZnaleziony = IdZestawu == 0;
    const int rcZestawu = IdZestawu == 0 ? 0 : host::db::runSqlParams(
        "SELECT POZ_ID, POZ_Nazwa, POZ_Data FROM HYK.PodZestawy WHERE POZ_ID = ?", {host::Value(std::int64_t(IdZestawu))},
        [&](const std::vector<host::Value>& w) {
            c.Zestaw.ID = Long(host::valueInt(w[0]));
            c.Zestaw.Nazwa = host::valueText(w[1]);
            c.Zestaw.Data = Long(host::valueInt(w[2]));
            zestawZnaleziony = true;
        });
    // The driver's text now: the reads after this one clear it.
    auto tekstBledu = [] { return host::FERROR().empty() ? host::ERROR() : host::FERROR(); };
    const std::string bladZestawu = rcZestawu != 0 ? tekstBledu() : std::string();

    // The ids in export order: the set's by id, or the list's as given.
    std::vector<Long> ids = Deklaracje;
    int rcDeklaracji = 0;
    if (IdZestawu != 0) {
        ids.clear();
        rcDeklaracji = host::db::runSqlParams(
            "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_POZId = ? ORDER BY PON_GIDNumer",
            {host::Value(std::int64_t(TypDeklaracjiZUS)), host::Value(std::int64_t(IdZestawu))},
            [&](const std::vector<host::Value>& w) { ids.push_back(Long(host::valueInt(w[0]))); });
    }
    const std::string bladDeklaracji = rcDeklaracji != 0 ? tekstBledu() : std::string();

    // The proposed name: the set's, or the first declaration's kind and period (the list's own
    // first declaration, not whatever the thread's PodNag buffer holds). It is kept whole, as the
    // other exports keep it: a path cut to 99 characters names another file.
    vatxml::UstalKatalog(k);
    if (IdZestawu != 0) {
        k.NazwaPliku = k.KatalogEksportu + host::CLIP(c.Zestaw.Nazwa) + ".xml";
    } else if (!ids.empty()) {
        if (auto n = czytajNaglowek(c, ids.front()); n && prefiksPliku(n->first.TypPodatku))
            k.NazwaPliku = k.KatalogEksportu + prefiksPliku(n->first.TypPodatku) + std::to_string(n->first.Rok) + "_" +
                           std::to_string(n->first.Miesiac) +
                           vatxml::PrzyrostekNazwyPliku(n->first.Numer, n->first.Korekta) + ".xml";
    }
    if (k.Tryb == 0 && vatxml::WybierzPlik(k) == vatxml::Krok::Stop) {
        pm.Zakonczenie();
        return {};
    }

    k.wlasnyLog = std::make_unique<host::SystemLogClass>();
    k.Log = k.wlasnyLog.get();
    k.Log->Start(1, 0, tl(k.Tryb == 0 ? "Eksport dokumentu" : "Generowanie dokumentu"),
                 host::cut(host::Grupa_konfiguracji().OperatorAkronim, 12));
    k.Log->UstawMozliwoscPrzerwania(0);
    k.Log->OtworzProgres();
    k.info("Przygotowanie operacji");
    k.Log->OtworzPoziom(tl("Trwa wykonywanie"));
    k.Log->OtworzPoziom(tlzZus(k.Tryb == 0 ? "Eksportowanie zestawu KEDU o nazwie %1 i numerze: %2"
                                         : "Generowanie pliku xml dla zestawu KEDU o nazwie %1 i numerze: %2",
                            host::CLIP(c.Zestaw.Nazwa), std::to_string(c.Zestaw.ID)));
    const std::size_t poziomy = 2;
    if (rcZestawu != 0) k.bladPrzetlumaczony(tl("Błąd odczytu zestawu: ") + bladZestawu);
    else if (!zestawZnaleziony) k.bladPrzetlumaczony(tlzZus("Nie znaleziono zestawu o numerze: %1", std::to_string(IdZestawu)));
    if (rcDeklaracji != 0) k.bladPrzetlumaczony(tl("Błąd odczytu deklaracji zestawu: ") + bladDeklaracji);

    // The declarations are read through bound queries, so the thread's PodNag buffer is left as the
    // caller had it. Once the document could not be made nothing can be appended, so they are not
    // walked; a declaration that is missing or fails only sets the flag and the next one is still
    // written, so one run lists every failure (and no file is saved).
    if (!k.BladEksportu) utworzDokument(c);
    for (Long id : k.BladEksportu ? std::vector<Long>{} : ids) {
        auto n = czytajNaglowek(c, id);
        if (!n) {
            k.bladPrzetlumaczony(tlzZus("Nie znaleziono deklaracji o numerze: %1", std::to_string(id)));
            continue;
        }
        // A cancelled declaration is not filed: its loader finds no components, and the document
        // would reach ZUS as an empty registration of its kind.
        if (n->second == 3) {
            k.Log->Dopisz(host::LogOstrzezenie,
                          tlzZus("Pominięto anulowaną deklarację o numerze: %1", std::to_string(id)));
            continue;
        }
        // Attachments go with their DRA; other kinds are not part of the file.
        if (n->first.TypPodatku == 126) EksportujDRAZZalacznikami(c, n->first);
        else EksportujOsobowy(c, n->first);
    }
    vatxml::ZapiszPlikXML(k);
    while (k.Log->openLevels() > poziomy) k.Log->ZamknijPoziom(0);
    k.Log->ZamknijPoziom(2);
    k.Log->ZamknijPoziom(2);
    k.Log->ZamknijProgres();
    return zakoncz(c, pm);
}

}  // namespace zus

std::string EKSPORTXMLZUS(Long IdZestawu, Byte Tryb, std::string Deklaracje) {
    // The list of ids: whole numbers separated by blanks or commas; anything else refuses the call.
    std::vector<Long> ids;
    std::replace(Deklaracje.begin(), Deklaracje.end(), ',', ' ');
    std::istringstream in(Deklaracje);
    std::string t;
    while (in >> t) {
        Long v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc() || p != t.data() + t.size() || v <= 0) {
            host::HYKERR(2861, "Nieprawidłowy numer deklaracji: " + t);
            return {};
        }
        ids.push_back(v);
    }
    return zus::eksportujKEDU(IdZestawu, Tryb, ids);
}

HOST_EXPORT(EKSPORTXMLZUS, "IdZestawu", "Tryb", "Deklaracje=")
