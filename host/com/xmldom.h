#pragma once
// The XML document object (ProgID "Microsoft.XMLDOM") on libxml2: what the declaration writers
// use of it. Names and attribute names are taken literally, prefixes included ("etd:NIP",
// "xmlns:etd", "xsi:schemaLocation"): the object does no namespace fix-ups of its own. Texts and
// attribute values enter the tree raw and are escaped once, by the serialiser. The text is UTF-8
// with the declaration `<?xml version="1.0" encoding="UTF-8"?>` and two blanks of indent per level;
// `save` writes that same text. What XML 1.0 cannot carry never enters the tree (XmlRepair).
//
// Every operation first clears the thread's late-binding error state and sets it on failure
// (CCCATCH); operations are the injection points "async", "createElement", "appendChild",
// "setAttribute", "save" and "xml" (named by the element, attribute or file).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/com/com.h"

namespace host {
class SystemLogClass;
}

namespace host::com {

inline constexpr const char* XmlDomProgId = "Microsoft.XMLDOM";

// A text or attribute value that XML 1.0 cannot carry, repaired as it entered the tree: the
// characters the format forbids (control characters other than TAB, LF and CR, U+FFFE, U+FFFF)
// removed, and bytes that are no UTF-8 each maximal run of them made one U+FFFD. `where` names
// the element, or "element@attribute"; one entry per place, in the order of its first repair.
struct XmlRepair {
    std::string where;
    int removed = 0;       // characters removed
    int replaced = 0;      // U+FFFD put in for bytes that were no UTF-8
};

// A text as XML 1.0 carries it, repaired as above: `usuniete` characters removed, `zamienione`
// runs of bytes that were no UTF-8 made U+FFFD. nullopt when the text stands as it is (a plain
// ASCII text costs one pass and no copy). Shared by every XML writer of the system.
struct TekstXml {
    std::string tekst;
    int usuniete = 0, zamienione = 0;
};
std::optional<TekstXml> naprawTekstXml(std::string_view text);
// The writer's warnings of what was repaired, one line a place and kind, naming the place: the
// file is well-formed, but not what was stored.
void zglosNaprawyXml(SystemLogClass& log, const std::vector<XmlRepair>& naprawy);

// An element of a document (or none: a failed call gives the null element).
class XmlElement {
public:
    XmlElement() = default;
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const XmlElement& o) const { return node_ == o.node_; }
    void* handle() const { return node_; }
    static XmlElement fromHandle(void* n) { XmlElement e; e.node_ = n; return e; }

private:
    void* node_ = nullptr;
};

class XmlDocument : public Component {
public:
    XmlDocument();
    ~XmlDocument() override;

    // Asynchronous loading: kept for the writers' protocol (they switch it off after creation).
    void setAsync(bool on);
    bool async() const { return async_; }

    XmlElement createElement(std::string_view name);
    // Appends the element as the document's root; gives it.
    XmlElement appendChild(XmlElement child);
    // Appends the element to the parent (moving it from an earlier place); gives it. Appending the
    // parent's last child again changes nothing.
    XmlElement appendChild(XmlElement parent, XmlElement child);
    void setAttribute(XmlElement element, std::string_view name, std::string_view value);
    // Writes the text as the host's text file does (ZapiszPlik: a private temporary file beside
    // `path`, put in place when complete): a failed save leaves an earlier file of that name as
    // it was. A name that is no file name, or holds something that is not a regular file (a
    // folder, a pipe, a device, a link), is refused with E_INVALIDARG_ and the reason.
    void save(const std::string& path);
    // The whole text of the document.
    std::string xml();

    XmlElement root() const;

    // Appends a text child to the element (raw; escaped by the serialiser, repaired as above). Not
    // an operation of its own: no error state, no injection point.
    void appendText(XmlElement element, std::string_view text);
    // What was repaired so far, for the writer's log: every written file is well-formed.
    const std::vector<XmlRepair>& repairs() const;
    // Reading back (tests): the first element child, the next element sibling, the name, and the
    // concatenated text of the element and everything below it.
    XmlElement firstElement(XmlElement element) const;
    XmlElement nextElement(XmlElement element) const;
    std::string nodeName(XmlElement element) const;
    std::string text(XmlElement element) const;

    struct Store;

private:
    std::string serialise();
    bool known(XmlElement e) const;
    std::unique_ptr<Store> store_;
    bool async_ = true;
};

void registerXmlDom();

}  // namespace host::com

namespace host {

// Appends to `parent` a child element `name` holding `text` and gives it; the null element when a
// call failed (CCCATCH tells which). The text is taken as it stands (the serialiser escapes it).
com::XmlElement XMLDODAJWEZEL(com::XmlDocument& doc, com::XmlElement parent, std::string_view name,
                              std::string_view text);

}  // namespace host
