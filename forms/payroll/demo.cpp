// The payroll declarations for the host program's demo: a stand-in payroll database beside the
// demo database (made once, with a few months of PIT-4, PIT-8A, DRA of versions 3 and 5 and PPK
// declarations), a transfer set of the application 'Płace' that reaches it (its password stored
// enciphered), the staging and the import of what is not there yet, and the payroll declarations
// as they stand: by kind and period, the amount to pay and the payment lines.
#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "forms/payroll/ImportDeklDTS.h"
#include "forms/payroll/ImportujDeklDTS.h"
#include "forms/payroll/KwotyDeklaracji.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/payroll_transfer.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace payroll {
namespace {

constexpr const char* LoginDemo = "kadry";
constexpr const char* ZestawDemo = "Płace (demo)";

std::string losowyTekst(std::size_t n) {
    static constexpr char znaki[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device rd;
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += znaki[rd() % (sizeof(znaki) - 1)];
    return s;
}

// The three months before the current one, oldest first, as yyyymm.
std::vector<Long> okresyDemo() {
    const Long dzis = host::TODAY();
    int m = int(host::YEAR(dzis)) * 12 + int(host::MONTH(dzis)) - 1;
    std::vector<Long> r;
    for (int i = 3; i >= 1; --i) r.push_back(Long(((m - i) / 12) * 100 + (m - i) % 12 + 1));
    return r;
}

// A staged declaration carries every item its kind reads at its version (the import writes one
// value row per staged value, and the editor reports each item it does not find): each is handed
// to `wiersz` with the amount given, 0.00 for the others.
struct Kwota {
    Long pozycja;
    const char* kwota;
};
template <class F>
void wartosciDeklaracji(Short typPodatku, Short wersja, std::initializer_list<Kwota> kwoty, F&& wiersz) {
    for (const PozycjaKwoty& p : rodzajDeklaracji(typPodatku)->pozycje) {
        if (!pozycjaWWersji(p, wersja)) continue;
        const char* kwota = "0.00";
        for (const Kwota& k : kwoty)
            if (k.pozycja == p.pozycja) kwota = k.kwota;
        wiersz(p, kwota);
    }
}

// Declarations of June 2026 that the payroll transfer has staged and nobody has imported yet.
std::string stagedDeclarationsSeed() {
    struct Staged {
        Long id, dkNid;
        Short typPodatku;
        Long identyfikator;
        Short wersja;
        std::initializer_list<Kwota> kwoty;
    };
    const Staged wiersze[] = {
        {1, 9001, 3, 0, 0, {{1, "4210.00"}, {2, "21.00"}, {3, "4189.00"}}},
        {2, 9002, 120, 1062026, 5, {{16, "12840.37"}}},
        {3, 9003, 500, 1062026, 1, {{1, "420.00"}, {3, "315.00"}, {5, "735.00"}}},
    };
    std::string sql;
    Long dde = 0;
    for (const auto& d : wiersze) {
        sql += fmt::format("INSERT INTO HYK.DtsDeklaracjeNag (DDN_Id, DDN_VT, DDN_DkNid, DDN_TypDeklar, DDN_Okres, "
                           "DDN_Identyfikator, DDN_Wersja, DDN_ProgramId) VALUES ({}, 0, {}, {}, 202606, {}, {}, 2);\n",
                           d.id, d.dkNid, d.typPodatku, d.identyfikator, d.wersja);
        wartosciDeklaracji(d.typPodatku, d.wersja, d.kwoty, [&](const PozycjaKwoty& p, const char* kwota) {
            sql += fmt::format("INSERT INTO HYK.DtsDeklaracjeElem (DDE_Id, DDE_DDNID, DDE_Pozycja, DDE_Kwota, DDE_Ilosc, "
                               "DDE_Nazwa, DDE_Opis) VALUES ({}, {}, {}, {}, 1, {}, '');\n",
                               ++dde, d.id, p.pozycja, kwota, host::VTQUOTE(p.etykieta));
        });
    }
    return sql;
}
// The sample's, not a new company's: a company's payroll declarations come from its own transfer.
const bool staged =
    (host::db::registerSeed(46, "staged payroll declarations", stagedDeclarationsSeed(), host::db::SeedPart::Sample), true);

// The stand-in payroll database: declarations (DkNid, kind, period, identifier, version), their
// values and the user the transfer logs on as (salted digest of the password).
bool utworzBazePlac(const std::filesystem::path& plik, const std::string& haslo, std::string& raport) {
    std::filesystem::remove(plik);
    sqlite3* db = nullptr;
    // It holds the login's password digest: its owner's alone, as every database the host makes.
    if (!host::db::createPrivateFile(plik.string()) || sqlite3_open(plik.string().c_str(), &db) != SQLITE_OK) {
        raport += "  the stand-in payroll database cannot be created: " + plik.string() + "\n";
        sqlite3_close(db);
        return false;
    }
    std::string sql =
        "CREATE TABLE Deklaracje(DkNid INTEGER, TypDeklar INTEGER, Okres INTEGER, Identyfikator INTEGER, Wersja INTEGER);"
        "CREATE TABLE Wartosci(DkNid INTEGER, Pozycja INTEGER, Kwota NUMERIC, Ilosc NUMERIC, Nazwa TEXT, Opis TEXT);"
        "CREATE TABLE Uzytkownicy(Login TEXT, Sol TEXT, Skrot TEXT);";
    const std::string sol = losowyTekst(12);
    sql += fmt::format("INSERT INTO Uzytkownicy VALUES ('{}', '{}', '{}');", LoginDemo, sol,
                       host::erp::skrotHasla(sol, haslo));
    Long dk = 1000;
    auto deklaracja = [&](Short typPodatku, Long okres, Long identyfikator, Short wersja,
                          std::initializer_list<Kwota> kwoty) {
        sql += fmt::format("INSERT INTO Deklaracje VALUES ({}, {}, {}, {}, {});", ++dk, typPodatku, okres,
                           identyfikator, wersja);
        wartosciDeklaracji(typPodatku, wersja, kwoty, [&](const PozycjaKwoty& p, const char* kwota) {
            sql += fmt::format("INSERT INTO Wartosci VALUES ({}, {}, {}, 1, {}, '');", dk, p.pozycja, kwota,
                               host::VTQUOTE(p.etykieta));
        });
    };
    int n = 0;
    for (Long okres : okresyDemo()) {
        const Long identyfikator = 1000000 + (okres % 100) * 10000 + okres / 100;  // the first of the period
        ++n;
        const char* pit4 = n == 1 ? "4210.00" : n == 2 ? "4388.00" : "4502.00";
        deklaracja(3, okres, 0, 0, {{1, pit4}, {3, pit4}});
        deklaracja(6, okres, 0, 0, {{1, "312.00"}, {3, "312.00"}});
        // The first month's DRA is of version 3 (four contribution accounts), the others of version 5.
        deklaracja(120, okres, identyfikator, n == 1 ? 3 : 5, {{1, "9120.40"}, {16, n == 1 ? "11020.40" : "18930.15"}});
        deklaracja(500, okres, identyfikator, 1, {{1, "640.00"}, {3, "480.00"}, {5, "1120.00"}});
    }
    const bool ok = sqlite3_exec(db, ("BEGIN;" + sql + "COMMIT;").c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (!ok) raport += "  the stand-in payroll database cannot be filled\n";
    return ok;
}

// The data source of the stand-in: named after the database ("demo.db": "demo_place"), so that
// databases side by side have their own; only the characters a data source may hold.
std::string zrodloDemo() {
    std::string z = std::filesystem::path(host::db::databasePath()).stem().string() + "_place";
    for (char& c : z)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') c = '_';
    return z;
}

// The transfer set of 'Płace' that reaches the stand-in (its id); made with the stand-in database
// when either is missing, so the stored password and the stand-in's digest always belong together.
Long zestawDemo(std::string& raport) {
    auto& g = host::Grupa_konfiguracji();
    const std::filesystem::path folder = std::filesystem::absolute(host::db::databasePath()).parent_path();
    const std::string zrodlo = zrodloDemo();
    if (host::CLIP(g.FolderPlace).empty()) {
        g.FolderPlace = folder.string();
        (void)host::saveConfiguration();
    }
    const std::filesystem::path plik = std::filesystem::path(g.FolderPlace) / (zrodlo + ".db");
    Long id = Long(host::valueInt(host::db::scalar(
        "SELECT DZE_ID FROM HYK.DtsZestawy WHERE DZE_NazwaZestawu = ? AND trim(DZE_Aplikacja) = 'Płace'",
        {std::string(ZestawDemo)})));
    if (id != 0 && std::filesystem::exists(plik)) return id;
    const std::string haslo = losowyTekst(20);
    const host::erp::SzyfrowanieDTSClass szyfr;
    const std::string zaszyfrowane = szyfr.SzyfrujDTS(haslo);
    if (zaszyfrowane.empty()) {
        raport += "  the password cannot be stored: " + szyfr.blad() + "\n";
        return 0;
    }
    if (!utworzBazePlac(plik, haslo, raport)) return 0;
    raport += fmt::format("  stand-in payroll database created: {}\n", plik.string());
    if (id == 0) {
        id = Long(host::valueInt(host::db::scalar("SELECT COALESCE(MAX(DZE_ID), 0) + 1 FROM HYK.DtsZestawy")));
        host::db::execParams("INSERT INTO HYK.DtsZestawy (DZE_ID, DZE_NazwaZestawu, DZE_Aplikacja) VALUES (?, ?, 'Płace')",
                             {std::int64_t{id}, std::string(ZestawDemo)});
    }
    const std::pair<const char*, std::string> parametry[] = {
        {"SourceName", zrodlo},
        {"SourceUseTrustedConn", "0"},
        {"SourceUID", LoginDemo},
        {"SourcePWD", zaszyfrowane},
    };
    for (const auto& [nazwa, wartosc] : parametry)
        host::db::execParams("INSERT OR REPLACE INTO HYK.DTSZmienne (DZM_DZEID, DZM_NazwaParametru, "
                             "DZM_WartoscParametru) VALUES (?, ?, ?)",
                             {std::int64_t{id}, std::string(nazwa), wartosc});
    return id;
}

Long liczba(const char* sql) { return Long(host::valueInt(host::db::scalar(sql))); }

// The payroll declarations by kind and period with the amount to pay and the payment lines.
void wypiszDeklaracje(std::string& raport) {
    for (const RodzajDeklaracji& r : rodzajeDeklaracji()) {
        raport += fmt::format("  {}\n", r.nazwa);
        bool jest = false;
        host::db::runSqlParams(
            "SELECT PON_GIDNumer, PON_Rok, PON_Miesiac, PON_Wersja, PON_Korekta, PON_Identyfikator, "
            "(SELECT COALESCE(SUM(POE_KwotaL), 0) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = "
            "PON_GIDNumer AND POE_Pozycja = ?) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_TypPodatku = ? ORDER BY "
            "PON_Rok, PON_Miesiac, PON_GIDNumer",
            {std::int64_t{r.doZaplaty}, std::int64_t{r.gidTyp}, std::int64_t{r.typPodatku}},
            [&](const std::vector<host::Value>& d) {
                jest = true;
                std::string opis = fmt::format("{:02}/{}", host::valueInt(d[2]), host::valueInt(d[1]));
                if (r.rodzaj == Rodzaj::DRA || r.rodzaj == Rodzaj::PPK)
                    opis += fmt::format(" version {} id {}", host::valueInt(d[3]), host::valueInt(d[5]));
                if (host::valueInt(d[4])) opis += " correction";
                raport += fmt::format("    {:<30} to pay {:>12}\n", opis,
                                      host::valueDecimal(d[6]).value_or(Decimal{}).toString(2));
                host::db::runSqlParams(
                    "SELECT COALESCE(U.URZ_Nazwa, ''), P.TRP_NrKonta, P.TRP_Termin, P.TRP_Kwota, P.TRP_Typ FROM "
                    "HYK.TraPlat P LEFT JOIN HYK.Urzedy U ON U.URZ_GIDTyp = P.TRP_KntTyp AND U.URZ_GIDNumer = "
                    "P.TRP_KntNumer WHERE P.TRP_GIDTyp = ? AND P.TRP_GIDNumer = ? ORDER BY P.TRP_GIDLp",
                    {std::int64_t{r.gidTyp}, host::valueInt(d[0])}, [&](const std::vector<host::Value>& p) {
                        raport += fmt::format("      {:<32} account {} due {} {:>12}{}\n",
                                              host::clipText(host::valueText(p[0]), 32), host::valueInt(p[1]),
                                              host::formatIsoDate(Long(host::valueInt(p[2]))),
                                              host::valueDecimal(p[3]).value_or(Decimal{}).toString(2),
                                              host::valueInt(p[4]) == 2 ? " (receivable)" : "");
                    });
            });
        if (!jest) raport += "    none\n";
    }
}

}  // namespace
}  // namespace payroll

// raport: the description. 0 when the staging and the import ran well (or had nothing to do).
Short PLACE_DEMO(std::string& raport) {
    using namespace payroll;
    raport += "Payroll declarations (transfer from the stand-in payroll database)\n";
    const Long zestaw = zestawDemo(raport);
    if (zestaw == 0) return 1;
    // What this transfer stages is imported; rows staged before stay for the import window.
    const Long przed = liczba("SELECT COALESCE(MAX(DDN_Id), 0) FROM HYK.DtsDeklaracjeNag");
    if (!przeniesZestaw(zestaw)) {
        raport += "  the staging failed\n";
        return 1;
    }
    host::Queue<host::erp::Identyfikator> qlp;
    host::db::runSqlParams("SELECT DDN_Id FROM HYK.DtsDeklaracjeNag WHERE DDN_VT = 0 AND DDN_Id > ? ORDER BY DDN_Id",
                           {std::int64_t{przed}}, [&](const std::vector<host::Value>& r) {
                               qlp.add(host::erp::Identyfikator{std::to_string(host::valueInt(r[0]))});
                           });
    const Long staged = Long(qlp.records());
    const Long naglowkiPrzed = liczba("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp IN (6272, 6400, 6402)");
    if (qlp.records()) ImportujDeklDTS(qlp);
    const Long zaimportowane =
        liczba("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp IN (6272, 6400, 6402)") - naglowkiPrzed;
    raport += fmt::format("  staged {} new declaration(s), imported {}\n", staged, zaimportowane);
    wypiszDeklaracje(raport);
    return 0;
}

HOST_EXPORT(PLACE_DEMO, "raport")
