#pragma once
// Offline checks of XML texts: parsing back (well-formed, namespace well-formed, never the network)
// and validation against an XSD schema whose imports are resolved through an OASIS catalog
// (the project's `xsd/catalog.xml` maps the official http://crd.gov.pl/... addresses onto the
// saved copies). No check ever fetches anything: an address the catalog does not map is an error.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace host::com {

// One finding of a schema check, with the node it is about: the element (local name, and its path
// of local names from the root), the node's value as the document holds it, and the rule broken.
struct XsdFinding {
    int line = 0;
    std::string element;   // local name ("" when the finding names no node)
    std::string path;      // "Deklaracja/Podmiot1/OsobaNiefizyczna/NIP"
    std::string value;     // the element's text (a simple element) or the attribute's value
    std::string rule;      // the validator's message
};

struct XmlCheck {
    bool ok = false;
    std::vector<std::string> errors;   // "line N: message"
    std::vector<XsdFinding> findings;  // validateXsd: one per error, with its node where it has one
    std::string text() const;          // the errors joined by "; "
};

// Parses the text back with namespace errors as errors.
XmlCheck parseXml(const std::string& text);

// Loads a catalog (once per file) into the process's catalog used by every later check.
bool loadCatalog(const std::string& catalogFile);

// The local file a catalog maps an address to ("" when the catalog does not map it or the file is
// not there). The catalog is loaded as loadCatalog does.
std::string resolveThroughCatalog(const std::string& uri, const std::string& catalogFile);

// The root element of a text: its local name, namespace and xsi:noNamespaceSchemaLocation; nullopt
// when the text is not well-formed XML.
struct XmlRoot {
    std::string name, ns, noNamespaceSchemaLocation;
};
std::optional<XmlRoot> rootOfText(const std::string& text);

// Validates the text against the schema file (a local path or an address the catalog maps).
XmlCheck validateXsd(const std::string& text, const std::string& schema, const std::string& catalogFile = {});

// Validates a file as it is read (SAX-driven; memory stays flat however large the file is) against
// the schema (a local path or an address the catalog maps). The compiled schema is kept for later
// checks. At most `maxErrors` errors are kept; `errorCount` counts them all.
struct FileCheck : XmlCheck {
    std::size_t errorCount = 0;
};
FileCheck validateXsdFile(const std::string& file, const std::string& schema, const std::string& catalogFile = {},
                          std::size_t maxErrors = 1000);

// The namespace of a file's root element, read without loading the file ("" when it has none);
// nullopt when the file cannot be read or is not XML.
std::optional<std::string> rootNamespace(const std::string& file);

}  // namespace host::com
