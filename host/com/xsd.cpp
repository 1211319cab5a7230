#include "host/com/xsd.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <map>

#include <memory>
#include <mutex>
#include <set>

namespace host::com {

namespace {

std::mutex& checkMutex() {
    static std::mutex m;
    return m;
}

// Every entity or schema the checks load passes the catalog first and never reaches the network.
void noNetwork() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlInitializeCatalog();
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    });
}

void collectError(void* ctx, xmlErrorPtr e) {
    auto* out = static_cast<std::vector<std::string>*>(ctx);
    std::string msg = e->message ? e->message : "?";
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    out->push_back((e->line > 0 ? "line " + std::to_string(e->line) + ": " : std::string()) + msg);
}

// The node a validation error is about: its local name, its path from the root and its value.
void describeNode(xmlNodePtr node, XsdFinding& f) {
    if (!node) return;
    const bool attribute = node->type == XML_ATTRIBUTE_NODE;
    if (node->type != XML_ELEMENT_NODE && !attribute) return;
    f.element = node->name ? reinterpret_cast<const char*>(node->name) : "";
    for (xmlNodePtr n = node; n && (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE); n = n->parent) {
        std::string name = n->name ? reinterpret_cast<const char*>(n->name) : "";
        if (n->type == XML_ATTRIBUTE_NODE) name = "@" + name;
        f.path = f.path.empty() ? name : name + "/" + f.path;
    }
    bool simple = true;
    if (!attribute)
        for (xmlNodePtr c = node->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) simple = false;
    if (!simple) return;
    xmlChar* content = xmlNodeGetContent(node);
    if (content) {
        f.value = reinterpret_cast<const char*>(content);
        xmlFree(content);
    }
}

struct FindingSink {
    std::vector<std::string>* errors;
    std::vector<XsdFinding>* findings;
};

void collectFinding(void* ctx, xmlErrorPtr e) {
    auto* sink = static_cast<FindingSink*>(ctx);
    collectError(sink->errors, e);
    XsdFinding f;
    f.line = e->line;
    f.rule = e->message ? e->message : "?";
    while (!f.rule.empty() && (f.rule.back() == '\n' || f.rule.back() == ' ')) f.rule.pop_back();
    describeNode(static_cast<xmlNodePtr>(e->node), f);
    sink->findings->push_back(std::move(f));
}

xmlDocPtr parse(const std::string& text, std::vector<std::string>& errors) {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        errors.push_back("out of memory");
        return nullptr;
    }
    xmlSetStructuredErrorFunc(&errors, collectError);
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, text.data(), int(text.size()), "document.xml", nullptr,
                                      XML_PARSE_NONET);
    bool nsOk = ctxt->nsWellFormed;
    bool wf = ctxt->wellFormed;
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(ctxt);
    if (doc && (!wf || !nsOk)) {
        if (errors.empty()) errors.push_back("not namespace well-formed");
        xmlFreeDoc(doc);
        return nullptr;
    }
    if (!doc && errors.empty()) errors.push_back("not well-formed");
    return doc;
}

}  // namespace

std::string XmlCheck::text() const {
    std::string out;
    for (const auto& e : errors) out += (out.empty() ? "" : "; ") + e;
    return out;
}

bool loadCatalog(const std::string& catalogFile) {
    std::lock_guard lock(checkMutex());
    noNetwork();
    static std::set<std::string> loaded;
    if (loaded.count(catalogFile)) return true;
    if (xmlLoadCatalog(catalogFile.c_str()) != 0) return false;
    loaded.insert(catalogFile);
    return true;
}

std::string resolveThroughCatalog(const std::string& uri, const std::string& catalogFile) {
    if (!catalogFile.empty() && !loadCatalog(catalogFile)) return {};
    std::lock_guard lock(checkMutex());
    noNetwork();
    xmlChar* r = xmlCatalogResolveURI(reinterpret_cast<const xmlChar*>(uri.c_str()));
    if (!r) r = xmlCatalogResolveSystem(reinterpret_cast<const xmlChar*>(uri.c_str()));
    if (!r) return {};
    std::string path = reinterpret_cast<const char*>(r);
    xmlFree(r);
    if (path.starts_with("file://")) path.erase(0, 7);
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

std::optional<XmlRoot> rootOfText(const std::string& text) {
    std::lock_guard lock(checkMutex());
    noNetwork();
    std::vector<std::string> errors;
    xmlDocPtr doc = parse(text, errors);
    if (!doc) return std::nullopt;
    XmlRoot r;
    if (xmlNodePtr root = xmlDocGetRootElement(doc)) {
        r.name = reinterpret_cast<const char*>(root->name);
        if (root->ns && root->ns->href) r.ns = reinterpret_cast<const char*>(root->ns->href);
        if (xmlChar* loc = xmlGetNsProp(root, reinterpret_cast<const xmlChar*>("noNamespaceSchemaLocation"),
                                        reinterpret_cast<const xmlChar*>("http://www.w3.org/2001/XMLSchema-instance"))) {
            r.noNamespaceSchemaLocation = reinterpret_cast<const char*>(loc);
            xmlFree(loc);
        }
    }
    xmlFreeDoc(doc);
    return r;
}

XmlCheck parseXml(const std::string& text) {
    std::lock_guard lock(checkMutex());
    noNetwork();
    XmlCheck r;
    xmlDocPtr doc = parse(text, r.errors);
    r.ok = doc != nullptr && r.errors.empty();
    if (doc) xmlFreeDoc(doc);
    return r;
}

XmlCheck validateXsd(const std::string& text, const std::string& schema, const std::string& catalogFile) {
    XmlCheck r;
    if (!catalogFile.empty() && !loadCatalog(catalogFile)) {
        r.errors.push_back("cannot load the catalog " + catalogFile);
        return r;
    }
    std::lock_guard lock(checkMutex());
    noNetwork();
    xmlDocPtr doc = parse(text, r.errors);
    if (!doc) return r;
    xmlSetStructuredErrorFunc(&r.errors, collectError);
    xmlSchemaParserCtxtPtr pctxt = xmlSchemaNewParserCtxt(schema.c_str());
    xmlSchemaPtr xs = pctxt ? xmlSchemaParse(pctxt) : nullptr;
    if (!xs) {
        if (r.errors.empty()) r.errors.push_back("cannot read the schema " + schema);
    } else {
        xmlSchemaValidCtxtPtr vctxt = xmlSchemaNewValidCtxt(xs);
        FindingSink sink{&r.errors, &r.findings};
        xmlSchemaSetValidStructuredErrors(vctxt, collectFinding, &sink);
        int rc = xmlSchemaValidateDoc(vctxt, doc);
        r.ok = rc == 0 && r.errors.empty();
        if (rc != 0 && r.errors.empty()) r.errors.push_back("not valid");
        xmlSchemaFreeValidCtxt(vctxt);
        xmlSchemaFree(xs);
    }
    if (pctxt) xmlSchemaFreeParserCtxt(pctxt);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeDoc(doc);
    return r;
}

namespace {

struct Collector {
    FileCheck* out;
    std::size_t max;
};

void collectLimited(void* ctx, xmlErrorPtr e) {
    auto* c = static_cast<Collector*>(ctx);
    ++c->out->errorCount;
    if (c->out->errors.size() < c->max) collectError(&c->out->errors, e);
}

// Compiled schemas by address, kept for the process (a schema is read-only once compiled) and
// freed with it, so that a leak check at exit sees only what was really lost.
struct SchemaCache {
    std::map<std::string, xmlSchemaPtr> schemas;
    ~SchemaCache() {
        for (auto& entry : schemas) xmlSchemaFree(entry.second);
    }
};
std::map<std::string, xmlSchemaPtr>& schemaCache() {
    static SchemaCache cache;
    return cache.schemas;
}

}  // namespace

FileCheck validateXsdFile(const std::string& file, const std::string& schema, const std::string& catalogFile,
                          std::size_t maxErrors) {
    FileCheck r;
    if (!catalogFile.empty() && !loadCatalog(catalogFile)) {
        r.errors.push_back("cannot load the catalog " + catalogFile);
        r.errorCount = 1;
        return r;
    }
    std::lock_guard lock(checkMutex());
    noNetwork();
    xmlSchemaPtr xs = nullptr;
    auto it = schemaCache().find(schema);
    if (it != schemaCache().end()) {
        xs = it->second;
    } else {
        std::vector<std::string> errors;
        xmlSetStructuredErrorFunc(&errors, collectError);
        xmlSchemaParserCtxtPtr pctxt = xmlSchemaNewParserCtxt(schema.c_str());
        xs = pctxt ? xmlSchemaParse(pctxt) : nullptr;
        if (pctxt) xmlSchemaFreeParserCtxt(pctxt);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        if (!xs) {
            r.errors.push_back("cannot read the schema " + schema + (errors.empty() ? "" : ": " + errors.front()));
            r.errorCount = 1;
            return r;
        }
        schemaCache()[schema] = xs;
    }
    Collector c{&r, maxErrors};
    xmlSchemaValidCtxtPtr vctxt = xmlSchemaNewValidCtxt(xs);
    xmlSchemaSetValidStructuredErrors(vctxt, collectLimited, &c);
    xmlSetStructuredErrorFunc(&c, collectLimited);
    int rc = xmlSchemaValidateFile(vctxt, file.c_str(), XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSchemaFreeValidCtxt(vctxt);
    if (rc != 0 && r.errorCount == 0) {
        r.errors.push_back(rc < 0 ? "cannot read the file " + file : "not valid");
        r.errorCount = 1;
    }
    r.ok = rc == 0 && r.errorCount == 0;
    return r;
}

std::optional<std::string> rootNamespace(const std::string& file) {
    std::lock_guard lock(checkMutex());
    noNetwork();
    std::vector<std::string> errors;
    xmlSetStructuredErrorFunc(&errors, collectError);
    xmlTextReaderPtr reader = xmlReaderForFile(file.c_str(), nullptr, XML_PARSE_NONET);
    std::optional<std::string> ns;
    if (reader) {
        while (xmlTextReaderRead(reader) == 1) {
            if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_ELEMENT) {
                const xmlChar* uri = xmlTextReaderConstNamespaceUri(reader);
                ns = uri ? std::string(reinterpret_cast<const char*>(uri)) : std::string();
                break;
            }
        }
        xmlFreeTextReader(reader);
    }
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return ns;
}

}  // namespace host::com
