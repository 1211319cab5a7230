// The version records as the dispatcher and the forms find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/gen/g14.h"
#include "forms/vat7/gen/g15.h"
#include "forms/vat7/gen/g16.h"
#include "forms/vat7/versions/registry.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

namespace {

struct Tozsamosc {
    const vat7::FormVersion* rekord;
    Short wersja;  // PON_Wersja
    const char* procedura;
    const char* tytul;
    Long idProcedury;
    Short pokazana, poziomRegul;
    Long rozliczenia, predekrety, sumyZd, pozycjeZd;
    Long formatRozliczen, formatPozycjiZd, formatSumZd, formatPredekretow, wartoscFormatu;
    const char* generacja;
    vat7::StatusList statusy;
    vat7::SurplusRule nadwyzka;
    vat7::PostingGate ksiegowanie;
};

TEST(Vat7Versions, RecordsWithTheirIdentity) {
    const Tozsamosc przypadki[] = {
        {&vat7::v20, 21, "VAT_7_20", "Deklaracja VAT-7 (20)", 30824, 20, 20, 305, 306, 307, 308, 0, 0, 0, 0, 0, "G20",
         vat7::StatusList::T20, vat7::SurplusRule::S20, vat7::PostingGate::Journal},
        {&vat7::v19, 20, "VAT_7_19", "Deklaracja VAT-7 (19)", 30820, 19, 19, 296, 293, 295, 294, 33, 142, 76, 13, 32867,
         "G19", vat7::StatusList::T19, vat7::SurplusRule::S19, vat7::PostingGate::Scheme},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.procedura);
        const vat7::FormVersion* v = vat7::findVersion(2768, c.wersja);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v, c.rekord);
        EXPECT_EQ(v->id.exportName, c.procedura);
        EXPECT_EQ(v->id.procedureName, c.procedura);
        EXPECT_EQ(v->id.title, c.tytul);
        EXPECT_EQ(v->id.procedureId, c.idProcedury);
        EXPECT_EQ(v->id.gidTyp, 2768);
        EXPECT_EQ(v->id.taxKind, 1);
        EXPECT_EQ(v->id.ponWersja, c.wersja);
        EXPECT_EQ(v->id.shownVersion, c.pokazana);
        EXPECT_EQ(v->id.ruleLevel, c.poziomRegul);
        // Both versions name their transactions as VAT-7 (18) did.
        EXPECT_EQ(v->id.transactions[0], "VAT_7_18_1");
        EXPECT_EQ(v->id.transactions[1], "VAT_7_18_2");
        EXPECT_EQ(v->id.transactions[2], "VAT_7_18_3");
        EXPECT_EQ(v->id.listPayments, c.rozliczenia);
        EXPECT_EQ(v->id.listPrePostings, c.predekrety);
        EXPECT_EQ(v->id.listZdSums, c.sumyZd);
        EXPECT_EQ(v->id.listZdPositions, c.pozycjeZd);
        EXPECT_EQ(v->listFormats.payments, c.formatRozliczen);
        EXPECT_EQ(v->listFormats.zdPositions, c.formatPozycjiZd);
        EXPECT_EQ(v->listFormats.zdSums, c.formatSumZd);
        EXPECT_EQ(v->listFormats.prePostings, c.formatPredekretow);
        EXPECT_EQ(v->listFormats.value, c.wartoscFormatu);
        EXPECT_EQ(v->id.ordZuVersion, 3);
        EXPECT_EQ(v->id.vatZdVersion, 1);
        EXPECT_EQ(v->id.eSendingBase, 161);
        EXPECT_EQ(v->generation->name, c.generacja);
        EXPECT_EQ(v->policies.statusList, c.statusy);
        EXPECT_EQ(v->policies.surplus, c.nadwyzka);
        EXPECT_EQ(v->policies.postingGate, c.ksiegowanie);
        // Features as VAT-7 (20): status with payments, AFW, posting, generated VAT-ZD, ORD-ZU
        // written, VAT-ZZ/VAT-ZT read only, files, e-sending and receipt; no advances, NAD-ZP
        // or differences.
        const auto& f = v->features;
        EXPECT_TRUE(f.payments && f.afw && f.drill && f.files && f.nieKsieguj && f.ordZu && f.eSending);
        EXPECT_FALSE(f.advances || f.differences || f.nadZp || f.addressSection);
        EXPECT_EQ(f.vatZd, vat7::VatZdMode::Generated);
        EXPECT_EQ(f.zzZt, vat7::ZzZtMode::ReadOnly);
        EXPECT_EQ(f.receipt, vat7::ReceiptMode::GroupAndApproval);
        EXPECT_EQ(v->policies.rounding, vat7::RoundingPolicy::S);
        EXPECT_EQ(v->policies.ratio, vat7::RatioRule::PreviousYearSwitch);
        EXPECT_EQ(v->policies.predecessor, vat7::PredecessorRule::Monthly);
        EXPECT_EQ(v->period, vat7::PeriodKind::Monthly);
        EXPECT_TRUE(vat7::engineSupports(*v));
    }
    // PON_Wersja 19 is VAT-7 (18) and 18 VAT-7 (17), whose records differ in more than this table
    // holds.
    EXPECT_EQ(vat7::findVersion(2768, 19), &vat7::v18);
    EXPECT_EQ(vat7::findVersion(2768, 18), &vat7::v17);
    EXPECT_EQ(vat7::findVersion(2768, 17), &vat7::v16);
    EXPECT_EQ(vat7::findVersion(2768, 16), &vat7::v15);
    EXPECT_EQ(vat7::findVersion(2768, 15), &vat7::v14);
    // PON_Wersja 12 is VAT-7 (11); VAT-7K (5) stores its own version (vat7_11_test.cpp).
    EXPECT_EQ(vat7::findVersion(2768, 12), &vat7::v11);
    EXPECT_EQ(vat7::findVersion(7696, 5), &vat7k::v5);
    // PON_Wersja 11 is VAT-7 (10) (vat7_10_test.cpp).
    EXPECT_EQ(vat7::findVersion(2768, 11), &vat7::v10);
    EXPECT_EQ(vat7::findVersion(7696, 4), &vat7k::v3);
    // PON_Wersja 10 is VAT-7 (9) (vat7_9_test.cpp).
    EXPECT_EQ(vat7::findVersion(2768, 10), &vat7::v9);
    // PON_Wersja 9 is VAT-7 (8) (vat7_8_test.cpp).
    EXPECT_EQ(vat7::findVersion(2768, 9), &vat7::v8);
    // The oldest forms store their own internal version: 6 is VAT-7 (6) (vat7_6_test.cpp), 7 VAT-7 (6a),
    // 8 VAT-7 (7) (vat7_7_test.cpp), 4 VAT-7 (4) (vat7_4_test.cpp).
    EXPECT_EQ(vat7::findVersion(2768, 6), &vat7::v6);
    EXPECT_EQ(vat7::findVersion(2768, 7), &vat7::v6a);
    EXPECT_EQ(vat7::findVersion(2768, 4), &vat7::v4);
    EXPECT_EQ(vat7::findVersion(2768, 8), &vat7::v7);
}

// VAT-7 (18) to (14) as the dispatcher finds them (PON_Wersja 19 to 15);
// what the window, the computation and the lists take from the record; the XML file of such a
// declaration is written by the writer of the same version.
TEST(Vat7Versions, RecordsOfVersions18To14) {
    const struct {
        const vat7::FormVersion* rekord;
        Short wersja, pokazana;
        Byte poziomRegul;
        const char* procedura;
        const char* tytul;
        Long idProcedury;
        std::array<std::string_view, 3> transakcje;
        std::array<Long, 4> listy;  // payments, pre-postings, VAT-ZD totals, VAT-ZD positions
        Short ordZu;
        const vat7::Generation* generacja;
        const char* schemat;
        const char* przestrzen;
        const char* ostatnie;
    } przypadki[] = {
        {&vat7::v18, 19, 18, 18, "VAT_7_18", "Deklaracja VAT-7 (18)", 30774, {"VAT_7_18_1", "VAT_7_18_2", "VAT_7_18_3"},
         {285, 288, 287, 286}, 3, &vat7::G18, "1-1E", "/wzor/2018/08/27/5658/",
         "2768:4711:0:VAT-7 (18) 03/2017:R_Deklaracje.ico"},
        {&vat7::v17, 18, 17, 17, "VAT_7_17", "Deklaracja VAT-7 (17)", 8681, {"VAT_7_17_1", "VAT_7_17_2", "VAT_7_17_3"},
         {230, 227, 228, 229}, 3, &vat7::G17, "1-0E", "/wzor/2016/08/05/3412/",
         "2768:4711:0:VAT-7 (17) 03/2017:R_Deklaracje.ico"},
        {&vat7::v16, 17, 16, 16, "VAT_7_16", "Deklaracja VAT-7 (16)", 8678, {"VAT_7_16_1", "VAT_7_16_2", "VAT_7_16_3"},
         {210, 211, 213, 212}, 2, &vat7::G16, "1-0E", "/wzor/2016/01/18/3120/",
         "2768:4711:0:VAT-7 (16) 03/2017:R_Deklaracje.ico"},
        {&vat7::v15, 16, 15, 16, "VAT_7_15", "Deklaracja VAT-7 (15)", 8673, {"VAT_7_15_1", "VAT_7_15_2", "VAT_7_15_3"},
         {191, 180, 192, 146}, 2, &vat7::G15, "1-1E", "/wzor/2015/09/04/2567/", "2768:4711:0:VAT-7 (15) 03/2017:R_Deklaracje.ico"},
        {&vat7::v14, 15, 14, 0, "VAT_7_14", "Deklaracja VAT-7 (14)", 8665, {"VAT_7_14_1", "VAT_7_14_2", "VAT_7_14_3"},
         {91, 80, 92, 46}, 2, &vat7::G14, "1-0E", "/wzor/2013/04/09/1113/", "2768:4711:0:VAT-7 (14) 03/2017:R_Deklaracje.ico"},
    };
    const auto wszystkie = vat7::registeredVersions();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.procedura);
        const auto& v = *c.rekord;
        EXPECT_EQ(vat7::findVersion(2768, c.wersja), &v);
        EXPECT_NE(std::find(wszystkie.begin(), wszystkie.end(), &v), wszystkie.end());
        EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>(c.procedura)));
        const auto& id = v.id;
        EXPECT_EQ(id.exportName, c.procedura);
        EXPECT_EQ(id.procedureName, c.procedura);
        EXPECT_EQ(id.title, c.tytul);
        EXPECT_EQ(id.procedureId, c.idProcedury);
        EXPECT_EQ(std::make_tuple(id.gidTyp, id.taxKind, id.ponWersja, id.shownVersion, id.ruleLevel),
                  std::make_tuple(Short(2768), Short(1), c.wersja, c.pokazana, c.poziomRegul));
        EXPECT_EQ(id.transactions, c.transakcje);
        EXPECT_EQ((std::array<Long, 4>{id.listPayments, id.listPrePostings, id.listZdSums, id.listZdPositions}), c.listy);
        EXPECT_EQ(std::make_tuple(id.ordZuVersion, id.vatZdVersion, v.kindData.vatZzVersion, v.kindData.vatZtVersion),
                  std::make_tuple(c.ordZu, Short(1), Short(5), Short(5)));
        EXPECT_EQ(v.generation, c.generacja);
        const auto* xml = vatxml::wersje::wersjaDokumentu(id.gidTyp, id.ponWersja);
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7 (" + std::to_string(id.shownVersion) + ")");
        EXPECT_EQ(std::string(xml->wersjaSchemy), c.schemat);
        EXPECT_EQ(std::string(xml->przestrzen), c.przestrzen);
        // The recent-objects text names the version shown.
        EXPECT_EQ(vat7::recentObjectText(v, 4711, 2017, 3), c.ostatnie);
    }
}

TEST(Vat7Versions, EveryRecordIsInTheDirectory) {
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (vat7::findVersion(v->id.gidTyp, v->id.ponWersja) != v) continue;  // an edition (below)
        auto e = host::findFormVersion(v->id.gidTyp, v->id.ponWersja);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, v->id.exportName);
        EXPECT_EQ(e->tytul, v->id.title);
        EXPECT_EQ(e->generacja, v->generation->name);
    }
    EXPECT_FALSE(vat7::registerVersion(vat7::v20));  // a (type, version) is taken once
    EXPECT_FALSE(vat7::registerVersion(vat7::v19));
    EXPECT_FALSE(vat7::registerVersion(vat7::v18));
    EXPECT_FALSE(vat7::registerVersion(vat7::v17));
    EXPECT_FALSE(vat7::registerVersion(vat7::v16));
    EXPECT_FALSE(vat7::registerVersion(vat7::v15));
    EXPECT_FALSE(vat7::registerVersion(vat7::v14));
    EXPECT_FALSE(vat7::registerVersion(vat7k::v10));
    EXPECT_FALSE(vat7::registerVersion(vat7k::v9));
    EXPECT_FALSE(vat7::registerVersion(vat7::v13));
    EXPECT_FALSE(vat7::registerVersion(vat7k::v7));
    EXPECT_FALSE(vat7::registerVersion(vat7k::v8));
    EXPECT_FALSE(vat7::registerVersion(vat7::v12));
    EXPECT_FALSE(vat7::registerVersion(vat7k::v6));
    EXPECT_FALSE(vat7::registerVersion(vat7::v11));
    EXPECT_FALSE(vat7::registerVersion(vat7k::v5));
    EXPECT_FALSE(vat7::registerVersion(vat7::v10));
    EXPECT_FALSE(vat7::registerVersion(vat7k::v3));
    EXPECT_FALSE(vat7::registerVersion(vat7::v9));
    EXPECT_FALSE(vat7::registerVersion(vat7::v8));
    EXPECT_FALSE(vat7::registerVersion(vat7::v4));
    EXPECT_FALSE(vat7::registerVersion(vat7::v7));
    EXPECT_FALSE(vat7::registerVersion(vat7::kVat7D_7));
    EXPECT_FALSE(vat7::registerVersion(vat7::kVat7D_6));
    EXPECT_FALSE(vat7::registerVersion(vat7::kVat7D_5));
    EXPECT_FALSE(vat7::registerVersion(vat7::kVat7D_4));
    EXPECT_FALSE(vat7::registerVersion(vat7::kVat7D_3));
    EXPECT_FALSE(vat7::registerVersion(vat7::kVat7D_2));
    EXPECT_FALSE(vat7::registerVersion(vat7::kVat7D_1));
}

// The two editions of VAT-7 (17) are listed with the others, but the declarations they store
// (PON_Wersja 18) open in VAT-7 (17), in the directory as in the registry; each is listed once.
TEST(Vat7Versions, EditionsAreListedButNeverAnsweredForTheirVersion) {
    const auto wszystkie = vat7::registeredVersions();
    for (const vat7::FormVersion* v : {&vat7::v17_2018b, &vat7::v17_2018}) {
        SCOPED_TRACE(v->id.exportName);
        EXPECT_EQ(std::count(wszystkie.begin(), wszystkie.end(), v), 1);
        EXPECT_EQ(v->id.ponWersja, 18);
        EXPECT_FALSE(vat7::registerUndispatched(*v));
    }
    EXPECT_EQ(vat7::findVersion(2768, 18), &vat7::v17);
    auto e = host::findFormVersion(2768, 18);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_17");
    auto wybor = vatlist::WybierzProcedureOkresowa(2768, 18, vatlist::Lista::Nowsza);
    EXPECT_EQ(wybor.procedura, "VAT_7_17");
}

// The dispatcher's own table and the directory open the same procedure for a stored declaration:
// PON_Wersja 9 in VAT_7_8, 10 in VAT_7_9, 11 in VAT_7_10, 12 in VAT_7_11, 13 in VAT_7_12, 14 in VAT_7_13, 15 in VAT_7_14, 16 in VAT_7_15, 17 in VAT_7_16, 18 in
// VAT_7_17, 19 in VAT_7_18, 20 in VAT_7_19, 21 in VAT_7_20; VAT-7K 13 to 5 in VAT_7K_13 to VAT_7K_5, 4 in VAT_7K_3;
// VAT-7 6 in VAT_7_6, 7 in VAT_7_6A, 8 in VAT_7_7, 4 in VAT_7_4; VAT-7D 8 to 2 in VAT_7D_8 to VAT_7D_2, 1 in VAT_7D.
TEST(Vat7Versions, DispatcherRowsAgreeWithTheRecords) {
    for (const vat7::FormVersion* v :
         {&vat7::v20, &vat7::v19, &vat7::v18, &vat7::v17, &vat7::v16, &vat7::v15, &vat7::v14, &vat7::v13, &vat7k::v13,
          &vat7k::v12, &vat7k::v11, &vat7k::v10, &vat7k::v9, &vat7k::v8, &vat7k::v7, &vat7::v12, &vat7k::v6,
          &vat7::v11, &vat7k::v5, &vat7::v10, &vat7k::v3, &vat7::v9, &vat7::v8, &vat7::v6, &vat7::v6a, &vat7::v7, &vat7::v4, &vat7::kVat7D_8,
           &vat7::kVat7D_7, &vat7::kVat7D_6, &vat7::kVat7D_5, &vat7::kVat7D_4, &vat7::kVat7D_3,
           &vat7::kVat7D_2, &vat7::kVat7D_1}) {
        auto tabela = vatlist::WybierzFormularz(v->id.gidTyp, v->id.ponWersja, vatlist::Lista::Nowsza, false);
        ASSERT_EQ(tabela.rodzaj, vatlist::WyborFormularza::Rodzaj::Formularz) << v->id.exportName;
        EXPECT_EQ(std::string(tabela.wiersz->procedura), v->id.exportName);
        auto wybor = vatlist::WybierzProcedureOkresowa(v->id.gidTyp, v->id.ponWersja, vatlist::Lista::Nowsza);
        EXPECT_TRUE(wybor.zKatalogu);
        EXPECT_EQ(wybor.procedura, v->id.exportName);
    }
}

}  // namespace

// A refund line is made from a box of the form's own generation only: an item another form or
// program stored under the declaration (box 151, the VAT account of the newest forms) is no
// refund of a form that has no such box.
TEST(Vat7Versions, RefundLinesComeFromTheFormsOwnBoxes) {
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        if (v->hooks.paymentLines) continue;  // the record's own lines (VAT-7D, the differences)
        SCOPED_TRACE(std::string(v->id.exportName));
        for (const auto& z : v->refundTerms) {
            bool jest = false;
            for (const auto& w : v->generation->catalogue) jest = jest || w.item == z.item;
            EXPECT_TRUE(jest) << "refund term of item " << z.item << " outside generation " << v->generation->name;
        }
    }
}
