// The schema gate of the e-declaration files.
#include "engine/vatxml/Bramka.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/vatxml/wersje/RegulyPIT.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "engine/vatxml/wersje/WersjeUE.h"
#include "engine/vatxml/wersje/WersjeVAT27.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "host/com/edeklaracje/Component.h"
#include "host/com/xsd.h"
#include "host/rt/nip.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace vatxml {

namespace {

// The official hosts the catalog maps (the defaults of the configuration).
const std::string& hostWzorow() {
    static const std::string h = host::GrupaKonfiguracji{}.AdresWzorow;
    return h;
}
const std::string& hostRepozytorium() {
    static const std::string h = host::GrupaKonfiguracji{}.AdresRepozytorium;
    return h;
}

// An address on the configured host as the same address on the official one.
std::string naOficjalnym(const std::string& adres, const std::string& skonfigurowany, const std::string& oficjalny) {
    if (skonfigurowany.empty() || skonfigurowany == oficjalny || !adres.starts_with(skonfigurowany + "/")) return adres;
    return oficjalny + adres.substr(skonfigurowany.size());
}

// The attribute values (namespaces, schema locations) of the text moved to the official hosts:
// the schemas declare and import the official namespaces.
std::string tekstNaOficjalnych(std::string t) {
    const auto& k = host::Grupa_konfiguracji();
    for (const auto& [skonf, ofic] : {std::pair{k.AdresWzorow, hostWzorow()}, {k.AdresRepozytorium, hostRepozytorium()}})
        if (!skonf.empty() && skonf != ofic) t = host::SSTRINGREPLACE(t, "=\"" + skonf + "/", "=\"" + ofic + "/");
    return t;
}

UwagaBramki uwaga(std::string regula) {
    UwagaBramki u;
    u.regula = std::move(regula);
    return u;
}

// The value the validator left out of its message, from the document (an element that is there).
// The validator names the value in its own words for a facet; the finding always carries it.
constexpr std::size_t DlugoscWartosci = 300;

}  // namespace

std::string UwagaBramki::tekst() const {
    std::string t;
    if (!element.empty()) {
        t = "Element " + element;
        if (!sciezka.empty() && sciezka != element) t += " (" + sciezka + ")";
        t += ", wartość \"" + host::cut(wartosc, DlugoscWartosci) + (host::charLength(wartosc) > DlugoscWartosci ? "…" : "") +
             "\": ";
    }
    return t + regula;
}

namespace {
std::atomic<int> otwarte{0};
}  // namespace

BramkaOtwarta::BramkaOtwarta() { ++otwarte; }
BramkaOtwarta::~BramkaOtwarta() { --otwarte; }

bool wBramce(Short typ, Short wersja) {
    if (otwarte > 0) return false;
    for (const auto& z : ZakresyBramki)
        if (z.typ == typ && wersja >= z.odWersji && wersja <= z.doWersji) return true;
    return false;
}

WynikBramki SprawdzDokument(const std::string& tekst, const std::string& schematBezPrzestrzeni) {
    namespace fs = std::filesystem;
    WynikBramki w;
    const auto korzen = host::com::rootOfText(tekst);
    if (!korzen) {
        const auto p = host::com::parseXml(tekst);
        w.uwagi.push_back(uwaga("Dokument nie jest poprawnym plikiem XML: " + p.text()));
        return w;
    }
    const auto& konf = host::Grupa_konfiguracji();
    std::string adres;
    if (!korzen->ns.empty()) {
        adres = naOficjalnym(korzen->ns, konf.AdresWzorow, hostWzorow());
        if (!adres.ends_with('/')) adres += '/';
        adres += "schemat.xsd";
    } else {
        adres = naOficjalnym(!korzen->noNamespaceSchemaLocation.empty() ? korzen->noNamespaceSchemaLocation
                                                                         : schematBezPrzestrzeni,
                             konf.AdresRepozytorium, hostRepozytorium());
    }
    w.schemat = adres;
    if (adres.empty()) {
        w.uwagi.push_back(uwaga("Brak schematu dla dokumentu " + korzen->name + " bez przestrzeni nazw i bez adresu schematu"));
        return w;
    }
    const std::string folder = host::com::edekl::schemaFolder();
    if (folder.empty()) {
        w.uwagi.push_back(uwaga("Nie ustawiono katalogu schematów (KatalogSchematow): nie sprawdzono " + adres));
        return w;
    }
    const std::string katalog = (fs::path(folder) / "catalog.xml").string();
    const std::string plik = host::com::resolveThroughCatalog(adres, katalog);
    if (plik.empty()) {
        w.uwagi.push_back(uwaga("Brak schematu dla " + (korzen->ns.empty() ? adres : "przestrzeni nazw " + korzen->ns) +
                                " (" + adres + ")"));
        return w;
    }
    const auto wynik = host::com::validateXsd(tekstNaOficjalnych(tekst), plik, katalog);
    if (wynik.ok) return w;
    for (const auto& f : wynik.findings) {
        UwagaBramki u;
        u.linia = f.line;
        u.element = f.element;
        u.sciezka = f.path;
        u.wartosc = f.value;
        u.regula = f.rule;
        w.uwagi.push_back(std::move(u));
    }
    // A failure with no finding of its own (a schema that cannot be read) is still a failure.
    if (w.uwagi.empty())
        w.uwagi.push_back(uwaga("Schemat " + adres + " odrzuca dokument: " +
                                (wynik.text().empty() ? std::string("bez opisu") : wynik.text())));
    return w;
}

WynikBramki SprawdzDeklaracje(Short typ, Short wersja, const std::string& tekst) {
    if (!wBramce(typ, wersja)) return {};
    std::string stary;
    if (const auto* w = wersje::wersjaDokumentu(typ, wersja)) {
        stary = w->schematBezPrzestrzeni();
    } else if (typ == vatlist::typ::VATUE || typ == vatlist::typ::VATUEK) {
        if (const char* s = wersje::wersjaUE(wersja).starySchemat) stary = host::Grupa_konfiguracji().AdresRepozytorium + s;
    }
    return SprawdzDokument(tekst, stary);
}

std::string SchematPIT(const PodNag& n) {
    if (otwarte > 0 || n.GIDTyp != TypDeklaracjiDefiniowanej) return {};
    const char* symbol = n.TypPodatku == TypPodatkuPIT4R ? "PIT-4R" : n.TypPodatku == TypPodatkuPIT8AR ? "PIT-8AR" : nullptr;
    if (!symbol) return {};
    const std::string kod = std::string(symbol) + " (" + std::to_string(n.Wersja) + ")";
    for (const auto& f : wersje::FormularzePIT)
        if (kod == f.kodSystemowy)
            return host::Grupa_konfiguracji().AdresRepozytorium + "/Repozytorium/Deklaracje/PIT/" + symbol + "(" +
                   std::to_string(n.Wersja) + ")_v1-0.xsd";
    return {};
}

WynikBramki SprawdzDeklaracje(const PodNag& n, const std::string& tekst) {
    if (const std::string pit = SchematPIT(n); !pit.empty()) return SprawdzDokument(tekst, pit);
    return SprawdzDeklaracje(n.GIDTyp, n.Wersja, tekst);
}

namespace {

// The root namespace of the declaration's own document, as its writer gives it; nullopt for a
// kind the writers here do not namespace by record.
std::optional<std::string> przestrzenDeklaracji(const PodNag& n) {
    namespace typ = vatlist::typ;
    const std::string wzory = host::Grupa_konfiguracji().AdresWzorow;
    if (const auto* w = wersje::wersjaDokumentu(n.GIDTyp, n.Wersja)) return w->przestrzenNazw();
    if (n.GIDTyp == typ::VATUE || n.GIDTyp == typ::VATUEK) {
        const wersje::WersjaUE w = wersje::wersjaUE(n.Wersja);
        const char* sciezka = n.GIDTyp == typ::VATUEK ? w.przestrzenUEK : w.przestrzenUE;
        if (!sciezka || (w.tylkoNowyOkres && !wersje::nowyOkresUE(n))) return std::string();
        return wzory + sciezka;
    }
    if (n.GIDTyp == typ::VAT27 || n.GIDTyp == typ::VAT27K) {
        const wersje::WersjaVAT27& w = wersje::wersjaVAT27(n.Wersja);
        return wzory + (n.TypPodatku == 26 ? w.przestrzen : w.przestrzenInna);
    }
    return std::nullopt;
}

// The first KodFormularza of a text: its system code (kodSystemowy) and its text, trimmed.
std::pair<std::string, std::string> kodFormularzaTekstu(const std::string& tekst) {
    static const std::regex kod(R"(<(?:[A-Za-z_][\w.-]*:)?KodFormularza\b([^>]*)>([^<]*)<)");
    static const std::regex systemowy(R"(kodSystemowy\s*=\s*["']([^"']*)["'])");
    std::smatch m, a;
    if (!std::regex_search(tekst, m, kod)) return {};
    const std::string atrybuty = m[1].str();
    return {std::regex_search(atrybuty, a, systemowy) ? host::CLIP(host::LEFT(a[1].str())) : std::string(),
            host::CLIP(host::LEFT(m[2].str()))};
}

}  // namespace

std::string InnyFormularz(const PodNag& n, const std::string& tekst) {
    if (!wBramce(n.GIDTyp, n.Wersja)) return {};
    const auto oczekiwana = przestrzenDeklaracji(n);
    if (!oczekiwana) return {};
    const auto korzen = host::com::rootOfText(tekst);
    if (!korzen) return {};   // not XML: the schema gate says so
    const auto [systemowy, kodTekstu] = kodFormularzaTekstu(tekst);
    const std::string kodDeklaracji = KodFormularza(n);
    if (korzen->ns == *oczekiwana && (kodDeklaracji.empty() || kodTekstu == kodDeklaracji)) return {};
    const std::string deklaracja = kodDeklaracji.empty() ? std::to_string(n.GIDTyp) : kodDeklaracji;
    const std::string tekstu = !systemowy.empty() ? systemowy
                               : !kodTekstu.empty() ? kodTekstu
                               : korzen->ns.empty() ? std::string("bez przestrzeni nazw")
                                                    : "przestrzeń nazw " + korzen->ns;
    return "Tekst do wysłania jest dokumentem " + tekstu + ", a wysyłana deklaracja (" +
           deklaracja + ", " + (oczekiwana->empty() ? std::string("bez przestrzeni nazw") : "przestrzeń nazw " + *oczekiwana) +
           ") jest innego formularza lub wersji: tekst nie zostanie wysłany.";
}

namespace {

// The elements that say which declaration a document is, in the order the refusal names them.
constexpr const char* ElementyTozsamosci[] = {"CelZlozenia", "Rok", "Miesiac", "Kwartal", "OkresOd", "OkresDo", "NIP"};

// The two texts as trees (a namespace of its own: the unity build joins this file with others
// that have helpers of these names).
namespace drzewo {

using DokumentXml = std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)>;

DokumentXml czytaj(const std::string& tekst) {
    if (tekst.size() > std::size_t(INT_MAX)) return {nullptr, xmlFreeDoc};
    return {xmlReadMemory(tekst.data(), int(tekst.size()), "deklaracja.xml", nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
            xmlFreeDoc};
}

std::string nazwa(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

std::string przyciety(const std::string& s) {
    const auto p = s.find_first_not_of(" \t\r\n");
    return p == std::string::npos ? std::string() : s.substr(p, s.find_last_not_of(" \t\r\n") - p + 1);
}

// The trimmed text of an element.
std::string wartosc(const xmlNode* n) {
    std::unique_ptr<xmlChar, void (*)(void*)> t(xmlNodeGetContent(n), xmlFree);
    return przyciety(t ? reinterpret_cast<const char*>(t.get()) : "");
}

// The trimmed text of each identity element: those of the header (Naglowek) and the document's
// first NIP (the taxpayer's: the subject comes before every list that names others). An element
// that is not there is left out.
std::map<std::string, std::string> tozsamosc(const xmlDoc& doc) {
    std::map<std::string, std::string> w;
    auto przejdz = [&](auto& self, const xmlNode* n, bool wNaglowku) -> void {
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            const std::string e = nazwa(c);
            if (e == "NIP" || (wNaglowku && e != "NIP" &&
                               std::find(std::begin(ElementyTozsamosci), std::end(ElementyTozsamosci), e) !=
                                   std::end(ElementyTozsamosci))) {
                w.emplace(e, wartosc(c));
                continue;
            }
            self(self, c, e == "Naglowek");
        }
    };
    if (const xmlNode* korzen = xmlDocGetRootElement(&doc)) przejdz(przejdz, korzen, false);
    return w;
}

// A number as the schema reads it ("011" is 11, "100.00" is 100, "+5" is 5); any other text as
// it stands.
std::string porownywalna(const std::string& s) {
    static const std::regex liczba(R"(([+-]?)0*([0-9]*)(?:\.([0-9]*?)0*)?)");
    std::smatch m;
    if (s.find_first_of("0123456789") == std::string::npos || !std::regex_match(s, m, liczba)) return s;
    const std::string calkowita = m[2].length() ? m[2].str() : "0", ulamek = m[3].str();
    const bool zero = calkowita == "0" && ulamek.empty();
    return (m[1] == "-" && !zero ? "-" : "") + calkowita + (ulamek.empty() ? "" : "." + ulamek);
}

// The elements the writer fills with the moment it writes (the file's creation time): two texts
// of one declaration made at two moments differ there only.
bool czasWytworzenia(const xmlNode* n) { return nazwa(n).starts_with("DataWytworzenia"); }

std::vector<const xmlNode*> dzieci(const xmlNode* n) {
    std::vector<const xmlNode*> w;
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && !czasWytworzenia(c)) w.push_back(c);
    return w;
}

std::string przestrzen(const xmlNode* n) {
    return n->ns && n->ns->href ? reinterpret_cast<const char*>(n->ns->href) : "";
}

std::string sciezka(const xmlNode* n) {
    std::string s;
    for (; n && n->type == XML_ELEMENT_NODE; n = n->parent) s = nazwa(n) + (s.empty() ? "" : "/" + s);
    return s;
}

std::string jakWartosc(const std::string& v) { return v.empty() ? std::string("pusty") : v; }

// The first difference of the element `t` of the text sent from `o`, its place in the
// declaration's own text, in document order: its name, its attributes, its text (an element
// without children), then its children one by one. "" when there is none.
std::string pierwszaRoznica(const xmlNode* o, const xmlNode* t) {
    if (nazwa(o) != nazwa(t))
        return "element " + sciezka(t) + " stoi tam, gdzie dokument deklaracji ma element " + sciezka(o);
    if (przestrzen(o) != przestrzen(t))
        return "element " + sciezka(t) + " ma przestrzeń nazw " + jakWartosc(przestrzen(t)) + " zamiast " +
               jakWartosc(przestrzen(o));
    auto atrybuty = [](const xmlNode* n) {
        std::map<std::pair<std::string, std::string>, std::string> w;
        for (const xmlAttr* a = n->properties; a; a = a->next) {
            std::unique_ptr<xmlChar, void (*)(void*)> v(xmlNodeListGetString(n->doc, a->children, 1), xmlFree);
            w[{a->ns && a->ns->href ? reinterpret_cast<const char*>(a->ns->href) : "",
               reinterpret_cast<const char*>(a->name)}] = v ? reinterpret_cast<const char*>(v.get()) : "";
        }
        return w;
    };
    const auto ao = atrybuty(o), at = atrybuty(t);
    for (auto i = ao.begin(), j = at.begin(); i != ao.end() || j != at.end();) {
        if (j == at.end() || (i != ao.end() && i->first < j->first))
            return "element " + sciezka(t) + " nie ma atrybutu " + i->first.second + " (" + i->second + ")";
        if (i == ao.end() || j->first < i->first)
            return "element " + sciezka(t) + " ma atrybut " + j->first.second + ", którego dokument deklaracji nie ma";
        if (przyciety(i->second) != przyciety(j->second))
            return "atrybut " + i->first.second + " elementu " + sciezka(t) + " ma wartość " + jakWartosc(j->second) +
                   " zamiast " + jakWartosc(i->second);
        ++i, ++j;
    }
    const auto co = dzieci(o), ct = dzieci(t);
    if (co.empty() && ct.empty()) {
        const std::string vo = wartosc(o), vt = wartosc(t);
        if (porownywalna(vo) != porownywalna(vt))
            return "element " + sciezka(t) + " ma wartość " + jakWartosc(vt) + " zamiast " + jakWartosc(vo);
        return {};
    }
    for (std::size_t k = 0; k < std::max(co.size(), ct.size()); ++k) {
        if (k >= ct.size()) return "brak elementu " + sciezka(co[k]) + " dokumentu deklaracji";
        if (k >= co.size()) return "element " + sciezka(ct[k]) + " nie występuje w dokumencie deklaracji";
        // An element left out or added shifts the rest: it is named as such, not its follower.
        auto dalej = [&](const std::vector<const xmlNode*>& w, const xmlNode* n) {
            return std::any_of(w.begin() + std::ptrdiff_t(k), w.end(), [&](const xmlNode* x) { return nazwa(x) == nazwa(n); });
        };
        if (nazwa(co[k]) != nazwa(ct[k])) {
            if (!dalej(ct, co[k])) return "brak elementu " + sciezka(co[k]) + " dokumentu deklaracji";
            if (!dalej(co, ct[k])) return "element " + sciezka(ct[k]) + " nie występuje w dokumencie deklaracji";
        }
        if (std::string r = pierwszaRoznica(co[k], ct[k]); !r.empty()) return r;
    }
    return {};
}

}  // namespace drzewo

}  // namespace

std::string InnaDeklaracja(const std::string& wlasny, const std::string& tekst) {
    using namespace drzewo;
    const DokumentXml dw = czytaj(wlasny), dt = czytaj(tekst);
    if (!dw || !dt) return {};
    const auto oczekiwana = tozsamosc(*dw);
    const auto wyslana = tozsamosc(*dt);
    std::string roznice;
    for (const char* e : ElementyTozsamosci) {
        const auto o = oczekiwana.find(e), t = wyslana.find(e);
        const bool jestO = o != oczekiwana.end(), jestT = t != wyslana.end();
        if (!jestO && !jestT) continue;
        if (jestO && jestT && porownywalna(o->second) == porownywalna(t->second)) continue;
        if (!roznice.empty()) roznice += ", ";
        auto jak = [](bool jest, const std::string& v) { return !jest ? std::string("brak") : jakWartosc(v); };
        roznice += std::string(e) + " " + jak(jestT, jestT ? t->second : std::string()) + " zamiast " +
                   jak(jestO, jestO ? o->second : std::string());
    }
    if (roznice.empty()) return {};
    return "Tekst do wysłania jest dokumentem innej deklaracji (" + roznice + "): tekst nie zostanie wysłany.";
}

std::string InnyTekst(const std::string& wlasny, const std::string& tekst) {
    using namespace drzewo;
    const DokumentXml dw = czytaj(wlasny), dt = czytaj(tekst);
    const xmlNode* ko = dw ? xmlDocGetRootElement(dw.get()) : nullptr;
    const xmlNode* kt = dt ? xmlDocGetRootElement(dt.get()) : nullptr;
    if (!ko || !kt) return {};
    const std::string r = pierwszaRoznica(ko, kt);
    if (r.empty()) return {};
    return "Tekst do wysłania różni się od dokumentu deklaracji: " + r +
           ". Wysyłany jest tylko dokument, który tworzy deklaracja: tekst nie zostanie wysłany.";
}

std::optional<UwagaBramki> UwagaNipuPodatnika(const std::string& tekst) {
    using namespace drzewo;
    const DokumentXml d = czytaj(tekst);
    const xmlNode* korzen = d ? xmlDocGetRootElement(d.get()) : nullptr;
    // The taxpayer's is the document's first NIP (the subject comes before every list of others).
    const xmlNode* nip = nullptr;
    auto szukaj = [&](auto& self, const xmlNode* n) -> void {
        for (const xmlNode* c = n->children; c && !nip; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            if (nazwa(c) == "NIP") nip = c;
            else self(self, c);
        }
    };
    if (korzen) szukaj(szukaj, korzen);
    if (!nip) return std::nullopt;
    const std::string v = wartosc(nip);
    // Ten digits the schema takes but whose check digit is wrong: the office refuses such a number.
    if (v.size() != 10 || v.find_first_not_of("0123456789") != std::string::npos || host::nipPoprawny(v))
        return std::nullopt;
    UwagaBramki u;
    u.element = "NIP";
    u.sciezka = sciezka(nip);
    u.wartosc = v;
    u.regula = "numer NIP ma błędną cyfrę kontrolną (ostatnią): urząd nie przyjmie takiego numeru";
    return u;
}

}  // namespace vatxml
