#include "host/com/xmldom.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace host::com {

namespace {

xmlNodePtr N(XmlElement e) { return static_cast<xmlNodePtr>(e.handle()); }
XmlElement E(xmlNodePtr n) { return XmlElement::fromHandle(n); }
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

// An element made by this document (never a node of another document or a text).
bool known(void* doc, XmlElement e) {
    return e && N(e)->doc == doc && N(e)->type == XML_ELEMENT_NODE;
}

// Registered when the host library loads: the document object exists on every host.
const bool registered = (registerXmlDom(), true);

}  // namespace

XmlDocument::XmlDocument() {
    xmlDocPtr d = xmlNewDoc(BAD_CAST "1.0");
    d->encoding = xmlStrdup(BAD_CAST "UTF-8");
    // Element and attribute names are interned once per document, not copied per element.
    d->dict = xmlDictCreate();
    doc_ = d;
    // Created elements wait under a holder outside the tree until they are appended: whatever is
    // still there at the end was never appended and is freed with it.
    loose_ = xmlNewDocNode(d, nullptr, BAD_CAST "loose", nullptr);
}

XmlDocument::~XmlDocument() {
    xmlFreeNode(static_cast<xmlNodePtr>(loose_));
    xmlFreeDoc(static_cast<xmlDocPtr>(doc_));
}

void XmlDocument::setAsync(bool on) {
    if (enter("async") != Injected::None) return;
    async_ = on;
}

XmlElement XmlDocument::createElement(std::string_view name) {
    std::string n(name);
    if (enter("createElement", n) != Injected::None) return {};
    if (n.empty() || xmlValidateQName(X(n), 0) != 0) {
        setError("Nazwa elementu zawiera niedozwolone znaki: " + n, E_FAIL_);
        return {};
    }
    xmlNodePtr node = xmlNewDocNode(static_cast<xmlDocPtr>(doc_), nullptr, X(n), nullptr);
    if (!node) {
        setError("Brak pamięci", E_FAIL_);
        return {};
    }
    xmlAddChild(static_cast<xmlNodePtr>(loose_), node);
    return E(node);
}

XmlElement XmlDocument::appendChild(XmlElement child) {
    if (enter("appendChild", child ? reinterpret_cast<const char*>(N(child)->name) : "") != Injected::None) return {};
    if (!known(doc_, child)) {
        setError("Nieprawidłowy argument wywołania appendChild.", E_FAIL_);
        return {};
    }
    auto d = static_cast<xmlDocPtr>(doc_);
    xmlNodePtr old = xmlDocGetRootElement(d);
    if (old == N(child)) return child;
    if (old) {
        setError("Dokument może mieć tylko jeden element główny.", E_FAIL_);
        return {};
    }
    xmlUnlinkNode(N(child));
    xmlDocSetRootElement(d, N(child));
    return child;
}

XmlElement XmlDocument::appendChild(XmlElement parent, XmlElement child) {
    if (enter("appendChild", child ? reinterpret_cast<const char*>(N(child)->name) : "") != Injected::None) return {};
    if (!known(doc_, parent) || !known(doc_, child) || parent == child) {
        setError("Nieprawidłowy argument wywołania appendChild.", E_FAIL_);
        return {};
    }
    for (xmlNodePtr p = N(parent); p; p = p->parent)
        if (p == N(child)) {
            setError("Element nie może zawierać samego siebie.", E_FAIL_);
            return {};
        }
    if (N(parent)->last == N(child)) return child;
    xmlUnlinkNode(N(child));
    xmlAddChild(N(parent), N(child));
    return child;
}

void XmlDocument::setAttribute(XmlElement element, std::string_view name, std::string_view value) {
    std::string n(name), v(value);
    if (enter("setAttribute", n) != Injected::None) return;
    if (!known(doc_, element) || n.empty() || xmlValidateQName(X(n), 0) != 0) {
        setError("Nieprawidłowy atrybut: " + n, E_FAIL_);
        return;
    }
    // Literal name, no namespace: "xmlns:etd" and "xsi:schemaLocation" are written as given.
    // An existing attribute keeps its place and takes the new value.
    for (xmlAttrPtr a = N(element)->properties; a; a = a->next) {
        if (a->ns == nullptr && xmlStrEqual(a->name, X(n))) {
            xmlFreeNodeList(a->children);
            a->children = a->last = xmlNewDocText(a->doc, X(v));
            if (a->children) a->children->parent = reinterpret_cast<xmlNodePtr>(a);
            return;
        }
    }
    xmlNewProp(N(element), X(n), X(v));   // the value is taken as text, not parsed for entities
}

std::string XmlDocument::xml() {
    if (enter("xml") != Injected::None) return {};
    return serialise();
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
    void put(char) { ++n; }
};
struct Pisarz {
    char* p;
    void put(const char* s, std::size_t len) {
        std::memcpy(p, s, len);
        p += len;
    }
    void put(char c) { *p++ = c; }
};

template <class Out>
void napis(Out& o, const xmlChar* t) {
    if (t) o.put(reinterpret_cast<const char*>(t), std::strlen(reinterpret_cast<const char*>(t)));
}

template <class Out>
void tekst(Out& o, const xmlChar* t, bool atrybut) {
    if (!t) return;
    const char* s = reinterpret_cast<const char*>(t);
    const char* bez = s;   // start of the run copied unchanged
    for (; *s; ++s) {
        const char* zamiana;
        switch (*s) {
            case '&': zamiana = "&amp;"; break;
            case '<': zamiana = "&lt;"; break;
            case '>': zamiana = "&gt;"; break;
            case '\r': zamiana = "&#13;"; break;
            case '"': zamiana = atrybut ? "&quot;" : nullptr; break;
            case '\n': zamiana = atrybut ? "&#10;" : nullptr; break;
            case '\t': zamiana = atrybut ? "&#9;" : nullptr; break;
            default: zamiana = nullptr; break;
        }
        if (!zamiana) continue;
        o.put(bez, std::size_t(s - bez));
        o.put(zamiana, std::strlen(zamiana));
        bez = s + 1;
    }
    o.put(bez, std::size_t(s - bez));
}

template <class Out>
void wciecie(Out& o, int poziom) {
    static const char blanki[] = "                                                            ";   // 60
    o.put(blanki, std::size_t(2 * std::min(poziom, 30)));
}

template <class Out>
void element(Out& o, xmlNodePtr e, int poziom, bool format) {
    o.put('<');
    napis(o, e->name);
    for (xmlAttrPtr a = e->properties; a; a = a->next) {
        o.put(' ');
        napis(o, a->name);
        o.put("=\"", 2);
        for (xmlNodePtr t = a->children; t; t = t->next)
            if (t->type == XML_TEXT_NODE) tekst(o, t->content, true);
        o.put('"');
    }
    if (!e->children) {
        o.put("/>", 2);
        return;
    }
    o.put('>');
    // Any text child writes the whole content inline, unindented.
    bool wDzieciach = format;
    for (xmlNodePtr c = e->children; c && wDzieciach; c = c->next)
        if (c->type == XML_TEXT_NODE) wDzieciach = false;
    if (wDzieciach) o.put('\n');
    for (xmlNodePtr c = e->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            if (wDzieciach) wciecie(o, poziom + 1);
            element(o, c, poziom + 1, wDzieciach);
        } else if (c->type == XML_TEXT_NODE) {
            tekst(o, c->content, false);
        }
        if (wDzieciach) o.put('\n');
    }
    if (wDzieciach) wciecie(o, poziom);
    o.put("</", 2);
    napis(o, e->name);
    o.put('>');
}

template <class Out>
void dokument(Out& o, xmlDocPtr d) {
    static constexpr char deklaracja[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    o.put(deklaracja, sizeof deklaracja - 1);
    for (xmlNodePtr c = d->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        element(o, c, 0, true);
        o.put('\n');
    }
}

}  // namespace

std::string XmlDocument::serialise() {
    // Counted first, then written once into a result of exactly that length: no buffer grown and
    // copied as the text grows (a declaration of many thousand rows is megabytes of text).
    auto d = static_cast<xmlDocPtr>(doc_);
    Licznik licznik;
    dokument(licznik, d);
    std::string out(licznik.n, '\0');
    Pisarz pisarz{out.data()};
    dokument(pisarz, d);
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
        setError("Nieprawidłowa nazwa pliku: " + path, Long(0x80070057));
        return;
    }
    fs::path tmp = target;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (f) f.write(text.data(), std::streamsize(text.size()));
        if (f) f.flush();
        if (!f) {
            int err = errno;
            f.close();
            fs::remove(tmp, ec);
            setError(std::string("Nie można zapisać pliku ") + path + ": " + std::strerror(err), E_FAIL_);
            return;
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        setError("Nie można zapisać pliku " + path + ": " + ec.message(), E_FAIL_);
    }
}

XmlElement XmlDocument::root() const { return E(xmlDocGetRootElement(static_cast<xmlDocPtr>(doc_))); }

void registerXmlDom() {
    registerComponent(XmlDomProgId, [] { return std::make_shared<XmlDocument>(); });
}

}  // namespace host::com

namespace host {

com::XmlElement XMLDODAJWEZEL(com::XmlDocument& doc, com::XmlElement parent, std::string_view name,
                              std::string_view text) {
    com::XmlElement e = doc.createElement(name);
    if (!e) return {};
    if (!text.empty()) {
        auto n = static_cast<xmlNodePtr>(e.handle());
        xmlAddChild(n, xmlNewDocTextLen(n->doc, reinterpret_cast<const xmlChar*>(text.data()), int(text.size())));
    }
    return doc.appendChild(parent, e);
}

}  // namespace host
