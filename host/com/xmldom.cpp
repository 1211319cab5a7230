#include "host/com/xmldom.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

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
    doc_ = d;
}

XmlDocument::~XmlDocument() {
    auto d = static_cast<xmlDocPtr>(doc_);
    // Elements created and never appended (or taken out again) belong to no tree: free them.
    std::vector<xmlNodePtr> loose;
    for (void* p : created_) {
        auto n = static_cast<xmlNodePtr>(p);
        if (!n->parent) loose.push_back(n);
    }
    for (xmlNodePtr n : loose) xmlFreeNode(n);
    xmlFreeDoc(d);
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
    created_.push_back(node);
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

std::string XmlDocument::serialise() {
    xmlBufferPtr buf = xmlBufferCreate();
    // Grown by doubling: the exact-size default copies the whole text again on every write.
    if (buf) xmlBufferSetAllocationScheme(buf, XML_BUFFER_ALLOC_DOUBLEIT);
    xmlSaveCtxtPtr ctx = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_FORMAT);
    std::string out;
    if (ctx && xmlSaveDoc(ctx, static_cast<xmlDocPtr>(doc_)) >= 0 && xmlSaveClose(ctx) >= 0) {
        out.assign(reinterpret_cast<const char*>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
        ctx = nullptr;
    } else {
        if (ctx) xmlSaveClose(ctx);
        setError("Błąd serializacji dokumentu XML.", E_FAIL_);
    }
    xmlBufferFree(buf);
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
