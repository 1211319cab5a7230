#include "host/erp/offices.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/erp/test_dialogs.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/test/harness.h"

namespace {

using namespace host;

class OfficesTest : public test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        erp::resetOfficeList();
    }
};

TEST_F(OfficesTest, TheOfficeListOpensAtTheAcronymAndLeavesTheChosenOfficeInTheBuffer) {
    test::DialogAnswers d;
    d.answer("mucs warszawa").answer(std::nullopt).answer("2");
    auto lista = bind<erp::ListaUrzedow>(erp::ListaUrzedowNazwa);
    auto& u = db::buf<Urzedy>();
    u = Urzedy{};
    u.Akronim = "US W-wa Śródmieście";
    GLOBALREQUEST() = request::Select;
    lista(1);
    EXPECT_EQ(GLOBALRESPONSE(), response::Completed);
    EXPECT_EQ(u.GIDNumer, 3);
    EXPECT_EQ(CLIP(u.Nazwa), "Mazowiecki Urząd Celno-Skarbowy w Warszawie");
    EXPECT_EQ(d.asked.at(0).initial, "US W-wa Śródmieście");
    // Cancelled: response 2, the buffer as it was.
    lista(1);
    EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
    EXPECT_EQ(u.GIDNumer, 3);
    EXPECT_EQ(d.asked.at(1).initial, "MUCS WARSZAWA");
    // Not a selection: the list is only shown.
    GLOBALREQUEST() = request::View;
    lista(1);
    EXPECT_EQ(GLOBALRESPONSE(), response::Cancelled);
    EXPECT_EQ(u.GIDNumer, 3);
    ASSERT_EQ(erp::officeListCalls().size(), 3u);
    EXPECT_EQ(erp::officeListCalls()[0].request, request::Select);
}

TEST_F(OfficesTest, TheCompanyCardCarriesItsVatOffice) {
    db::execRaw("INSERT INTO HYK.Firma (FRM_Pozycja, FRM_DataArc, FRM_Nip, FRM_UrzNumerVAT) VALUES (2, 82000, 'ARCH', 2)");
    db::execRaw("INSERT INTO HYK.Firma (FRM_Pozycja, FRM_DataArc, FRM_Nip, FRM_UrzNumerVAT) VALUES (3, 0, 'BEZ', 0)");
    erp::WidokKartyFirmy v;
    ASSERT_EQ(v.Open(), 0);
    std::vector<std::pair<std::string, std::string>> karty;
    while (v.Next() == 0) karty.emplace_back(CLIP(db::buf<Firma>().Nip), CLIP(db::buf<Urzedy>().Akronim));
    v.Close();
    const std::vector<std::pair<std::string, std::string>> oczekiwane{{"525-249-86-34", "US W-wa Śródmieście"},
                                                                     {"BEZ", ""}};
    EXPECT_EQ(karty, oczekiwane) << "archived cards are left out; a card without an office joins none";
}

}  // namespace
