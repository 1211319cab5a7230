// The file exports step of `hyk demo`: a CIT-8 (23) return with its CIT-8/O (10) and a ZUS set for
// KEDU (seeded once, when the database has none), and the month's JPK_V7M (1) (filled again from the
// register by the declaration engine on every run, replacing the demo's earlier one); each written
// into the demo's export folder and checked, and the JPK sent through the sending window to the test
// gateway the shell's demo started.
//
//   EKSPORTY_DEMO  Long(Short rok, Short miesiac, std::string& raport)   0 unless a step failed
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/exports/CIT8.h"
#include "engine/exports/JPKWalidacja.h"
#include "engine/exports/JPKWysylka.h"
#include "engine/exports/JPKXmle.h"
#include "engine/exports/PonExportClass.h"
#include "engine/exports/XMLEasyClass.h"
#include "engine/exports/ZUS.h"
#include "engine/SilnikDeklaracji/DefinicjePrzykladowe.h"
#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/vatcalc/StrukturaSprzedazy.h"
#include "engine/vatxml/EDeklaracje.h"
#include "engine/vatxml/SkryptDemo.h"
#include "host/com/edeklaracje/Component.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

namespace {

namespace fs = std::filesystem;
using host::Long;
using host::Short;
using host::Value;

constexpr const char* KrokDemo = "EKSPORTY_DEMO";
constexpr const char* NazwaSystemuDemo = "HYK demo";   // marks the demo's own JPK declarations
constexpr Short TypJPK = 7691, JPK_V7M = 606;

std::int64_t liczbaDemo(const Value& v) { return host::valueInt(v); }
Long nowyNumer() { return Long(liczbaDemo(host::db::scalar("SELECT COALESCE(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag"))); }
Long firma() { return host::Grupa_konfiguracji().Firma; }

std::string czytaj(const fs::path& p) {
    std::string t;
    if (FILE* f = std::fopen(p.c_str(), "rb")) {
        char b[65536];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) t.append(b, n);
        std::fclose(f);
    }
    return t;
}

// One value row: item, position, text, amount, divisor.
struct PozycjaEksportuDemo {
    Short lp;
    std::string opis, kwotaL = "0";
    Long pozycja = 0;
    const char* kwotaM = "1";
};
void wstawPozycje(Short typ, Long numer, std::span<const PozycjaEksportuDemo> pozycje) {
    for (const auto& p : pozycje)
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, "
                             "POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {typ, firma(), numer, p.lp, p.pozycja, p.opis, p.kwotaL, p.kwotaM});
}

// The company's tax office: its code and number.
std::pair<std::string, Long> urzadFirmy() {
    std::pair<std::string, Long> u{"", 0};
    host::db::runSql("SELECT TOP 1 URZ_Kod, URZ_GIDNumer FROM HYK.Firma JOIN HYK.Urzedy ON URZ_GIDNumer=FRM_UrzNumerVAT "
                     "WHERE FRM_DataArc=0 ORDER BY FRM_Pozycja",
                     [&](const std::vector<Value>& r) {
                         u.first = host::CLIP(host::valueText(r[0]));
                         u.second = Long(liczbaDemo(r[1]));
                     });
    return u;
}

// ---- CIT-8 -------------------------------------------------------------------------------------

// The DPN_ID of a shipped definition (every new database has them; one made by an older build
// gets them here).
Long definicjaCIT(const char* symbol, Short wersja) {
    auto jest = [&] {
        return Long(liczbaDemo(host::db::scalar(
            "SELECT COALESCE(MAX(DPN_ID), 0) FROM HYK.DefPodNag WHERE DPN_Symbol = ? AND DPN_Wersja = ?",
            {std::string(symbol), wersja})));
    };
    if (const Long id = jest()) return id;
    host::db::execRaw(cit8::SqlDefinicjiCIT(std::string(symbol)));
    return jest();
}

// The company's return of the year before the demo month, with one attachment (its relief rows).
Long zeznanieCIT(Short rokCIT) {
    const Long jest = Long(liczbaDemo(host::db::scalar(
        "SELECT COALESCE(MAX(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_TypPodatku = ? AND "
        "PON_Wersja = ? AND PON_Rok = ? AND PON_Glowna = 0",
        {TypJPK, cit8::TypPodatkuCIT, cit8::WersjaCIT8, rokCIT})));
    if (jest) return jest;
    host::db::Transaction t(KrokDemo);
    if (!t.begun()) return 0;
    const Long numer = nowyNumer();
    const Long dpnCIT8 = definicjaCIT("CIT-8", cit8::WersjaCIT8);
    const Long dpnCIT8O = definicjaCIT("CIT-8/O", 10);
    // Filed with the company's tax office, as the editor asks of an accepted declaration.
    // Not a structured binding: the lambda below takes the office's number, which clang does not
    // let a lambda capture from a binding.
    const std::pair<std::string, Long> urzadIKod = urzadFirmy();
    const std::string& kodUrzedu = urzadIKod.first;
    const Long urzad = urzadIKod.second;
    auto naglowek = [&](Long n, Short typPodatku, Short wersja, Long glowna, Long dpn) {
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Wersja, PON_Status, PON_Glowna, PON_DPNID, PON_USTyp, PON_USFirma, "
                             "PON_USNumer) VALUES (?, ?, ?, ?, ?, 12, ?, 1, ?, ?, 4304, ?, ?)",
                             {TypJPK, firma(), n, typPodatku, rokCIT, wersja, glowna, dpn, firma(), urzad});
    };
    const std::string od = std::to_string(host::dayNumber(rokCIT, 1, 1)), doDnia = std::to_string(host::dayNumber(rokCIT, 12, 31));
    naglowek(numer, cit8::TypPodatkuCIT, cit8::WersjaCIT8, 0, dpnCIT8);
    const PozycjaEksportuDemo zeznanie[] = {
        {1, "526-000-12-46"}, {8, "Przykładowa Spółka & Synowie"}, {9, "146893016"}, {10, "Polska"},
        {11, "mazowieckie"}, {12, "Warszawa"}, {13, "Warszawa"}, {14, "Prosta"}, {15, "1"}, {17, "Warszawa"},
        {18, "00-001"}, {19, "Warszawa"}, {751, kodUrzedu},
        {4, "", od}, {5, "", doDnia}, {7, "", "1"}, {20, "", "1"}, {21, "", "1"}, {23, "", "1"}, {27, "", "1"},
        {34, "", "125000.50"}, {40, "", "98000.00"}, {44, "", "27000.50"}, {45, "", "0.5"}, {92, "", "5130"},
    };
    wstawPozycje(TypJPK, numer, zeznanie);
    naglowek(numer + 1, 302, 10, numer, dpnCIT8O);
    std::vector<PozycjaEksportuDemo> zalacznik = {{4, "", od}, {5, "", doDnia}, {8, "", "1500.00"}, {68, "", "0"}};
    for (Short lp = 40; lp < 60; ++lp) zalacznik.push_back({lp, lp == 40 ? "Ulga B+R" : "", lp == 41 ? "1500" : "0"});
    wstawPozycje(TypJPK, numer + 1, zalacznik);
    return t.commit() ? numer : 0;
}

bool demoCIT(Short rok, std::string& raport) {
    const Short rokCIT = Short(rok - 1);
    raport += fmt::format("\nCIT-8 (23) of {} with a CIT-8/O (10):\n", rokCIT);
    const Long numer = zeznanieCIT(rokCIT);
    if (!numer) {
        raport += "  the return could not be stored\n";
        return false;
    }
    host::SystemLogClass log;
    std::string wynik;
    {
        vatxml::SkryptDemo uzytkownik({}, raport, true);
        wynik = EKSPORTXMLCIT(numer, 0, nullptr, &log);
    }
    for (const auto& b : host::svc::linesOfKind(log.root(), host::LogBlad)) raport += "  error: " + b + "\n";
    const auto info = host::svc::linesOfKind(log.root(), host::LogInformacja);
    const std::string zapisano = "Zapisano plik: ";
    if (wynik != "OK" || info.empty() || !info.back().starts_with(zapisano)) {
        raport += fmt::format("  declaration {}: the export failed\n", numer);
        return false;
    }
    const std::string plik = host::CLIP(info.back().substr(zapisano.size()));
    const bool parsed = host::com::parseXml(czytaj(plik)).ok;
    raport += fmt::format("  declaration {}: {}\n  parsed back: {}\n", numer, plik, parsed ? "yes" : "NO");
    return parsed;
}

// The last line of a rendered log, without its indent.
std::string ostatniaLinia(std::string_view tekst) {
    while (!tekst.empty() && (tekst.back() == '\n' || tekst.back() == ' ')) tekst.remove_suffix(1);
    const auto p = tekst.find_last_of('\n');
    std::string_view l = p == std::string_view::npos ? tekst : tekst.substr(p + 1);
    while (!l.empty() && l.front() == ' ') l.remove_prefix(1);
    return std::string(l);
}

// ---- ZUS KEDU ----------------------------------------------------------------------------------

// A component of one of the set's declarations (0 DRA, 1 its RCA, 2 ZUA, 3 ZZA, 4 ZCNA); "@od",
// "@zestaw" and "@dzien" stand for the month's first day, the set's date and the day of the data.
struct Skladnik {
    int deklaracja;
    Short linia, typ;
    std::string opis;
    std::string kwota = "0";
};

Long zestawZUS(Short rok, Short miesiac, const std::string& nazwa) {
    const Long jest = Long(liczbaDemo(host::db::scalar("SELECT COALESCE(MAX(POZ_ID), 0) FROM HYK.PodZestawy WHERE POZ_Nazwa = ?",
                                                   {nazwa})));
    if (jest) return jest;
    host::db::Transaction t(KrokDemo);
    if (!t.begun()) return 0;
    const Long id = Long(liczbaDemo(host::db::scalar("SELECT COALESCE(MAX(POZ_ID), 0) + 1 FROM HYK.PodZestawy")));
    const Long od = host::dayNumber(rok, miesiac, 1);
    const Long dataZestawu = host::dayNumber(miesiac == 12 ? rok + 1 : rok, miesiac == 12 ? 1 : miesiac + 1, 1);
    const Long dzien = host::dayNumber(rok, miesiac, 15);
    host::db::execParams("INSERT INTO HYK.PodZestawy (POZ_ID, POZ_Nazwa, POZ_Data) VALUES (?, ?, ?)", {id, nazwa, dataZestawu});
    const Long osoba = Long(liczbaDemo(host::db::scalar("SELECT COALESCE(MAX(OSO_ID), 0) + 1 FROM HYK.OsoKarty")));
    host::db::execParams("INSERT INTO HYK.OsoKarty (OSO_ID, OSO_Imie1, OSO_Nazwisko, OSO_Pesel, OSO_NIP, OSO_DokNumer, "
                         "OSO_DokTozsamosci) VALUES (?, 'Jan', 'Kowalski', '80051712345', '', '', 0), "
                         "(?, 'Anna', 'Nowak', '', '123-45-67-890', '', 0)",
                         {osoba, osoba + 1});
    const Long numer = nowyNumer();
    struct Deklaracja { Short typPodatku; Byte status; int glowna; Long korekta; };
    const Deklaracja deklaracje[] = {{126, 1, -1, 0}, {121, 1, 0, 0}, {100, 1, -1, 0}, {105, 1, -1, 2}, {102, 2, -1, 0}};
    for (int i = 0; i < 5; ++i) {
        const auto& d = deklaracje[i];
        const bool dra = d.typPodatku == 126 || d.typPodatku == 121;
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
            "PON_Numer, PON_Status, PON_Glowna, PON_POZId, PON_TStamp, PON_ZnakNrDecyzjiPok, PON_Korekta, "
            "PON_DataObliczenia, PON_DataNaDzien) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, '', ?, ?, ?)",
            {zus::TypDeklaracjiZUS, firma(), numer + i, d.typPodatku, rok, miesiac, d.status,
             d.glowna < 0 ? 0 : numer + d.glowna, id, dra ? host::TIMESTAMP(dataZestawu, 1) : 0, d.korekta,
             dra ? 0 : dataZestawu, dra ? 0 : dzien});
    }
    const std::string o1 = std::to_string(osoba), o2 = std::to_string(osoba + 1), s = std::to_string(od);
    const Skladnik skladniki[] = {
        {0, 1, 1, "526-000-12-46"}, {0, 1, 2, "146893016"}, {0, 1, 6, "Przykładowa Spółka & Synowie"},
        {0, 1, 9, "", s}, {0, 1, 21, "", "1"}, {0, 1, 22, "", "2"}, {0, 1, 26, "", "12345.5"}, {0, 1, 38, "", "999"},
        {0, 1, 57, "", "6500.89"}, {0, 1, 72, "", "1500"}, {0, 1, 80, "", "2"},
        {1, 1, 1000, "", o1}, {1, 1, 21, "0110"}, {1, 1, 22, "0"}, {1, 1, 23, "0"}, {1, 1, 24, "", "1"},
        {1, 1, 25, "", "1"}, {1, 1, 26, "", "1"}, {1, 1, 27, "", "4000"}, {1, 1, 29, "", "390.4"}, {1, 1, 44, "", "12.5"},
        {1, 2, 1000, "", o2}, {1, 2, 24, "", "0"}, {1, 2, 27, "", "2500"},
        {2, 1, 1, "5260001246"}, {2, 1, 6, "Przykładowa Spółka & Synowie"}, {2, 1, 22, "80051712345"},
        {2, 1, 24, "Jan"}, {2, 1, 25, "Kowalski"}, {2, 1, 26, "65519"}, {2, 1, 27, "0110"}, {2, 1, 34, s},
        {2, 1, 41, "0"}, {2, 1, 52, "80-180"}, {2, 1, 53, "Gdańsk"}, {2, 1, 55, "Długa"}, {2, 1, 56, "1"},
        {2, 1, 59, "PL"}, {2, 1, 76, "600100200"},
        {3, 1, 1, "5260001246"}, {3, 1, 23, "AB 123 456 789"}, {3, 1, 24, "Anna"}, {3, 1, 25, "Nowak"},
        {3, 1, 27, "0411"}, {3, 1, 34, s}, {3, 1, 44, "PL"}, {3, 1, 52, "DE"}, {3, 1, 53, "950"},
        {4, 1, 1, "5260001246"}, {4, 1, 21, "80051712345"}, {4, 1, 24, "Jan"}, {4, 1, 25, "Kowalski"},
        {4, 1, 27, "1"}, {4, 1, 28, "78234"}, {4, 1, 29, std::to_string(dataZestawu)}, {4, 1, 30, "15031012345"},
        {4, 1, 33, "Maria"}, {4, 1, 34, "Kowalska"}, {4, 1, 36, "11"}, {4, 1, 37, "1"}, {4, 1, 46, "PL"},
        {4, 2, 27, "2"}, {4, 2, 28, "78234"}, {4, 2, 29, std::to_string(dataZestawu + 14)}, {4, 2, 31, "1"},
        {4, 2, 32, "XY-1234567"}, {4, 2, 36, "11"}, {4, 2, 37, "2"}, {4, 2, 39, "80-180"}, {4, 2, 40, "Gdańsk"},
    };
    for (const auto& k : skladniki)
        host::db::execParams("INSERT INTO HYK.PodSElem (POS_GIDNumer, POS_GIDLp, POS_TypSkladnika, POS_Pozycja, POS_Opis, "
                             "POS_KwotaL) VALUES (?, ?, ?, 0, ?, ?)",
                             {numer + k.deklaracja, k.linia, k.typ, k.opis, k.kwota});
    return t.commit() ? id : 0;
}

bool demoKEDU(Short rok, Short miesiac, std::string& raport) {
    const std::string nazwa = fmt::format("KEDU_DEMO_{}_{:02}", rok, miesiac);
    raport += fmt::format("\nZUS KEDU of the set {} (DRA with an RCA of two persons, ZUA, ZZA, ZCNA):\n", nazwa);
    const Long id = zestawZUS(rok, miesiac, nazwa);
    if (!id) {
        raport += "  the set could not be stored\n";
        return false;
    }
    host::svc::clearReviewedLogs();
    std::string wynik;
    {
        vatxml::SkryptDemo uzytkownik({}, raport, true);
        wynik = zus::eksportujKEDU(id, 0, {});
    }
    const auto& logi = host::svc::reviewedLogs();
    std::vector<std::string> linie;
    if (!logi.empty())
        for (Short rodzaj : {host::LogInformacja, host::LogOstrzezenie, host::LogBlad})
            for (auto& l : host::svc::linesOfKind(logi.back().root, rodzaj)) linie.push_back(l);
    const std::string zapisano = "Zapisano plik: ";
    std::string plik;
    for (const auto& l : linie)
        if (l.starts_with(zapisano)) plik = host::CLIP(l.substr(zapisano.size()));
    if (wynik != "OK" || plik.empty()) {
        for (const auto& l : linie) raport += "  " + l + "\n";
        raport += fmt::format("  set {}: the export failed\n", id);
        return false;
    }
    const std::string tekst = czytaj(plik);
    const bool parsed = host::com::parseXml(tekst).ok;
    std::size_t dokumenty = 0;
    for (const char* d : {"<ZUSDRA>", "<ZUSRCA>", "<ZUSZUA>", "<ZUSZZA>", "<ZUSZCNA>"}) dokumenty += tekst.find(d) != std::string::npos;
    raport += fmt::format("  set {}: {}\n  log: {}\n  documents: {} of 5, parsed back: {}\n", id, plik, ostatniaLinia(logi.back().rendered),
                          dokumenty, parsed ? "yes" : "NO");
    return parsed && dokumenty == 5;
}

// ---- JPK_V7M -----------------------------------------------------------------------------------

// The month's JPK_V7M of the shipped definition, filled by the declaration engine from the month's
// VAT register as the editor's recalculation fills it; the demo's earlier one goes first, in the
// same transaction. The demo gives only what the engine leaves to the operator: the system's name,
// which marks the demo's own declarations.
Long deklaracjaJPK(Short rok, Short miesiac, std::string& raport) {
    host::db::Transaction t(KrokDemo);
    if (!t.begun()) return 0;
    std::vector<Long> stare;
    host::db::runSqlParams("SELECT PON_GIDNumer FROM HYK.PodNag JOIN HYK.PodElem ON POE_GIDTyp = PON_GIDTyp AND "
                           "POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 5 WHERE PON_GIDTyp = ? AND PON_DPNID = ? AND "
                           "PON_Rok = ? AND PON_Miesiac = ? AND POE_Opis = ?",
                           {TypJPK, JPK_V7M, rok, miesiac, NazwaSystemuDemo},
                           [&](const std::vector<Value>& r) { stare.push_back(Long(liczbaDemo(r[0]))); });
    for (Long n : stare) {
        for (const char* sql : {"DELETE FROM HYK.PodElemListy WHERE PEL_PONTyp = ? AND PEL_PONNumer = ?",
                                "DELETE FROM HYK.PodElemNagListy WHERE PEN_PONTyp = ? AND PEN_PONNumer = ?",
                                "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ?",
                                "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?"})
            host::db::execParams(sql, {TypJPK, n});
    }
    const auto [kodUrzedu, urzad] = urzadFirmy();
    host::db::BufferGuard<PodNag> zachowany;
    auto& n = host::db::buf<PodNag>();
    n = PodNag{};
    n.GIDTyp = TypJPK;
    n.GIDFirma = firma();
    n.GIDNumer = nowyNumer();
    n.TypPodatku = JPK_V7M;
    n.DPNID = JPK_V7M;
    n.Rok = rok;
    n.Miesiac = miesiac;
    n.Kwartal = Short((miesiac + 2) / 3);
    n.DataOd = host::dayNumber(rok, miesiac, 1);
    n.DataDo = host::lastDayOfMonth(rok, miesiac);
    n.Status = 1;
    n.Wersja = 1;
    n.Numer = 1;
    n.USTyp = 4304;
    n.USFirma = n.GIDFirma;
    n.USNumer = urzad;
    // The sales structure of the year before, rounded up, as the editor proposes it.
    n.StrukturaSprzedazy = host::Decimal::fromDouble(STRUKTURASPRZEDAZY(Short(rok - 1), 0)).round(2);
    if (host::db::ADD<PodNag>() != 0) return 0;
    const Long numer = n.GIDNumer;
    const PozycjaEksportuDemo nazwaSystemu[] = {{5, NazwaSystemuDemo}};
    wstawPozycje(TypJPK, numer, nazwaSystemu);

    host::Queue<QTDEFINICJADEKLARACJI> q;
    auto silnik = std::make_unique<SilnikDeklaracjiClass>();
    if (!silnik->Init(JPK_V7M, numer, 0, q)) return 0;
    silnik->UstawOkres(rok, miesiac, 0);
    silnik->UstawKodUrzedu(kodUrzedu);
    silnik->ObliczStart(0);
    bool ok = silnik->Odczyt() != 0;
    silnik->Oblicz(TrybOdswiez);
    ok = ok && silnik->OstatnieObliczenieUdane() && silnik->Zapis();
    silnik->Kill();
    if (!ok) {
        raport += "  the engine could not fill the declaration from the register\n";
        return 0;
    }
    raport += fmt::format("  sales structure {} % (the year before)\n", n.StrukturaSprzedazy.toString(2));
    return t.commit() ? numer : 0;
}

std::string pozycjaJPK(Long numer, Short lp) {
    return host::valueText(host::db::scalar("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND "
                                            "POE_GIDLp = ?",
                                            {TypJPK, numer, lp}));
}

bool demoJPK(Short rok, Short miesiac, const fs::path& folder, std::string& raport) {
    raport += fmt::format("\nJPK_V7M (1) of {}.{:02}:\n", rok, miesiac);
    const Long numer = deklaracjaJPK(rok, miesiac, raport);
    if (!numer) {
        raport += "  the declaration could not be stored\n";
        return false;
    }
    std::string nazwa;
    {
        PonExportClass e;
        XMLEasyClass w;
        e.Init(&w, numer, std::nullopt, std::string("Jednolity Plik Kontrolny %1"), host::Byte(1));
        nazwa = e.PodajDomyslnaNazwePliku();
    }
    const fs::path plik = folder / (nazwa + ".xml");
    host::svc::clearReviewedLogs();
    const Long rc = JPKGeneracjaXML(numer, 0, plik.string());
    raport += fmt::format("  declaration {} (stored again in one transaction): {}\n", numer, plik.string());
    if (rc != 0) {
        raport += fmt::format("  NOT valid against JPK_V7M (1) 1-2E (result {})\n", rc);
        if (!host::svc::reviewedLogs().empty()) raport += host::svc::reviewedLogs().back().rendered;
        return false;
    }
    raport += "  valid against JPK_V7M (1) 1-2E\n";
    auto wierszy = [&](Short lista) {
        return liczbaDemo(host::db::scalar("SELECT COUNT(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp = ? AND PEN_PONNumer = ? "
                                       "AND PEN_POELp = ?",
                                       {TypJPK, numer, lista}));
    };
    raport += fmt::format("  rows: {} sales, {} purchases; PodatekNalezny {}, PodatekNaliczony {}\n", wierszy(1004),
                          wierszy(1009), pozycjaJPK(numer, 1007), pozycjaJPK(numer, 1012));
    host::svc::clearReviewedLogs();
    JPKWalidacja(numer);
    std::vector<std::string> uwagi;
    if (!host::svc::reviewedLogs().empty())
        for (Short rodzaj : {host::LogOstrzezenie, host::LogBlad})
            for (auto& l : host::svc::linesOfKind(host::svc::reviewedLogs().back().root, rodzaj)) uwagi.push_back(l);
    raport += fmt::format("  JPK_V7 checks: {}\n", uwagi.empty() ? std::string("no findings") : std::to_string(uwagi.size()) + " findings");
    for (const auto& u : uwagi) raport += "    " + u + "\n";
    // The workbook component names its file itself: the demo's earlier workbooks go first.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".xlsx" && e.path().filename().string().starts_with("Arkusz_")) fs::remove(e.path(), ec);
    host::svc::clearReviewedLogs();
    const Long rcExcel = _JPKExportToExcel(numer, 1, {});
    std::string skoroszyt;
    for (const auto& l : host::svc::reviewedLogs())
        for (const auto& i : host::svc::linesOfKind(l.root, host::LogInformacja))
            if (i.starts_with("Zapisano arkusz: ")) skoroszyt = i.substr(std::string_view("Zapisano arkusz: ").size());
    raport += rcExcel == 0 && fs::exists(skoroszyt, ec) ? "  spreadsheet: " + skoroszyt + "\n"
                                                        : fmt::format("  spreadsheet: FAILED (result {})\n", rcExcel);

    // Sending, when the shell's demo started a test gateway.
    const std::string adres = host::GETFROMREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey,
                                                    "AdresBramkiJPKTestowej");
    if (vatxml::BramkaTestowaJPK() == 0 || adres.empty()) {
        raport += "  sending: no test gateway configured\n";
        return rcExcel == 0;
    }
    // The sending folder is the demo's own: what an earlier run left there goes first.
    const fs::path wysylka = folder / "wysylka";
    fs::remove_all(wysylka, ec);
    fs::create_directories(wysylka, ec);
    raport += "  sent through the window \"Eksport na bramkę JPK\" to the test gateway " + adres + ":\n";
    auto& n = host::db::buf<PodNag>();
    host::db::CLEAR<PodNag>();
    n.GIDNumer = numer;
    if (host::db::GET<PodNag>("PrimaryNoType") != 0) return false;
    {
        vatxml::SkryptDemo skrypt({"press ?Wyslij:Button"}, raport);
        JPKWysylkaMF(wysylka.string());
    }
    const std::string ref = pozycjaJPK(numer, 801);
    const std::string url = host::valueText(
        host::db::scalar("SELECT PON_URL FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?", {TypJPK, numer}));
    raport += ref.empty() ? "  not sent\n" : "  reference number " + ref + ", file " + url + "\n";
    return rcExcel == 0 && !ref.empty();
}

}  // namespace

Long EKSPORTY_DEMO(Short rok, Short miesiac, std::string& raport) {
    const fs::path baza = fs::absolute(host::db::databasePath());
    // Named after the database, so that demos on two databases of one folder never share it.
    const fs::path folder = baza.parent_path() / (baza.stem().string() + "-eksport");
    std::error_code ec;
    fs::create_directories(folder, ec);
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, vatxml::KluczKatalogu, "Katalog", folder.string());
    bool dobrze = true;
    try {
        dobrze = demoCIT(rok, raport) && dobrze;
        dobrze = demoKEDU(rok, miesiac, raport) && dobrze;
        dobrze = demoJPK(rok, miesiac, folder, raport) && dobrze;
    } catch (const host::db::DbError& e) {
        raport += std::string("  database error: ") + e.what() + "\n";
        return 1;
    }
    return dobrze ? 0 : 1;
}

HOST_EXPORT(EKSPORTY_DEMO, "rok", "miesiac", "raport")
