#include "host/com/xmldom.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_set>
#include <unistd.h>

#include "host/rt/textfile.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

namespace host::com {

// The document's tree. Nodes live in blocks of fixed size that the thread keeps for its next
// document, and texts in one store: a document of many thousand elements costs no allocation
// per element, and the memory of the last one is reused instead of being mapped afresh.
struct Wezel {
    const std::string* nazwa = nullptr;   // null: a text node
    Wezel* rodzic = nullptr;
    Wezel* pierwszy = nullptr;
    Wezel* ostatni = nullptr;
    Wezel* nastepny = nullptr;
    Wezel* poprzedni = nullptr;
    const void* dokument = nullptr;
    std::uint32_t od = 0, dlugosc = 0;   // a text node's range in the text store
    std::int32_t atrybut = -1;           // an element's first attribute
};

namespace {

constexpr std::size_t WezlowWBloku = 4096;
using Blok = std::unique_ptr<Wezel[]>;

// What a thread keeps of its documents: free blocks (up to a limit) and a text store.
struct Zapas {
    std::vector<Blok> bloki;
    std::string teksty;
};
constexpr std::size_t NajwiecejBlokow = 64;   // 16 MB of nodes
thread_local Zapas zapas;

Wezel* W(XmlElement e) { return static_cast<Wezel*>(e.handle()); }
XmlElement E(Wezel* n) { return XmlElement::fromHandle(n); }

// Registered when the host library loads: the document object exists on every host.
const bool xmlDomRegistered = (registerXmlDom(), true);

// The length of the well-formed UTF-8 character at the start of `t` (0: none starts there), by
// the table of well-formed byte sequences: no overlong forms, no surrogates, nothing past U+10FFFF.
// `prefiks` gets the bytes that began one, for the run that U+FFFD stands in for.
std::size_t znakUtf8(std::string_view t, std::size_t& prefiks) {
    const auto b = [&](std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0u; };
    const unsigned c = b(0);
    std::size_t n = 0;
    unsigned od = 0x80, doB = 0xBF;   // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) od = 0xA0;
        if (c == 0xED) doB = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) od = 0x90;
        if (c == 0xF4) doB = 0x8F;
    }
    prefiks = 1;
    if (n == 0) return 0;
    for (std::size_t i = 1; i < n; ++i, ++prefiks) {
        const unsigned x = b(i);
        if (i == 1 ? (x < od || x > doB) : (x < 0x80 || x > 0xBF)) return 0;
    }
    return n;
}

// Whether the byte at `i` of `t` may need a repair: a forbidden control character, or a byte
// past ASCII (which may begin no UTF-8, or U+FFFE/U+FFFF).
bool doNaprawy(std::string_view t, std::size_t i) {
    const auto c = static_cast<unsigned char>(t[i]);
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c >= 0x80;
}

}  // namespace

std::optional<TekstXml> naprawTekstXml(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && !doNaprawy(t, i)) ++i;
    if (i == t.size()) return std::nullopt;
    TekstXml r;
    r.tekst.reserve(t.size());
    r.tekst.append(t.substr(0, i));
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            if (doNaprawy(t, i)) ++r.usuniete;
            else r.tekst += char(c);
            ++i;
            continue;
        }
        std::size_t prefiks = 0;
        const std::size_t n = znakUtf8(t.substr(i), prefiks);
        if (n == 0) {
            r.tekst += "\xEF\xBF\xBD";
            ++r.zamienione;
            i += prefiks;
        } else if (n == 3 && c == 0xEF && static_cast<unsigned char>(t[i + 1]) == 0xBF &&
                   static_cast<unsigned char>(t[i + 2]) >= 0xBE) {
            ++r.usuniete;   // U+FFFE, U+FFFF: no characters of XML
            i += n;
        } else {
            r.tekst.append(t.substr(i, n));
            i += n;
        }
    }
    if (r.usuniete == 0 && r.zamienione == 0) return std::nullopt;
    return r;
}


struct XmlDocument::Store {
    struct Atrybut {
        const std::string* nazwa;
        std::string wartosc;
        std::int32_t nastepny = -1;
    };
    std::vector<Blok> bloki;
    std::size_t wolne = 0;   // free nodes of the last block
    std::string teksty;
    std::unordered_set<std::string> nazwy;
    std::vector<Atrybut> atrybuty;
    Wezel* korzen = nullptr;
    std::vector<XmlRepair> naprawy;

    // The text repaired where XML 1.0 cannot carry it, the repair noted under `gdzie`.
    std::string_view naprawiony(std::string_view t, std::string& bufor, const std::string& gdzie) {
        auto n = naprawTekstXml(t);
        if (!n) return t;
        auto it = std::find_if(naprawy.begin(), naprawy.end(), [&](const XmlRepair& r) { return r.where == gdzie; });
        if (it == naprawy.end()) it = naprawy.insert(naprawy.end(), XmlRepair{gdzie});
        it->removed += n->usuniete;
        it->replaced += n->zamienione;
        bufor = std::move(n->tekst);
        return bufor;
    }

    Store() { teksty.swap(zapas.teksty); }
    ~Store() {
        for (Blok& b : bloki)
            if (zapas.bloki.size() < NajwiecejBlokow) zapas.bloki.push_back(std::move(b));
        teksty.clear();
        if (teksty.capacity() > zapas.teksty.capacity()) zapas.teksty.swap(teksty);
    }

    Wezel* nowy(const void* dokument) {
        if (wolne == 0) {
            if (zapas.bloki.empty()) {
                bloki.push_back(Blok(new Wezel[WezlowWBloku]));
            } else {
                bloki.push_back(std::move(zapas.bloki.back()));
                zapas.bloki.pop_back();
            }
            wolne = WezlowWBloku;
        }
        Wezel* w = &bloki.back()[WezlowWBloku - wolne--];
        *w = Wezel{};
        w->dokument = dokument;
        return w;
    }
    std::string_view tekst(const Wezel* w) const { return std::string_view(teksty).substr(w->od, w->dlugosc); }

    // Takes the node out of its parent (or out of the root's place).
    void odlacz(Wezel* w) {
        if (korzen == w) korzen = nullptr;
        Wezel* r = w->rodzic;
        if (!r) return;
        (w->poprzedni ? w->poprzedni->nastepny : r->pierwszy) = w->nastepny;
        (w->nastepny ? w->nastepny->poprzedni : r->ostatni) = w->poprzedni;
        w->rodzic = w->poprzedni = w->nastepny = nullptr;
    }
    void dolacz(Wezel* r, Wezel* w) {
        w->rodzic = r;
        w->poprzedni = r->ostatni;
        (r->ostatni ? r->ostatni->nastepny : r->pierwszy) = w;
        r->ostatni = w;
    }
};

XmlDocument::XmlDocument() : store_(std::make_unique<Store>()) {}

XmlDocument::~XmlDocument() = default;

// An element made by this document (never a node of another document or a text).
bool XmlDocument::known(XmlElement e) const { return e && W(e)->dokument == this && W(e)->nazwa; }

void XmlDocument::setAsync(bool on) {
    if (enter("async") != Injected::None) return;
    async_ = on;
}

XmlElement XmlDocument::createElement(std::string_view name) {
    std::string n(name);
    if (enter("createElement", n) != Injected::None) return {};
    if (n.empty() || xmlValidateQName(reinterpret_cast<const xmlChar*>(n.c_str()), 0) != 0) {
        setError("Nazwa elementu zawiera niedozwolone znaki: " + n, E_FAIL_);
        return {};
    }
    Wezel* w = store_->nowy(this);
    w->nazwa = &*store_->nazwy.insert(std::move(n)).first;
    return E(w);
}

XmlElement XmlDocument::appendChild(XmlElement child) {
    if (enter("appendChild", child ? W(child)->nazwa ? std::string_view(*W(child)->nazwa) : "" : "") != Injected::None)
        return {};
    if (!known(child)) {
        setError("Nieprawidłowy argument wywołania appendChild.", E_FAIL_);
        return {};
    }
    if (store_->korzen == W(child)) return child;
    if (store_->korzen) {
        setError("Dokument może mieć tylko jeden element główny.", E_FAIL_);
        return {};
    }
    store_->odlacz(W(child));
    store_->korzen = W(child);
    return child;
}

XmlElement XmlDocument::appendChild(XmlElement parent, XmlElement child) {
    if (enter("appendChild", child ? W(child)->nazwa ? std::string_view(*W(child)->nazwa) : "" : "") != Injected::None)
        return {};
    if (!known(parent) || !known(child) || parent == child) {
        setError("Nieprawidłowy argument wywołania appendChild.", E_FAIL_);
        return {};
    }
    for (Wezel* p = W(parent); p; p = p->rodzic)
        if (p == W(child)) {
            setError("Element nie może zawierać samego siebie.", E_FAIL_);
            return {};
        }
    if (W(parent)->ostatni == W(child)) return child;
    store_->odlacz(W(child));
    store_->dolacz(W(parent), W(child));
    return child;
}

void XmlDocument::appendText(XmlElement element, std::string_view text) {
    if (!known(element) || text.empty()) return;
    std::string bufor;
    text = store_->naprawiony(text, bufor, *W(element)->nazwa);
    if (text.empty()) return;
    Wezel* t = store_->nowy(this);
    t->od = std::uint32_t(store_->teksty.size());
    t->dlugosc = std::uint32_t(text.size());
    store_->teksty.append(text);
    store_->dolacz(W(element), t);
}

void XmlDocument::setAttribute(XmlElement element, std::string_view name, std::string_view value) {
    std::string n(name);
    if (enter("setAttribute", n) != Injected::None) return;
    if (!known(element) || n.empty() || xmlValidateQName(reinterpret_cast<const xmlChar*>(n.c_str()), 0) != 0) {
        setError("Nieprawidłowy atrybut: " + n, E_FAIL_);
        return;
    }
    std::string bufor;
    value = store_->naprawiony(value, bufor, *W(element)->nazwa + "@" + n);
    // Literal name, no namespace: "xmlns:etd" and "xsi:schemaLocation" are written as given.
    // An existing attribute keeps its place and takes the new value.
    auto& atr = store_->atrybuty;
    std::int32_t* koniec = &W(element)->atrybut;
    for (std::int32_t i = *koniec; i >= 0; i = atr[std::size_t(i)].nastepny) {
        if (*atr[std::size_t(i)].nazwa == n) {
            atr[std::size_t(i)].wartosc.assign(value);
            return;
        }
        koniec = &atr[std::size_t(i)].nastepny;
    }
    const std::string* nazwa = &*store_->nazwy.insert(std::move(n)).first;
    *koniec = std::int32_t(atr.size());
    atr.push_back({nazwa, std::string(value)});
}

std::string XmlDocument::xml() {
    if (enter("xml") != Injected::None) return {};
    return serialise();
}

XmlElement XmlDocument::root() const { return E(store_->korzen); }

const std::vector<XmlRepair>& XmlDocument::repairs() const { return store_->naprawy; }

XmlElement XmlDocument::firstElement(XmlElement element) const {
    if (!known(element)) return {};
    Wezel* c = W(element)->pierwszy;
    while (c && !c->nazwa) c = c->nastepny;
    return E(c);
}

XmlElement XmlDocument::nextElement(XmlElement element) const {
    if (!known(element)) return {};
    Wezel* c = W(element)->nastepny;
    while (c && !c->nazwa) c = c->nastepny;
    return E(c);
}

std::string XmlDocument::nodeName(XmlElement element) const { return known(element) ? *W(element)->nazwa : std::string(); }

std::string XmlDocument::text(XmlElement element) const {
    std::string out;
    if (!known(element)) return out;
    auto zbierz = [&](auto& self, const Wezel* w) -> void {
        for (const Wezel* c = w->pierwszy; c; c = c->nastepny) {
            if (c->nazwa) self(self, c);
            else out.append(store_->tekst(c));
        }
    };
    zbierz(zbierz, W(element));
    return out;
}

namespace {

// The text of the document in the layout of libxml2's formatted save (which the files were first
// written with and the tests pin): the declaration; the root and every element of an element-only
// parent on a line of its own, indented two blanks a level (at most 30 levels); an element with
// any text child written inline with its whole content; an element without children as <a/>.
// Texts escape & < > and CR; attribute values also " TAB LF CR; UTF-8 passes as it is.
// Run twice: once counting (the exact length), once writing into the result of that length.
struct Licznik {
    std::size_t n = 0;
    void put(const char*, std::size_t len) { n += len; }
    void put(std::string_view s) { n += s.size(); }
    void put(char) { ++n; }
};
struct Zapis {
    char* p;
    void put(const char* s, std::size_t len) {
        std::memcpy(p, s, len);
        p += len;
    }
    void put(std::string_view s) { put(s.data(), s.size()); }
    void put(char c) { *p++ = c; }
};

template <class Out>
void tekstXml(Out& o, std::string_view t, bool atrybut) {
    std::size_t bez = 0;   // start of the run copied unchanged
    for (std::size_t i = 0; i < t.size(); ++i) {
        std::string_view zamiana;
        switch (t[i]) {
            case '&': zamiana = "&amp;"; break;
            case '<': zamiana = "&lt;"; break;
            case '>': zamiana = "&gt;"; break;
            case '\r': zamiana = "&#13;"; break;
            case '"': if (atrybut) zamiana = "&quot;"; break;
            case '\n': if (atrybut) zamiana = "&#10;"; break;
            case '\t': if (atrybut) zamiana = "&#9;"; break;
            default: break;
        }
        if (zamiana.empty()) continue;
        o.put(t.substr(bez, i - bez));
        o.put(zamiana);
        bez = i + 1;
    }
    o.put(t.substr(bez));
}

template <class Out>
void wciecie(Out& o, int poziom) {
    static const char blanki[] = "                                                            ";   // 60
    o.put(blanki, std::size_t(2 * std::min(poziom, 30)));
}

template <class Out>
void element(Out& o, const XmlDocument::Store& s, const Wezel* e, int poziom, bool format) {
    o.put('<');
    o.put(*e->nazwa);
    for (std::int32_t i = e->atrybut; i >= 0; i = s.atrybuty[std::size_t(i)].nastepny) {
        const auto& a = s.atrybuty[std::size_t(i)];
        o.put(' ');
        o.put(*a.nazwa);
        o.put("=\"", 2);
        tekstXml(o, a.wartosc, true);
        o.put('"');
    }
    if (!e->pierwszy) {
        o.put("/>", 2);
        return;
    }
    o.put('>');
    // Any text child writes the whole content inline, unindented.
    bool wDzieciach = format;
    for (const Wezel* c = e->pierwszy; c && wDzieciach; c = c->nastepny)
        if (!c->nazwa) wDzieciach = false;
    if (wDzieciach) o.put('\n');
    for (const Wezel* c = e->pierwszy; c; c = c->nastepny) {
        if (c->nazwa) {
            if (wDzieciach) wciecie(o, poziom + 1);
            element(o, s, c, poziom + 1, wDzieciach);
        } else {
            tekstXml(o, s.tekst(c), false);
        }
        if (wDzieciach) o.put('\n');
    }
    if (wDzieciach) wciecie(o, poziom);
    o.put("</", 2);
    o.put(*e->nazwa);
    o.put('>');
}

template <class Out>
void dokument(Out& o, const XmlDocument::Store& s) {
    o.put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (!s.korzen) return;
    element(o, s, s.korzen, 0, true);
    o.put('\n');
}

}  // namespace

std::string XmlDocument::serialise() {
    // Counted first, then written once into a result of exactly that length: no buffer grown and
    // copied as the text grows (a declaration of many thousand rows is megabytes of text).
    Licznik licznik;
    dokument(licznik, *store_);
    std::string out(licznik.n, '\0');
    Zapis zapis{out.data()};
    dokument(zapis, *store_);
    return out;
}

void XmlDocument::save(const std::string& path) {
    if (enter("save", path) != Injected::None) return;
    std::string text = serialise();
    if (CCFAILED()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (path.empty() || target.filename().empty() || fs::is_directory(target, ec)) {
        setError("to nie jest nazwa pliku", E_INVALIDARG_);
        return;
    }
    const ZapisPliku zapis = ZapiszPlik(path, text);
    if (zapis.odrzucony) setError(zapis.blad, E_INVALIDARG_);
    else if (!zapis.zapisany) setError("Nie można zapisać pliku " + path + ": " + zapis.blad, E_FAIL_);
}

void zglosNaprawyXml(SystemLogClass& log, const std::vector<XmlRepair>& naprawy) {
    for (const XmlRepair& r : naprawy) {
        if (r.removed)
            log.Dopisz(LogOstrzezenie, OTLUMACZ().TlumaczZmiennyTekst("Element %1: usunięto znaki niedozwolone w pliku XML (%2).",
                                                                      r.where, std::to_string(r.removed)));
        if (r.replaced)
            log.Dopisz(LogOstrzezenie, OTLUMACZ().TlumaczZmiennyTekst("Element %1: bajty, które nie są tekstem UTF-8, "
                                                                      "zastąpiono znakiem U+FFFD (%2).",
                                                                      r.where, std::to_string(r.replaced)));
    }
}

void registerXmlDom() {
    registerComponent(XmlDomProgId, [] { return std::make_shared<XmlDocument>(); });
}

}  // namespace host::com

namespace host {

com::XmlElement XMLDODAJWEZEL(com::XmlDocument& doc, com::XmlElement parent, std::string_view name,
                              std::string_view text) {
    com::XmlElement e = doc.createElement(name);
    if (!e) return {};
    doc.appendText(e, text);
    return doc.appendChild(parent, e);
}

}  // namespace host
