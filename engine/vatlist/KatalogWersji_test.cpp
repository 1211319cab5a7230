// The dispatcher opens VAT-7 family versions through the form-version directory that the forms
// library fills when it loads (this binary loads both libraries).
#include <gtest/gtest.h>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace vatlist {

namespace {

TEST(KatalogWersji, DirectoryAndDispatchTableNameTheSameProcedure) {
    auto rekordy = host::formVersions();
    ASSERT_FALSE(rekordy.empty());
    for (auto& r : rekordy) {
        // Forms called with the tax kind (VAT-27) open through the table alone, some only with
        // the company's grouped switch on; the directory still names the same procedure.
        const bool okresowa = vatlist::DeklaracjaOkresowa(r.gidTyp);
        auto tabela = vatlist::WybierzFormularz(r.gidTyp, r.wersja, Lista::Nowsza, !okresowa);
        ASSERT_EQ(tabela.rodzaj, WyborFormularza::Rodzaj::Formularz) << r.procedura;
        EXPECT_EQ(std::string(tabela.wiersz->procedura), r.procedura);
        if (!okresowa) continue;
        auto wybor = vatlist::WybierzProcedureOkresowa(r.gidTyp, r.wersja, Lista::Nowsza);
        EXPECT_TRUE(wybor.zKatalogu);
        EXPECT_EQ(wybor.procedura, r.procedura);
    }
    EXPECT_TRUE(host::findFormVersion(2768, 21).has_value());
}

class KatalogWersjiDyspozytor : public host::test::SeededDbTest {};

TEST_F(KatalogWersjiDyspozytor, OpensVat720ThroughTheDirectory) {
    int wywolania = 0;
    Short rokFormularza = 0, miesiacFormularza = 0;
    host::ExportOverride<vatlist::FormularzOkresowy> formularz("VAT_7_20", [&](Short& rok, Short& miesiac) -> Short {
        ++wywolania;
        rokFormularza = rok;
        miesiacFormularza = miesiac;
        return 0;
    });
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = 2768;
    p.Wersja = 21;
    p.Rok = 2021;
    p.Miesiac = 3;
    host::GLOBALREQUEST() = host::request::Change;
    VAT_7();
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(rokFormularza, 2021);
    EXPECT_EQ(miesiacFormularza, 3);
}

// A version only the directory knows opens in the newer list; the older list keeps its own table.
TEST_F(KatalogWersjiDyspozytor, VersionOnlyInTheDirectory) {
    ASSERT_TRUE(host::registerFormVersion({2768, 99, "VAT_7_PROBA", "Deklaracja VAT-7 (próba)", host::FormPeriod::Monthly, "G20"}));
    int wywolania = 0;
    {
        host::ExportOverride<vatlist::FormularzOkresowy> formularz("VAT_7_PROBA", [&](Short&, Short&) -> Short {
            ++wywolania;
            return 0;
        });
        EXPECT_EQ(vatlist::WybierzProcedureOkresowa(2768, 99, Lista::Nowsza).procedura, "VAT_7_PROBA");
        EXPECT_EQ(vatlist::WybierzProcedureOkresowa(2768, 21, Lista::Starsza).rodzaj,
                  WyborFormularza::Rodzaj::NieobslugiwanaWersja);
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = 2768;
        p.Wersja = 99;
        p.Rok = 2021;
        p.Miesiac = 3;
        host::GLOBALREQUEST() = host::request::Change;
        VAT_7();
    }
    host::removeFormVersion(2768, 99);
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(vatlist::WybierzProcedureOkresowa(2768, 99, Lista::Nowsza).rodzaj,
              WyborFormularza::Rodzaj::NieobslugiwanaWersja);
}

}  // namespace

}  // namespace vatlist
