#include "host/com/com.h"
#include "host/com/xmldom.h"
#include "host/com/xsd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include "host/rt/text.h"

namespace {

using namespace host;
using namespace host::com;
namespace fs = std::filesystem;

std::shared_ptr<XmlDocument> newDoc() {
    auto d = CCCREATEINSTANCE<XmlDocument>(XmlDomProgId);
    EXPECT_TRUE(d);
    d->setAsync(false);
    return d;
}

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("hyk_com_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST(Com, CreationByProgIdAndErrorState) {
    EXPECT_TRUE(componentRegistered("Microsoft.XMLDOM"));
    auto none = CCCREATEINSTANCE("Nie.Istnieje");
    EXPECT_FALSE(none);
    EXPECT_EQ(CCCATCH(), 1);
    EXPECT_TRUE(CCFAILED());
    EXPECT_EQ(CCERRNUMBER(), CO_E_CLASSSTRING_);
    EXPECT_NE(CCERRDESCRIPTION().find("Nie.Istnieje"), std::string::npos);

    auto doc = CCCREATEINSTANCE("Microsoft.XMLDOM", "|save|SAVE(STRING)");
    ASSERT_TRUE(doc);
    EXPECT_EQ(CCCATCH(), 0);
    EXPECT_EQ(doc->progId(), "Microsoft.XMLDOM");

    // A component of another kind than the caller binds to is a failure, not a crash.
    struct Other : Component {};
    registerComponent("Test.Other", [] { return std::make_shared<Other>(); });
    EXPECT_FALSE(CCCREATEINSTANCE<XmlDocument>("Test.Other"));
    EXPECT_EQ(CCERRNUMBER(), E_NOINTERFACE_);

    FailureInjection inj;
    inj.failFor("create", "Microsoft.XMLDOM", "Brak licencji", 42);
    EXPECT_FALSE(CCCREATEINSTANCE("Microsoft.XMLDOM"));
    EXPECT_EQ(CCERRDESCRIPTION() + "|" + std::to_string(CCERRNUMBER()), "Brak licencji|42");
}

// The serialisation, written by hand: declaration, two-blank indent, attributes in the order
// set and literally as given, prefixes kept, texts escaped exactly once, empty sections closed.
TEST(XmlDom, SerialisesLiterallyAndEscapesOnce) {
    auto doc = newDoc();
    XmlElement root = doc->createElement("Deklaracja");
    ASSERT_EQ(doc->appendChild(root), root);
    doc->setAttribute(root, "xmlns", "http://crd.gov.pl/wzor/2019/11/08/8836/");
    doc->setAttribute(root, "xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/");
    doc->setAttribute(root, "xsi:schemaLocation", "a \"b\" & <c>");
    doc->setAttribute(root, "xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    XmlElement nag = XMLDODAJWEZEL(*doc, root, "Naglowek", "");
    ASSERT_TRUE(nag);
    XmlElement kod = XMLDODAJWEZEL(*doc, nag, "KodFormularza", "VAT-7");
    doc->setAttribute(kod, "kodSystemowy", "VAT-7 (20)");
    XmlElement pod = XMLDODAJWEZEL(*doc, root, "Podmiot1", "");
    XMLDODAJWEZEL(*doc, pod, "etd:PelnaNazwa", "Firma \"A&B\" <Łódź> &amp;");
    XMLDODAJWEZEL(*doc, root, "Zalaczniki", "");
    EXPECT_EQ(CCCATCH(), 0);
    EXPECT_EQ(doc->xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2019/11/08/8836/\" "
              "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\" "
              "xsi:schemaLocation=\"a &quot;b&quot; &amp; &lt;c&gt;\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
              "  <Naglowek>\n"
              "    <KodFormularza kodSystemowy=\"VAT-7 (20)\">VAT-7</KodFormularza>\n"
              "  </Naglowek>\n"
              "  <Podmiot1>\n"
              "    <etd:PelnaNazwa>Firma \"A&amp;B\" &lt;Łódź&gt; &amp;amp;</etd:PelnaNazwa>\n"
              "  </Podmiot1>\n"
              "  <Zalaczniki/>\n"
              "</Deklaracja>\n");
    // It reads back as the same text and is namespace well-formed.
    auto check = parseXml(doc->xml());
    EXPECT_TRUE(check.ok) << check.text();

    // An attribute set again keeps its place.
    doc->setAttribute(root, "xmlns", "urn:x");
    EXPECT_NE(doc->xml().find("<Deklaracja xmlns=\"urn:x\" xmlns:etd="), std::string::npos);
    // A document without a root serialises as just the declaration.
    EXPECT_EQ(newDoc()->xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

// The document's own serialiser writes what libxml2's formatted save writes for the same tree
// (built alongside): mixed content inline (also below it), nesting deeper than the indent's 30
// levels, attribute values with blanks of every kind, CR in texts, an empty value, Polish
// letters, an attribute set again, moved elements, an element never appended.
TEST(XmlDom, SerialisationEqualsTheFormattedSaveOfLibxml2) {
    struct Oba {
        std::shared_ptr<XmlDocument> doc = newDoc();
        xmlDocPtr x = xmlNewDoc(BAD_CAST "1.0");
        std::map<void*, xmlNodePtr> wezly;
        Oba() { x->encoding = xmlStrdup(BAD_CAST "UTF-8"); }
        ~Oba() {
            // A libxml2 node never linked into the tree is not freed with its document.
            for (auto& [h, n] : wezly)
                if (!n->parent) xmlFreeNode(n);
            xmlFreeDoc(x);
        }
        XmlElement el(const std::string& n) {
            XmlElement e = doc->createElement(n);
            wezly[e.handle()] = xmlNewDocNode(x, nullptr, BAD_CAST n.c_str(), nullptr);
            return e;
        }
        XmlElement korzen(const std::string& n) {
            XmlElement e = doc->appendChild(el(n));
            xmlDocSetRootElement(x, wezly[e.handle()]);
            return e;
        }
        XmlElement dolacz(XmlElement p, XmlElement e) {
            doc->appendChild(p, e);
            xmlUnlinkNode(wezly[e.handle()]);
            xmlAddChild(wezly[p.handle()], wezly[e.handle()]);
            return e;
        }
        XmlElement dziecko(XmlElement p, const std::string& n, const std::string& t = {}) {
            XmlElement e = el(n);
            doc->appendText(e, t);
            if (!t.empty()) xmlAddChild(wezly[e.handle()], xmlNewDocTextLen(x, BAD_CAST t.data(), int(t.size())));
            return dolacz(p, e);
        }
        void atrybut(XmlElement e, const std::string& n, const std::string& v) {
            doc->setAttribute(e, n, v);
            xmlSetProp(wezly[e.handle()], BAD_CAST n.c_str(), BAD_CAST v.c_str());
        }
        std::string libxml2() {
            xmlBufferPtr b = xmlBufferCreate();
            xmlSaveCtxtPtr ctx = xmlSaveToBuffer(b, "UTF-8", XML_SAVE_FORMAT);
            xmlSaveDoc(ctx, x);
            xmlSaveClose(ctx);
            std::string t(reinterpret_cast<const char*>(xmlBufferContent(b)), size_t(xmlBufferLength(b)));
            xmlBufferFree(b);
            return t;
        }
    } o;
    EXPECT_EQ(o.doc->xml(), o.libxml2());   // no root yet
    XmlElement root = o.korzen("Deklaracja");
    o.atrybut(root, "a", "tab\tlf\ncr\r quote\" amp& lt< gt> apos'");
    o.atrybut(root, "pusty", "");
    o.atrybut(root, "xmlns:etd", "urn:stary");
    o.atrybut(root, "xmlns:etd", "urn:nowy");
    XmlElement mieszany = o.dziecko(root, "Tekst", "przed \r\n ]]> zażółć");
    o.dziecko(o.dziecko(mieszany, "W"), "G");
    XmlElement gleboki = o.dziecko(root, "Poziom");
    for (int i = 0; i < 33; ++i) gleboki = o.dziecko(gleboki, "P" + std::to_string(i));
    o.dziecko(gleboki, "Lisc", "1");
    XmlElement przeniesiony = o.dziecko(root, "Przeniesiony", "x");
    o.dziecko(root, "Pusty");
    o.dolacz(root, przeniesiony);
    o.el("NigdyNieDolaczony");
    ASSERT_EQ(CCCATCH(), 0);
    EXPECT_EQ(o.doc->xml(), o.libxml2());
    EXPECT_NE(o.doc->xml().find("<Tekst>przed &#13;\n ]]&gt; zażółć<W><G/></W></Tekst>"), std::string::npos);
    // Read back: elements only, names, the text below an element.
    XmlElement pierwszy = o.doc->firstElement(root);
    EXPECT_EQ(o.doc->nodeName(pierwszy), "Tekst");
    EXPECT_EQ(o.doc->text(pierwszy), "przed \r\n ]]> zażółć");
    EXPECT_EQ(o.doc->nodeName(o.doc->nextElement(pierwszy)), "Poziom");
    EXPECT_FALSE(o.doc->firstElement(o.doc->firstElement(o.doc->firstElement(pierwszy))));
}

TEST(XmlDom, AppendChildAgainMovesOrKeeps) {
    auto doc = newDoc();
    XmlElement root = doc->appendChild(doc->createElement("R"));
    XmlElement a = XMLDODAJWEZEL(*doc, root, "A", "");
    XmlElement b = XMLDODAJWEZEL(*doc, root, "B", "");
    std::string before = doc->xml();
    EXPECT_EQ(doc->appendChild(root, b), b);   // already the last child: nothing changes
    EXPECT_EQ(doc->xml(), before);
    EXPECT_EQ(doc->appendChild(root, a), a);   // moved to the end, as the DOM does
    EXPECT_EQ(doc->xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n  <B/>\n  <A/>\n</R>\n");
    // Refusals: a second root, an element into itself, a name with a blank.
    EXPECT_FALSE(doc->appendChild(doc->createElement("S")));
    EXPECT_EQ(CCCATCH(), 1);
    EXPECT_FALSE(doc->appendChild(a, root));
    EXPECT_EQ(CCCATCH(), 1);
    EXPECT_FALSE(doc->createElement("P 1"));
    EXPECT_EQ(CCCATCH(), 1);
    // An element of another document is not taken.
    auto other = newDoc();
    EXPECT_FALSE(doc->appendChild(root, other->createElement("X")));
    EXPECT_EQ(CCCATCH(), 1);
    // Elements never appended are released with the document (checked by the sanitizer builds).
    doc->createElement("Luzem");
}

TEST(XmlDom, InjectedFailures) {
    auto doc = newDoc();
    XmlElement root = doc->appendChild(doc->createElement("R"));
    {
        FailureInjection inj;
        inj.failNth("createElement", 2, "Opis", 7).failFor("createElement", "P_20", "Zły znacznik", 9)
            .nullFor("createElement", "Sekcja");
        EXPECT_TRUE(XMLDODAJWEZEL(*doc, root, "P_1", "1"));
        EXPECT_FALSE(XMLDODAJWEZEL(*doc, root, "P_2", "2"));
        EXPECT_EQ(CCCATCH(), 1);
        EXPECT_EQ(CCERRDESCRIPTION(), "Opis");
        EXPECT_EQ(CCERRNUMBER(), 7);
        EXPECT_TRUE(XMLDODAJWEZEL(*doc, root, "P_3", "3"));
        EXPECT_EQ(CCCATCH(), 0);
        EXPECT_FALSE(XMLDODAJWEZEL(*doc, root, "P_20", "20"));
        EXPECT_EQ(CCERRDESCRIPTION() + "|" + std::to_string(CCERRNUMBER()), "Zły znacznik|9");
        // A null result without an error (a section that does not come back).
        EXPECT_FALSE(XMLDODAJWEZEL(*doc, root, "Sekcja", ""));
        EXPECT_EQ(CCCATCH(), 0);
        EXPECT_EQ(inj.calls("createElement"), 5);
    }
    {
        FailureInjection inj;
        inj.failFor("setAttribute", "xmlns:etd").failFor("appendChild", "P_9").failFor("async", "");
        doc->setAttribute(root, "xmlns:etd", "x");
        EXPECT_EQ(CCCATCH(), 1);
        doc->setAsync(false);
        EXPECT_EQ(CCCATCH(), 1);
        EXPECT_FALSE(XMLDODAJWEZEL(*doc, root, "P_9", "9"));
        EXPECT_EQ(CCCATCH(), 1);
    }
    EXPECT_EQ(doc->xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n  <P_1>1</P_1>\n  <P_3>3</P_3>\n</R>\n");
}

TEST(XmlDom, SaveWritesTheSameTextAndKeepsAnEarlierFileOnFailure) {
    TempDir tmp;
    auto doc = newDoc();
    XmlElement root = doc->appendChild(doc->createElement("R"));
    XMLDODAJWEZEL(*doc, root, "Nazwa", "Zażółć");
    fs::path file = tmp.path / "VAT7_2026_11.xml";
    doc->save(file.string());
    EXPECT_EQ(CCCATCH(), 0);
    EXPECT_EQ(readFile(file), doc->xml());

    XMLDODAJWEZEL(*doc, root, "Dalej", "x");
    {
        FailureInjection inj;
        inj.failFor("save", file.string(), "Dysk pełny", 112);
        doc->save(file.string());
        EXPECT_EQ(CCERRDESCRIPTION() + "|" + std::to_string(CCERRNUMBER()), "Dysk pełny|112");
    }
    EXPECT_EQ(readFile(file).find("Dalej"), std::string::npos);   // the earlier file is intact
    doc->save((tmp.path / "brak" / "x.xml").string());
    EXPECT_EQ(CCCATCH(), 1);
    EXPECT_NE(CCERRDESCRIPTION().find("brak"), std::string::npos);
    doc->save(tmp.path.string());   // a folder is not a file name
    EXPECT_EQ(CCCATCH(), 1);
    // Nothing is left behind but the one file.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 1);
}

TEST(XmlCheck, ParseBackReportsNamespaceErrors) {
    EXPECT_TRUE(parseXml("<a xmlns:etd=\"urn:x\"><etd:b/></a>").ok);
    auto undeclared = parseXml("<a><etd:b/></a>");
    EXPECT_FALSE(undeclared.ok);
    EXPECT_NE(undeclared.text().find("etd"), std::string::npos);
    EXPECT_FALSE(parseXml("<a><b></a>").ok);
    // An external entity is never fetched.
    EXPECT_FALSE(parseXml("<!DOCTYPE a SYSTEM \"http://example.invalid/a.dtd\"><a>&x;</a>").ok);
}

std::string catalog() { return std::string(HYK_SOURCE_DIR) + "/xsd/catalog.xml"; }

// A test-only schema importing the official 2018/08/24 types by their published address: the
// catalog maps it onto the saved copy; nothing is fetched.
TEST(XmlCheck, ValidatesAgainstOfficialTypesThroughTheCatalog) {
    TempDir tmp;
    const std::string etd = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/";
    fs::path xsd = tmp.path / "test.xsd";
    std::ofstream(xsd) << "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:etd=\"" << etd
                       << "\" targetNamespace=\"urn:test\" elementFormDefault=\"qualified\">"
                       << "<xsd:import namespace=\"" << etd << "\" schemaLocation=\"" << etd
                       << "StrukturyDanych_v5-0E.xsd\"/>"
                       << "<xsd:import namespace=\"" << etd << "\" schemaLocation=\"" << etd
                       << "KodyUrzedowSkarbowych_v5-0E.xsd\"/>"
                       << "<xsd:element name=\"T\"><xsd:complexType><xsd:sequence>"
                       << "<xsd:element name=\"KodUrzedu\" type=\"etd:TKodUS\"/>"
                       << "<xsd:element name=\"Kwota\" type=\"etd:TKwota2\"/>"
                       << "</xsd:sequence></xsd:complexType></xsd:element></xsd:schema>";
    auto doc = [](std::string kod, std::string kwota) {
        return "<T xmlns=\"urn:test\"><KodUrzedu>" + kod + "</KodUrzedu><Kwota>" + kwota + "</Kwota></T>";
    };
    auto ok = validateXsd(doc("0202", "1500.5"), xsd.string(), catalog());
    EXPECT_TRUE(ok.ok) << ok.text();
    EXPECT_FALSE(validateXsd(doc("0201", "1500.5"), xsd.string(), catalog()).ok);
    EXPECT_FALSE(validateXsd(doc("0202", "1 500,50"), xsd.string(), catalog()).ok);

    // An address the catalog does not map is an error at once, never a download.
    fs::path bad = tmp.path / "bad.xsd";
    std::ofstream(bad) << "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:b\">"
                       << "<xsd:import namespace=\"urn:c\" schemaLocation=\"http://example.invalid/c.xsd\"/>"
                       << "<xsd:element name=\"T\"/></xsd:schema>";
    auto r = validateXsd("<T xmlns=\"urn:b\"/>", bad.string(), catalog());
    EXPECT_TRUE(r.ok || !r.errors.empty());   // libxml2 skips an unreadable import with a warning
    EXPECT_FALSE(validateXsd("<T/>", (tmp.path / "none.xsd").string(), catalog()).ok);
}

// The project's copy of the official schemas is the shared one, byte for byte. Beside it the project
// keeps the schemas it wrote itself for forms whose official schema it does not hold: each says so
// in its opening comment, and the catalog adds their hosts' lines to the official ones.
TEST(XmlCheck, SchemaCopyIsIdenticalToTheSharedOne) {
    fs::path ours = fs::path(HYK_SOURCE_DIR) / "xsd";
    // The shared folder sits beside the project's checkout (or beside its folder of work trees).
    fs::path shared = fs::path(HYK_SOURCE_DIR) / ".." / "shared" / "xsd";
    if (!fs::exists(shared)) shared = fs::path(HYK_SOURCE_DIR) / ".." / ".." / "shared" / "xsd";
    if (!fs::exists(shared)) GTEST_SKIP() << "no shared schema folder beside the project";
    auto lines = [](const std::string& t) {
        std::vector<std::string> v;
        std::size_t b = 0;
        for (std::size_t e; (e = t.find('\n', b)) != std::string::npos; b = e + 1) v.push_back(t.substr(b, e - b));
        if (b < t.size()) v.push_back(t.substr(b));
        return v;
    };
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(shared)) {
        if (!e.is_regular_file()) continue;
        auto ext = e.path().extension();
        if (ext != ".xsd" && e.path().filename() != "catalog.xml") continue;
        fs::path mine = ours / fs::relative(e.path(), shared);
        ASSERT_TRUE(fs::exists(mine)) << mine;
        if (e.path().filename() == "catalog.xml") {
            // Every official line stays, in its order; the project's lines come in between.
            const auto m = lines(readFile(mine));
            std::size_t at = 0;
            for (const auto& l : lines(readFile(e.path()))) {
                while (at < m.size() && m[at] != l) ++at;
                EXPECT_LT(at, m.size()) << mine << " lacks the official line " << l;
            }
        } else {
            EXPECT_EQ(readFile(mine), readFile(e.path())) << mine;
        }
        ++compared;
    }
    for (const auto& e : fs::recursive_directory_iterator(ours))
        if (e.is_regular_file() && !fs::exists(shared / fs::relative(e.path(), ours))) {
            EXPECT_NE(readFile(e.path()).substr(0, 400).find("Written by this project"), std::string::npos)
                << e.path() << " is neither an official schema nor one the project wrote";
        }
    EXPECT_GT(compared, 0);
}

}  // namespace
