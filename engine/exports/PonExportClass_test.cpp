#include "engine/exports/PonExportClass.h"

#include "engine/exports/CITXmle.h"
#include "engine/exports/XMLEasyClass.h"
#include "engine/exports/eksport_fixture.h"
#include "host/erp/test_dialogs.h"
#include "host/rt/exports.h"
#include "engine/vatxml/Wysylanie.h"
#include "engine/vatxml/edekl_fixture.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/test/ui_script.h"

using namespace eksport_test;

namespace {

const std::string Oczekiwany =
    "<Dok xmlns=\"urn:t\"><Naglowek><Kod kod=\"X\">JPK</Kod><Data></Data></Naglowek><Kwota>1234.50</Kwota>"
    "<Podzial>10.00</Podzial><Wiersz typ=\"G\"><Lp>1</Lp><Data>2026-11-06</Data></Wiersz>"
    "<Wiersz typ=\"G\"><Lp>2</Lp><Data></Data><Kwota>0.0</Kwota></Wiersz><OpcjaB></OpcjaB><Koniec>k</Koniec>"
    "<Ostatni>o</Ostatni></Dok>";

// A writer that records the calls the exporter makes (the labels in particular).
struct Nagrywacz : XMLEasyClass {
    std::vector<std::string> etykiety;
    Long AddElement(const std::string& label, const std::string& name, const std::string& value,
                    const std::string& attributes, Byte noAttributes, std::optional<Byte> notCounted,
                    std::optional<Long> number, std::optional<Long> id, std::optional<Byte> skip) override {
        etykiety.push_back(label);
        return XMLEasyClass::AddElement(label, name, value, attributes, noAttributes, notCounted, number, id, skip);
    }
};

}  // namespace

class PonExportTest : public EksportTest {};

TEST_F(PonExportTest, TheWalkFollowsTheRulesOfTheDefinition) {
    zaladuj("walk.sql");
    EXPECT_EQ(PONGeneracjaXML(500, 0, 1, 0), Oczekiwany) << wszystkieKomunikaty();
    // The divisor of 0 writes the amount as it stands, with a warning.
    ASSERT_FALSE(host::svc::reviewedLogs().empty());
    auto ostrzezenia = host::svc::linesOfKind(host::svc::reviewedLogs().back().root, host::LogOstrzezenie);
    ASSERT_EQ(ostrzezenia.size(), 1u);
    EXPECT_NE(ostrzezenia[0].find("Pozycja 13 : ."), std::string::npos);
    EXPECT_EQ(host::svc::reviewedLogs().back().title, "Generacja pliku XML Deklaracja TEST");
}

TEST_F(PonExportTest, LabelsOfDotPositionsAndIndentedText) {
    zaladuj("walk.sql");
    PonExportClass e;
    Nagrywacz w;
    e.Init(&w, 500, std::nullopt, std::string("Deklaracja %1"), Byte(0), 0, Byte(1), Byte(1));
    EXPECT_EQ(e.Generuj(), 0);
    ASSERT_GE(w.etykiety.size(), 4u);
    EXPECT_EQ(w.etykiety[3], "Sprzedaż - Pole nr 13");
    std::string t = e.PodajTekst();
    EXPECT_EQ(t.substr(0, 25), "\r\n<Dok xmlns=\"urn:t\">\r\n\t<");
    EXPECT_NE(t.find("\r\n\t\t<Kod kod=\"X\">JPK</Kod>"), std::string::npos);
}

TEST_F(PonExportTest, DefaultFileNames) {
    zaladuj("walk.sql");
    PonExportClass e;
    XMLEasyClass w;
    e.Init(&w, 500);
    EXPECT_EQ(e.PodajDomyslnaNazwePliku(), "TEST_2026-11-01_2026-11-30");
    host::db::execRaw("UPDATE HYK.PodNag SET PON_DataOd=0, PON_Miesiac=3 WHERE PON_GIDNumer=500");
    EXPECT_EQ(e.PodajDomyslnaNazwePliku(), "TEST_2026_3");
}

TEST_F(PonExportTest, AnUnknownDeclarationIsAnError) {
    PonExportClass e;
    XMLEasyClass w;
    e.Init(&w, 4242, std::nullopt, std::nullopt, std::nullopt, std::nullopt, Byte(1));
    EXPECT_EQ(e.Generuj(), 1010);
    auto k = komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NE(k[0].find("DefPodNag"), std::string::npos);
    EXPECT_NE(k[0].find("4242"), std::string::npos);
    EXPECT_EQ(PONGeneracjaXML(4242, 0, 1, 0), "");
    PonExportClass bez;
    bez.Init(nullptr, 500);
    EXPECT_EQ(bez.Generuj(), 30415);
}

TEST_F(PonExportTest, TheEngineEvaluatesQuotedTagsAndSkipConditions) {
    zaladuj("walk.sql");
    host::db::execRaw("UPDATE HYK.DefPodElem SET DPE_XMLTagNazwa='''Ko''+''niec''' WHERE DPE_ID=13;"
                      "UPDATE HYK.DefPodElem SET DPE_Czcionka='p2>0' WHERE DPE_ID=15;"
                      "UPDATE HYK.DefPodElem SET DPE_Czcionka='' WHERE DPE_ID=7");
    // Without an engine, a quoted tag text stays as written: not an XML name, refused.
    EXPECT_EQ(PONGeneracjaXML(500, 0, 1, 0), "");
    EXPECT_NE(wszystkieKomunikaty().find("Nieprawidłowa nazwa elementu <'Ko'+'niec'> (Koniec)"), std::string::npos);
    fakeSilnik({{"'Ko'+'niec'", "Koniec"}, {"p2>0", "1"}});
    std::string t = PONGeneracjaXML(500, 0, 1, 0);
    EXPECT_NE(t.find("<Pominiety><Ukryty>x</Ukryty></Pominiety>"), std::string::npos) << t;
    EXPECT_NE(t.find("<Koniec>k</Koniec>"), std::string::npos);
    EXPECT_EQ(t.find("Ostatni"), std::string::npos);  // its skip condition is true
    const std::vector<std::string> start{"Init 100 500 0", "UstawOkres 2026 11 4", "ObliczStart 0", "Odczyt", "BindujZmienne"};
    ASSERT_GE(wywolania.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(wywolania.begin(), wywolania.begin() + 5), start);
    EXPECT_EQ(wywolania.back(), "Kill");
}

TEST_F(PonExportTest, PusteGdy0AndDatesInCells) {
    zaladuj("walk.sql");
    struct Case {
        std::string wartosc, oczekiwany;
    };
    const Case cases[] = {{"0", ""}, {"0.00", ""}, {"  ", ""}, {"0.0", "<Kwota>0.0</Kwota>"}, {"0,00", "<Kwota>0,00</Kwota>"},
                          {"12.5", "<Kwota>12.5</Kwota>"}};
    for (const auto& c : cases) {
        host::db::execParams("UPDATE HYK.PodElemListy SET PEL_WartoscString=? WHERE PEL_PENId=2 AND PEL_DPKId=2",
                             {host::Value(c.wartosc)});
        std::string t = PONGeneracjaXML(500, 0, 1, 0);
        EXPECT_NE(t.find("<Lp>2</Lp><Data></Data>" + c.oczekiwany + "</Wiersz>"), std::string::npos) << c.wartosc << "\n" << t;
    }
}

// A list is written by its stored rows in their order, each with its own cells: a row without
// cells writes nothing, cells whose row is not stored, of another list or declaration, or of no
// column of the list are left out.
TEST_F(PonExportTest, AListWritesItsStoredRowsWithTheirOwnCells) {
    zaladuj("walk.sql");
    host::db::execRaw(
        "INSERT INTO HYK.PodElemNagListy (PEN_ID, PEN_PONTyp, PEN_PONNumer, PEN_POELp) VALUES (3, 7691, 500, 9), "
        "(6, 7691, 500, 9), (5, 7691, 501, 9);"
        "INSERT INTO HYK.PodElemListy (PEL_PONTyp, PEL_PONNumer, PEL_POELp, PEL_PENId, PEL_DPKId, PEL_WartoscString) VALUES "
        "(7691, 500, 9, 0, 1, 'zero'), (7691, 500, 9, 4, 1, 'bez wiersza'), (7691, 500, 9, 6, 3, '82494'), "
        "(7691, 500, 9, 6, 9, 'obca kolumna'), (7691, 500, 9, 6, 2, '7.5'), (7691, 500, 9, 6, 1, '6'), "
        "(7691, 500, 9, 7, 1, 'bez wiersza'), (7691, 501, 9, 5, 1, 'inna deklaracja'), (7691, 500, 14, 6, 1, 'inna lista')");
    std::string t = PONGeneracjaXML(500, 0, 1, 0);
    EXPECT_NE(t.find("<Podzial>10.00</Podzial><Wiersz typ=\"G\"><Lp>1</Lp><Data>2026-11-06</Data></Wiersz>"
                     "<Wiersz typ=\"G\"><Lp>2</Lp><Data></Data><Kwota>0.0</Kwota></Wiersz>"
                     "<Wiersz typ=\"G\"><Lp>6</Lp><Data>2026-11-07</Data><Kwota>7.5</Kwota></Wiersz><OpcjaB>"),
              std::string::npos)
        << t << wszystkieKomunikaty();
    for (const char* obcy : {"zero", "bez wiersza", "obca kolumna", "inna deklaracja", "inna lista"})
        EXPECT_EQ(t.find(obcy), std::string::npos) << obcy;
}

// An amount is divided by its divisor, rounded to two decimals and written with both of them.
TEST_F(PonExportTest, AmountsAreDividedInDecimals) {
    zaladuj("walk.sql");
    struct Case {
        const char* kwotaL;
        const char* kwotaM;
        const char* oczekiwany;
    };
    const Case cases[] = {{"1234.50", "1", "<Kwota>1234.50</Kwota>"}, {"10", "4", "<Kwota>2.50</Kwota>"},
                          {"10", "3", "<Kwota>3.33</Kwota>"},        {"0.01", "2", "<Kwota>0.01</Kwota>"},  // half away from zero
                          {"-7.05", "1", "<Kwota>-7.05</Kwota>"},     {"0", "1", "<Kwota>0.00</Kwota>"}};
    for (const auto& c : cases) {
        host::db::execRaw(std::string("UPDATE HYK.PodElem SET POE_KwotaL=") + c.kwotaL + ", POE_KwotaM=" + c.kwotaM +
                          " WHERE POE_GIDNumer=500 AND POE_GIDLp=5");
        std::string t = PONGeneracjaXML(500, 0, 1, 0);
        EXPECT_NE(t.find(std::string("</Naglowek>") + c.oczekiwany), std::string::npos) << c.kwotaL << "/" << c.kwotaM << "\n" << t;
    }
}

TEST_F(PonExportTest, MemoryModeLimitsAndFileMode) {
    zaladuj("walk.sql");
    EXPECT_EQ(PONGeneracjaXML(500, 0, 1, Long(Oczekiwany.size()) - 1), "");
    EXPECT_EQ(PONGeneracjaXML(500, 0, 1, Long(Oczekiwany.size())), Oczekiwany);
    // File mode: the dialog proposes the default name; the file is UTF-8 with a BOM.
    host::test::DialogAnswers dialogi;
    const fs::path plik = dir / "dek.xml";
    dialogi.answer(plik.string());
    EXPECT_EQ(PONGeneracjaXML(500, 1, 0, 0), "");
    ASSERT_EQ(dialogi.asked.size(), 1u);
    EXPECT_NE(dialogi.asked[0].initial.find("TEST_2026-11-01_2026-11-30.xml"), std::string::npos);
    std::string tekst = czytajPlik(plik);
    EXPECT_EQ(tekst.substr(0, 5), "\xEF\xBB\xBF\r\n");
    // A new file holds the company's tax data: its owner's only, whatever the umask.
    EXPECT_EQ(fs::status(plik).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(tekst.find("<Ostatni>o</Ostatni>"), std::string::npos);
    // A cancelled dialog writes nothing.
    dialogi.answer(std::nullopt);
    EXPECT_EQ(PONGeneracjaXML(500, 1, 0, 0), "");
    // By name, for the other library and the shell.
    EXPECT_EQ((host::bind<std::string(Long, Byte, Byte, Long)>("PONGeneracjaXML")(500, 0, 1, 0)), Oczekiwany);
}

// The sending's limit is its buffer of characters (the text goes over in the code page, one byte a
// character); a file's UTF-8 text is measured in bytes. Polish letters must not make a text that
// fits the buffer come back empty.
TEST_F(PonExportTest, TheSendingsLimitCountsCharacters) {
    zaladuj("walk.sql");
    host::db::execRaw("UPDATE HYK.PodElem SET POE_Opis='ą' WHERE POE_GIDNumer=500 AND POE_Opis='k'");
    std::string polski = Oczekiwany;
    polski.replace(polski.find("<Koniec>k<"), 10, "<Koniec>ą<");
    const Long znaki = Long(Oczekiwany.size());  // ASCII: one byte a character
    EXPECT_EQ(PONGeneracjaXML(500, 0, 1, znaki), polski);
    EXPECT_EQ(PONGeneracjaXML(500, 0, 1, znaki - 1), "");
    // UTF-8 in memory (the writer's own mode): bytes count, the mark does not.
    XMLEasyClass w;
    w.Init("", 1, 0, 1, 4);
    w.OpenElement("", "R", "", 0);
    w.AddElement("", "A", "ą", "", 0);
    EXPECT_EQ(w.GetContent(), "");  // "<R><A>ą</A>" is 11 characters, 12 bytes
    XMLEasyClass u;
    u.Init("", 1, 0, 1, 12);
    u.OpenElement("", "R", "", 0);
    u.AddElement("", "A", "ą", "", 0);
    EXPECT_EQ(u.GetContent(), "\xEF\xBB\xBF<R><A>ą</A>");
}

// Where the user meets it: the e-declaration sending window generates a user-defined declaration
// (of a kind with the 4,000-character buffer) whose document fits in characters but not in bytes.
TEST_F(PonExportTest, TheSendingWindowShowsADeclarationThatFitsItsBuffer) {
    zaladuj("walk.sql");
    std::string wiersze = "INSERT INTO HYK.PodElemNagListy (PEN_ID, PEN_PONTyp, PEN_PONNumer, PEN_POELp) VALUES ";
    std::string komorki = "INSERT INTO HYK.PodElemListy (PEL_PONTyp, PEL_PONNumer, PEL_POELp, PEL_PENId, PEL_DPKId, "
                          "PEL_WartoscString) VALUES ";
    std::string polski;
    for (int i = 0; i < 28; ++i) polski += "zażółć ";  // 196 characters, 280 bytes
    for (int n = 3; n <= 16; ++n) {
        wiersze += (n > 3 ? ", (" : "(") + std::to_string(n) + ", 7691, 500, 9)";
        komorki += (n > 3 ? ", (7691, 500, 9, " : "(7691, 500, 9, ") + std::to_string(n) + ", 1, '" + polski + "')";
    }
    host::db::execRaw(wiersze + ";" + komorki + ";");
    const std::string pelny = PONGeneracjaXML(500, 0, 1, 0);
    ASSERT_LE(host::charLength(pelny), 4000u);
    ASSERT_GT(pelny.size(), 4000u);

    vatxml::test::KomponentNagrywajacy komponent;
    komponent.odpowiedzi[0] = "CN=A*CN=B*2030-01-01 12:00:00*ID1|";
    auto& n = host::db::buf<PodNag>();
    n = PodNag{};
    n.GIDNumer = 500;
    ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    host::test::UiScript s;
    s.in("Wysyłanie e-deklaracji").press("?GenerujXML").check([&](host::ui::Window& w) {
        EXPECT_EQ(host::charLength(w.text("?sXMLDekl")), host::charLength(pelny));
        EXPECT_TRUE(w.text("?sXMLDekl") == pelny);
    });
    Wysylanie_eDeklaracji(500);
    for (const auto& m : host::svc::shownMessages()) EXPECT_NE(m.number, 1002) << m.text;
}

TEST_F(PonExportTest, JPKFAVersion3NestsOrderLinesInTheirOrder) {
    zaladuj("jpk_fa_relacje.sql");
    EXPECT_EQ(PONGeneracjaXML(800, 0, 1, 0),
              "<R><Zamowienie><Nr>Z1</Nr><ZamowienieWiersz><Nazwa>a</Nazwa></ZamowienieWiersz>"
              "<ZamowienieWiersz><Nazwa>c</Nazwa></ZamowienieWiersz></Zamowienie>"
              "<Zamowienie><Nr>Z2</Nr><ZamowienieWiersz><Nazwa>b</Nazwa></ZamowienieWiersz></Zamowienie>"
              "<Koniec>k</Koniec></R>")
        << wszystkieKomunikaty();
    // Another version writes the lines as a list of their own, where the definition puts them.
    host::db::execRaw("UPDATE HYK.DefPodNag SET DPN_Wersja=2 WHERE DPN_ID=6031");
    EXPECT_EQ(PONGeneracjaXML(800, 0, 1, 0),
              "<R><Zamowienie><Nr>Z1</Nr></Zamowienie><Zamowienie><Nr>Z2</Nr></Zamowienie>"
              "<ZamowienieWiersz><Nazwa>a</Nazwa></ZamowienieWiersz><ZamowienieWiersz><Nazwa>b</Nazwa></ZamowienieWiersz>"
              "<ZamowienieWiersz><Nazwa>c</Nazwa></ZamowienieWiersz><ZamowienieWiersz><Nazwa>obcy</Nazwa></ZamowienieWiersz>"
              "<Koniec>k</Koniec></R>");
}

TEST_F(PonExportTest, AttachmentsGoWhereTheirMarkerStands) {
    zaladuj("walk.sql");
    // A container marked "##ZZ##" takes the attachments of the declaration, lowest DPN_Lp first.
    host::db::execRaw(
        "INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Typ, DPE_Nazwa, DPE_XMLTagNazwa, "
        "DPE_XMLParTagNazwa, DPE_XMLRekordTagAtrybuty) VALUES (100, 16, 16, 16, 14, 'Załączniki', 'Zalaczniki', 'Dok', '##ZZ##');"
        "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_Lp) VALUES (101, 'ZAL-B', 1, 700, 7), "
        "(102, 'ZAL-A', 1, 700, 3);"
        "INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Typ, DPE_Nazwa, DPE_XMLTagNazwa, DPE_XMLParTagNazwa) "
        "VALUES (101, 1, 1, 1, 1, 'B', 'B', 'Zalaczniki'), (102, 1, 1, 1, 1, 'A', 'A', 'Zalaczniki');"
        "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_DPNID, PON_Glowna) VALUES (7691, 1, 501, 101, 500), "
        "(7691, 1, 502, 102, 500);"
        "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES "
        "(7691, 1, 501, 1, 'b', 0, 1), (7691, 1, 502, 1, 'a', 0, 1)");
    std::string t = PONGeneracjaXML(500, 0, 1, 0);
    EXPECT_NE(t.find("<Ostatni>o</Ostatni><Zalaczniki><A>a</A><B>b</B></Zalaczniki></Dok>"), std::string::npos) << t;
}
