// The XML file of the oldest records, each from a declaration its own record primed, computed and
// saved: a record with an official document of its own gets the writer's document of the same
// identity (validated against its form schema where a copy is saved); the others get the export's
// message and no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/vatxml/eksport_fixture.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"
#include "host/com/xsd.h"
#include "host/rt/exports.h"
#include "host/svc/system_log.h"
#include "host/test/ui_script.h"

namespace {

namespace fs = std::filesystem;
using EksportXml = std::string(Long, Byte, Long*, host::SystemLogClass*);

// A record, a period its form computes, and what the export gives: the document's system code
// and the schema its file names on the old schema repository, or (no code) the log's lines.
struct WierszXml {
    const vat7::FormVersion* v;
    Short rok, okres;
    const char* kodSystemowy;
    const char* schemat;
    std::vector<std::string> komunikaty;
};
const char* const BezPliku2008 = "Nie można utworzyć pliku dla deklaracji sprzed 2008 roku.";
const char* const BezUrzedu = "Błędny kod urzędu.";
const WierszXml WierszeXml[] = {
    {&vat7::v11, 2010, 11, "VAT-7 (11)", "VAT-7(11)_v1-0.xsd", {}},
    {&vat7::v10, 2009, 11, "VAT-7 (10)", "VAT-7(10)_v1-0.xsd", {}},
    {&vat7::v9, 2008, 11, "VAT-7 (9)", "VAT-7(9)_v2-0.xsd", {}},
    {&vat7k::v5, 2010, 4, "VAT-7K (5)", "VAT-7K(5)_v1-0.xsd", {}},
    {&vat7k::v3, 2009, 3, nullptr, nullptr,
     {"Eksport deklaracji VAT-7K nie jest obsługiwany dla wersji wcześniejszych niż wersja 5."}},
    // No document of their own: written as VAT-7 (9), which fails on the year and on the office
    // code these forms do not store.
    {&vat7::v8, 2005, 11, nullptr, nullptr, {BezPliku2008, BezUrzedu}},
    {&vat7::v7, 2004, 3, nullptr, nullptr, {BezPliku2008, BezUrzedu}},
    {&vat7::v6a, 2003, 11, nullptr, nullptr, {BezPliku2008, BezUrzedu}},
    {&vat7::v6, 2003, 6, nullptr, nullptr, {BezPliku2008, BezUrzedu}},
    {&vat7::v4, 2002, 6, nullptr, nullptr, {BezPliku2008, BezUrzedu}},
};

// The saved copy of a document's form schema: under its namespace, or under the old schema
// repository's path (empty when none is saved).
fs::path zapisanySchemat(const vatxml::wersje::WersjaDokumentu& w) {
    const fs::path xsd = fs::path(HYK_SOURCE_DIR) / "xsd";
    if (!w.przestrzen && !w.starySchemat) return {};
    const fs::path p = w.przestrzen ? xsd / "crd.gov.pl" / (std::string(w.przestrzen).substr(1) + "schemat.xsd")
                                    : xsd / "e-deklaracje.mf.gov.pl" / std::string(w.starySchemat).substr(1);
    return fs::exists(p) ? p : fs::path{};
}

class Vat7Xml : public vat7::test::StarszaFormaTest {
protected:
    // A declaration of the record's period, primed, computed and saved by its own record; a form
    // that never inserts a header gets one written as an import writes it, then loaded.
    Long zapisana(const WierszXml& w) {
        if (w.v->policies.lifeCycle != vat7::LifeCycle::OpenExisting) return zapisanaWersji(*w.v, w.rok, w.okres);
        const Long id = naglowek(w.rok, w.okres, w.v->id.ponWersja, 0);
        wersja = w.v;
        auto g = Vat7Test::otworz(id);
        EXPECT_EQ(g->ObliczFormularz(), vat7::Step::GoOn);
        EXPECT_EQ(g->ZapiszFormularz(), vat7::Step::GoOn);
        return id;
    }
};

TEST_F(Vat7Xml, OldestVersions) {
    const auto eksport = host::bind<EksportXml>("EKSPORTXMLVAT7");
    vatxml::test::Folder folder;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, vatxml::KluczKatalogu, "Katalog", folder.sciezka.string());
    std::string sprawdzone;
    for (const auto& w : WierszeXml) {
        const auto& id = w.v->id;
        SCOPED_TRACE(id.exportName);
        host::setToday(host::dayNumber(w.rok + 1, 1, 12));
        const Long numer = zapisana(w);
        const auto* dokument = vatxml::wersje::wersjaDokumentu(id.gidTyp, id.ponWersja);

        host::SystemLogClass log;
        const std::string tekst = eksport(numer, 1, nullptr, &log);
        const fs::path plik = folder.sciezka / (std::string(id.exportName) + ".xml");
        host::SystemLogClass logPliku;
        std::string wynikPliku;
        const std::string przebieg = host::svc::renderLog(log);
        if (!w.kodSystemowy) {
            // Refused (no writer: no save dialog asked) or failed (the writer asks for the file
            // first): no text, no file, and the log tells why.
            {
                host::test::UiScript s;
                if (dokument) s.file(plik.string());
                wynikPliku = eksport(numer, 0, nullptr, &logPliku);
            }
            EXPECT_EQ(tekst, "");
            EXPECT_EQ(wynikPliku, "");
            EXPECT_FALSE(fs::exists(plik));
            const auto bledyPliku = host::svc::linesOfKind(logPliku.root(), host::LogBlad);
            ASSERT_FALSE(bledyPliku.empty());
            EXPECT_EQ(bledyPliku.back(), "Podczas eksportu wystąpiły błędy, plik nie został zapisany.");
            for (const auto& k : w.komunikaty) {
                EXPECT_NE(przebieg.find(k), std::string::npos) << k << "\n" << przebieg;
                EXPECT_NE(host::svc::renderLog(logPliku).find(k), std::string::npos) << k;
            }
            continue;
        }
        {
            host::test::UiScript s;
            s.file(plik.string());
            wynikPliku = eksport(numer, 0, nullptr, &logPliku);
        }
        // Offered: the writer's record of the same version, its document and its file.
        ASSERT_NE(dokument, nullptr);
        EXPECT_EQ(std::string(dokument->kodSystemowy), w.kodSystemowy);
        ASSERT_NE(dokument->starySchemat, nullptr);
        EXPECT_EQ(std::string(dokument->starySchemat), std::string("/Repozytorium/Deklaracje/VAT/") + w.schemat);
        EXPECT_TRUE(host::svc::linesOfKind(log.root(), host::LogBlad).empty()) << przebieg;
        EXPECT_NE(tekst.find(std::string("kodSystemowy=\"") + w.kodSystemowy + "\""), std::string::npos) << tekst;
        const std::string okres = w.v->period == vat7::PeriodKind::Quarterly ? "Kwartal" : "Miesiac";
        EXPECT_NE(tekst.find("<" + okres + ">" + std::to_string(w.okres) + "</" + okres + ">"), std::string::npos);
        EXPECT_NE(tekst.find("<Rok>" + std::to_string(w.rok) + "</Rok>"), std::string::npos);
        EXPECT_TRUE(host::com::parseXml(tekst).ok);
        ASSERT_EQ(wynikPliku, "OK") << host::svc::renderLog(logPliku);
        EXPECT_NE(vatxml::test::czytaj(plik).find(
                      std::string("<Deklaracja xsi:noNamespaceSchemaLocation=\"http://e-deklaracje.mf.gov.pl/Repozytorium/"
                                  "Deklaracje/VAT/") + w.schemat + "\""),
                  std::string::npos)
            << vatxml::test::czytaj(plik).substr(0, 400);
        if (const fs::path schemat = zapisanySchemat(*dokument); !schemat.empty()) {
            const auto wynik = host::com::validateXsdFile(plik.string(), schemat.string(), vatxml::test::Katalog);
            EXPECT_TRUE(wynik.ok) << wynik.text();
            sprawdzone += std::string(w.kodSystemowy) + "; ";
        }
    }
    RecordProperty("validated", sprawdzone.empty() ? "no form schema saved" : sprawdzone);
}

}  // namespace
