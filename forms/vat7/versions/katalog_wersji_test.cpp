// Where each version is found, by one rule over a row per version: its export, its row in the
// host's directory of form versions with the generation, the procedure both dispatchers (the newer
// and the older list) open for it, the recent-objects text and the XML writer of the same version.
#include <optional>
#include <string>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"
#include "host/rt/form_versions.h"

namespace {

struct OstatnieWKatalogu {
    Long numer;
    Short rok, okres;
    const char* tekst;
};

// What the dispatchers are asked: none, the periodic procedure, or that and the form table.
enum class DyspozytorWersji { Brak, Okresowa, OkresowaIFormularz };

struct WersjaWKatalogu {
    const vat7::FormVersion* rekord;
    const char* procedura;
    const char* generacja;
    DyspozytorWersji dyspozytor;
    std::optional<host::FormPeriod> okres;  // the directory's period (none: not looked at)
    std::optional<OstatnieWKatalogu> ostatnie;
    const char *kod, *schemat, *przestrzen;
};

const WersjaWKatalogu WersjeWKatalogu[] = {
    {&vat7::v13, "VAT_7_13", "G13", DyspozytorWersji::OkresowaIFormularz, {},
     OstatnieWKatalogu{77, 2013, 3, "2768:77:0:VAT-7 (13) 03/2013:R_Deklaracje.ico"}, "VAT-7 (13)", "1-0E", "/wzor/2013/01/17/1085/"},
    {&vat7::v14, "VAT_7_14", "G14", DyspozytorWersji::Brak, {}, {}, "VAT-7 (14)", "1-0E", "/wzor/2013/04/09/1113/"},
    {&vat7k::v7, "VAT_7K_7", "G13", DyspozytorWersji::OkresowaIFormularz, {},
     OstatnieWKatalogu{77, 2013, 1, "7696:77:0:VAT-7K (7) I/2013:R_Deklaracje.ico"}, "VAT-7K (7)", "1-0E", "/wzor/2013/01/17/1084/"},
    {&vat7k::v8, "VAT_7K_8", "G14", DyspozytorWersji::OkresowaIFormularz, {}, {}, "VAT-7K (8)", "1-0E", "/wzor/2013/04/09/1114/"},
    {&vat7k::v9, "VAT_7K_9", "G15", DyspozytorWersji::OkresowaIFormularz, {},
     OstatnieWKatalogu{77, 2015, 4, "7696:77:0:VAT-7K (9) IV/2015:R_Deklaracje.ico"}, "VAT-7K (9)", "1-0E", "/wzor/2015/07/09/2480/"},
    {&vat7k::v10, "VAT_7K_10", "G16", DyspozytorWersji::Okresowa, host::FormPeriod::Quarterly,
     OstatnieWKatalogu{1520, 2016, 2, "7696:1520:0:VAT-7K (10) II/2016:R_Deklaracje.ico"}, "VAT-7K (10)", "1-0E",
     "/wzor/2016/01/18/3119/"},
};

class WersjaWKataloguTest : public ::testing::TestWithParam<WersjaWKatalogu> {};

TEST_P(WersjaWKataloguTest, DirectoryDispatchersAndXmlWriterOfTheVersion) {
    const WersjaWKatalogu& k = GetParam();
    const auto& id = k.rekord->id;
    EXPECT_EQ(vat7::findVersion(id.gidTyp, id.ponWersja), k.rekord);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>(k.procedura)));
    const auto e = host::findFormVersion(id.gidTyp, id.ponWersja);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, k.procedura);
    EXPECT_EQ(e->generacja, k.generacja);
    if (k.okres) {
        EXPECT_EQ(e->okres, *k.okres);
    }
    if (k.dyspozytor != DyspozytorWersji::Brak) {
        for (auto lista : {vatlist::Lista::Nowsza, vatlist::Lista::Starsza}) {
            EXPECT_EQ(vatlist::WybierzProcedureOkresowa(id.gidTyp, id.ponWersja, lista).procedura, k.procedura);
            if (k.dyspozytor != DyspozytorWersji::OkresowaIFormularz) continue;
            auto tabela = vatlist::WybierzFormularz(id.gidTyp, id.ponWersja, lista, false);
            ASSERT_EQ(tabela.rodzaj, vatlist::WyborFormularza::Rodzaj::Formularz);
            EXPECT_EQ(std::string(tabela.wiersz->procedura), k.procedura);
        }
    }
    if (k.ostatnie) {
        EXPECT_EQ(vat7::recentObjectText(*k.rekord, k.ostatnie->numer, k.ostatnie->rok, k.ostatnie->okres), k.ostatnie->tekst);
    }
    const auto* xml = vatxml::wersje::wersjaDokumentu(id.gidTyp, id.ponWersja);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), k.kod);
    EXPECT_EQ(std::string(xml->wersjaSchemy), k.schemat);
    EXPECT_EQ(std::string(xml->przestrzen), k.przestrzen);
    EXPECT_EQ(xml->zestaw, &vatxml::wersje::ZestawA);
}

void PrintTo(const WersjaWKatalogu& k, std::ostream* os) { *os << k.procedura; }

std::string nazwaWKatalogu(const ::testing::TestParamInfo<WersjaWKatalogu>& i) {
    std::string n(i.param.procedura);
    for (char& c : n)
        if (c == '_') c = 'x';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Wersje, WersjaWKataloguTest, ::testing::ValuesIn(WersjeWKatalogu), nazwaWKatalogu);

}  // namespace
