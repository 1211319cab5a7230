#include "engine/vatxml/UwagiPliku.h"

#include <regex>

#include "engine/exports/JPKXmle.h"
#include "engine/exports/PolaFirmy.h"
#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"

namespace vatxml {

namespace {

// The element a line names: "Nie dodano znacznika X..." or the gate's "Element X (PATH), wartość".
struct Element {
    std::string nazwa, sciezka, wartosc;
};
Element elementLinii(const std::string& linia) {
    static const std::regex brak(R"(Nie dodano znacznika ([A-Za-z_][\w:-]*))");
    static const std::regex bramka(R"re(Element ([A-Za-z_][\w.:-]*) \(([^)]*)\)(?:, wartość "([^"]*)")?)re");
    std::smatch m;
    Element e;
    if (std::regex_search(linia, m, bramka)) e = {m[1].str(), m[2].str(), m[3].str()};
    else if (std::regex_search(linia, m, brak)) e.nazwa = m[1].str();
    if (const auto p = e.nazwa.find(':'); p != std::string::npos) e.nazwa.erase(0, p + 1);
    return e;
}

}  // namespace

std::string uwagaDlaUzytkownika(const std::string& linia) {
    const Element e = elementLinii(linia);
    std::string pole;
    const bool pozycja = e.sciezka.find("/Grupa") != std::string::npos || e.sciezka.find("PozycjeSzczegolowe/") != std::string::npos;
    if (e.nazwa.empty()) {
        pole = "deklaracja";
    } else if (e.nazwa == "KodUrzedu") {
        pole = "urząd skarbowy deklaracji (przycisk urzędu w nagłówku)";
    } else if (const char* firmy = eksport::poleFirmy(e.nazwa); firmy && !pozycja) {
        pole = std::string("dane firmy: ") + firmy;
    } else if (e.sciezka.find("/Grupa") != std::string::npos && (e.nazwa.ends_with('a') || e.nazwa.ends_with('b'))) {
        // The positions of the summaries: "a" the contractor's country code, "b" its number.
        pole = std::string("karta kontrahenta: ") + (e.nazwa.ends_with('a') ? "prefiks NIP (kod kraju UE)" : "NIP") +
               " kontrahenta pozycji " + (e.wartosc.empty() ? std::string() : "\"" + e.wartosc + "\" ") + "(przelicz deklarację po zmianie karty)";
    } else {
        pole = "pole " + e.nazwa + " deklaracji";
    }
    return pole + ": " + linia;
}

}  // namespace vatxml

namespace {

void bledy(const host::LogEntry& e, std::vector<std::string>& out) {
    if (!e.level && e.kind == host::LogBlad) out.push_back(e.text);
    for (const auto& c : e.children) bledy(c, out);
}

}  // namespace

std::string UWAGIPLIKUDEKLARACJI(Long PonGIDNumer) {
    auto& fm = host::db::OPODNAG();
    const PodNag bufor = host::db::buf<PodNag>();
    const auto watek = fm.SaveWatch();
    PodNag naglowek;
    bool znaleziona = false;
    {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDNumer = PonGIDNumer;
        znaleziona = host::db::GET<PodNag>("PrimaryNoType") == 0;
        naglowek = p;
    }
    std::string wynik;
    if (znaleziona && naglowek.GIDTyp == vatxml::TypDeklaracjiDefiniowanej && naglowek.TypPodatku == 606) {
        for (const auto& pole : eksport::BrakiOsobyFizycznej(PonGIDNumer))
            wynik += (wynik.empty() ? "" : "\n") + std::string("dane firmy: ") + pole +
                     ": brak w danych firmy podatnika będącego osobą fizyczną";
    } else if (znaleziona && vatxml::wBramce(naglowek.GIDTyp, naglowek.Wersja)) {
        host::SystemLogClass log;
        Long rozmiar = 64L * 1024 * 1024;
        const std::string tekst = EKSPORTXMLVAT7(PonGIDNumer, 1, &rozmiar, &log);
        if (tekst.empty()) {
            std::vector<std::string> linie;
            bledy(log.root(), linie);
            // The closing line and the gate's heading say only that the file failed.
            std::erase_if(linie, [](const std::string& l) {
                return l.starts_with("Plik xml nie został prawidłowo wygenerowany") ||
                       l.starts_with("Dokument jest niezgodny ze schematem");
            });
            if (linie.empty()) linie.push_back("plik deklaracji nie został wygenerowany");
            for (const auto& l : linie) wynik += (wynik.empty() ? "" : "\n") + vatxml::uwagaDlaUzytkownika(l);
        }
    }
    // The caller's buffer and change watch as they were: the check read the row, it did not take it.
    fm.RestoreWatch(watek);
    host::db::buf<PodNag>() = bufor;
    return wynik;
}

Byte ODMOWAAKCEPTACJI(Long PonGIDNumer, Short Status, Short StatusPrzed) {
    if (!((Status == 1 || Status == 2) && (StatusPrzed == 0 || StatusPrzed == 3))) return 0;
    const std::string uwagi = UWAGIPLIKUDEKLARACJI(PonGIDNumer);
    if (uwagi.empty()) return 0;
    // One line: the findings one after another.
    std::string lista = uwagi;
    for (std::size_t p = lista.find('\n'); p != std::string::npos; p = lista.find('\n', p)) lista.replace(p, 1, "; ");
    host::HYKERR(2861, "Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw:", lista);
    return 1;
}

HOST_EXPORT(UWAGIPLIKUDEKLARACJI, "PonGIDNumer")
HOST_EXPORT(ODMOWAAKCEPTACJI, "PonGIDNumer", "Status", "StatusPrzed")
