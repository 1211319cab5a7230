#include "host/svc/procedure_manager.h"

#include <gtest/gtest.h>

#include "host/svc/global_request.h"
#include "host/svc/test_support.h"

namespace host::svc {
namespace {

using ProcedureManager = test::ServicesTest;

// A form's manager: procedure id, rights check and help on, its own request.
class FormManager : public VTProcedureManagerClass {
public:
    explicit FormManager(Long* request) : request_(request) {}
    void UstawParametry() override {
        PLOCALREQUEST = request_;
        PROCEDURAID = 8667;
        SPRAWDZANIEPRAW = 1;
        OBSLUGAPOMOCY = 1;
    }
    Long PodajAktualnyKontekstID() override { return 3; }

private:
    Long* request_;
};

TEST_F(ProcedureManager, EverythingIsAllowedByDefault) {
    VTProcedureManagerClass m;
    m.UstawInfoProcedury("VAT7_GenerujAFW");
    EXPECT_EQ(m.Inicjalizacja(), 1);
    EXPECT_TRUE(m.initialized());
    EXPECT_EQ(m.PodajAktualnyKontekstID(), 1);
    m.Zakonczenie();
    EXPECT_FALSE(m.initialized());
    ASSERT_EQ(procedureEvents().size(), 2u);
    EXPECT_EQ(procedureEvents()[0].kind, ProcedureEvent::Kind::Initialized);
    EXPECT_EQ(procedureEvents()[0].name, "VAT7_GenerujAFW");
    EXPECT_EQ(procedureEvents()[1].kind, ProcedureEvent::Kind::Ended);
}

TEST_F(ProcedureManager, ADeniedProcedureIsRefused) {
    denyProcedure("renumeracjarejestrowvat ");
    ProcedureManagerClass m;
    m.UstawInfoProcedury("RenumeracjaRejestrowVAT");
    EXPECT_EQ(m.Inicjalizacja(), 0);
    EXPECT_FALSE(m.initialized());
    EXPECT_EQ(procedureEvents().back().kind, ProcedureEvent::Kind::Refused);
    allowProcedure("RenumeracjaRejestrowVAT");
    EXPECT_EQ(m.Inicjalizacja(), 1);
}

TEST_F(ProcedureManager, RightsCheckUsesTheProcedureIdAndRequest) {
    Long request = request::Change;
    FormManager m(&request);
    m.UstawInfoProcedury("VAT_7_20");
    EXPECT_EQ(m.Inicjalizacja(), 1);
    EXPECT_EQ(m.PodajProceduraID(), 8667);
    EXPECT_EQ(m.PodajAktualnyKontekstID(), 3);

    denyRight(8667, request::Delete);
    EXPECT_EQ(m.Inicjalizacja(), 1);  // only deleting is denied
    request = request::Delete;
    EXPECT_EQ(m.Inicjalizacja(), 0);

    denyRight(8667);
    request = request::View;
    EXPECT_EQ(m.Inicjalizacja(), 0);
    EXPECT_EQ(procedureEvents().back().id, 8667);
}

TEST_F(ProcedureManager, WithoutItsOwnRequestTheGlobalRequestCounts) {
    class Checked : public VTProcedureManagerClass {
        void UstawParametry() override {
            PROCEDURAID = 30057;
            SPRAWDZANIEPRAW = 1;
        }
    } m;
    denyRight(30057, request::Insert);
    GLOBALREQUEST() = request::Insert;
    EXPECT_EQ(m.Inicjalizacja(), 0);
    GLOBALREQUEST() = request::Change;
    EXPECT_EQ(m.Inicjalizacja(), 1);
}

TEST_F(ProcedureManager, RightsCheckOffIgnoresDeniedRights) {
    denyRight(1000000);
    VTProcedureManagerClass m;
    m.PROCEDURAID = 1000000;
    EXPECT_EQ(m.Inicjalizacja(), 1);
}

TEST_F(ProcedureManager, MaPrawo) {
    denyRight(30358, request::Delete);
    denyRight(500);
    struct Case {
        Long right, request;
        Short expected;
    };
    const Case cases[] = {
        {30358, request::Delete, 0}, {30358, request::Change, 1}, {30358, 0, 1},
        {500, request::Insert, 0},   {500, 0, 0},                 {501, request::Delete, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(MAPRAWO(c.right, c.request, 1, 0), c.expected) << c.right << "/" << c.request;
    EXPECT_EQ(MAPRAWO(500), 0);
    resetRights();
    EXPECT_EQ(MAPRAWO(500), 1);
}

TEST_F(ProcedureManager, IdsOfNamesAreStableAndDistinct) {
    Long a = procedureIdFor("VAT7_GenerujAFW");
    EXPECT_EQ(procedureIdFor("vat7_generujafw  "), a);
    EXPECT_GE(a, 1000000);
    EXPECT_LE(a, 1999999);
    EXPECT_NE(procedureIdFor("ListaRejestrVAT"), a);
    VTProcedureManagerClass m;
    m.UstawInfoProcedury("VAT7_GenerujAFW");
    EXPECT_EQ(m.PodajProceduraID(), a);
}

}  // namespace
}  // namespace host::svc
