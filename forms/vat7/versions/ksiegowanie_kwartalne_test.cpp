// The posting controls of an accepted quarterly declaration of VAT-7K (5) and VAT-7D (4) as the
// user meets them on the "Księgowość" tab: "Księguj" opens only with a posting scheme and
// pre-postings, never on a posted declaration; the scheme, the journal, "Nowy" and the delete group
// follow the posted flag alone; "Karta" needs a pre-posting.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7k_5.h"
#include "forms/vat7/window/form_test.h"

namespace {

using host::ui::Window;

class KsiegowanieKwartalne : public vat7::test::FormTest {};

TEST_F(KsiegowanieKwartalne, PostingButtonNeedsASchemeAndPrePostingsTheListFollowsThePostedFlag) {
    struct Przypadek {
        const char* opis;
        bool schemat, predekrety, zaksiegowana;
        bool ksieguj;
    };
    const Przypadek przypadki[] = {
        {"bez schematu i predekretów", false, false, false, false},
        {"bez schematu", false, true, false, false},
        {"schemat bez predekretów", true, false, false, false},
        {"schemat z predekretami", true, true, false, true},
        {"zaksięgowana", true, true, true, false},
    };
    struct Wersja {
        const vat7::FormVersion* v;
        Short rok;
    };
    for (const Wersja& wersja : {Wersja{&vat7k::v5, 2019}, Wersja{&vat7::kVat7D_4, 2014}}) {
        const vat7::FormVersion& v = *wersja.v;
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(v.id.procedureName) + ": " + p.opis);
            const Long id = zapisanaWersji(v, wersja.rok, 2);
            host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = ?, PON_SchematTyp = ?, "
                                 "PON_SchematNumer = ? WHERE PON_GIDNumer = ?",
                                 {std::int64_t{p.zaksiegowana}, std::int64_t{p.schemat ? v.id.gidTyp : 0},
                                  std::int64_t{p.schemat ? 7 : 0}, std::int64_t{id}});
            if (p.predekrety) predekret(id, 1, "221", "222", "100.00", 0, v.id.gidTyp);
            otworzWersje(v, id, [&](host::test::UiScript& s) {
                s.check([&](Window& w) {
                    EXPECT_EQ(w.enabled("?KsiegujButton"), p.ksieguj);
                    for (auto c : {"?Insert", "?DeleteGroup", "?sSchemat", "?PON:Dziennik"})
                        EXPECT_EQ(w.enabled(c), !p.zaksiegowana) << c;
                    EXPECT_EQ(w.enabled("?Change"), p.predekrety);
                    EXPECT_EQ(w.enabled("?DekretWynikowy"), p.zaksiegowana);
                });
                s.close();
            });
        }
    }
}

}  // namespace
