#pragma once
// What the document tests share: the fixtures' folder, the catalog of the official schemas, a
// temporary folder, and a fixture that stores declarations directly in PodNag/PodElem.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <fstream>

#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/test_files.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/rt/text.h"
#include "host/svc/system_log.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"

namespace vatxml::test {

namespace fs = std::filesystem;

inline const fs::path Dane = fs::path(HYK_SOURCE_DIR) / "engine/vatxml/testdata";
inline const std::string Katalog = std::string(HYK_SOURCE_DIR) + "/xsd/catalog.xml";
inline constexpr const char* Typy = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf";

class DokumentyTest : public host::test::SeededDbTest {
protected:
    void zaladuj(const char* plik) { host::db::execRaw(czytaj(Dane / plik)); }
    // Runs `f` in modes 1 and 0 (the save dialog answered with `plik`) with the schema changed by
    // `zmiana`, then undoes the change (SQLite changes its schema inside a transaction): a read
    // naming what is gone fails as a refused read of the database would.
    template <class F>
    static void zeZmienionymSchematem(const char* zmiana, const fs::path& plik, F&& f) {
        host::db::execRaw("SAVEPOINT schemat");
        host::db::execRaw(zmiana);
        for (Byte tryb : {Byte(1), Byte(0)}) {
            host::test::UiScript s;
            if (tryb == 0) s.file(plik.string());
            f(tryb);
        }
        host::db::execRaw("ROLLBACK TO schemat; RELEASE schemat");
    }
    void deklaracja(Long numer, Short typ, Short wersja, Short rok = 2026, Short okres = 11, Short typPodatku = 1) {
        // Addressed to an office (the company's first): a declaration of none files under no code.
        host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                          "PON_Miesiac, PON_Wersja, PON_Status, PON_USNumer) VALUES (" + std::to_string(typ) + ", 1, " +
                          std::to_string(numer) + ", " + std::to_string(typPodatku) + ", " + std::to_string(rok) + ", " +
                          std::to_string(okres) + ", " + std::to_string(wersja) + ", 1, 1)");
    }
    // A row with every value column (position rows keep country or VAT number in POE_Nazwa).
    void wiersz(Long numer, Short lp, const std::string& nazwa, const std::string& opis, const std::string& kwotaL = "0",
                const std::string& kwotaM = "0") {
        host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = ?", {numer, lp});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, "
                             "POE_Opis, POE_KwotaL, POE_KwotaM) SELECT PON_GIDTyp, 1, PON_GIDNumer, ?, ?, ?, ?, ? "
                             "FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                             {lp, nazwa, opis, kwotaL, kwotaM, numer});
    }
    void pozycja(Long numer, Short lp, const std::string& opis, const std::string& kwota = "0") {
        host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = ?", {numer, lp});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                             "POE_KwotaL, POE_KwotaM) SELECT PON_GIDTyp, 1, PON_GIDNumer, ?, ?, ?, 0 FROM HYK.PodNag "
                             "WHERE PON_GIDNumer = ?",
                             {lp, opis, kwota, numer});
    }
    // An organisation with an office code: the least a declaration needs to be exported.
    void minimalna(Long numer, Short typ, Short wersja, Short rok = 2026) {
        deklaracja(numer, typ, wersja, rok, typ == typ::VAT7 ? 11 : 4);
        pozycja(numer, 1, "5260001246");
        pozycja(numer, 6, "1");
        pozycja(numer, 7, "Firma");
        pozycja(numer, 15, "Polska");
        pozycja(numer, 155, "1471");
    }
    // The same with what every version of the VAT-7 family writes without a missing line: the
    // address of the versions that have one, the date of filling and a VAT-7D's purpose.
    void kompletna(Long numer, Short typ, Short wersja, Short rok = 2026) {
        minimalna(numer, typ, wersja, rok);
        for (auto [n, t] : {std::pair<Short, const char*>{16, "mazowieckie"}, {122, "Warszawa"}, {17, "Warszawa"},
                            {19, "1"}, {21, "Warszawa"}, {22, "00-001"}, {23, "Warszawa"}})
            pozycja(numer, n, t);
        pozycja(numer, 102, "10-12-2026", "82527");
        if (typ == typ::VAT7D) pozycja(numer, 137, "0");
    }
    std::string tekst(Long numer, host::SystemLogClass& log) { return EKSPORTXMLVAT7(numer, 1, nullptr, &log); }
    static std::vector<std::string> bledy(const host::SystemLogClass& log) {
        return host::svc::linesOfKind(log.root(), host::LogBlad);
    }
    static void sprawdzAwarie(const std::string& opis, const std::string& wynik, const host::SystemLogClass& log,
                              const std::string& zamkniecie, const std::string& linia, bool podmiot);
    static bool ma(const std::vector<std::string>& linie, const std::string& l) {
        return std::find(linie.begin(), linie.end(), l) != linie.end();
    }
    // The document a writer builds for a stored declaration, whether or not the export would fail
    // ("" when there is none).
    static std::string dokument(Long numer, Krok (*pisarz)(KontekstEksportu&)) {
        KontekstEksportu k;
        host::db::buf<PodNag>() = PodNag{};
        host::db::buf<PodNag>().GIDNumer = numer;
        if (host::db::GET<PodNag>("PrimaryNoType") != 0) return {};
        k.Naglowek = host::db::buf<PodNag>();
        pisarz(k);
        return k.DokumentXML ? k.DokumentXML->xml() : std::string();
    }
    // A complete file written by hand: the text of mode 1 (`eksport`, EKSPORTXMLVAT7 unless given)
    // and the file mode 0 saves as `plik` in `folder` equal it byte for byte, with no error line; it
    // parses back; and, when `schemat` is given, the test-only schema with the document's namespace
    // `ns` types it through the official common types.
    void sprawdzPlik(Long numer, const char* oczekiwany, const fs::path& folder, const char* plik, const char* ns,
                     const char* schemat = nullptr,
                     std::string (*eksport)(Long, Byte, Long*, host::SystemLogClass*) = EKSPORTXMLVAT7);
};

// A case of an injection table: the operation and the name failed, the expected first error line
// ("" for an element refused without a line), whether the subject section is still written, the mode.
struct Awaria {
    const char* op;
    const char* nazwa;
    const char* linia;
    bool podmiot;
    Byte tryb = 1;
};

// An export failed by an injected component failure: no result, the closing line last, the
// expected line first (an element refused without a line: the closing line alone), and the
// subject section written or not.
inline void DokumentyTest::sprawdzAwarie(const std::string& opis, const std::string& wynik,
                                         const host::SystemLogClass& log, const std::string& zamkniecie, const std::string& linia, bool podmiot) {
    EXPECT_EQ(wynik, "") << opis;
    auto b = bledy(log);
    ASSERT_FALSE(b.empty()) << opis;
    EXPECT_EQ(b.back(), zamkniecie) << opis;
    if (linia.empty()) EXPECT_EQ(b.size(), 1u) << opis << ": " << b.front();
    else EXPECT_EQ(b.front(), linia) << opis;
    const bool zapisany = host::svc::renderLog(log).find("Zapisano sekcję: Podmiot") != std::string::npos;
    EXPECT_EQ(zapisany, podmiot) << opis;
}

// The test-only schema of the newest documents, for a document's namespace.
inline fs::path schematTypow(const fs::path& folder, const std::string& ns, const char* plik = "VAT7_20_typy.xsd") {
    std::string s = host::SSTRINGREPLACE(czytaj(Dane / plik), "NAMESPACE", ns);
    fs::path p = folder / "typy.xsd";
    std::ofstream(p, std::ios::binary) << s;
    return p;
}

inline void DokumentyTest::sprawdzPlik(Long numer, const char* oczekiwany, const fs::path& folder, const char* plik,
                                      const char* ns, const char* schemat,
                                      std::string (*eksport)(Long, Byte, Long*, host::SystemLogClass*)) {
    const std::string wzor = czytaj(Dane / oczekiwany);
    host::SystemLogClass log;
    const std::string t = eksport(numer, 1, nullptr, &log);
    EXPECT_EQ(t, wzor) << oczekiwany;
    EXPECT_TRUE(bledy(log).empty()) << host::svc::renderLog(log);

    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", folder.string());
    {
        host::test::UiScript s;
        s.file((folder / plik).string());
        // An earlier case's file of that name is replaced: the user says so.
        if (fs::exists(folder / plik)) host::svc::pushAnswer(host::ButtonYes, 8095);
        EXPECT_EQ(eksport(numer, 0, nullptr, &log), "OK") << plik;
    }
    EXPECT_EQ(czytaj(folder / plik), wzor) << plik;

    auto parsed = host::com::parseXml(t);
    EXPECT_TRUE(parsed.ok) << oczekiwany << ": " << parsed.text();
    if (!schemat) return;
    auto typy = host::com::validateXsd(t, schematTypow(folder, ns, schemat).string(), Katalog);
    EXPECT_TRUE(typy.ok) << oczekiwany << ": " << typy.text();
}

// A document typed by the official common types it declares (its etd: namespace), as far as they
// are saved under xsd/: with their structures the header and the subject are typed (Typy_wspolne),
// with only their office-code list the office code is (Typy_urzedow); a document of the old schema
// repository declares none. `brak` names what is not saved.
enum class Typowanie { Pelne, KodUrzedu, Brak };
struct TypyDokumentu {
    Typowanie zakres = Typowanie::Brak;
    std::string typy;              // the etd: namespace ("" when the document declares none)
    std::string brak;              // what could not be checked, by name
    host::com::XmlCheck wynik;     // the check (ok when nothing could be checked)
};
inline TypyDokumentu typujDokument(const std::string& t, const fs::path& folder) {
    TypyDokumentu r;
    r.wynik.ok = true;
    const auto etd = t.find("xmlns:etd=\"");
    if (etd == std::string::npos) {
        const auto stary = t.find("noNamespaceSchemaLocation=\"");
        r.brak = stary == std::string::npos ? std::string("no namespace")
                                            : "the old schema " + t.substr(stary + 27, t.find('"', stary + 27) - stary - 27);
        return r;
    }
    r.typy = t.substr(etd + 11, t.find('"', etd + 11) - etd - 11);
    const auto ns = t.find("xmlns=\"") + 7;
    const std::string przestrzen = t.substr(ns, t.find('"', ns) - ns);
    // The saved files of the types' folder, by the start of their names.
    const fs::path katalog = fs::path(HYK_SOURCE_DIR) / "xsd" / r.typy.substr(r.typy.find("://") + 3);
    auto zapisany = [&](const std::string& poczatek) -> std::string {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(katalog, ec))
            if (e.path().filename().string().starts_with(poczatek)) return r.typy + e.path().filename().string();
        return {};
    };
    std::string schemat;
    if (const std::string struktury = zapisany("StrukturyDanych"); !struktury.empty()) {
        r.zakres = Typowanie::Pelne;
        schemat = czytaj(Dane / "Typy_wspolne.xsd");
        schemat = host::SSTRINGREPLACE(schemat, "STRUKTURY", struktury);
        schemat = host::SSTRINGREPLACE(schemat, "PODMIOT", t.find("<etd:Osoba") != std::string::npos ? "TPodmiotEtd" : "TPodmiotWlasny");
    } else if (const std::string kody = zapisany("KodyUrzedowSkarbowych"); !kody.empty()) {
        r.zakres = Typowanie::KodUrzedu;
        r.brak = "the structures and elementary types of " + r.typy;
        schemat = host::SSTRINGREPLACE(czytaj(Dane / "Typy_urzedow.xsd"), "KODY", kody);
    } else {
        r.brak = "the common types " + r.typy;
        return r;
    }
    schemat = host::SSTRINGREPLACE(host::SSTRINGREPLACE(schemat, "NAMESPACE", przestrzen), "TYPY", r.typy);
    const fs::path plik = folder / "typy.xsd";
    std::ofstream(plik, std::ios::binary) << schemat;
    r.wynik = host::com::validateXsd(t, plik.string(), Katalog);
    return r;
}

// The typed check of a written document, with what it could type as expected: a document with a
// saved office-code list also fails with a code that is not an office's; its unchecked part named.
inline std::string sprawdzTypy(const std::string& opis, const std::string& t, const fs::path& folder, Typowanie zakres) {
    const TypyDokumentu d = typujDokument(t, folder);
    EXPECT_EQ(d.zakres, zakres) << opis << ": " << d.typy << " " << d.brak;
    EXPECT_TRUE(d.wynik.ok) << opis << ": " << d.wynik.text() << "\n" << t.substr(0, 1500);
    if (d.zakres != Typowanie::Brak) {
        const std::string zly = host::SSTRINGREPLACE(t, "<KodUrzedu>1471</KodUrzedu>", "<KodUrzedu>0201</KodUrzedu>");
        EXPECT_NE(zly, t) << opis;
        const TypyDokumentu z = typujDokument(zly, folder);
        EXPECT_FALSE(z.wynik.ok) << opis;
        EXPECT_NE(z.wynik.text().find("KodUrzedu"), std::string::npos) << opis << ": " << z.wynik.text();
    }
    return d.brak;
}

// A version's form schema, once saved under xsd/ (by the path of the document's root namespace),
// validates its document (`poprawny`), or refuses it; a schema added later needs no change here.
inline void schematFormularza(const std::string& t, const std::string& opis, bool poprawny = true) {
    const auto ns = t.find("xmlns=\"http://crd.gov.pl/");
    if (ns == std::string::npos) return;
    const std::string sciezka = t.substr(ns + 25, t.find('"', ns + 7) - ns - 25);
    const fs::path schemat = fs::path(HYK_SOURCE_DIR) / "xsd/crd.gov.pl" / (sciezka + "schemat.xsd");
    if (!fs::exists(schemat)) return;
    auto wynik = host::com::validateXsd(t, schemat.string(), Katalog);
    EXPECT_EQ(wynik.ok, poprawny) << opis << ": " << wynik.text();
    std::cout << "[ official form schema validated: " << sciezka << " ]\n";
}

struct Folder {
    fs::path sciezka = fs::temp_directory_path() / ("hyk_vatxml_dok_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() { fs::create_directories(sciezka); }
    ~Folder() { std::error_code ec; fs::remove_all(sciezka, ec); }
};

}  // namespace vatxml::test
