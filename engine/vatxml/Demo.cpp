// The XML export step of `hyk demo`: the month's VAT-7 (20) written to a file beside the demo
// database, checked, and generated again as text for sending.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/SkryptDemo.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"
#include "host/ui/driver.h"

namespace vatxml {

namespace {

namespace fs = std::filesystem;

// The items of the tests' VAT-7 (20) fixture (engine/vatxml/testdata/vat7_20.sql), stored when the
// month has no VAT-7 (20) saved by the form engine.
struct PozycjaDemo { Short lp; const char* opis; const char* kwota; };
constexpr PozycjaDemo PozycjeDemo[] = {
    {1, "526-000-12-46", "0"}, {6, "1", "0"}, {7, "Przykładowa Spółka & Synowie <Handel>", "0"}, {15, "Polska", "0"},
    {137, "0", "0"}, {155, "1471", "0"}, {111, "", "2000"}, {112, "", "100"}, {65, "", "100000"}, {66, "", "23000"},
    {123, "", "5000"}, {146, "", "107000"}, {70, "", "23100"}, {47, "", "10000"}, {48, "", "2300"},
    {51, "", "40000"}, {52, "", "9200"}, {73, "", "11500"}, {94, "", "11600"}, {141, "000001", "0"}, {195, "0", "0"},
    {104, "ksiegowosc@przyklad.pl", "0"}, {135, "22 123 45 67", "0"},
};

Long zapiszZFixture(Short rok, Short miesiac) {
    const Long numer = Long(host::valueInt(host::db::scalar("SELECT COALESCE(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
    host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                         "PON_Miesiac, PON_Wersja, PON_Status) VALUES (?, 1, ?, 1, ?, ?, 21, 1)",
                         {typ::VAT7, numer, rok, miesiac});
    for (const auto& p : PozycjeDemo)
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                             "POE_KwotaL, POE_KwotaM) VALUES (?, 1, ?, ?, ?, ?, 0)",
                             {typ::VAT7, numer, p.lp, p.opis, p.kwota});
    return numer;
}

// The source tree (holding xsd/catalog.xml): the current folder or the one above the program's.
fs::path drzewoZrodel() {
    std::error_code ec;
    for (fs::path p : {fs::current_path(ec), fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path()})
        if (!p.empty() && fs::exists(p / "xsd/catalog.xml", ec)) return p;
    return {};
}

}  // namespace

}  // namespace vatxml

using namespace vatxml;

Long EKSPORTXMLVAT7_DEMO(Short rok, Short miesiac, std::string& raport) {
    std::ostringstream out;
    out << "\nXML export of the month's VAT-7 (20):\n";
    Long numer = Long(host::valueInt(host::db::scalar(
        "SELECT COALESCE(MAX(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = 21 AND "
        "PON_Rok = ? AND PON_Miesiac = ? AND PON_Glowna = 0",
        {typ::VAT7, rok, miesiac})));
    if (numer == 0) {
        numer = zapiszZFixture(rok, miesiac);
        out << fmt::format("  no VAT-7 (20) of {}.{:02} saved by the form engine: stored declaration {} from the "
                           "tests' fixture\n", rok, miesiac, numer);
    } else {
        out << fmt::format("  declaration {}\n", numer);
    }
    fs::path baza = fs::absolute(host::db::databasePath());
    // Named after the database, so that demos on two databases of one folder never share it.
    fs::path folder = baza.parent_path() / (baza.stem().string() + "-eksport");
    std::error_code ec;
    fs::create_directories(folder, ec);
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog", folder.string());

    host::SystemLogClass log;
    std::string wynik;
    {
        std::string nic;
        SkryptDemo uzytkownik({}, nic, true);
        wynik = EKSPORTXMLVAT7(numer, 0, nullptr, &log);
    }
    const auto info = host::svc::linesOfKind(log.root(), host::LogInformacja);
    const auto bledy = host::svc::linesOfKind(log.root(), host::LogBlad);
    for (const auto& b : bledy) out << "  error: " << b << "\n";
    if (wynik != "OK" || info.empty()) {
        out << "  the export failed\n";
        raport = out.str();
        return 1;
    }
    out << "  " << info.back() << "\n";
    const std::string plik = host::cut(info.back(), 1000).substr(std::string_view("Zapisano plik: ").size());
    std::ifstream f(plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string tekst = s.str();

    const auto* w = wersje::wersjaDokumentu(typ::VAT7, 21);
    const std::string ns = w->przestrzenNazw();
    std::size_t elementy = 0;
    for (std::size_t p = tekst.find("<P_"); p != std::string::npos; p = tekst.find("<P_", p + 1)) ++elementy;
    out << "  root namespace: " << ns << "\n";
    out << "  P_ elements: " << elementy << "\n";
    const bool parsed = host::com::parseXml(tekst).ok;
    out << "  parsed back (well-formed, namespaces declared): " << (parsed ? "yes" : "NO") << "\n";
    const std::string etd = wersje::WersjaDokumentu::przestrzenTypow(w->zestaw->etd);
    const bool przestrzenie = tekst.find("<Deklaracja xmlns=\"" + ns + "\" xmlns:etd=\"" + etd + "\"") != std::string::npos;
    out << "  namespaces of VAT-7 (20): " << (przestrzenie ? "yes" : "NO") << "\n";
    bool typy = false;
    if (fs::path zrodla = drzewoZrodel(); !zrodla.empty()) {
        std::ifstream sf(zrodla / "engine/vatxml/testdata/VAT7_20_typy.xsd", std::ios::binary);
        std::stringstream ss;
        ss << sf.rdbuf();
        // The test schema is a scratch file: in a folder of the run's own, gone after the check.
        const host::FolderTymczasowy roboczy("hyk-schemat-");
        const std::string schemat = roboczy.Plik("typy.xsd");
        const bool zapisany =
            roboczy.Jest() && host::ZapiszPlik(schemat, host::SSTRINGREPLACE(ss.str(), "NAMESPACE", ns)).zapisany;
        host::com::XmlCheck r;
        if (zapisany) r = host::com::validateXsd(tekst, schemat, (zrodla / "xsd/catalog.xml").string());
        else r.errors.push_back("the test schema cannot be written");
        typy = r.ok;
        out << "  official 2018/08/24 types (through the tests' schema): " << (r.ok ? "yes" : "NO: " + r.text()) << "\n";
    } else {
        out << "  official 2018/08/24 types: not checked (no xsd/ folder found)\n";
    }
    host::SystemLogClass log1;
    const std::string doWyslania = EKSPORTXMLVAT7(numer, 1, nullptr, &log1);
    out << "  text for sending (mode 1): " << doWyslania.size() << " bytes, "
        << (doWyslania == tekst ? "equal to the file" : "DIFFERENT from the file") << "\n";
    raport = out.str();
    return parsed && przestrzenie && (typy || drzewoZrodel().empty()) && doWyslania == tekst ? 0 : 1;
}

HOST_EXPORT(EKSPORTXMLVAT7_DEMO, "rok", "miesiac", "raport")
