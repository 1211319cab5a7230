// The schemas of the VAT-7 family: each version's document, with the attachment sections its layout
// writes, validates against the schema saved for it under xsd/, and the values its form refuses are
// refused by name.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/pozycje/Pozycje.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "engine/vatxml/eksport_fixture.h"
#include "host/com/xsd.h"
#include "host/db/connection.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/system_log.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

class SchematyKwartalneTest : public DokumentyTest {
protected:
    // Boxes that reach the refund groups, the flags and the VAT-ZD answer of every layout.
    void kwoty(Long numer, Short typ) {
        for (auto [n, k] : {std::pair<Short, const char*>{65, "10000"}, {66, "2300"}, {146, "10000"}, {70, "2300"},
                            {51, "20000"}, {52, "4600"}, {73, "4600"}, {97, "2300"}, {98, "2300"}, {150, "2300"},
                            {154, "2"}, {196, "1"}})
            pozycja(numer, n, "", k);
        pozycja(numer, 121, "1");
        pozycja(numer, 134, "1");
        pozycja(numer, 141, "010000");
        if (typ == typ::VAT7D) pozycja(numer, 171, "", "100");
    }
    // An attachment declaration of the main declaration `glowna` with its value rows.
    void zalacznik(Long numer, Long glowna, Short typ, Short wersja, const std::string& tresc,
                   std::initializer_list<std::pair<Short, const char*>> wartosci) {
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_Glowna, PON_Rok, "
                             "PON_Miesiac, PON_Wersja, PON_Status, PON_TrescUzasadnienia) VALUES (?, 1, ?, ?, 2026, 4, ?, 1, ?)",
                             {typ, numer, glowna, wersja, tresc});
        for (auto [lp, kwota] : wartosci) pozycja(numer, lp, "", kwota);
    }
    // A VAT-ZD notification with two creditor invoices.
    void vatZD(Long numer, Long glowna) {
        zalacznik(numer, glowna, 7714, 1, "", {});
        pozycja(glowna, 195, "1");
        host::db::execRaw("INSERT OR IGNORE INTO HYK.KntAdresy (KnA_GIDTyp, KnA_GIDFirma, KnA_GIDNumer, KnA_Nazwa1, "
                          "KnA_Nazwa2, KnA_Nazwa3, KnA_NipE) VALUES (864, 1, 9001, 'Hurtownia Beta', '', 'Sp. z o.o.', "
                          "'951-123-45-67')");
        for (Short lp : {1, 2}) {
            host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, "
                                 "PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, "
                                 "PED_TerminPlat, PED_StronaWD) VALUES (?, ?, 1, 1, ?, 1, 9001, 1, ?, ?, ?, 0)",
                                 {numer, lp, 5000 + lp, "FV/2026/06/" + std::to_string(lp), 82349 + lp, 82379 + lp});
            host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_Netto, PEV_Vat) "
                                 "VALUES (?, ?, 1, 1000.40, 230.09)",
                                 {numer, lp});
        }
    }
};

// Every quarterly version: its complete document with the attachments its layout carries validates
// against its schema, and the broken value is refused with the element named.
TEST_F(SchematyKwartalneTest, EveryVersionValidatesAndABrokenValueIsRefusedByName) {
    struct Przypadek {
        Short typ, wersja;
        bool vatZZZT, nadZP, vatZD;  // the attachments the layout writes
        Short ordZU;                  // ORD-ZU variant
        const char* bylo;             // a value of the document ...
        const char* jest;             // ... replaced by one the form refuses
        const char* element;          // named by the refusal
    };
    const char* Urzad = "<KodUrzedu>1471</KodUrzedu>";
    const char* ZlyUrzad = "<KodUrzedu>0201</KodUrzedu>";
    const Przypadek przypadki[] = {
        {typ::VAT7K, 5, true, false, false, 2, Urzad, ZlyUrzad, "KodUrzedu"},
        {typ::VAT7K, 6, true, false, false, 2, "5260001246<", "52600012AB<", "NIP"},
        {typ::VAT7K, 7, true, false, true, 2, "<P_29>10000</P_29>", "<P_29>10000.5</P_29>", "P_29"},
        {typ::VAT7K, 8, true, false, true, 2, "<vzd:P_BD2>2026-06-16<", "<vzd:P_BD2>2026-06-31<", "P_BD2"},
        {typ::VAT7K, 9, true, false, true, 2, Urzad, ZlyUrzad, "KodUrzedu"},
        {typ::VAT7K, 10, true, false, true, 2, "5260001246<", "52600012AB<", "NIP"},
        {typ::VAT7K, 11, true, false, true, 3, "<P_19>10000</P_19>", "<P_19>10000.5</P_19>", "P_19"},
        {typ::VAT7K, 12, true, false, true, 3, "<vzz:P_9>2300<", "<vzz:P_9>-2300<", "P_9"},
        {typ::VAT7K, 13, false, false, true, 3, Urzad, ZlyUrzad, "KodUrzedu"},
        {typ::VAT7K, 14, false, false, true, 3, "5260001246<", "52600012AB<", "NIP"},
        {typ::VAT7D, 2, true, true, false, 2, "<P_29>10000</P_29>", "<P_29>10000.5</P_29>", "P_29"},
        {typ::VAT7D, 3, true, true, false, 2, "<P_8>2300</P_8>", "<P_8>2300.25</P_8>", "P_8"},
        {typ::VAT7D, 4, true, true, true, 2, Urzad, ZlyUrzad, "KodUrzedu"},
        {typ::VAT7D, 5, true, true, true, 2, "5260001246<", "52600012AB<", "NIP"},
        {typ::VAT7D, 6, true, true, true, 2, "<P_19>10000</P_19>", "<P_19>10000.5</P_19>", "P_19"},
        {typ::VAT7D, 7, true, true, true, 2, "<vzd:P_BC>9511234567<", "<vzd:P_BC>95112345<", "P_BC"},
        {typ::VAT7D, 8, true, true, true, 3, Urzad, ZlyUrzad, "KodUrzedu"},
    };
    const fs::path xsd = fs::path(HYK_SOURCE_DIR) / "xsd";
    Long numer = 5000;
    for (const auto& c : przypadki) {
        const auto* r = wersje::wersjaDokumentu(c.typ, c.wersja);
        ASSERT_NE(r, nullptr);
        const std::string opis = r->kodSystemowy;
        const Long glowna = ++numer;
        kompletna(glowna, c.typ, c.wersja);
        kwoty(glowna, c.typ);
        pozycja(glowna, 195, "0");
        if (c.vatZZZT) {
            zalacznik(++numer, glowna, 2770, 5, "Zwrot na rachunek wskazany we wniosku.", {{11, "1"}, {13, "2300"}});
            zalacznik(++numer, glowna, 2771, 5, "Zwrot w terminie 25 dni.", {{11, "2300"}});
        }
        if (c.nadZP) zalacznik(++numer, glowna, 7713, 2, "Nadpłata zaliczek.", {{11, "2300"}});
        if (c.vatZD) vatZD(++numer, glowna);
        zalacznik(++numer, glowna, 2769, c.ordZU, "Korekta wynika z ujęcia faktury FV/10 & noty <pilne>.", {});

        host::SystemLogClass log;
        const std::string t = tekst(glowna, log);
        ASSERT_FALSE(t.empty()) << opis << "\n" << host::svc::renderLog(log);
        const fs::path schemat = r->przestrzen ? xsd / "crd.gov.pl" / (std::string(r->przestrzen).substr(1) + "schemat.xsd")
                                               : xsd / "e-deklaracje.mf.gov.pl" / std::string(r->starySchemat).substr(1);
        ASSERT_TRUE(fs::exists(schemat)) << opis << ": " << schemat;
        const auto dobry = host::com::validateXsd(t, schemat.string(), Katalog);
        EXPECT_TRUE(dobry.ok) << opis << ": " << dobry.text() << "\n" << t;
        // Each attachment the layout carries is in the document, so the schema checked it.
        for (const char* sekcja : {"Wniosek_VAT-ZZ", "Wniosek_VAT-ZT", "Wniosek_NAD-ZP", "Wniosek_VAT-ZD", "Zalacznik_ORD-ZU"}) {
            const std::string s = sekcja;
            const bool oczekiwana = s == "Zalacznik_ORD-ZU" || (c.vatZZZT && (s == "Wniosek_VAT-ZZ" || s == "Wniosek_VAT-ZT")) ||
                                    (c.nadZP && s == "Wniosek_NAD-ZP") || (c.vatZD && s == "Wniosek_VAT-ZD");
            EXPECT_EQ(t.find(s + ">") != std::string::npos, oczekiwana) << opis << ": " << s;
        }
        const std::string zly = host::SSTRINGREPLACE(t, c.bylo, c.jest);
        ASSERT_NE(zly, t) << opis << ": no " << c.bylo << "\n" << t;
        const auto odmowa = host::com::validateXsd(zly, schemat.string(), Katalog);
        EXPECT_FALSE(odmowa.ok) << opis << ": " << c.jest;
        // "Element '{namespace}KodUrzedu': ..." or, without a namespace, "Element 'NIP': ...".
        const std::string nazwa = odmowa.text();
        EXPECT_TRUE(nazwa.find(std::string("}") + c.element + "'") != std::string::npos ||
                    nazwa.find(std::string("'") + c.element + "'") != std::string::npos)
            << opis << ": " << nazwa;
    }
}

// The gate on every VAT-7, VAT-7K and VAT-7D version it enforces: the program's own file of the version, with
// the notification "Nowy VAT-ZD" makes (version 2) where the layout embeds one, passes; each mutation below
// breaks one rule of the form's layout and is refused with the element named; what the office's form takes
// and the program does not write (an instruction answer "1.0", no Zalaczniki) passes.
TEST_F(SchematyKwartalneTest, TheGateRefusesWhatTheOfficeRefusesOnEveryFamilyVersion) {
    struct Rodzina {
        Short typ, od, doWersji;
        const char* kod;      // the form code
        const char* obcy;     // a sibling form's code
        const char* zlyRok;   // a year before the family's first
    };
    const Rodzina rodziny[] = {
        {typ::VAT7, 10, 21, "VAT-7", "VAT-7K", "2007"},
        {typ::VAT7K, 5, 14, "VAT-7K", "VAT-7", "2009"},
        {typ::VAT7D, 2, 8, "VAT-7D", "VAT-7K", "2009"},
    };
    // Boxes that cannot be negative, by their source item: the stock-taking, the cash-register repayment,
    // the means of transport, the motor fuels, the correction under art. 89b(4), the waived tax, the tax
    // payable. A generation without the item has no such box.
    const Short nieujemne[] = {116, 122, 129, 130, 84, 118, 94};
    Long numer = 7000;
    int sprawdzone = 0;
    for (const auto& f : rodziny) {
        for (Short w = f.od; w <= f.doWersji; ++w) {
            const auto* r = wersje::wersjaDokumentu(f.typ, w);
            if (!r || !r->pozycje || !wBramce(f.typ, w)) continue;
            const std::string opis = r->kodSystemowy;
            const Long glowna = ++numer;
            kompletna(glowna, f.typ, w);
            kwoty(glowna, f.typ);
            // (Item 122 also holds the address's district as its text.)
            for (Short n : nieujemne) pozycja(glowna, n, n == 122 ? "Warszawa" : "", "100");
            const bool zd = r->zestaw != nullptr;   // the namespaced versions embed a VAT-ZD
            if (zd) {
                vatZD(++numer, glowna);
                host::db::execParams("UPDATE HYK.PodNag SET PON_Wersja = 2 WHERE PON_GIDNumer = ?", {numer});
            }
            host::SystemLogClass log;
            const std::string t = tekst(glowna, log);
            ASSERT_FALSE(t.empty()) << opis << "\n" << host::svc::renderLog(log);
            ASSERT_TRUE(SprawdzDeklaracje(f.typ, w, t).ok()) << opis << "\n" << t;
            if (zd) {
                EXPECT_NE(t.find("kodSystemowy=\"VAT-ZD (1)\""), std::string::npos) << opis;
                EXPECT_NE(t.find("<vzd:WariantFormularza>1</vzd:WariantFormularza>"), std::string::npos) << opis << "\n" << t;
            }

            struct Mutacja {
                std::string regula, bylo, jest, element;
            };
            std::vector<Mutacja> mutacje;
            const auto okres = std::string("<") + r->rodzaj->elementOkresu + ">";
            const auto rok = t.substr(t.find("<Rok>"), 15);
            mutacje.push_back({"the family's first year", rok, std::string("<Rok>") + f.zlyRok + "</Rok>", "Rok"});
            mutacje.push_back({"the form code", std::string(">") + f.kod + "</KodFormularza>",
                               std::string(">") + f.obcy + "</KodFormularza>", "KodFormularza"});
            const std::string wariant = "<WariantFormularza>" + std::to_string(w - r->rodzaj->wariantOdWersji) + "<";
            mutacje.push_back({"the form's variant", wariant, "<WariantFormularza>" + std::to_string(w + 30) + "<",
                               "WariantFormularza"});
            mutacje.push_back({"the period", okres, okres + "1", r->rodzaj->elementOkresu});
            for (const auto& p : pozycje::wiersze(*r->pozycje)) {
                if (p.wiersz.zrodlo != pozycje::Zrodlo::Pozycja) continue;
                if (std::find(std::begin(nieujemne), std::end(nieujemne), p.wiersz.numer) == std::end(nieujemne)) continue;
                const std::string el = "<" + p.element + ">100</" + p.element + ">";
                if (t.find(el) == std::string::npos) continue;
                mutacje.push_back({"a box that cannot be negative", el, "<" + p.element + ">-100</" + p.element + ">",
                                   p.element});
                mutacje.push_back({"the amount's 14 digits", el,
                                   "<" + p.element + ">100000000000000</" + p.element + ">", p.element});
            }
            if (zd)
                mutacje.push_back({"the embedded VAT-ZD (1)'s variant", "<vzd:WariantFormularza>1<",
                                   "<vzd:WariantFormularza>2<", "WariantFormularza"});
            for (const auto& m : mutacje) {
                const std::string zly = host::SSTRINGREPLACE(t, m.bylo, m.jest);
                ASSERT_NE(zly, t) << opis << ": no " << m.bylo << "\n" << t;
                const auto wynik = SprawdzDeklaracje(f.typ, w, zly);
                EXPECT_FALSE(wynik.ok()) << opis << ": " << m.regula << ": " << m.jest;
                const bool nazwany = std::any_of(wynik.uwagi.begin(), wynik.uwagi.end(),
                                                 [&](const UwagaBramki& u) { return u.element == m.element; });
                EXPECT_TRUE(nazwany) << opis << ": " << m.regula << ": "
                                       << (wynik.uwagi.empty() ? "" : wynik.uwagi.front().tekst());
            }
            // What the office's form takes.
            std::vector<std::pair<std::string, std::string>> dozwolone = {
                {"<Zalaczniki>", ""}};
            if (t.find("<Pouczenia>1</Pouczenia>") != std::string::npos)
                dozwolone.push_back({"<Pouczenia>1</Pouczenia>", "<Pouczenia>1.0</Pouczenia>"});
            // The generation of VAT-7 (17) and VAT-7K (11): the VAT-ZD answer P_68 may be left out.
            if (r->pozycje == &pozycje::VAT7_17)
                for (const char* p68 : {"<P_68>1</P_68>", "<P_68>2</P_68>"})
                    if (t.find(p68) != std::string::npos) dozwolone.push_back({p68, ""});
            for (const auto& [bylo, jest] : dozwolone) {
                std::string inny = t;
                if (bylo == "<Zalaczniki>") {
                    const auto a = inny.find("<Zalaczniki");
                    const auto b = inny.find("</Zalaczniki>");
                    if (a == std::string::npos) continue;
                    inny.erase(a, b == std::string::npos ? inny.find("/>", a) + 2 - a : b + 13 - a);
                } else {
                    inny = host::SSTRINGREPLACE(inny, bylo, jest);
                }
                const auto wynik = SprawdzDeklaracje(f.typ, w, inny);
                EXPECT_TRUE(wynik.ok()) << opis << ": " << bylo << " -> " << jest << ": "
                                        << (wynik.uwagi.empty() ? "" : wynik.uwagi.front().tekst());
            }
            ++sprawdzone;
        }
    }
    EXPECT_EQ(sprawdzone, 12 + 10 + 7);
}

// The years each version's file takes, written here apart from the generator of the schemas: the first
// year of the periods the version is filed for, as its published schema gives it (VAT-7 (17): 2016,
// VAT-7 (20) and VAT-7K (14): 2020), for the old repository's versions the year the office first took
// them; no version's layout gives a last year. Each schema takes its first year and a late one and
// refuses the year before, naming Rok; the forms name the same first year (the table the generator
// writes for them) and refuse that year before it, naming the version that takes it.
TEST_F(SchematyKwartalneTest, EveryVersionTakesTheYearsOfItsPublishedRange) {
    struct Lata {
        Short typ, wersja, pierwszyRok;
        const char* wersjaRokuPrzed;   // the version the form names for the year before (nullptr: none takes it)
    };
    const Lata lata[] = {
        {typ::VAT7, 10, 2008, nullptr},        {typ::VAT7, 11, 2008, nullptr},
        {typ::VAT7, 12, 2010, "VAT-7 (10)"},   {typ::VAT7, 13, 2011, "VAT-7 (11)"},
        {typ::VAT7, 14, 2013, "VAT-7 (12)"},   {typ::VAT7, 15, 2013, "VAT-7 (12)"},
        {typ::VAT7, 16, 2015, "VAT-7 (14)"},   {typ::VAT7, 17, 2016, "VAT-7 (15)"},
        {typ::VAT7, 18, 2016, "VAT-7 (15)"},   {typ::VAT7, 19, 2018, "VAT-7 (17)"},
        {typ::VAT7, 20, 2019, "VAT-7 (18)"},   {typ::VAT7, 21, 2020, "VAT-7 (19)"},
        {typ::VAT7K, 5, 2010, nullptr},        {typ::VAT7K, 6, 2011, "VAT-7K (5)"},
        {typ::VAT7K, 7, 2013, "VAT-7K (6)"},   {typ::VAT7K, 8, 2013, "VAT-7K (6)"},
        {typ::VAT7K, 9, 2015, "VAT-7K (8)"},   {typ::VAT7K, 10, 2016, "VAT-7K (9)"},
        {typ::VAT7K, 11, 2016, "VAT-7K (9)"},  {typ::VAT7K, 12, 2018, "VAT-7K (11)"},
        {typ::VAT7K, 13, 2019, "VAT-7K (12)"}, {typ::VAT7K, 14, 2020, "VAT-7K (13)"},
        {typ::VAT7D, 2, 2010, nullptr},        {typ::VAT7D, 3, 2011, "VAT-7D (2)"},
        {typ::VAT7D, 4, 2013, "VAT-7D (3)"},   {typ::VAT7D, 5, 2013, "VAT-7D (3)"},
        {typ::VAT7D, 6, 2015, "VAT-7D (5)"},   {typ::VAT7D, 7, 2016, "VAT-7D (6)"},
        {typ::VAT7D, 8, 2016, "VAT-7D (6)"},
    };
    Long numer = 8500;
    for (const auto& l : lata) {
        const auto* w = wersje::wersjaDokumentu(l.typ, l.wersja);
        ASSERT_NE(w, nullptr);
        const std::string opis = w->kodSystemowy;
        const Long glowna = ++numer;
        kompletna(glowna, l.typ, l.wersja);
        kwoty(glowna, l.typ);
        host::SystemLogClass log;
        const std::string t = tekst(glowna, log);
        ASSERT_FALSE(t.empty()) << opis << "\n" << host::svc::renderLog(log);
        const auto gdzie = t.find("<Rok>2026</Rok>");
        ASSERT_NE(gdzie, std::string::npos) << opis;
        auto wRoku = [&](Short rok) {
            std::string inny = t;
            inny.replace(gdzie, 15, "<Rok>" + std::to_string(rok) + "</Rok>");
            return SprawdzDeklaracje(l.typ, l.wersja, inny);
        };
        EXPECT_TRUE(wRoku(l.pierwszyRok).ok()) << opis << ": " << l.pierwszyRok;
        EXPECT_TRUE(wRoku(2030).ok()) << opis << ": 2030";
        const auto przed = wRoku(Short(l.pierwszyRok - 1));
        EXPECT_TRUE(std::any_of(przed.uwagi.begin(), przed.uwagi.end(), [](const UwagaBramki& u) { return u.element == "Rok"; }))
            << opis << ": " << l.pierwszyRok - 1 << " is not refused by Rok";
        // The forms' table.
        EXPECT_EQ(wersje::pierwszyRokWersji(l.typ, l.wersja), l.pierwszyRok) << opis;
        EXPECT_EQ(wersje::odmowaRokuWersji(l.typ, l.wersja, l.pierwszyRok), "") << opis;
        const std::string odmowa = wersje::odmowaRokuWersji(l.typ, l.wersja, Short(l.pierwszyRok - 1));
        EXPECT_NE(odmowa.find(fmt::format("Formularz {} przyjmuje okresy od {} roku", opis, l.pierwszyRok)), std::string::npos)
            << odmowa;
        EXPECT_NE(odmowa.find(l.wersjaRokuPrzed ? fmt::format("na formularzu {}.", l.wersjaRokuPrzed)
                                                : std::string("nie przyjmuje żadna wersja")),
                  std::string::npos)
            << opis << ": " << odmowa;
    }
}

// The office's rules of the VAT-7 family's boxes, written here from the forms' published layouts (the
// positions tables of each generation: which box holds the input-tax correction under art. 89b(1) and
// which the filling date) and from the office's own declaration part of JPK_V7M (1) (crd.gov.pl/wzor/
// 2020/05/08/9393, P_46: that correction at most 0) and type library (ElementarneTypyDanych: an amount
// in złoty is a whole number of at most 14 digits, a box of two choices takes 1 or 2 only), apart from
// the generator of the schemas: a rule the generator lacks fails here. Per version: the correction's
// box (nullptr: the form has none), the filling date's box (nullptr: the file has none) and the first
// day it takes (the first day of the month of the form's template). Every schema of the gate takes the
// correction at 0 or less and refuses it above 0; takes the filling date from its first day and refuses
// the day before; refuses a form code after a blank; takes the variant and the purpose with blanks around them (the
// office's number types collapse them), and the instructions accepted as "1.0" or " 1 " (a decimal in
// the office's type); refuses in every amount box the file writes a fraction and a
// fifteenth digit and takes fourteen; refuses in every box the file writes as a choice of two (a
// yes/no answer) a third value and takes the other choice, and in every single check box (an activity
// flag) anything but 1. Where the layout makes the refund's terms
// one choice (to the VAT account, in 25, 60 or 180 days: from VAT-7 (18) and VAT-7K (12) on), a second
// term beside the one written is refused.
TEST_F(SchematyKwartalneTest, EveryVersionHoldsTheOfficesRulesOfItsBoxes) {
    struct Regula {
        Short typ, wersja;
        const char* korekta89b1;      // the box of item 83
        const char* dataWypelnienia;  // the box of item 102
        const char* odDnia;           // its first day
        bool jedenTermin = false;     // the refund's terms are one choice
    };
    const Regula reguly[] = {
        {typ::VAT7, 10, nullptr, nullptr, nullptr},      // VAT-7 (9)
        {typ::VAT7, 11, nullptr, nullptr, nullptr},      // VAT-7 (10)
        {typ::VAT7, 12, nullptr, nullptr, nullptr},      // VAT-7 (11)
        {typ::VAT7, 13, nullptr, nullptr, nullptr},      // VAT-7 (12)
        {typ::VAT7, 14, nullptr, nullptr, nullptr},      // VAT-7 (13)
        {typ::VAT7, 15, nullptr, "P_69", "2013-04-01"},  // VAT-7 (14)
        {typ::VAT7, 16, "P_47", "P_72", "2015-09-01"},   // VAT-7 (15)
        {typ::VAT7, 17, "P_48", "P_73", "2016-01-01"},   // VAT-7 (16)
        {typ::VAT7, 18, "P_49", "P_74", "2016-08-01"},   // VAT-7 (17)
        {typ::VAT7, 19, "P_49", "P_76", "2018-08-01", true},   // VAT-7 (18)
        {typ::VAT7, 20, "P_49", "P_74", "2019-02-01", true},   // VAT-7 (19)
        {typ::VAT7, 21, "P_49", "P_75", "2019-11-01", true},   // VAT-7 (20)
        {typ::VAT7K, 5, nullptr, nullptr, nullptr},
        {typ::VAT7K, 6, nullptr, nullptr, nullptr},
        {typ::VAT7K, 7, nullptr, nullptr, nullptr},
        {typ::VAT7K, 8, nullptr, "P_69", "2013-04-01"},
        {typ::VAT7K, 9, "P_47", "P_72", "2015-07-01"},
        {typ::VAT7K, 10, "P_48", "P_73", "2016-01-01"},
        {typ::VAT7K, 11, "P_49", "P_74", "2016-08-01"},
        {typ::VAT7K, 12, "P_49", "P_76", "2018-08-01", true},
        {typ::VAT7K, 13, "P_49", "P_74", "2019-02-01", true},
        {typ::VAT7K, 14, "P_49", "P_75", "2019-11-01", true},
        {typ::VAT7D, 2, nullptr, nullptr, nullptr},
        {typ::VAT7D, 3, nullptr, nullptr, nullptr},
        {typ::VAT7D, 4, nullptr, nullptr, nullptr},
        {typ::VAT7D, 5, nullptr, "P_76", "2013-04-01"},
        {typ::VAT7D, 6, "P_47", "P_79", "2015-07-01"},
        {typ::VAT7D, 7, "P_48", "P_80", "2016-01-01"},
        {typ::VAT7D, 8, "P_49", "P_81", "2016-08-01"},
    };
    Long numer = 8000;
    for (const auto& r : reguly) {
        const auto* w = wersje::wersjaDokumentu(r.typ, r.wersja);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(wBramce(r.typ, r.wersja)) << w->kodSystemowy;
        const std::string opis = w->kodSystemowy;
        const Long glowna = ++numer;
        kompletna(glowna, r.typ, r.wersja);
        kwoty(glowna, r.typ);
        pozycja(glowna, 83, "", "-100");
        host::SystemLogClass log;
        const std::string t = tekst(glowna, log);
        ASSERT_FALSE(t.empty()) << opis << "\n" << host::svc::renderLog(log);
        ASSERT_TRUE(SprawdzDeklaracje(r.typ, r.wersja, t).ok()) << opis << "\n" << t;
        // A text of the file with `z` made `na`: taken or refused naming `element`.
        auto sprawdz = [&](const std::string& z, const std::string& na, const char* element, const char* regula) {
            const auto gdzie = t.find(z);
            ASSERT_NE(gdzie, std::string::npos) << opis << ": no " << z << "\n" << t;
            std::string inny = t;
            inny.replace(gdzie, z.size(), na);
            const auto wynik = SprawdzDeklaracje(r.typ, r.wersja, inny);
            if (!element) {
                EXPECT_TRUE(wynik.ok()) << opis << ": " << regula << ": " << na << ": "
                                        << (wynik.uwagi.empty() ? "" : wynik.uwagi.front().tekst());
                return;
            }
            EXPECT_TRUE(std::any_of(wynik.uwagi.begin(), wynik.uwagi.end(),
                                    [&](const UwagaBramki& u) { return u.element == element; }))
                << opis << ": " << regula << ": " << na << " is not refused by " << element;
        };
        if (r.korekta89b1) {
            const std::string k = r.korekta89b1, el = "<" + k + ">-100</" + k + ">";
            sprawdz(el, "<" + k + ">0</" + k + ">", nullptr, "the correction under art. 89b(1) at 0");
            sprawdz(el, "<" + k + ">100</" + k + ">", r.korekta89b1, "the correction under art. 89b(1) above 0");
            sprawdz(el, "<" + k + ">0.01</" + k + ">", r.korekta89b1, "the correction under art. 89b(1) above 0");
        }
        // The boxes the office's declaration part types as not negative, by their meaning (the item they
        // are written from): the stock-taking, the cash-register repayment, the means of transport, the
        // motor fuels, the surplus carried, the correction under art. 89b(4), the cash-register relief
        // deducted, the waived tax, the tax payable, the relief refunded, the surplus, the refund and its
        // terms, the amount carried on. Each written with an amount is refused with its sign turned.
        const Short nieujemne[] = {116, 122, 129, 130, 29, 84, 93, 118, 94, 96, 97, 98, 150, 147, 140, 99};
        // The value the file writes in box `el` (empty: the box is not written).
        auto wartosc = [&](const std::string& el) {
            const std::string otw = "<" + el + ">";
            const auto a = t.find(otw);
            if (a == std::string::npos) return std::string();
            const auto b = t.find('<', a + otw.size());
            return t.substr(a + otw.size(), b - a - otw.size());
        };
        int kwotowe = 0, wyboru = 0, zaznaczen = 0;
        for (const auto& p : pozycje::wiersze(*w->pozycje)) {
            const bool zPozycji = p.wiersz.zrodlo == pozycje::Zrodlo::Pozycja;
            const std::string v = wartosc(p.element);
            if (v.empty()) continue;
            const std::string el = p.element, z = "<" + el + ">" + v + "</" + el + ">";
            auto na = [&](const std::string& x) { return "<" + el + ">" + x + "</" + el + ">"; };
            if (p.wiersz.forma == pozycje::Forma::Kwota && zPozycji) {
                const bool dodatnia = v != "0" && v[0] != '-';
                if (dodatnia && std::find(std::begin(nieujemne), std::end(nieujemne), p.wiersz.numer) != std::end(nieujemne))
                    sprawdz(z, na("-" + v), p.element.c_str(), "a box that cannot be negative");
                if (!dodatnia) continue;
                ++kwotowe;
                sprawdz(z, na(v + ".5"), p.element.c_str(), "an amount in whole złoty");
                sprawdz(z, na("100000000000000"), p.element.c_str(), "an amount of at most 14 digits");
                sprawdz(z, na("99999999999999"), nullptr, "an amount of 14 digits");
            } else if (zPozycji && (p.wiersz.forma == pozycje::Forma::Kod || p.wiersz.forma == pozycje::Forma::KwotaLub2)) {
                if (v != "1" && v != "2") continue;
                ++wyboru;
                sprawdz(z, na("3"), p.element.c_str(), "a choice of two");
                sprawdz(z, na("0"), p.element.c_str(), "a choice of two");
                sprawdz(z, na(v == "1" ? "2" : "1"), nullptr, "the other choice");
            } else if (p.wiersz.forma == pozycje::Forma::Cyfra) {
                // A single check box (an activity flag): 1 only. (A constant 1 may be one answer of a
                // yes/no box, which takes 2 too.)
                if (v != "1") continue;
                ++zaznaczen;
                sprawdz(z, na("2"), p.element.c_str(), "a single check box");
                sprawdz(z, na("0"), p.element.c_str(), "a single check box");
            }
        }
        EXPECT_GT(kwotowe, 0) << opis;
        EXPECT_GT(wyboru, 0) << opis;
        EXPECT_GT(zaznaczen, 0) << opis;
        if (r.dataWypelnienia) {
            const std::string d = r.dataWypelnienia, data = "<" + d + ">2026-12-10</" + d + ">";
            sprawdz(data, "<" + d + ">" + r.odDnia + "</" + d + ">", nullptr, "the filling date's first day");
            const Short rok = Short(std::stoi(std::string(r.odDnia).substr(0, 4)));
            const Short mies = Short(std::stoi(std::string(r.odDnia).substr(5, 2)));
            const std::string dzienPrzed = mies == 1 ? std::to_string(rok - 1) + "-12-31"
                                                     : fmt::format("{}-{:02}-{:02}", rok, mies - 1, host::daysInMonth(rok, mies - 1));
            sprawdz(data, "<" + d + ">" + dzienPrzed + "</" + d + ">", r.dataWypelnienia, "the day before the first day");
        } else {
            // A form without the box: the file writes no date among its boxes.
            const auto a = t.find("<PozycjeSzczegolowe"), b = t.find("</PozycjeSzczegolowe>");
            ASSERT_NE(a, std::string::npos) << opis;
            EXPECT_EQ(t.substr(a, b - a).find(">2026-12-10<"), std::string::npos) << opis << "\n" << t;
        }
        if (r.jedenTermin) {
            // The file's refund in 25 days (item 154 = 2), with its answer P_70 where the layout has one.
            const std::string termin = t.find("</P_59><P_70>") != std::string::npos ? "</P_70>" : "</P_59>";
            const auto a = t.find("</P_59>");
            ASSERT_NE(a, std::string::npos) << opis << "\n" << t;
            const std::string z = t.substr(a, t.find(termin, a) + termin.size() - a);
            sprawdz(z, z + "<P_60>100</P_60>", "P_60", "a second term of the refund");
        }
        const std::string kod = std::string(">") + w->rodzaj->kodFormularza + "</KodFormularza>";
        sprawdz(kod, "> " + kod.substr(1), "KodFormularza", "the form code after a blank");
        const std::string war = "<WariantFormularza>" + std::to_string(r.wersja - w->rodzaj->wariantOdWersji) + "<";
        sprawdz(war, "<WariantFormularza> " + war.substr(19, war.size() - 20) + " <", nullptr, "the variant between blanks");
        const auto cel = t.find("<CelZlozenia");
        ASSERT_NE(cel, std::string::npos) << opis;
        const std::string celZ = t.substr(cel, t.find('<', t.find('>', cel)) - cel + 1);
        sprawdz(celZ, host::SSTRINGREPLACE(celZ, ">1<", "> 1 <"), nullptr, "the purpose between blanks");
        if (t.find("<Pouczenia>1<") != std::string::npos) {
            sprawdz("<Pouczenia>1<", "<Pouczenia>1.0<", nullptr, "the instructions accepted as 1.0");
            sprawdz("<Pouczenia>1<", "<Pouczenia> 1 <", nullptr, "the instructions accepted between blanks");
        }
    }
}

// The sample declarations of the newest quarterly versions (a natural person's VAT-7K (14)
// correction refunded to the VAT account; a VAT-7D (8) with a NAD-ZP) validate too.
TEST_F(SchematyKwartalneTest, TheSampleDeclarationsValidate) {
    const fs::path xsd = fs::path(HYK_SOURCE_DIR) / "xsd/crd.gov.pl/wzor";
    struct { const char* sql; Long numer; const char* schemat; } przypadki[] = {
        {"vat7k_14.sql", 910, "2019/11/08/8838/schemat.xsd"},
        {"vat7d_8.sql", 920, "2016/08/05/3414/schemat.xsd"},
    };
    for (const auto& c : przypadki) {
        zaladuj(c.sql);
        host::SystemLogClass log;
        const std::string t = tekst(c.numer, log);
        ASSERT_FALSE(t.empty()) << c.sql << "\n" << host::svc::renderLog(log);
        const auto wynik = host::com::validateXsd(t, (xsd / c.schemat).string(), Katalog);
        EXPECT_TRUE(wynik.ok) << c.sql << ": " << wynik.text();
    }
}

}  // namespace
