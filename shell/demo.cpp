#include "shell/demo.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "engine/vatcalc/ObliczVatUE.h"
#include "engine/vatcalc/ObliczZaliczkiVat7D.h"
#include "engine/vatcalc/PlatnosciVat7.h"
#include "engine/vatcalc/vat_queue.h"
#include "engine/vatcalc/vatue_queues.h"
#include "engine/vatcalc/vatzd_queues.h"
#include "host/com/edeklaracje/Component.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/nip.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/test/standin/JpkGateway.h"
#include "host/test/standin/RejestrVatStandIn.h"
#include "host/test/standin/UslugaOcrStandIn.h"

namespace hyk::shell {
namespace {

using host::Queue;

using ObliczVatUE201601Sig = Short(Short, Short, Queue<QTTRANSAKCJE3B>&, Queue<QTTRANSAKCJE3B>&,
                                   Queue<QTTRANSAKCJE3B>&, Byte, Byte);

constexpr Short TypVat7 = 2768;         // PON_GIDTyp of a monthly VAT-7
constexpr Byte PoziomRegulVat7 = 20;    // the VAT-7 form of version 20 (internal version 21) passes 21 - 1
constexpr Byte WersjaVatUE = 5;         // the newest VAT-UE form
constexpr Short UrzadTyp = 4304;        // GID type of a tax office

std::string kwota(const Decimal& d) { return d.toString(2); }
std::string kwota(const host::Value& v) { return kwota(host::valueDecimal(v).value_or(Decimal{})); }
std::string data(Long dzien) { return dzien > 0 ? host::formatIsoDate(dzien) : std::string("-"); }
std::string okres(int rok, int miesiac) { return fmt::format("{:02}/{}", miesiac, rok); }

// Errors go to standard error, apart from the report.
void blad(const std::string& co) { std::cerr << "hyk demo: " << co << ": " << host::FERROR() << "\n"; }

// The VAT register as the VAT-7 computation reads it: lines split by declaration period, in a
// VAT register, settled in a declaration, posted when only posted documents count, purchases with
// deductible VAT (at a rate other than 0 unless the configuration counts those too), customs
// documents beside trade documents. Lines the computation leaves out are listed with the reason,
// so the table and the computation reconcile on their face.
bool rejestr(std::ostream& out, std::optional<int> rokRejestru) {
    const bool tylkoZaksiegowane = vatcalc::postedOnly();
    const bool zakupyStawkaZero =
        host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND "
                                        "USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'ZakupyStawkaZero' AND "
                                        "USU_Wartosc = 1")) != 0;
    // One row per VAT line (and declaration period): source, number, side, year, month, net, VAT,
    // and why the computation leaves it out (NULL when it counts it).
    const std::string powod =
        "CASE WHEN {rej} = '' THEN 'in no VAT register' || CASE WHEN {stan} < 3 THEN ' (a draft)' ELSE '' END "
        "WHEN s.TSV_GIDNumer IS NULL THEN 'no declaration period' "
        "WHEN s.TSV_Rozliczac <> 1 THEN 'not settled in a declaration' "
        "WHEN ? = 1 AND {zaks} <> 1 THEN 'not posted (only posted documents count)' "
        "WHEN {typ} = 1 AND v.TrV_FlagaVat <> 1 THEN 'purchase without deductible VAT' "
        "WHEN {typ} = 1 AND v.TrV_StawkaPod = 0 AND ? = 0 THEN 'purchase at rate 0' "
        "{sprzedazSad}ELSE NULL END";
    const std::string kwoty =
        "CASE WHEN s.TSV_GIDNumer IS NULL THEN CASE WHEN {typ} = 1 THEN v.TrV_NettoP ELSE v.TrV_NettoR END "
        "WHEN (s.TSV_NettoP + s.TSV_VatP) <> 0 THEN s.TSV_NettoP ELSE s.TSV_NettoR END, "
        "CASE WHEN s.TSV_GIDNumer IS NULL THEN CASE WHEN {typ} = 1 THEN v.TrV_VatP ELSE v.TrV_VatR END "
        "WHEN (s.TSV_NettoP + s.TSV_VatP) <> 0 THEN s.TSV_VatP ELSE s.TSV_VatR END";
    auto czesc = [&](const char* zrodlo, const char* t, const char* stan, const std::string& sprzedazSad) {
        auto wstaw = [&](std::string x) {
            for (auto [k, w] : {std::pair<std::string, std::string>{"{rej}", std::string(t) + "_VatRejestr"},
                                {"{stan}", stan}, {"{zaks}", std::string(t) + "_Zaksiegowano"},
                                {"{typ}", std::string(t) + "_VatTyp"}, {"{sprzedazSad}", sprzedazSad}})
                for (size_t at = x.find(k); at != std::string::npos; at = x.find(k)) x.replace(at, k.size(), w);
            return x;
        };
        return wstaw(std::string("SELECT '") + zrodlo + "', n." + t + "_GIDNumer, {typ}, COALESCE(s.TSV_DeklRok, n." + t +
                     "_VatRok), COALESCE(s.TSV_DeklMiesiac, n." + t + "_VatMiesiac), " + kwoty + ", " + powod +
                     " FROM HYK." + zrodlo + " n JOIN HYK.TraVat v ON v.TrV_GIDTyp = n." + t +
                     "_GIDTyp AND v.TrV_GIDNumer = n." + t + "_GIDNumer LEFT JOIN HYK.TraSVat s ON s.TSV_GIDTyp = "
                     "v.TrV_GIDTyp AND s.TSV_GIDNumer = v.TrV_GIDNumer AND s.TSV_GIDLp = v.TrV_GIDLp");
    };
    const std::string sql = czesc("TraNag", "TrN", "n.TrN_Stan", "") + " UNION ALL " +
                      czesc("SadNag", "SaN", "3",
                            "WHEN SaN_VatTyp = 2 AND n.SaN_GIDTyp NOT IN (3379, 3387) THEN 'customs document of a "
                            "type not read as sales' ") +
                      " ORDER BY 4, 5, 3, 1, 2";
    struct Suma {
        std::set<std::string> dokumenty;
        int linie = 0;
        Decimal netto, vat;
    };
    std::map<std::tuple<int, int, int>, Suma> sumy;
    std::vector<std::string> pominiete;
    const std::vector<host::Value> flagi{std::int64_t(tylkoZaksiegowane), std::int64_t(zakupyStawkaZero),
                                         std::int64_t(tylkoZaksiegowane), std::int64_t(zakupyStawkaZero)};
    int rc = host::db::runSqlParams(sql, flagi, [&](const std::vector<host::Value>& r) {
        const std::string dokument = host::valueText(r[0]) + " " + host::valueText(r[1]);
        const int strona = int(host::valueInt(r[2])), rok = int(host::valueInt(r[3])), mc = int(host::valueInt(r[4]));
        if (rokRejestru && rok != *rokRejestru) return;
        const Decimal netto = host::valueDecimal(r[5]).value_or(Decimal{}), vat = host::valueDecimal(r[6]).value_or(Decimal{});
        if (!host::valueIsNull(r[7])) {
            pominiete.push_back(fmt::format("  {:<12} {:>4} {:>2} {:>4} {:>16} {:>16}  {}\n", dokument, rok, mc, strona,
                                            kwota(netto), kwota(vat), host::valueText(r[7])));
            return;
        }
        Suma& s = sumy[{rok, mc, strona}];
        s.dokumenty.insert(dokument);
        ++s.linie;
        s.netto += netto;
        s.vat += vat;
    });
    if (rc) {
        blad("VAT register");
        return false;
    }
    out << "VAT register by declaration month and side (1 purchases, 2 sales)"
        << (rokRejestru ? " of " + std::to_string(*rokRejestru) : std::string())
        << ", the lines the VAT-7 computation counts:\n";
    out << fmt::format("{:>4} {:>2} {:>4} {:>9} {:>9} {:>16} {:>16}\n", "year", "mm", "side", "documents",
                       "VAT lines", "net", "VAT");
    for (const auto& [k, s] : sumy)
        out << fmt::format("{:>4} {:>2} {:>4} {:>9} {:>9} {:>16} {:>16}\n", std::get<0>(k), std::get<1>(k),
                           std::get<2>(k), s.dokumenty.size(), s.linie, kwota(s.netto), kwota(s.vat));
    if (pominiete.empty()) {
        out << "Every VAT line of the register is counted.\n";
    } else {
        out << "VAT lines the computation leaves out:\n";
        out << fmt::format("  {:<12} {:>4} {:>2} {:>4} {:>16} {:>16}  {}\n", "document", "year", "mm", "side", "net",
                           "VAT", "why");
        for (const auto& p : pominiete) out << p;
    }
    return true;
}

// The latest declaration month before the current one that has settled register lines: the last
// month whose register is complete.
std::optional<std::pair<int, int>> ostatniPelnyMiesiac() {
    const auto dzis = host::calendarDate(host::TODAY());
    const auto v = host::db::scalar("SELECT MAX(100*TSV_DeklRok+TSV_DeklMiesiac) FROM HYK.TraSVat WHERE "
                                    "TSV_Rozliczac=1 AND 100*TSV_DeklRok+TSV_DeklMiesiac < " +
                                    std::to_string(100 * dzis.year + dzis.month));
    if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
    const auto ym = host::valueInt(v);
    return std::make_pair(int(ym / 100), int(ym % 100));
}

// What a key of the computation holds, in the words of the computation's rules (purchase kinds:
// 1 goods, 2 costs, 3 investment, 4 real estate, 5 services, 6 means of transport, 7 fuel,
// 8 services of the reverse charge; deduction: 1 deducted, 2 not deducted, 3 by the sales
// structure).
const char* znaczenieKodu(int id) {
    static const std::map<int, const char*> kody = {
        {0, "sales at their VAT flag and rate"},
        {100, "export of goods (taxable at rate 0, transaction kind 2 or 4)"},
        {109, "input VAT: purchases of kinds 3, 4, 6, deducted"},
        {110, "input VAT: purchases of kinds 3, 4, deducted by the sales structure"},
        {111, "input VAT: purchases of kinds 1, 2, 5, 7, 8, deducted"},
        {112, "input VAT: purchases of kinds 1, 2, 5, 7, 8, deducted by the sales structure"},
        {113, "correction documents of taxable sales, at their rate"},
        {114, "correction documents of exports"},
        {115, "exempt sales of correction documents and of transaction kind 21"},
        {116, "six-month window: taxable sales"},
        {117, "six-month window: all sales"},
        {118, "taxable sales from source documents"},
        {119, "total net of the sales lines counted"},
        {124, "intra-community supply of goods at rate 0"},
        {125, "sales of transaction kinds 8, 9"},
        {126, "acquisitions the buyer settles (transaction kinds 8-15, 24, 25)"},
        {127, "the same for services (kind 5)"},
        {128, "the same for new means of transport (kind 6)"},
        {129, "flat-rate farmer purchases, deducted"},
        {130, "flat-rate farmer purchases, deducted by the sales structure"},
        {131, "deduction corrections of kinds 3, 4, 6, deducted"},
        {132, "deduction corrections of kinds 3, 4, 6, by the sales structure"},
        {133, "deduction corrections of kinds 1, 2, 5, 7, 8, deducted"},
        {134, "deduction corrections of kinds 1, 2, 5, 7, 8, by the sales structure"},
        {135, "transaction kind 20: the buyer is the taxpayer"},
        {140, "input VAT: fuel (kind 7), not deducted"},
        {141, "input VAT: means of transport (kind 6), not deducted"},
        {142, "input VAT: means of transport (kind 6), deducted by the sales structure"},
        {143, "supplies outside the country, not subject"},
        {144, "tax-free supplies (transaction kind 22) at rate 0"},
        {150, "import of goods settled in the declaration"},
        {151, "services of the reverse charge (kind 8) supplied abroad"},
        {152, "the buyer settles: services of the reverse charge (kind 8)"},
        {153, "transaction kinds 21, 23 of goods and services"},
        {154, "transaction kind 20: the supplies"},
        {155, "transaction kind 20 on documents of types 2036, 2044, 3379, 3387"},
        {156, "transaction kind 20 on other documents"},
        {157, "the buyer settles: goods (kind 1) of transaction kinds 24, 25"},
        {158, "deduction corrections of documents of kind 34"},
        {159, "transaction kind 21, taxable at rate 0"},
        {160, "transaction kind 21, exempt"},
        {161, "exempt sales of correction documents"},
        {162, "the buyer settles: fuel (kind 7), transaction kinds 10-13"},
        {163, "documents of kind 34, increase, deducted"},
        {164, "documents of kind 34, increase, by the sales structure"},
        {165, "documents of kind 34, decrease, deducted"},
        {166, "documents of kind 34, decrease, by the sales structure"},
        {167, "VAT due on import, kind 1"},
        {168, "VAT due on import, kind 2"},
        {169, "VAT due on import, kind 3"},
        {170, "VAT due on import, kind 4"},
        {171, "split payment: net 1 when a sales line carries the mark"},
        {255, "sales lines no other group takes"},
    };
    auto it = kody.find(id);
    return it == kody.end() ? "(no meaning recorded)" : it->second;
}

// The rate column: a taxed key its rate; the keys of sales lines without a rate their flag
// ("zw" exempt, "np" not subject), so that an exempt sale never reads as a 0 % rate; purchase and
// total keys carry no flag of their own.
std::string stawkaKlucza(const VatQueueRow& r) {
    static const std::set<int> bezFlagi = {109, 110, 111, 112, 116, 117, 119, 125, 126, 127, 128, 129, 130,
                                           131, 132, 133, 134, 135, 140, 141, 142, 150, 152, 157, 158, 162,
                                           163, 164, 165, 166, 167, 168, 169, 170, 171};
    if (r.FLAGAVAT == 1) return kwota(r.STAWKA) + " %";
    if (r.FLAGAVAT == 2) return "np";
    return bezFlagi.count(r.ID) ? "" : "zw";
}

// OBLICZVAT7 of a monthly VAT-7 at the newest form's rule level.
bool obliczenieVat7(std::ostream& out, int rok, int miesiac) {
    host::db::BufferGuard<PodNag> zachowany;
    host::db::buf<PodNag>().GIDTyp = TypVat7;
    VatQueue q;
    out << fmt::format("\nVAT-7 computation for {} (OBLICZVAT7, VAT:QUEUE, rule level {}):\n", okres(rok, miesiac),
                       PoziomRegulVat7);
    if (host::bind<ObliczVat7Sig>("OBLICZVAT7")(Short(rok), Byte(miesiac), q, 0, PoziomRegulVat7) != 0) {
        blad("OBLICZVAT7");
        return false;
    }
    out << fmt::format("  {:>3} {:>8} {:>9} {:>14} {:>12}  {}\n", "ID", "FLAGAVAT", "rate", "NETTO", "VAT", "meaning");
    for (const auto& r : q)
        out << fmt::format("  {:>3} {:>8} {:>9} {:>14} {:>12}  {}\n", int(r.ID), int(r.FLAGAVAT), stawkaKlucza(r),
                           kwota(r.NETTO), kwota(r.VAT), znaczenieKodu(r.ID));
    out << "  (VAT flag: 1 taxed at the rate, 0 exempt (zw), 2 not subject (np); purchase and total keys carry "
           "none)\n";
    return true;
}

bool strukturaSprzedazy(std::ostream& out, int rok) {
    const auto struktura = host::bind<StrukturaSprzedazySig>("STRUKTURASPRZEDAZY");
    const double dokladna = struktura(Short(rok), 1);
    const double zaokraglona = struktura(Short(rok), 0);
    if (dokladna == StrukturaSprzedazyBlad || zaokraglona == StrukturaSprzedazyBlad) {
        blad("STRUKTURASPRZEDAZY");
        return false;
    }
    out << fmt::format("\nSales structure of {} (STRUKTURASPRZEDAZY): {} %, rounded up {} %\n", rok,
                       kwota(Decimal::fromDouble(dokladna, 2)), kwota(Decimal::fromDouble(zaokraglona, 2)));
    return true;
}

bool sumyVatUE(std::ostream& out, int rok, int miesiac) {
    const int kwartal = host::quarterOfMonth(miesiac);
    Queue<QTTRANSAKCJE3B> dostawy, nabycia, uslugi;
    out << fmt::format("\nVAT-UE contractor sums of quarter {}/{} (OBLICZ_VATUE_201601):\n", kwartal, rok);
    if (host::bind<ObliczVatUE201601Sig>("OBLICZ_VATUE_201601")(Short(rok), Short(kwartal), dostawy, nabycia, uslugi,
                                                                1, WersjaVatUE) != 1) {
        blad("OBLICZ_VATUE_201601");
        return false;
    }
    out << fmt::format("  {:<13} {:<2} {:<14} {:<12} {:>14} {}\n", "section", "", "VAT number", "contractor", "net",
                       "triangular");
    const std::pair<const char*, const Queue<QTTRANSAKCJE3B>*> sekcje[] = {
        {"supplies", &dostawy}, {"acquisitions", &nabycia}, {"services", &uslugi}};
    for (const auto& [nazwa, q] : sekcje) {
        if (q->records() == 0) out << fmt::format("  {:<13} (none)\n", nazwa);
        for (const auto& r : *q)
            out << fmt::format("  {:<13} {:<2} {:<14} {:<12} {:>14} {}\n", nazwa, r.Kraj, r.Nip, r.Akronim,
                               kwota(r.Wartosc), r.Trojstronne ? "yes" : "no");
    }
    return true;
}

// The procedure's rows for both sides, read as the VAT-ZD positions read them.
bool ulgaNaZleDlugi(std::ostream& out, int rok, int miesiac) {
    const Long dataOdniesienia = host::lastDayOfMonth(rok, miesiac);
    out << fmt::format("\nBad-debt relief for {} (HYK.KsiVATZD_ImportTRP, reference date {}):\n", okres(rok, miesiac),
                       data(dataOdniesienia));
    out << fmt::format("  {:<8} {:<15} {:<10} {:<10} {:<10} {:<10} {:>6} {:>12} {:>10}\n", "side", "invoice",
                       "contractor", "issued", "due", "90 days", "rate", "unpaid net", "VAT");
    for (Byte strona : {vatzd::StronaWierzyciel, vatzd::StronaDluznik}) {
        Queue<vatzd::POZZD> q;
        const std::string sql = fmt::format("exec HYK.KsiVATZD_ImportTRP {}, 0, {}, {}, 0, {}, 0, 0;", strona, rok,
                                            miesiac, dataOdniesienia);
        if (host::db::OADOQUERY().Read(sql, q) != 0) {
            blad("HYK.KsiVATZD_ImportTRP");
            return false;
        }
        const char* nazwa = strona == vatzd::StronaWierzyciel ? "creditor" : "debtor";
        if (q.records() == 0) out << fmt::format("  {:<8} (none)\n", nazwa);
        Decimal netto, vat;
        for (const auto& r : q) {
            out << fmt::format("  {:<8} {:<15} {:<10} {:<10} {:<10} {:<10} {:>6} {:>12} {:>10}\n", nazwa, r.NUMERDOK,
                               r.KNAAKRONIM, data(r.TRNDATA2), data(r.TRPTERMIN), data(r.TRPTERMIN + 90),
                               kwota(r.STAWKAPOD), kwota(r.NETTO), kwota(r.VAT));
            netto += r.NETTO;
            vat += r.VAT;
        }
        if (q.records() > 1)
            out << fmt::format("  {:<8} {:<15} {:<10} {:<10} {:<10} {:<10} {:>6} {:>12} {:>10}\n", nazwa, "total", "",
                               "", "", "", "", kwota(netto), kwota(vat));
    }
    return true;
}

// The tax of the month as a monthly return computes it (the month computation of the VAT-7D
// advances: rule level 0, the previous year's structure, whole units), then the payment line that
// GENERUJPLATNOSCIVAT7 adds for it, read back inside a transaction that is rolled back, so the
// demo database is left as it was.
bool platnoscVat7(std::ostream& out, int rok, int miesiac) {
    out << fmt::format("\nVAT-7 payment for {} (GENERUJPLATNOSCIVAT7 in a transaction rolled back afterwards):\n",
                       okres(rok, miesiac));
    const double s = host::bind<StrukturaSprzedazySig>("STRUKTURASPRZEDAZY")(Short(rok - 1), 0);
    Byte wskaznik = 0;
    if (s == StrukturaSprzedazyBlad ||
        host::bind<Vat7WskaznikStrSprzedazySig>("VAT7_WSKAZNIKSTRSPRZEDAZY")(Short(rok), Short(miesiac), 0, wskaznik) != 0) {
        blad("sales structure of " + std::to_string(rok - 1));
        return false;
    }
    Decimal struktura = Decimal::fromDouble(s, 2);
    if (wskaznik == 1 && struktura > Decimal(98)) struktura = Decimal(100);
    if (wskaznik == 1 && struktura < Decimal(2)) struktura = Decimal(0);
    VatQueue q;
    {
        host::db::BufferGuard<PodNag> zachowany;
        host::db::buf<PodNag>().GIDTyp = TypVat7;
        if (host::bind<ObliczVat7Sig>("OBLICZVAT7")(Short(rok), Byte(miesiac), q, 0, 0) != 0) {
            blad("OBLICZVAT7");
            return false;
        }
    }
    const vat7d::Miesiac m = vat7d::obliczMiesiac(q, Decimal(0), struktura, true, 0);
    out << fmt::format("  output VAT {}, input VAT deductible {} (structure of {}: {} %), tax to pay {}\n",
                       kwota(m.nalezny), kwota(m.odliczenia), rok - 1, kwota(struktura), kwota(m.doZaplaty));
    out << "  (bad-debt relief corrections (VAT-ZD, above) are not yet part of this amount)\n";
    if (m.doZaplaty.isZero()) {
        out << fmt::format("  nothing to pay: the excess of input VAT {} is carried forward\n",
                           kwota(m.doPrzeniesienia));
        return true;
    }

    const auto& konfig = host::Grupa_konfiguracji();
    const Long urzad = Long(host::valueInt(host::db::scalar(
        "SELECT Frm_UrzNumerVAT FROM HYK.Firma WHERE Frm_DataArc = 0 ORDER BY Frm_Pozycja LIMIT 1")));
    const Long numer = Long(host::valueInt(host::db::scalar("SELECT IFNULL(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
    const host::Gid deklaracja{TypVat7, konfig.Firma, numer, 0};
    const Long termin = host::dayNumber(miesiac == 12 ? rok + 1 : rok, miesiac == 12 ? 1 : miesiac + 1, 25);
    Decimal doZaplaty = m.doZaplaty;

    host::db::Transaction pokaz("Demo_PlatnoscVat7");
    if (!pokaz.begun()) {
        blad("transaction");
        return false;
    }
    const Short wynik = host::bind<GenerujPlatnosciVat7Sig>("GENERUJPLATNOSCIVAT7")(
        host::gidToText(deklaracja), host::gidToText(host::Gid{UrzadTyp, konfig.Firma, urzad, 0}), doZaplaty, 1,
        termin, 0, 0);
    int wiersze = 0;
    const int rc = host::db::runSqlParams(
        "SELECT p.TRP_GIDTyp, p.TRP_GIDNumer, p.TRP_GIDLp, u.URZ_Akronim, p.TRP_Typ, p.TRP_Kwota, p.TRP_Waluta, "
        "p.TRP_Termin, p.TRP_FormaNr, p.TRP_FormaNazwa FROM HYK.TraPlat p LEFT JOIN HYK.Urzedy u ON "
        "u.URZ_GIDNumer = p.TRP_KntNumer WHERE p.TRP_GIDTyp = ? AND p.TRP_GIDNumer = ? ORDER BY p.TRP_GIDLp",
        {std::int64_t(deklaracja.Typ), std::int64_t(deklaracja.Numer)}, [&](const std::vector<host::Value>& r) {
            ++wiersze;
            out << fmt::format("  TraPlat {}/{}/{}: {}, {} {} {}, due {}, form {} {}\n", host::valueInt(r[0]),
                               host::valueInt(r[1]), host::valueInt(r[2]), host::valueText(r[3]),
                               host::valueInt(r[4]) == 1 ? "to pay" : "refund", kwota(r[5]),
                               host::CLIP(host::valueText(r[6])), data(Long(host::valueInt(r[7]))),
                               host::valueInt(r[8]), host::valueText(r[9]));
        });
    pokaz.rollback();
    if (wynik != 1 || rc != 0 || wiersze == 0) {
        blad("GENERUJPLATNOSCIVAT7 returned " + std::to_string(wynik));
        return false;
    }
    out << fmt::format("  (for a new VAT-7 numbered {}; rolled back, nothing stays in the database)\n", numer);
    return true;
}

// The VAT-7 (20) of the month (or the VAT-7K (14) of the quarter it completes) through the form
// engine of the forms library: prepared, computed, recalculated and saved in "Bufor" (a second run
// recomputes the same declaration).
bool deklaracjaVat7(std::ostream& out, int rok, int miesiac, const char* eksport = "VAT7_20_DEMO",
                    const char* forma = "VAT-7 (20)") {
    using DemoSig = Short(Short, Short, std::string&);
    out << "\n" << forma << " through the form engine:\n";
    if (!host::exportHas<DemoSig>(eksport)) {
        out << "  the forms library has no " << forma << " engine\n";
        return false;
    }
    std::string raport;
    if (host::bind<DemoSig>(eksport)(Short(rok), Short(miesiac), raport) != 0) {
        out << raport;
        blad(forma);
        return false;
    }
    out << raport;
    return true;
}

// The sample user-defined declaration DEMO-VAT of the month, as the declaration engine computes it
// (or another step of a module with the same shape: year, month, report).
bool deklaracjaDemoVat(std::ostream& out, int rok, int miesiac, const char* eksport = "DEMOVAT_DEKLARACJA") {
    using Sig = Long(Short, Short, std::string&);
    if (!host::exportHas<Sig>(eksport)) return true;
    std::string tekst;
    const Long rc = host::bind<Sig>(eksport)(Short(rok), Short(miesiac), tekst);
    out << tekst;
    return rc == 0;
}

}  // namespace

// A demo step another library exports (its arguments, then the report it fills): the report
// printed; true when it ran well or the library does not have it.
template <class R, class... A>
bool krokModulu(std::ostream& out, const char* nazwa, A... args) {
    using Sig = R(A..., std::string&);
    if (!host::exportHas<Sig>(nazwa)) return true;
    std::string raport;
    const bool ok = host::bind<Sig>(nazwa)(args..., raport) == 0;
    out << raport;
    return ok;
}

// The CIT-8, KEDU and JPK files of the engine library, the JPK sent to a stand-in of the JPK gateway
// started here on loopback for the step (as the test gateway, so the production settings stay as
// they are; the test gateway's settings are put back afterwards).
bool eksportyPlikow(std::ostream& out, int rok, int miesiac) {
    using Sig = host::Long(host::Short, host::Short, std::string&);
    if (!host::exportHas<Sig>("EKSPORTY_DEMO")) return true;
    namespace fs = std::filesystem;
    const fs::path baza = fs::absolute(host::db::databasePath());
    const fs::path klucz = baza.parent_path() / (baza.stem().string() + "-jpk-bramka.pem");
    const char* const ustawienia[] = {"AdresBramkiJPKTestowej", "KluczBramkiJPKTestowej", "JPK_BramkaTestowa"};
    std::vector<std::string> poprzednie;
    for (const char* u : ustawienia)
        poprzednie.push_back(host::GETFROMREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, u));
    host::test::JpkGateway bramka(klucz.string());
    const std::string nowe[] = {bramka.address(), klucz.string(), "1"};
    for (std::size_t i = 0; i < 3; ++i)
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, ustawienia[i], nowe[i]);
    bool dobrze = krokModulu<host::Long>(out, "EKSPORTY_DEMO", host::Short(rok), host::Short(miesiac));
    for (const auto& o : bramka.received()) {
        out << "  the stand-in gateway received " << o.fileName << " (" << o.systemCode << ", "
            << (o.onDemand ? "on demand" : "periodic") << "): "
            << (o.werdykt.empty() ? "decrypted, unzipped, digests and sizes match" : o.werdykt) << "\n";
        dobrze = dobrze && o.werdykt.empty();
    }
    for (std::size_t i = 0; i < 3; ++i)
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, ustawienia[i], poprzednie[i]);
    std::error_code ec;
    fs::remove(klucz, ec);
    return dobrze;
}

// The payroll declarations: the stand-in payroll database and its transfer set (made once), the
// staging and import of what is new, and the declarations by kind and period with their payments.
bool deklaracjePlacowe(std::ostream& out) {
    out << "\n";
    return krokModulu<Short>(out, "PLACE_DEMO");
}

// The register's input and output: the sample register file imported and rolled back, the VAT
// status of the month's purchase counterparties against a stand-in of the taxpayer register on
// loopback (its subjects are the contractors whose NIP has a valid check digit, every third one
// exempt), the sample scan read through a stand-in of the OCR service (rolled back), and the
// month's register file written.
bool rejestrWeWy(std::ostream& out, int rok, int miesiac) {
    auto probka = [](const std::string& nazwa) {
        std::string p = "shell/samples/" + nazwa;
#ifdef HYK_PROBKI
        if (!std::filesystem::exists(p)) p = std::string(HYK_PROBKI) + "/" + nazwa;
#endif
        return p;
    };
    // The OCR service's stand-in knows one scan, with the document it reads from it.
    host::standin::UslugaOcrStandIn ocr;
    const std::string skan = probka("ocr_faktura.png");
    {
        auto tresc = [](const std::string& p) {
            std::ifstream f(p, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), {});
        };
        ocr.dodaj(tresc(skan), tresc(probka("ocr_faktura.xml")));
    }
    host::standin::RejestrVatStandIn rejestr;
    int n = 0;
    host::db::Statement st("SELECT KNT_Akronim, KNT_Nip FROM HYK.KntKarty ORDER BY KNT_GIDNumer");
    while (st.step()) {
        std::string nip;
        for (char c : host::valueText(st.column(1)))
            if (c >= '0' && c <= '9') nip += c;
        if (!host::nipPoprawny(nip)) continue;
        host::standin::PodmiotVat p;
        p.nazwa = host::valueText(st.column(0));
        p.statusVat = n++ % 3 == 2 ? "Zwolniony" : "Czynny";
        p.rejestracja = "2010-01-04";
        rejestr.dodaj(nip, p);
    }
    // The register file goes to the demo's export folder, named after its database (demos of
    // several databases may run at once), unless an export folder is configured.
    auto& cfg = host::Grupa_konfiguracji();
    const std::string dawnyAdres = cfg.AdresRejestruVat, dawnyFolder = cfg.FolderEksportu, dawnyOCR = cfg.AdresOCR;
    cfg.AdresRejestruVat = rejestr.adres();
    cfg.AdresOCR = ocr.adres();
    if (host::CLIP(cfg.FolderEksportu).empty()) {
        namespace fs = std::filesystem;
        const fs::path baza = fs::absolute(host::db::databasePath());
        const fs::path folder = baza.parent_path() / (baza.stem().string() + "-eksport");
        std::error_code ec;
        fs::create_directories(folder, ec);
        cfg.FolderEksportu = folder.string();
    }
    const bool ok =
        krokModulu<Short>(out, "REJESTRVAT_WEWY_DEMO", Short(rok), Short(miesiac), probka("vat_r.txt"), skan);
    cfg.AdresRejestruVat = dawnyAdres;
    cfg.AdresOCR = dawnyOCR;
    cfg.FolderEksportu = dawnyFolder;
    return ok;
}

int runDemo(std::ostream& out) {
    out << "Database: " << host::db::databasePath() << "\n";
    // The register of the computed month's year only: the older versions' registers that the
    // steps below add (once, in years long past) would otherwise show on a rerun and not on the
    // first run.
    const auto miesiac = ostatniPelnyMiesiac();
    bool dobrze = rejestr(out, miesiac ? std::optional<int>(miesiac->first) : std::nullopt);
    if (!miesiac) {
        out << "\nThe register has no lines before the current month: nothing to compute.\n";
        return dobrze ? 0 : 1;
    }
    const auto [rok, m] = *miesiac;
    out << fmt::format("\nLatest complete month of the register: {} (today {})\n", okres(rok, m),
                       data(host::TODAY()));
    // The older VAT-7D quarters' registers before any computation: the quarterly declarations of
    // those quarters count their documents, and a rerun must give them the same boxes.
    dobrze = krokModulu<Short>(out, "VAT7D_STARSZE_REJESTRY_DEMO", Short(rok), Short(m)) && dobrze;
    // So are the older summary forms' registers: their years' sales set the next years' ratios.
    dobrze = krokModulu<Short>(out, "VATUE_STARSZE_REJESTRY_DEMO") && dobrze;
    dobrze = obliczenieVat7(out, rok, m) && dobrze;
    dobrze = strukturaSprzedazy(out, rok) && dobrze;
    dobrze = sumyVatUE(out, rok, m) && dobrze;
    dobrze = ulgaNaZleDlugi(out, rok, m) && dobrze;
    dobrze = platnoscVat7(out, rok, m) && dobrze;
    // The sample's ids stay the ones the example scripts and tests name: the steps below (and the
    // family's declarations inside them) give their first new rows the ids they have always had, so
    // that a row no longer made (a VAT-ZD annex without positions) leaves a gap rather than moving
    // every later one.
    using PierwszyNumer = host::db::FirstId<PodNag>;
    dobrze = deklaracjaVat7(out, rok, m) && dobrze;
    {
        const PierwszyNumer od(9011);
        dobrze = deklaracjaVat7(out, rok, m, "VAT7K_14_DEMO", "VAT-7K (14)") && dobrze;
    }
    dobrze = deklaracjaVat7(out, rok, m, "VAT7D_8_DEMO", "VAT-7D (8) of 2016") && dobrze;
    dobrze = krokModulu<Short>(out, "VAT7_20_OKNO_DEMO", Short(rok), Short(m)) && dobrze;
    dobrze = deklaracjaDemoVat(out, rok, m) && dobrze;
    // VAT-27 and VAT-ZD (2) through their engines.
    {
        const PierwszyNumer od(9017);
        for (const char* modul : {"VAT27_DEMO", "VATZD_2_DEMO"}) dobrze = krokModulu<Short>(out, modul, Short(rok), Short(m)) && dobrze;
    }
    dobrze = deklaracjaDemoVat(out, rok, m, "EKSPORTXMLVAT7_DEMO") && dobrze;
    // E-sending of the month's VAT-7 (20) through the local stand-in gateway.
    dobrze = krokModulu<Long>(out, "EWYSYLKA_DEMO", Short(rok), Short(m)) && dobrze;
    // The VAT register window's first page of the month for both sides, and a renumbering rolled back.
    dobrze = krokModulu<Short>(out, "REJESTRVAT_DEMO", Short(rok), Short(m)) && dobrze;
    dobrze = rejestrWeWy(out, rok, m) && dobrze;
    out << "\n";
    {
        const PierwszyNumer od(9022);
        dobrze = krokModulu<Short>(out, "VATUE_5_DEMO") && dobrze;
    }
    // The definitions of user-defined declarations as their list shows them.
    dobrze = krokModulu<Short>(out, "DEFINICJE_DEMO") && dobrze;
    dobrze = eksportyPlikow(out, rok, m) && dobrze;
    dobrze = deklaracjePlacowe(out) && dobrze;
    // Last: the rows the steps above make keep the ids the example scripts name.
    dobrze = deklaracjaVat7(out, rok, m, "VAT7_17_18_DEMO", "VAT-7 (17) and (18) of 2017 and 2018") && dobrze;
    dobrze = deklaracjaVat7(out, rok, m, "VAT7K_13_12_11_DEMO", "VAT-7K (13), (12) and (11) of 2019, 2018 and 2017") &&
             dobrze;
    dobrze = deklaracjaVat7(out, rok, m, "VAT7_G16_G15_DEMO", "VAT-7 (16) and VAT-7K (10) of 2016, VAT-7K (9) and VAT-7 (15) of 2015") && dobrze;
    dobrze = deklaracjaVat7(out, rok, m, "VAT7_G14_G12_DEMO", "VAT-7 (14), (13), (12) and VAT-7K (8), (7), (6) of 2014 to 2012") &&
             dobrze;
    dobrze = deklaracjaVat7(out, rok, m, "VAT7_NAJSTARSZE_DEMO", "the oldest VAT-7 and VAT-7K versions of 2010 and before") &&
             dobrze;
    dobrze = deklaracjaVat7(out, rok, m, "VAT7D_STARSZE_DEMO", "the older VAT-7D versions of 2016 to 2009") && dobrze;
    // The older summary forms on a register of their own, after the steps whose ids the scripts name.
    out << "\n";
    {
        const PierwszyNumer od(9103);
        dobrze = krokModulu<Short>(out, "VATUE_STARSZE_DEMO") && dobrze;
    }
    dobrze = krokModulu<Short>(out, "VAT27_1_DEMO") && dobrze;
    return dobrze ? 0 : 1;
}

}  // namespace hyk::shell
