#include "host/erp/document_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/test_dialogs.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/global_request.h"
#include "host/test/harness.h"

namespace {

using namespace host;

class DocumentRulesTest : public test::DbTest {
protected:
    static void dokument(Short typ, Long numer, Long spinacz, Long nr) {
        db::execParams("INSERT INTO HYK.TraNag (TrN_GIDTyp, TrN_GIDFirma, TrN_GIDNumer, TrN_SpiTyp, TrN_SpiNumer, "
                       "TrN_TrNTyp, TrN_TrNNumer, TrN_TrNRok, TrN_TrNMiesiac) VALUES (?, 1, ?, ?, ?, 13, ?, 2026, 3)",
                       {std::int64_t(typ), std::int64_t(numer), std::int64_t(spinacz ? 2034 : 0),
                        std::int64_t(spinacz), std::int64_t(nr)});
    }
};

TEST_F(DocumentRulesTest, CollectiveDocumentsAreKnownByTheirType) {
    auto czy = bind<erp::CzySpinacz>(erp::CzySpinaczNazwa);
    struct Przypadek {
        Short typ, rodzaj;
        Byte spinacz;
    };
    for (const auto& p : {Przypadek{1489, 0, 1}, Przypadek{2001, 13, 1}, Przypadek{2005, 0, 1},
                          Przypadek{2034, 13, 1}, Przypadek{2035, 0, 1}, Przypadek{2043, 0, 0},
                          Przypadek{1497, 0, 0}, Przypadek{2033, 13, 0}, Przypadek{3376, 0, 0},
                          Przypadek{0, 0, 0}})
        EXPECT_EQ(czy(p.typ, p.rodzaj), p.spinacz) << p.typ;
}

// The documents a collective document gathers are offered by number; the chosen one is left in
// the buffer with answer 1; a cancelled pick, or nothing gathered, answers 2 and keeps the buffer.
TEST_F(DocumentRulesTest, TheRelatedDocumentListLeavesThePickedDocumentInTheBuffer) {
    dokument(2034, 100, 0, 1);
    dokument(2033, 101, 100, 7);
    dokument(2033, 102, 100, 8);
    dokument(2033, 103, 0, 9);
    dokument(2034, 100 + 4, 0, 2);
    auto lista = bind<erp::ListaZwiazanych>(erp::ListaZwiazanychNazwa);
    const std::string spinacz = gidToText(Gid{2034, 1, 100, 0});
    test::DialogAnswers d;
    d.answer("2").answer(std::nullopt).answer("9");
    auto& n = db::buf<TraNag>();
    n = TraNag{};
    EXPECT_EQ(lista(spinacz, request::Select), response::Completed);
    EXPECT_EQ(n.GIDNumer, 102);
    EXPECT_EQ(n.TrNNumer, 8);
    ASSERT_EQ(d.asked.size(), 1u);
    EXPECT_NE(d.asked[0].title.find("1. "), std::string::npos);
    EXPECT_NE(d.asked[0].title.find("2. "), std::string::npos);
    EXPECT_EQ(d.asked[0].title.find("3. "), std::string::npos);
    // Cancelled, and an answer that names no row.
    EXPECT_EQ(lista(spinacz, request::Select), response::Cancelled);
    EXPECT_EQ(lista(spinacz, request::Select), response::Cancelled);
    EXPECT_EQ(n.GIDNumer, 102);
    // A collective document that gathers nothing asks nothing.
    EXPECT_EQ(lista(gidToText(Gid{2034, 1, 104, 0}), request::Select), response::Cancelled);
    EXPECT_EQ(d.asked.size(), 3u);
    EXPECT_EQ(n.GIDNumer, 102);
}

// No anonymised contractors and no rights per payment type in this host.
TEST_F(DocumentRulesTest, ContractorsAreNotAnonymisedAndPaymentsMayBeSeen) {
    EXPECT_EQ(bind<erp::CzyAnonim>(erp::CzyAnonimNazwa)(32, 7), 0);
    EXPECT_EQ(bind<erp::PrawoDoPlatnosci>(erp::PrawoDoPlatnosciNazwa)(435), 1);
}

}  // namespace
