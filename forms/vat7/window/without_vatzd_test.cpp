// A form without the VAT-ZD attachment: its saves write no VAT-ZD child, its window loads no
// positions, and its status changes neither count nor test correction documents, delete positions
// nor move a VAT-ZD status. Shown on a record made from VAT-7 (20), next to VAT-7 (20) itself.
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

vat7::FormVersion bezVatZd() {
    vat7::FormVersion v = vat7::v20;
    v.features.vatZd = vat7::VatZdMode::None;
    v.id.vatZdVersion = 0;
    v.id.listZdSums = v.id.listZdPositions = 0;
    v.id.transactions[2] = {};
    return v;
}

class WithoutVatZdTest : public FormTest {
protected:
    const vat7::FormVersion bez = bezVatZd();
    static long dzieci(Long id) {
        return ile("SELECT count(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = " + std::to_string(id));
    }
    static long status(Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); }
    // The declaration opened for a change in the form of `v`.
    void zmien(const vat7::FormVersion& v, Long id, std::function<void(host::test::UiScript&)> kroki) {
        czytaj(id);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7_20");
        kroki(s);
        vat7::Vat7Form f{v, rok, miesiac};
        EXPECT_EQ(f.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
};

// The record says what the engine refuses: without VAT-ZD no child version, lists nor positions
// transaction.
TEST_F(WithoutVatZdTest, TheRecordNamesNoVatZdChildListsNorTransaction) {
    EXPECT_TRUE(vat7::engineSupports(bez));
    vat7::FormVersion v = bez;
    v.id.vatZdVersion = 1;
    EXPECT_FALSE(vat7::engineSupports(v));
    v = bez;
    v.id.listZdPositions = 46;
    EXPECT_FALSE(vat7::engineSupports(v));
    v = bez;
    v.id.transactions[2] = "VAT_7_20_3";
    EXPECT_FALSE(vat7::engineSupports(v));
}

// Box 195 "tak" and acceptance: VAT-7 (20) writes its child at the save in "Bufor" and shows its
// VAT-ZD status accepted, and the accepting save takes the child that has no position; the form
// without VAT-ZD writes no child and leaves the status as it is.
TEST_F(WithoutVatZdTest, SaveAndAcceptanceWriteNoVatZdChild) {
    struct Przypadek {
        const vat7::FormVersion* v;
        long dzieci, poAkceptacji;
        const char* statusZD;
    };
    const Przypadek przypadki[] = {{&vat7::v20, 1, 0, "Zaakceptowana"}, {&bez, 0, 0, "Bufor"}};
    Short m = 10;
    for (const auto& c : przypadki) {
        const bool zZalacznikiem = c.v == &vat7::v20;
        const Long id = zapisanaWersji(*c.v, 2020, ++m, [](vat7::FormData& d) {
            d.Liczba[195] = Decimal(1);
            d.Liczba[94] = Decimal(100);
        });
        EXPECT_EQ(dzieci(id), c.dzieci) << zZalacznikiem;
        zmien(*c.v, id, [&](host::test::UiScript& s) {
            s.select("?sStatus", 2).check([&](Window& w) {
                EXPECT_EQ(status(id), 1) << zZalacznikiem;
                EXPECT_EQ(platnosci(id).size(), 1u) << zZalacznikiem;
                EXPECT_EQ(w.text("?sZDStatus"), c.statusZD) << zZalacznikiem;
            });
            s.press("?Cli_Zapisz");
        });
        EXPECT_EQ(dzieci(id), c.poAkceptacji) << zZalacznikiem;
    }
}

// An approved declaration whose VAT-ZD child has a position and a correction document: VAT-7 (20)
// shows the position and offers no cancellation; the form without VAT-ZD reads none of it, offers
// "Anulowana" and cancels, leaving the rows it does not own as they are.
TEST_F(WithoutVatZdTest, CancellationTestsNoCorrectionDocumentsAndDeletesNoPositions) {
    const Long id = zapisana(2020, 12, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    const Long adres = Long(ile("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy"));
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_TRPNumer, PED_NrFaktury, "
                         "PED_DataWystawienia) VALUES (?, 1, 0, ?, 1, 'FS-1/12/2020', ?)",
                         {std::int64_t{zd}, std::int64_t{adres}, std::int64_t{host::dayNumber(2020, 6, 1)}});
    host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, "
                         "PEV_Vat) VALUES (?, 1, 1, 23, 1, 100, 23)",
                         {std::int64_t{zd}});
    host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) "
                         "VALUES (2041, 1, 70020, 35, ?)",
                         {std::int64_t{zd}});
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    auto pozycje = [&] { return ile("SELECT count(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)); };
    zmien(vat7::v20, id, [&](host::test::UiScript& s) {
        s.check([](Window& w) {
             EXPECT_EQ(w.from("?sStatus"), std::vector<std::string>{"Zatwierdzona"});
             EXPECT_EQ(w.list("?bqWierzyciel")->rows(), 1u);
         }).close();
    });
    zmien(bez, id, [&](host::test::UiScript& s) {
        s.check([](Window& w) {
             EXPECT_EQ(w.from("?sStatus"), (std::vector<std::string>{"Zatwierdzona", "Anulowana"}));
             const auto* lista = w.list("?bqWierzyciel");
             EXPECT_TRUE(lista == nullptr || lista->rows() == 0);
         })
            .select("?sStatus", 2)
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Anulowana");
                EXPECT_EQ(status(id), 3);
            })
            .press("?Cli_Zapisz");
    });
    EXPECT_EQ(pozycje(), 1);
    EXPECT_EQ(dzieci(id), 1);
}

}  // namespace
