// The address section of a form whose generation has one: the fill from the company card, the
// country drop list, the availability of the address controls and the country check before
// acceptance. The form is an existing record on generation G13 with the section switched on and
// the address controls added to its first page.
#include "forms/vat7/gen/g13.h"
#include "forms/vat7/versions/vat7_15.h"
#include "forms/vat7/window/form_test.h"
#include "host/rt/text.h"

namespace {

using namespace vat7;
using namespace vat7::test;
using host::ui::Window;

std::vector<host::ui::ControlDef> kontrolkiAdresu() {
    namespace ui = host::ui;
    return {
        ui::prompt("?PromptAdres15", "10. Kraj"),        ui::dropList("?VAT7:Tekst_15"),
        ui::prompt("?PromptAdres16", "11. Województwo"), ui::entry("?VAT7:Tekst_16"),
        ui::prompt("?PromptAdres122", "12. Powiat"),     ui::entry("?VAT7:Tekst_122"),
        ui::prompt("?PromptAdres17", "13. Gmina"),       ui::entry("?VAT7:Tekst_17"),
        ui::prompt("?PromptAdres18", "14. Ulica"),       ui::entry("?VAT7:Tekst_18"),
        ui::prompt("?PromptAdres19", "15. Nr domu"),     ui::entry("?VAT7:Tekst_19"),
        ui::prompt("?PromptAdres20", "16. Nr lokalu"),   ui::entry("?VAT7:Tekst_20"),
        ui::prompt("?PromptAdres21", "17. Miejscowość"), ui::entry("?VAT7:Tekst_21"),
        ui::prompt("?PromptAdres22", "18. Kod pocztowy"), ui::entry("?VAT7:Tekst_22"),
        ui::prompt("?PromptAdres23", "19. Poczta"),      ui::entry("?VAT7:Tekst_23"),
    };
}
constexpr LayoutPatch DodanyAdres[] = {{LayoutPatch::Op::InsertAfter, "?VAT7:Tekst_9", {}, nullptr, kontrolkiAdresu}};
const WindowData OknoZAdresem{.base = &G15Window, .layout = DodanyAdres};

constexpr FormVersion zAdresem(const Generation& g, bool adres) {
    FormVersion v = V15;
    v.generation = &g;
    v.features.addressSection = adres;
    v.window = &OknoZAdresem;
    return v;
}
constexpr FormVersion VAdres = zAdresem(G13, true);
// The section comes with a generation that stores the country as a text, and only with one.
static_assert(engineSupports(VAdres));
static_assert(!engineSupports(zAdresem(G13, false)));
static_assert(!engineSupports(zAdresem(G15, true)));

// The same section with the country a free text like the other address boxes.
host::ui::ControlDef krajTekstem() { return host::ui::entry("?VAT7:Tekst_15"); }
constexpr LayoutPatch KrajTekstem[] = {{LayoutPatch::Op::Drop, "?VAT7:Tekst_15"},
                                       {LayoutPatch::Op::InsertAfter, "?PromptAdres15", {}, krajTekstem}};
const WindowData OknoKrajuTekstem{.base = &OknoZAdresem, .layout = KrajTekstem};
constexpr FormVersion VKrajTekstem = [] {
    FormVersion v = zAdresem(G13, true);
    v.features.countryList = false;
    v.window = &OknoKrajuTekstem;
    return v;
}();
static_assert(engineSupports(VKrajTekstem));

// The same section on a record that empties a stored country the customs countries do not name.
constexpr FormVersion VNieznanyKraj = [] {
    FormVersion v = zAdresem(G13, true);
    v.kindData.unknownCountryEmptied = true;
    return v;
}();

const std::vector<std::string> KrajeWgNazwy = {
    "Austria",  "Chiny",    "Czechy", "Francja",  "Hiszpania",         "Holandia",   "Irlandia", "Litwa",          "Niemcy",
    "Norwegia", "Polska",   "Słowacja", "Stany Zjednoczone", "Szwajcaria", "Ukraina", "Wielka Brytania", "Włochy"};

// The records on G13 to G9 with their own windows, beside the record made here; each in a
// period of its own (a month outside the quarters taken), so that an accepted declaration of one
// does not stand in the way of the next.
const FormVersion* const RekordyZAdresem[] = {&VAdres,    &vat7::v13, &vat7k::v7, &vat7::v12, &vat7k::v6,       &vat7::v11,
                                              &vat7k::v5, &vat7::v10, &vat7k::v3, &vat7::v9,  &vat7::kVat7D_4, &vat7::kVat7D_3,
                                              &vat7::kVat7D_2, &vat7::kVat7D_1};
Short okres(const FormVersion& v) {
    if (&v == &VAdres) return 3;
    if (&v == &vat7::kVat7D_4) return 4;
    if (&v == &vat7::kVat7D_3) return 1;
    if (&v == &vat7::kVat7D_2) return 2;
    if (&v == &vat7::kVat7D_1) return 2;
    if (&v == &vat7::v11 || &v == &vat7::v10 || &v == &vat7::v9) return 11;
    if (&v == &vat7k::v5 || &v == &vat7k::v3) return 3;
    if (v.period == PeriodKind::Quarterly) return v.generation == vat7k::v7.generation ? 4 : 3;
    return v.generation == vat7::v13.generation ? 2 : 5;
}
Short rokOkresu(const FormVersion& v) {
    // A year each version's file takes (VAT-7K (7) from 2013; the test records, on the id of VAT-7 (15), from 2015),
    // apart from the quarters of the other quarterly records.
    if (&v == &VAdres) return 2015;
    if (&v == &vat7::kVat7D_4) return 2014;
    if (&v == &vat7k::v7) return 2013;
    if (&v == &vat7::v11 || &v == &vat7k::v5 || &v == &vat7::kVat7D_2) return 2010;
    if (&v == &vat7::v10 || &v == &vat7k::v3 || &v == &vat7::kVat7D_1) return 2009;
    if (&v == &vat7::v9) return 2008;
    return v.period == PeriodKind::Quarterly || &v == &vat7::v12 ? 2012 : 2013;
}

class AddressTest : public FormTest {
protected:
    static long status(Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); }
    static void ustawKraj(Long id, const std::string& kraj) {
        host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDLp = 15 AND POE_GIDNumer = ?",
                             {kraj, std::int64_t{id}});
    }
    static bool pokazano(Long numer) {
        for (const auto& m : host::svc::shownMessages())
            if (m.number == numer) return true;
        return false;
    }
};

// A new declaration of every record on G13 takes the address into the generation's address rows
// (item 122 the district, a text) and the signing person; a form without the section keeps its own
// fill, and never puts a text into a box its catalogue stores as an amount.
TEST_F(AddressTest, ANewDeclarationTakesTheAddressFromTheCompanyCard) {
    const std::map<Short, std::string> adres = {
        {15, "Polska"},   {16, "MAZOWIECKIE"}, {122, "Warszawa"}, {17, "Warszawa"}, {18, "Marszałkowska"},
        {19, "84"},       {20, "12"},          {21, "Warszawa"},  {22, "00-514"},   {23, "Warszawa"},
        {100, "Anna"},    {101, "Nowak"},      {135, "22 555 01 12"}};
    for (const FormVersion* v : RekordyZAdresem) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, rokOkresu(*v), okres(*v), [&](FormData& d) {
            for (auto& [item, tekst] : adres) EXPECT_EQ(host::CLIP(d.Tekst[std::size_t(item)]), tekst) << item;
            for (Short item : {11, 12, 13, 14, 136, 104}) EXPECT_EQ(host::CLIP(d.Tekst[std::size_t(item)]), "") << item;
        });
        const std::string nr = std::to_string(id);
        EXPECT_EQ(tekst("SELECT POE_Opis || '@' || POE_Pozycja || '@' || (POE_KwotaL = 0) FROM HYK.PodElem WHERE POE_GIDLp = 15 "
                        "AND POE_GIDNumer = " + nr),
                  "Polska@10@1");
        EXPECT_EQ(tekst("SELECT POE_Opis || '@' || POE_Pozycja || '@' || (POE_KwotaL = 0) FROM HYK.PodElem WHERE POE_GIDLp = 122 "
                        "AND POE_GIDNumer = " + nr),
                  "Warszawa@12@1");
        wersja = v;
        auto g = Vat7Test::otworz(id);
        EXPECT_EQ(host::CLIP(g->Tekst[122]), "Warszawa");
        EXPECT_TRUE(g->Liczba[122].isZero());
    }

    // VAT-7 (20): the texts its printouts read, as before; box 122 is its cash-register amount.
    zapisanaWersji(v20, 2021, 3, [](FormData& d) {
        EXPECT_EQ(host::CLIP(d.Tekst[11]), "Polska");
        EXPECT_EQ(host::CLIP(d.Tekst[15]), "Marszałkowska");
        EXPECT_EQ(host::CLIP(d.Tekst[22]), "biuro@hykor.pl");
        EXPECT_EQ(host::CLIP(d.Tekst[136]), "Warszawa");
        EXPECT_EQ(host::CLIP(d.Tekst[122]), "");
    });
}

// The list holds the Polish names in Polish order and stores the chosen name. A stored name the
// table no longer has selects nothing and stays; a table that cannot be read gives the host's
// warning and an empty list, and the window stays open with the stored country; an empty table
// empties the list only, the stored country stays too.
TEST_F(AddressTest, TheCountryListOverTheCustomsCountries) {
    enum class Tabela { Pelna, Nieczytelna, Pusta };
    struct Przypadek {
        const char* zapisany;
        Tabela tabela;
        std::vector<std::string> lista;
        Long wybor;
    };
    for (const auto& p : {Przypadek{"Polska", Tabela::Pelna, KrajeWgNazwy, 11},
                          Przypadek{"Atlantyda", Tabela::Pelna, KrajeWgNazwy, 0}, Przypadek{"Polska", Tabela::Nieczytelna, {}, 0},
                          Przypadek{"Polska", Tabela::Pusta, {}, 0}}) {
        const Long id = zapisanaWersji(VAdres, 2015, 3);
        ustawKraj(id, p.zapisany);
        host::svc::clearShownMessages();
        if (p.tabela == Tabela::Nieczytelna) host::db::execRaw("ALTER TABLE HYK.KrajeCelne RENAME TO KrajeCelneX");
        if (p.tabela == Tabela::Pusta) host::db::execRaw("DELETE FROM HYK.KrajeCelne");
        bool sprawdzono = false;
        uruchomFormeWersji(VAdres, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                sprawdzono = true;
                EXPECT_EQ(w.from("?VAT7:Tekst_15"), p.lista) << p.zapisany;
                EXPECT_EQ(w.selection("?VAT7:Tekst_15"), p.wybor) << p.zapisany;
                EXPECT_EQ(w.text("?VAT7:Tekst_15"), p.zapisany);
                EXPECT_EQ(host::CLIP(forma.d.Tekst[15]), p.zapisany);
                EXPECT_EQ(w.format("?VAT7:Tekst_15"), host::ui::ListFormat::parse("100L(2)~Nazwa PL~@s21@17L(2)|~Kod~@s3@")->text());
                EXPECT_EQ(pokazano(35), p.tabela == Tabela::Nieczytelna) << p.zapisany;
            });
            if (p.tabela == Tabela::Pelna)
                s.select("?CurrentTab", 2).select("?VAT7:Tekst_15", 9).check([&](Window&) { EXPECT_EQ(host::CLIP(forma.d.Tekst[15]), "Niemcy"); });
            s.close();
        });
        if (p.tabela == Tabela::Nieczytelna) host::db::execRaw("ALTER TABLE HYK.KrajeCelneX RENAME TO KrajeCelne");
        EXPECT_TRUE(sprawdzono) << p.zapisany;
    }
}

// The address follows the header fields: open in "Bufor"; once accepted the country list is
// closed and the other address boxes are read-only, as every entry of the page.
TEST_F(AddressTest, TheAddressIsEditableInBuforOnly) {
    for (Byte stan : {Byte(0), Byte(1)}) {
        const Long id = zapisanaWersji(VAdres, 2015, 3);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(stan) + " WHERE PON_GIDNumer = " +
                          std::to_string(id));
        uruchomFormeWersji(VAdres, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.enabled("?VAT7:Tekst_15"), stan == 0) << int(stan);
                for (const char* c : {"?VAT7:Tekst_16", "?VAT7:Tekst_122", "?VAT7:Tekst_17", "?VAT7:Tekst_23"}) {
                    EXPECT_TRUE(w.enabled(c)) << c << " " << int(stan);
                    EXPECT_EQ(w.readOnly(c), stan != 0) << c << " " << int(stan);
                }
            });
            s.close();
        });
    }
}

// Acceptance with every box filled but the country empty: message 8458, the status back to
// "Bufor", the focus on the country, nothing saved; with the country it is accepted. The same on
// the windows of VAT-7 (13) and VAT-7K (7).
TEST_F(AddressTest, AcceptanceAsksForTheCountry) {
    for (const FormVersion* v : RekordyZAdresem) {
        for (const char* kraj : {"", "Polska"}) {
            SCOPED_TRACE(v->id.exportName);
            const Long id = zapisanaWersji(*v, rokOkresu(*v), okres(*v));
            ustawKraj(id, kraj);
            host::svc::clearShownMessages();
            uruchomFormeWersji(*v, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
                s.select("?sStatus", 2).check([&](Window& w) {
                    const bool pusty = *kraj == '\0';
                    EXPECT_EQ(pokazano(8458), pusty) << kraj;
                    EXPECT_EQ(status(id), pusty ? 0 : 1) << kraj;

                    if (pusty) {
                        EXPECT_EQ(w.text("?sStatus"), "Bufor");
                        EXPECT_EQ(w.focus(), w.id("?VAT7:Tekst_15"));
                    }
                });
                // An accepted declaration is saved and the window closes with it.
                *kraj == '\0' ? s.close() : s.press("?Cli_Zapisz");
            });
        }
    }
}

// A country typed as text: no list is offered, any text is stored as typed, and acceptance asks
// for none (an empty one is accepted, without 8458).
TEST_F(AddressTest, ACountryTypedAsTextIsNeitherListedNorRequired) {
    Short m = 5;
    for (const char* kraj : {"", "Atlantyda"}) {
        SCOPED_TRACE(kraj);
        const Long id = zapisanaWersji(VKrajTekstem, 2015, ++m);
        ustawKraj(id, kraj);
        host::svc::clearShownMessages();
        uruchomFormeWersji(VKrajTekstem, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                 EXPECT_TRUE(w.from("?VAT7:Tekst_15").empty());
                 EXPECT_EQ(host::CLIP(forma.d.Tekst[15]), kraj);
             })
                .select("?sStatus", 2)
                .check([&](Window&) {
                    EXPECT_FALSE(pokazano(8458));
                    EXPECT_EQ(status(id), 1);
                });
            s.press("?Cli_Zapisz");
        });
        EXPECT_EQ(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 15 AND POE_GIDNumer = " + std::to_string(id)), kraj);
    }
}

// Where the record empties an unknown country, a stored name the table does not have is emptied at
// opening and the acceptance then asks for a country (8458, status back, nothing accepted); a
// known name stays selected; an empty or unreadable table cannot tell a country unknown and keeps
// it. Without the switch the unknown name stays (the list test above).
TEST_F(AddressTest, AnUnknownCountryEmptiedAtOpeningWhereTheRecordSaysSo) {
    enum class Tabela { Pelna, Nieczytelna, Pusta };
    struct Przypadek {
        const char* zapisany;
        Tabela tabela;
        const char* pokazany;
    };
    Short m = 2;
    // The emptied table last: nothing puts its rows back.
    for (const auto& p : {Przypadek{"Atlantyda", Tabela::Pelna, ""}, Przypadek{"Polska", Tabela::Pelna, "Polska"},
                          Przypadek{"Atlantyda", Tabela::Nieczytelna, "Atlantyda"},
                          Przypadek{"Atlantyda", Tabela::Pusta, "Atlantyda"}}) {
        SCOPED_TRACE(p.zapisany + std::string(" ") + std::to_string(int(p.tabela)));
        const Long id = zapisanaWersji(VNieznanyKraj, 2015, ++m);
        ustawKraj(id, p.zapisany);
        host::svc::clearShownMessages();
        if (p.tabela == Tabela::Nieczytelna) host::db::execRaw("ALTER TABLE HYK.KrajeCelne RENAME TO KrajeCelneX");
        if (p.tabela == Tabela::Pusta) host::db::execRaw("DELETE FROM HYK.KrajeCelne");
        uruchomFormeWersji(VNieznanyKraj, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                 EXPECT_EQ(host::CLIP(forma.d.Tekst[15]), p.pokazany);
                 EXPECT_EQ(w.text("?VAT7:Tekst_15"), p.pokazany);
             })
                .select("?sStatus", 2)
                .check([&](Window& w) {
                    const bool pusty = *p.pokazany == '\0';
                    EXPECT_EQ(pokazano(8458), pusty);
                    EXPECT_EQ(status(id), pusty ? 0 : 1);
                    if (pusty) {
                        EXPECT_EQ(w.text("?sStatus"), "Bufor");
                    }
                });
            *p.pokazany == '\0' ? s.close() : s.press("?Cli_Zapisz");
        });
        if (p.tabela == Tabela::Nieczytelna) host::db::execRaw("ALTER TABLE HYK.KrajeCelneX RENAME TO KrajeCelne");
    }
}

// The records: VAT-7D (3), (2) and (1) empty a country the customs countries do not name, VAT-7D (4)
// keeps it.
TEST_F(AddressTest, AnUnknownCountryOnTheQuarterlyReturnsWithAdvances) {
    for (auto [v, pokazany] : {std::pair{&vat7::kVat7D_3, ""}, std::pair{&vat7::kVat7D_2, ""}, std::pair{&vat7::kVat7D_1, ""},
                               std::pair{&vat7::kVat7D_4, "Atlantyda"}}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, rokOkresu(*v), okres(*v));
        ustawKraj(id, "Atlantyda");
        uruchomFormeWersji(*v, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window&) { EXPECT_EQ(host::CLIP(forma.d.Tekst[15]), pokazany); });
            s.close();
        });
    }
}

}  // namespace
