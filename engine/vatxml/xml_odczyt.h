#pragma once
// A written file read back with libxml2, element by element: one line per attribute
// ("Naglowek/KodFormularza@kodSystemowy=VAT27K (1)") and per element without element children
// ("PozycjeSzczegolowe/Grupa_C/P_C2=Budmax S.A."), in document order, paths below the root.
// A text that is not well-formed gives no lines and the parser's first error.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace vatxml::test {

struct OdczytXml {
    bool ok = false;
    std::string blad;
    std::string korzen, przestrzen;   // the root's name and namespace
    std::vector<std::string> linie;
};

inline OdczytXml odczytajXml(const std::string& tekst) {
    OdczytXml r;
    xmlDocPtr d = xmlReadMemory(tekst.data(), int(tekst.size()), "plik.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                                         XML_PARSE_NOWARNING);
    if (!d) {
        const xmlError* e = xmlGetLastError();
        r.blad = e && e->message ? e->message : "not well-formed";
        return r;
    }
    auto nazwa = [](xmlNodePtr n) { return std::string(reinterpret_cast<const char*>(n->name)); };
    auto zbierz = [&](auto& self, xmlNodePtr n, const std::string& sciezka) -> void {
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
            r.linie.push_back(sciezka + "@" + reinterpret_cast<const char*>(a->name) + "=" +
                              (v ? reinterpret_cast<const char*>(v) : ""));
            xmlFree(v);
        }
        bool dzieci = false;
        for (xmlNodePtr c = n->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) {
                dzieci = true;
                self(self, c, (sciezka.empty() ? "" : sciezka + "/") + nazwa(c));
            }
        if (!dzieci && !sciezka.empty()) {
            xmlChar* v = xmlNodeGetContent(n);
            r.linie.push_back(sciezka + "=" + (v ? reinterpret_cast<const char*>(v) : ""));
            xmlFree(v);
        }
    };
    xmlNodePtr k = xmlDocGetRootElement(d);
    r.korzen = nazwa(k);
    if (k->ns && k->ns->href) r.przestrzen = reinterpret_cast<const char*>(k->ns->href);
    zbierz(zbierz, k, "");
    xmlFreeDoc(d);
    r.ok = true;
    return r;
}

}  // namespace vatxml::test
