#include <gtest/gtest.h>

#include "engine/exports/ZUS.h"
#include "engine/vatxml/eksport_fixture.h"
#include "host/svc/messages.h"
#include "host/test/ui_script.h"

namespace {

using namespace vatxml::test;

const fs::path Zrodla = fs::path(HYK_SOURCE_DIR) / "engine/exports";

// A script that remembers the name the save dialog proposed.
struct SkryptZNazwa : host::test::UiScript {
    std::string proponowana;
    std::optional<std::string> dialog(const host::ui::DialogRequest& r) override {
        proponowana = r.initial;
        return UiScript::dialog(r);
    }
};

class KEDUTest : public DokumentyTest {
protected:
    void zestaw() { host::db::execRaw(czytaj(Zrodla / "fixtures/kedu.sql")); }
    void deklaracjaZUS(Long id, Short typPodatku, Short rok = 2020, Short miesiac = 6, Long korekta = 0, Byte status = 1,
                       Long glowna = 0) {
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Numer, PON_Status, PON_Glowna, PON_Korekta, PON_DataObliczenia, "
                             "PON_DataNaDzien, PON_TStamp) VALUES (6401, 1, ?, ?, ?, ?, 1, ?, ?, ?, 80144, 80127, 959860800)",
                             {id, typPodatku, rok, miesiac, status, glowna, korekta});
    }
    void skladnik(Long id, Short linia, Short typ, const std::string& opis, const std::string& kwota = "0") {
        host::db::execParams("INSERT INTO HYK.PodSElem (POS_GIDNumer, POS_GIDLp, POS_TypSkladnika, POS_Pozycja, POS_Opis, "
                             "POS_KwotaL) VALUES (?, ?, ?, 0, ?, ?)",
                             {id, linia, typ, opis, kwota});
    }
    // The generate-mode text of a list and its log's error and warning lines.
    std::string lista(const std::string& ids, std::vector<std::string>* bledyLogu = nullptr,
                      std::vector<std::string>* ostrzezenia = nullptr) {
        host::svc::clearReviewedLogs();
        const std::string t = EKSPORTXMLZUS(0, 1, ids);
        const auto& logi = host::svc::reviewedLogs();
        if (!logi.empty()) {
            if (bledyLogu) *bledyLogu = host::svc::linesOfKind(logi.back().root, host::LogBlad);
            if (ostrzezenia) *ostrzezenia = host::svc::linesOfKind(logi.back().root, host::LogOstrzezenie);
        }
        return t;
    }
    static std::string dokument(const std::string& t, const char* element) {
        const auto a = t.find(std::string("<") + element + ">");
        const auto b = t.find(std::string("</") + element + ">");
        return a == std::string::npos ? std::string() : t.substr(a, b == std::string::npos ? b : b - a);
    }
};

// The whole set: generate mode (a bare root) equals the expected file, file mode writes the set's
// name with the four root attributes; both parse.
TEST_F(KEDUTest, CompleteSet) {
    zestaw();
    host::svc::clearReviewedLogs();
    const std::string t = EKSPORTXMLZUS(1, 1, "");
    const std::string wzor = czytaj(Zrodla / "expected/KEDU_S.xml");
    EXPECT_EQ(t, wzor);
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    const auto& log = host::svc::reviewedLogs().back();
    EXPECT_TRUE(host::svc::linesOfKind(log.root, host::LogBlad).empty()) << log.rendered;
    const std::string drzewo = log.rendered;
    for (const char* l : {"Generowanie pliku xml dla zestawu KEDU o nazwie S i numerze: 1",
                          "Eksportowanie dokumentu ZUS DRA na miesiac 5 roku 2020 o numerze: 501",
                          "Eksportowanie dokumentu ZUS RCA na miesiac 5 roku 2020 o numerze: 502",
                          "Eksportowanie deklaracji ZUS ZCNA dla pracownika Kowalski Jan na dzień 2020-05-15 o numerze: 505",
                          "Plik został prawidłowo wygenerowany. "})
        EXPECT_NE(drzewo.find(l), std::string::npos) << l << "\n" << drzewo;
    EXPECT_TRUE(host::com::parseXml(t).ok);

    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, vatxml::KluczKatalogu, "Katalog", f.sciezka.string());
    const fs::path przed = fs::current_path();
    {
        host::test::UiScript s;
        s.file((f.sciezka / "S.xml").string());
        EXPECT_EQ(EKSPORTXMLZUS(1, 0, ""), "OK");
    }
    EXPECT_EQ(fs::current_path(), przed);
    const std::string plik = czytaj(f.sciezka / "S.xml");
    EXPECT_EQ(plik, host::SSTRINGREPLACE(wzor, "<KEDU>",
                                         "<KEDU wersja_schematu=\"1\" xmlns=\"http://www.zus.pl/2009/KEDU_3\" "
                                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                         "xsi:schemaLocation=\"http://www.zus.pl/2009/KEDU_3 kedu_3.xsd\">"));
    EXPECT_TRUE(host::com::parseXml(plik).ok);
}

// Lists, kinds, names, refusals and the ending.
TEST_F(KEDUTest, SetsListsAndResults) {
    zestaw();
    // Three ids: three documents in the list's order; an RCA alone and an unknown kind give nothing.
    deklaracjaZUS(600, 77);
    std::vector<std::string> b, o;
    const std::string t = lista("505, 503 504 502 600", &b);
    EXPECT_TRUE(b.empty()) << b.front();
    const auto zcna = t.find("<ZUSZCNA>"), zua = t.find("<ZUSZUA>"), zza = t.find("<ZUSZZA>");
    EXPECT_TRUE(zcna < zua && zua < zza) << t;
    EXPECT_EQ(t.find("ZUSRCA"), std::string::npos);

    // A cancelled declaration is skipped with a warning; an unknown id is an error.
    deklaracjaZUS(601, 105, 2020, 6, 0, 3);
    EXPECT_NE(lista("601 504", &b, &o), "");
    EXPECT_EQ(o, (std::vector<std::string>{"Pominięto anulowaną deklarację o numerze: 601"}));
    EXPECT_EQ(lista("999", &b), "");
    EXPECT_EQ(b, (std::vector<std::string>{"Nie znaleziono deklaracji o numerze: 999",
                                           "Plik xml nie został prawidłowo wygenerowany. "}));
    EXPECT_EQ(EKSPORTXMLZUS(0, 1, "12 x"), "");
    EXPECT_EQ(host::svc::shownMessages().back().number, 2861);

    // A second RCA of one DRA would be lost: an error, no file.
    deklaracjaZUS(602, 121, 2020, 5, 0, 1, 501);
    skladnik(602, 1, 1000, "", "12");
    EXPECT_EQ(lista("501", &b), "");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], "Deklaracja ZUS DRA o numerze 501 ma więcej niż jeden załącznik RCA (numer 602).");

    // The proposed names: the set's, or the first declaration's kind and period; an empty set saves its header.
    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, vatxml::KluczKatalogu, "Katalog", f.sciezka.string());
    deklaracjaZUS(603, 105, 2021, 12);
    host::db::execRaw("INSERT INTO HYK.PodZestawy (POZ_ID, POZ_Nazwa, POZ_Data) VALUES (2, 'Pusty', 80144)");
    struct { Long zestaw; const char* ids; const char* nazwa; } nazwy[] = {{0, "603", "ZUSZZA_2021_12.xml"},
                                                                         {2, "", "Pusty.xml"}};
    for (const auto& n : nazwy) {
        SkryptZNazwa s;
        s.file("");
        EXPECT_EQ(EKSPORTXMLZUS(n.zestaw, 0, n.ids), "");   // cancelled: nothing
        EXPECT_EQ(s.proponowana, (f.sciezka / n.nazwa).string());
    }
    host::svc::clearReviewedLogs();
    {
        host::test::UiScript s;
        s.file((f.sciezka / "Pusty.xml").string());
        EXPECT_EQ(EKSPORTXMLZUS(2, 0, ""), "OK");
    }
    const std::string pusty = czytaj(f.sciezka / "Pusty.xml");
    EXPECT_NE(pusty.find("<data_utworzenia_KEDU>2020-06-01</data_utworzenia_KEDU>"), std::string::npos);
    EXPECT_EQ(pusty.find("<ZUS"), std::string::npos);
    EXPECT_TRUE(ma(host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogInformacja),
                   "Zapisano plik: " + (f.sciezka / "Pusty.xml").string()));

    // A file that cannot be written.
    host::svc::clearReviewedLogs();
    {
        host::test::UiScript s;
        s.file("/nonexistent-folder/x/S.xml");
        EXPECT_EQ(EKSPORTXMLZUS(2, 0, ""), "");
    }
    b = host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogBlad);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].rfind("Błąd zapisu pliku: ", 0), 0u);
    EXPECT_EQ(b[1], "Podczas eksportu wystąpiły błędy, plik nie został zapisany. ");
}

// The documents' rules, one declaration each, against the element text it must (not) hold.
TEST_F(KEDUTest, DocumentRules) {
    struct Przypadek {
        const char* opis;
        Short typ;
        Long korekta;
        std::vector<std::tuple<Short, Short, std::string, std::string>> skladniki;   // line, component, text, amount
        std::vector<std::string> jest, brak;
    };
    const std::string pusteII = "<II/>";
    const Przypadek przypadki[] = {
        {"ZZA correction 2, no components", 105, 2, {},
         {"<I>\n      <p2>2</p2>\n    </I>\n    <II/>\n    <III/>\n    <IV/>\n    <V>\n      <p1/>\n    </V>\n    <XI>\n      <p1>2020-06-01</p1>"},
         {"<VI>", "<VIII>"}},
        {"ZZA: 21 wins over 22 and 23, VIII with PL alone, IX with DE alone, only 61", 105, 0,
         {{1, 21, "80051712345", "0"}, {1, 22, "X", "0"}, {1, 23, "Y", "0"}, {1, 44, "PL", "0"}, {1, 52, "DE", "0"},
          {1, 61, "500", "0"}, {1, 36, "ksiądz", "0"}},
         {"<III>\n      <p1>80051712345</p1>\n    </III>", "<VIII/>", "<IX>\n      <p8>DE</p8>\n    </IX>",
          "<X>\n      <p9>500</p9>\n    </X>", "<I>\n      <p1>true</p1>"},
         {"<VI>", "<VII>", "<p3>X"}},
        {"ZIUA: p3 and p4 empty, IV from 27 to 32 empty", 101, 2, {},
         {"<p2>true</p2>", "<III>\n      <p3/>\n      <p4/>\n    </III>", "<IV>\n      <p3/>\n      <p4/>\n    </IV>",
          "<V>\n      <p1>2020-06-01</p1>"},
         {}},
        {"ZWUA: only 30, closing date as of", 104, 0, {{1, 30, "80113", "0"}},
         {"<IV>\n      <p2>2020-05-01</p2>\n    </IV>", "<V>\n      <p1>2020-05-15</p1>"}, {}},
        {"ZUA: VI with its date only, VIII with 41 = 0, XIII with only 76, document number cut", 100, 0,
         {{1, 34, "80113", "0"}, {1, 41, "0", "0"}, {1, 42, "80113", "0"}, {1, 76, "PL123", "0"}, {1, 59, "PL", "0"},
          {1, 23, "AB 123 456 789", "0"}},
         {"<VI>\n      <p1>2020-05-01</p1>\n      <p2/>\n      <p3/>\n      <p4/>\n      <p5/>\n    </VI>",
          "<VIII>\n      <p1>0</p1>\n      <p3/>\n      <p5/>\n    </VIII>", "<XIII>\n      <p9>PL123</p9>\n    </XIII>",
          "<p4>AB1234567</p4>", "<IV>\n      <p4/>\n    </IV>"},
         {"<V>", "<VII>", "<IX>", "<XI>"}},
        {"ZCNA: member only on line 2, line 3 unreachable, postal code 80-180", 102, 0,
         {{1, 27, "0", "0"}, {2, 27, "2", "0"}, {2, 36, "11", "0"}, {2, 29, "80144", "0"}, {2, 39, "80-180", "0"},
          {2, 46, "PL", "0"}, {4, 27, "1", "0"}, {4, 36, "11", "0"}},
         {"<IV>\n      <A>\n        <p1>2</p1>\n        <p2>2020-06-01</p2>\n        <p10>11</p10>\n      </A>\n      <B>\n        <p1>80180</p1>\n      </B>\n    </IV>\n    <VI>"},
         {"<I>", "<V>"}},
    };
    Long id = 700;
    for (const auto& c : przypadki) {
        ++id;
        deklaracjaZUS(id, c.typ, 2020, 6, c.korekta);
        for (const auto& [linia, typ, opis, kwota] : c.skladniki) skladnik(id, linia, typ, opis, kwota);
        std::vector<std::string> b;
        const std::string t = lista(std::to_string(id), &b);
        EXPECT_TRUE(b.empty()) << c.opis << ": " << (b.empty() ? "" : b.front());
        for (const auto& x : c.jest) EXPECT_NE(t.find(x), std::string::npos) << c.opis << ": " << x << "\n" << t;
        for (const auto& x : c.brak) EXPECT_EQ(t.find(x), std::string::npos) << c.opis << ": " << x;
    }
}

// The DRA family beyond the set: lines, RSA and RZA, a person without a card, an empty DRA.
TEST_F(KEDUTest, DraFamily) {
    deklaracjaZUS(800, 126, 2020, 5);
    skladnik(800, 1, 21, "", "1");
    skladnik(800, 2, 21, "", "2");
    deklaracjaZUS(801, 124, 2020, 5, 0, 1, 800);
    skladnik(801, 1, 1000, "", "0");
    skladnik(801, 1, 24, "", "3");
    skladnik(801, 1, 25, "", "80113");
    skladnik(801, 1, 29, "", "10.5");
    deklaracjaZUS(802, 123, 2020, 5, 0, 1, 800);
    skladnik(802, 1, 1000, "", "0");
    skladnik(802, 1, 24, "", "7");
    deklaracjaZUS(803, 121, 2020, 5, 0, 3, 800);   // cancelled: left out
    skladnik(803, 1, 1000, "", "0");
    std::vector<std::string> b;
    const std::string t = lista("800", &b);
    EXPECT_TRUE(b.empty()) << (b.empty() ? "" : b.front());
    const std::string dra = dokument(t, "ZUSDRA");
    EXPECT_NE(dra.find("<p1>1</p1>"), std::string::npos) << dra;
    EXPECT_NE(dra.find("</XII>\n    <I>\n      <p1>2</p1>"), std::string::npos) << dra;   // line 2 repeats the sections
    EXPECT_EQ(dra.find("<II>"), std::string::npos);   // no payer components: an empty II
    EXPECT_EQ(t.find("ZUSRCA"), std::string::npos);
    const std::string rsa = dokument(t, "ZUSRSA"), rza = dokument(t, "ZUSRZA");
    EXPECT_NE(rsa.find("<p3>0</p3>\n        <p4>0</p4>"), std::string::npos) << rsa;   // no card
    EXPECT_NE(rsa.find("<p2>3</p2>\n        <p3>2020-05-01</p3>\n        <p4/>\n        <p5>0</p5>\n        <p6>0</p6>\n"
                       "        <p7>10.50</p7>"),
              std::string::npos)
        << rsa;
    EXPECT_NE(rsa.find("<VII>"), std::string::npos);
    EXPECT_NE(rza.find("<p2>7.00</p2>\n        <p3>0.00</p3>"), std::string::npos) << rza;
    EXPECT_NE(rza.find("<XIII>\n      <p1>2020-06-01</p1>"), std::string::npos) << rza;
    EXPECT_LT(t.find("<ZUSRSA>"), t.find("<ZUSRZA>"));

    // A DRA without components writes no ZUSDRA; its attachment is still written.
    deklaracjaZUS(810, 126, 2020, 5);
    deklaracjaZUS(811, 121, 2020, 5, 0, 1, 810);
    skladnik(811, 1, 1000, "", "0");
    const std::string pusta = lista("810", &b);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(pusta.find("<ZUSDRA"), std::string::npos) << pusta;
    EXPECT_NE(pusta.find("<ZUSRCA>"), std::string::npos) << pusta;
}

// Every read that fails writes its line with the driver's text and no file is given: the set, the
// set's declarations, a declaration's header, its components.
TEST_F(KEDUTest, AFailedReadWritesItsLineAndNoFile) {
    struct Case {
        const char* zmiana;
        std::string pierwsza;   // the first error line starts so
    };
    const Case cases[] = {
        {"ALTER TABLE HYK.PodZestawy RENAME TO PodZestawyX", "Błąd odczytu zestawu: "},
        {"ALTER TABLE HYK.PodNag DROP COLUMN PON_POZId", "Błąd odczytu deklaracji zestawu: "},
        {"ALTER TABLE HYK.PodNag DROP COLUMN PON_DataNaDzien", "Błąd odczytu deklaracji: "},
        {"ALTER TABLE HYK.PodSElem RENAME TO PodSElemX", "Błąd odczytu składników deklaracji: "},
        {"ALTER TABLE HYK.OsoKarty RENAME TO OsoKartyX", "Błąd odczytu składników deklaracji: "},
    };
    zestaw();
    Folder f;
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, vatxml::KluczKatalogu, "Katalog", f.sciezka.string());
    for (const auto& c : cases) {
        zeZmienionymSchematem(c.zmiana, f.sciezka / "S.xml", [&](Byte tryb) {
            host::svc::clearReviewedLogs();
            EXPECT_EQ(EKSPORTXMLZUS(1, tryb, ""), "") << c.zmiana;
            ASSERT_FALSE(host::svc::reviewedLogs().empty()) << c.zmiana;
            const auto b = host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogBlad);
            ASSERT_GE(b.size(), 2u) << c.zmiana << "\n" << host::svc::reviewedLogs().back().rendered;
            EXPECT_TRUE(b[0].starts_with(c.pierwsza)) << c.zmiana << ": " << b[0];
            EXPECT_GT(b[0].size(), c.pierwsza.size()) << "the driver's text: " << b[0];
            EXPECT_FALSE(fs::exists(f.sciezka / "S.xml")) << c.zmiana;
        });
    }
    EXPECT_NE(EKSPORTXMLZUS(1, 1, ""), "");
}

}  // namespace
