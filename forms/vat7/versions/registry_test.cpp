// The version records as the dispatcher and the forms find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/vatlist/Dispatcher.h"
#include "forms/vat7/versions/registry.h"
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
    EXPECT_EQ(vat7::findVersion(2768, 17), nullptr);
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
// PON_Wersja 18 in VAT_7_17, 19 in VAT_7_18, 20 in VAT_7_19, 21 in VAT_7_20.
TEST(Vat7Versions, DispatcherRowsAgreeWithTheRecords) {
    for (const vat7::FormVersion* v : {&vat7::v20, &vat7::v19, &vat7::v18, &vat7::v17}) {
        auto tabela = vatlist::WybierzFormularz(v->id.gidTyp, v->id.ponWersja, vatlist::Lista::Nowsza, false);
        ASSERT_EQ(tabela.rodzaj, vatlist::WyborFormularza::Rodzaj::Formularz) << v->id.exportName;
        EXPECT_EQ(std::string(tabela.wiersz->procedura), v->id.exportName);
        auto wybor = vatlist::WybierzProcedureOkresowa(v->id.gidTyp, v->id.ponWersja, vatlist::Lista::Nowsza);
        EXPECT_TRUE(wybor.zKatalogu);
        EXPECT_EQ(wybor.procedura, v->id.exportName);
    }
}

}  // namespace
