// The e-sending and receipt items of a declaration across a save: a save of a form that did not
// change them since it loaded them leaves them as stored (the list may have sent the declaration
// or downloaded its receipt meanwhile), writes those that are not stored, and writes what the form
// itself changed. One save routine, every version.
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/versions/vat7_12.h"

namespace {

using namespace vat7;
using host::db::buf;

class Vat7SendingItems : public test::Vat7Test {
protected:
    static void ustawElement(Long id, Short item, const std::string& opis, const char* kwota = "0") {
        host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ?, POE_KwotaL = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                             {opis, Decimal::of(kwota), std::int64_t{item}, std::int64_t{id}});
    }
    static Short pierwszyOdbioru(const FormVersion& v) {
        return v.generation->receipt.empty() ? 0 : v.generation->receipt.front().item;
    }
};

TEST_F(Vat7SendingItems, ASaveKeepsWhatTheFormDidNotChange) {
    std::vector<const FormVersion*> wersje(std::begin(test::WszystkieWersje), std::end(test::WszystkieWersje));
    wersje.push_back(&v12);
    for (const FormVersion* v : wersje) {
        SCOPED_TRACE(v->id.exportName);
        const auto& w = v->generation->eSending;
        // A generation without e-sending items (VAT-7 (8)) has nothing of them to keep.
        if (w.empty()) continue;
        ASSERT_GE(w.size(), 4u);
        wersja = v;
        rok = 2021;
        miesiac = v->period == PeriodKind::Quarterly ? 1 : 3;
        f = std::make_unique<FormData>(*v, rok, miesiac);
        nowa();
        const Long id = zapisz();
        // Every item of the catalogue is stored by the first save, the sending items too (empty).
        EXPECT_EQ(elementy(id).count(w[0].item), 1u);

        auto g = otworz(id);
        // Meanwhile the list sends the declaration and downloads its receipt.
        ustawElement(id, w[0].item, "REF-LISTA");
        ustawElement(id, w[1].item, "200");
        ustawElement(id, w[3].item, "<UPO>lista</UPO>");
        const Short odbior = pierwszyOdbioru(*v);
        if (odbior) ustawElement(id, odbior, "Urząd");
        // One item was never stored (an older save).
        host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                             {std::int64_t{w[2].item}, std::int64_t{id}});
        g->Liczba[94] = Decimal(10);
        ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
        auto e = elementy(id);
        EXPECT_EQ(e[w[0].item].first, "REF-LISTA");
        EXPECT_EQ(e[w[1].item].first, "200");
        EXPECT_EQ(e[w[3].item].first, "<UPO>lista</UPO>");
        if (odbior) {
            EXPECT_EQ(e[odbior].first, "Urząd");
        }
        ASSERT_EQ(e.count(w[2].item), 1u);
        EXPECT_EQ(e[w[2].item].first, "");

        // What the form itself changed is written; the rest again stays.
        g->RefIdWysylki = "REF-FORMA";
        ASSERT_EQ(g->ZapiszFormularz(), Step::GoOn);
        e = elementy(id);
        EXPECT_EQ(e[w[0].item].first, "REF-FORMA");
        EXPECT_EQ(e[w[1].item].first, "200");
        // Nothing is stored twice.
        EXPECT_EQ(ile("SELECT count(*) - count(DISTINCT POE_GIDLp) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)),
                  0);
    }
}

}  // namespace
