#include "engine/vatxml/UwagiPliku.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include "engine/exports/CIT8.h"
#include "engine/exports/JPKXmle.h"
#include "engine/exports/PolaFirmy.h"
#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/Wysylanie.h"
#include "engine/vatxml/ZgodnoscJPK.h"
#include "host/db/sql.h"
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
    std::string przestrzen;  // the name's namespace prefix as the line gives it ("cz8o": the CIT-8/O's)
};
Element elementLinii(const std::string& linia) {
    static const std::regex brak(R"(Nie dodano znacznika ([A-Za-z_][\w:-]*))");
    static const std::regex bramka(R"re(Element ([A-Za-z_][\w.:-]*) \(([^)]*)\)(?:, wartość "([^"]*)")?)re");
    // The validator's own words on a file checked as it is read: "Element '{namespace}Email': ...".
    static const std::regex walidator(R"re(Element '(?:\{[^}]*\})?([A-Za-z_][\w.-]*)')re");
    std::smatch m;
    Element e;
    if (std::regex_search(linia, m, bramka)) e = {m[1].str(), m[2].str(), m[3].str(), {}};
    else if (std::regex_search(linia, m, walidator)) e.nazwa = m[1].str();
    else if (std::regex_search(linia, m, brak)) e.nazwa = m[1].str();
    if (const auto p = e.nazwa.find(':'); p != std::string::npos) {
        e.przestrzen = e.nazwa.substr(0, p);
        e.nazwa.erase(0, p + 1);
    }
    return e;
}

// Element -> caption of the box it is written from. A natural person's names and birth date are
// not here: the forms fill them from the company card (no box of their own to type), so the card
// is what the user mends.
struct PoleFormularza {
    const char* element;
    const char* pole;
};
constexpr PoleFormularza PolaPodmiotuVAT[] = {
    {"PelnaNazwa", "Nazwa pełna"},
};

}  // namespace

const char* polePodmiotuVAT(std::string_view element) {
    for (const auto& p : PolaPodmiotuVAT)
        if (element == p.element) return p.pole;
    return nullptr;
}

std::string uwagaDlaUzytkownika(const std::string& wpis, const PozycjeDeklaracji& pozycje) {
    // The export's line ends with the last COM failure ("description|number"), which says nothing
    // to the user when there was none; an element not added is a value missing.
    static const std::regex com(R"(\s*\|-?\d+\s*$)");
    static const std::regex brakZnacznika(R"(^Nie dodano znacznika [A-Za-z_][\w:-]*\s*\.?\s*$)");
    std::string linia = std::regex_replace(wpis, com, "");
    const Element e = elementLinii(linia);
    if (std::regex_match(linia, brakZnacznika)) linia = "brak wartości (znacznik " + e.nazwa + " pliku)";
    std::string pole;
    const bool pozycja = e.sciezka.find("/Grupa") != std::string::npos || e.sciezka.find("PozycjeSzczegolowe/") != std::string::npos;
    const Short numer = !e.nazwa.empty() && pozycje.pozycja ? pozycje.pozycja(e.nazwa) : Short(0);
    if (e.nazwa.empty()) {
        pole = "deklaracja";
    } else if (e.nazwa == "KodUrzedu") {
        pole = "urząd skarbowy deklaracji (przycisk urzędu w nagłówku)";
    } else if (numer > 0) {
        // A taxpayer made of the declaration's own items: the item, by its name on the form.
        std::string nazwa;
        host::db::runSqlParams("SELECT DPE_Nazwa FROM HYK.DefPodElem WHERE DPE_DPNID = ? AND DPE_Numer = ?",
                               {std::int64_t{pozycje.definicja}, std::int64_t{numer}},
                               [&](const std::vector<host::Value>& r) { nazwa = host::CLIP(host::valueText(r[0])); });
        // The CIT-8/O's header repeats the return's period boxes under the same names and numbers:
        // its own line names the attachment, where the user types it.
        const std::string czyje = e.przestrzen == "cz8o" ? " załącznika CIT-8/O" : " deklaracji";
        pole = "pole " + std::to_string(numer) + (nazwa.empty() ? std::string() : " \"" + nazwa + "\"") + czyje;
    } else if (pozycje.nipDeklaracji && e.nazwa == "NIP" && !pozycja) {
        // Box 1 holds the card's NIP as of the declaration's last computation: mended on the card,
        // it reaches the declaration with "Przelicz".
        std::string karta;
        host::db::runSqlParams("SELECT FRM_Nip FROM HYK.Firma WHERE FRM_DataArc = 0 ORDER BY FRM_Pozycja LIMIT 1", {},
                               [&](const std::vector<host::Value>& r) { karta = host::CLIP(host::valueText(r[0])); });
        const bool poprawiona = !karta.empty() && numerVat(karta) != e.wartosc;
        pole = "pole 1. \"NIP\" deklaracji (deklaracja bierze NIP z danych firmy, FRM_Nip, przy przeliczeniu; " +
               (poprawiona ? "dane firmy mają już NIP " + karta + ": przelicz deklarację przyciskiem \"Przelicz\")"
                           : std::string("popraw NIP w danych firmy, potem przelicz deklarację przyciskiem \"Przelicz\")"));
    } else if (const char* wlasne = !pozycja && pozycje.pole ? pozycje.pole(e.nazwa) : nullptr) {
        pole = std::string("pole \"") + wlasne + "\" deklaracji";
    } else if (const char* firmy = eksport::poleFirmy(e.nazwa); firmy && !pozycja) {
        pole = std::string("dane firmy: ") + firmy;
    } else if (e.sciezka.find("/Grupa") != std::string::npos && (e.nazwa.ends_with('a') || e.nazwa.ends_with('b'))) {
        // The positions of the summaries: "a" the contractor's country code, "b" its number.
        pole = std::string("karta kontrahenta: ") + (e.nazwa.ends_with('a') ? "prefiks NIP (kod kraju UE)" : "NIP") +
               " kontrahenta pozycji " + (e.wartosc.empty() ? std::string() : "\"" + e.wartosc + "\" ") + "(przelicz deklarację po zmianie karty)";
    } else if (e.nazwa.size() > 2 && e.nazwa.starts_with("P_") &&
               std::all_of(e.nazwa.begin() + 2, e.nazwa.end(), [](unsigned char c) { return std::isdigit(c); })) {
        // The VAT forms' boxes: element P_N is the box the form prints as N.
        pole = "pole " + e.nazwa.substr(2) + ". deklaracji";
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

// The file a declaration's acceptance makes to check it: the writer its export uses, the
// declaration the file is made for, and where the file's taxpayer comes from. A VAT-ZD
// notification is filed inside the file of the return it is attached to: that return's file, with
// the notification in it.
struct PlikDeklaracji {
    vatxml::GeneratorBufora* generuj;
    Long numer;
    vatxml::PozycjeDeklaracji pozycje;
    std::string tytul = "Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw:";
};
std::optional<PlikDeklaracji> plikDeklaracji(const PodNag& n) {
    namespace typ = vatlist::typ;
    const bool definiowana = n.GIDTyp == vatxml::TypDeklaracjiDefiniowanej;
    if (vatxml::wBramce(n.GIDTyp, n.Wersja))
        return PlikDeklaracji{EKSPORTXMLVAT7, n.GIDNumer, {.nipDeklaracji = true, .pole = vatxml::polePodmiotuVAT}};
    if (definiowana && n.TypPodatku == cit8::TypPodatkuCIT && n.Wersja == cit8::WersjaCIT8)
        return PlikDeklaracji{EKSPORTXMLCIT, n.GIDNumer, {cit8::pozycjaPliku, n.DPNID}};
    if (definiowana && (n.TypPodatku == vatxml::TypPodatkuPIT4R || n.TypPodatku == vatxml::TypPodatkuPIT8AR))
        return PlikDeklaracji{EKSPORTXMLDEKLDEF, n.GIDNumer, {vatxml::pozycjaPodmiotuPIT, n.DPNID}};
    if (n.GIDTyp == typ::VATZD && n.Glowna > 0) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDNumer = n.Glowna;
        if (host::db::GET<PodNag>("PrimaryNoType") == 0 && p.GIDTyp != typ::VATZD) {
            const PodNag glowna = p;
            auto plik = plikDeklaracji(glowna);
            if (plik)
                plik->tytul = "Zawiadomienie VAT-ZD nie zostanie zaakceptowane: urząd skarbowy nie przyjąłby pliku deklaracji numer " +
                              std::to_string(glowna.Numer) + " z " + std::to_string(glowna.Rok) +
                              " roku, w którym jest składane (jej dane podatnika pochodzą z karty firmy z chwili zapisu "
                              "deklaracji). Popraw:";
            return plik;
        }
    }
    return std::nullopt;
}

// The findings, one a line, and the refusal's heading.
struct Uwagi {
    std::string linie, tytul;
    std::optional<PodNag> naglowek;
};
Uwagi uwagiPliku(Long PonGIDNumer) {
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
    std::string wynik, tytul = PlikDeklaracji{}.tytul;
    if (znaleziona && naglowek.GIDTyp == vatxml::TypDeklaracjiDefiniowanej && naglowek.TypPodatku == 606) {
        for (const auto& pole : eksport::BrakiOsobyFizycznej(PonGIDNumer))
            wynik += (wynik.empty() ? "" : "\n") + std::string("dane firmy: ") + pole +
                     ": brak w danych firmy podatnika będącego osobą fizyczną";
        // The file itself, as its export makes it and checks it against its schema.
        if (wynik.empty())
            for (const auto& l : host::splitText(host::bind<std::string(Long)>("UWAGIPLIKUJPK")(PonGIDNumer), "\n"))
                if (!l.empty()) wynik += (wynik.empty() ? "" : "\n") + vatxml::uwagaDlaUzytkownika(l);
        // What its own "Walidacja" calls an error keeps the file as a schema's finding does.
        // It reads the rows the last "Przelicz" stored, so a mended card or document shows only
        // after the declaration is computed again: the refusal says so, else it repeats unchanged.
        const auto walidacja = vatxml::BledyWalidacjiJPK(naglowek);
        for (const auto& l : walidacja) wynik += (wynik.empty() ? "" : "\n") + std::string("Walidacja: ") + l;
        if (!walidacja.empty())
            wynik += "\nWalidacja sprawdza wiersze zapisane przy ostatnim przeliczeniu: po poprawieniu karty kontrahenta "
                     "lub dokumentu przelicz deklarację (\"Przelicz\"), potem zmień jej status.";
    } else if (const auto plik = znaleziona ? plikDeklaracji(naglowek) : std::nullopt) {
        tytul = plik->tytul;
        // A PIT's own boxes first, every one the file could not carry named at once; its file is made
        // and checked once they are whole.
        if (plik->generuj == EKSPORTXMLDEKLDEF)
            for (const auto& l : vatxml::UwagiPozycjiPIT(naglowek)) wynik += (wynik.empty() ? "" : "\n") + l;
        host::SystemLogClass log;
        Long rozmiar = 64L * 1024 * 1024;
        // The file is made only once the PIT's boxes are whole (nothing said above).
        const bool pozycjeCale = wynik.empty();
        const std::string tekst = pozycjeCale ? plik->generuj(plik->numer, 1, &rozmiar, &log) : std::string();
        if (!tekst.empty())
            if (const auto nip = vatxml::UwagaNipuPodatnika(tekst))
                wynik += (wynik.empty() ? "" : "\n") + vatxml::uwagaDlaUzytkownika(nip->tekst(), plik->pozycje);
        if (pozycjeCale && tekst.empty()) {
            std::vector<std::string> linie;
            bledy(log.root(), linie);
            // The closing lines and the gate's heading say only that the file failed.
            std::erase_if(linie, [](const std::string& l) {
                return l.starts_with("Plik xml nie został prawidłowo wygenerowany") ||
                       l.starts_with("Dokument jest niezgodny ze schematem") ||
                       l.starts_with("Podczas eksportu wystąpiły błędy");
            });
            if (linie.empty()) linie.push_back("plik deklaracji nie został wygenerowany");
            for (const auto& l : linie)
                wynik += (wynik.empty() ? "" : "\n") + vatxml::uwagaDlaUzytkownika(l, plik->pozycje);
        }
    }
    // The caller's buffer and change watch as they were: the check read the row, it did not take it.
    fm.RestoreWatch(watek);
    host::db::buf<PodNag>() = bufor;
    return {wynik, tytul, znaleziona ? std::optional<PodNag>(naglowek) : std::nullopt};
}

}  // namespace

std::string UWAGIPLIKUDEKLARACJI(Long PonGIDNumer) { return uwagiPliku(PonGIDNumer).linie; }

// A JPK_V7 whose stored box is not what its stored rows and boxes give is refused as a return whose
// total does not add up, naming the box, whatever its file's schema says. It is filed now (from
// "Bufor" or cancelled, by the status before the save): what an earlier text of its definition
// gave does not shelter it.
namespace {
bool odmowaSumJPK(Long PonGIDNumer) {
    const std::string blad = eksport::NiezgodnaSumaJPK(PonGIDNumer, false);
    if (blad.empty()) return false;
    host::HYKERR(2861, blad, "Deklaracja nie zostanie zaakceptowana.");
    return true;
}
}  // namespace

Byte ODMOWAAKCEPTACJI(Long PonGIDNumer, Short Status, Short StatusPrzed) {
    if (!((Status == 1 || Status == 2) && (StatusPrzed == 0 || StatusPrzed == 3))) return 0;
    if (odmowaSumJPK(PonGIDNumer)) return 1;
    const Uwagi uwagi = uwagiPliku(PonGIDNumer);
    if (uwagi.linie.empty()) {
        // A file the office would take may still not be what the user means to file: a register box
        // typed over, or a return and its JPK of one period that say two things. The user is asked.
        if (!uwagi.naglowek) return 0;
        const bool dalej = vatxml::PotwierdzPolaWpisaneJPK(*uwagi.naglowek) &&
                           vatxml::PotwierdzZgodnoscZBlizniakiem(*uwagi.naglowek);
        return dalej ? 0 : 1;
    }
    // One line: the findings one after another.
    std::string lista = uwagi.linie;
    for (std::size_t p = lista.find('\n'); p != std::string::npos; p = lista.find('\n', p)) lista.replace(p, 1, "; ");
    host::HYKERR(2861, uwagi.tytul, lista);
    return 1;
}

HOST_EXPORT(UWAGIPLIKUDEKLARACJI, "PonGIDNumer")
HOST_EXPORT(ODMOWAAKCEPTACJI, "PonGIDNumer", "Status", "StatusPrzed")
