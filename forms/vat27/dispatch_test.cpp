// The declaration dispatcher opens the VAT-27 forms and the VAT-27K correction by their stored
// version, and the form-version directory that this library fills names the same procedures; the
// older grouped form only while the company uses grouped VAT-27 declarations.
#include <gtest/gtest.h>

#include "forms/summary/registry.h"
#include "forms/vat27/record.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace {

class Vat27Dyspozytor : public host::test::SeededDbTest {};

TEST_F(Vat27Dyspozytor, VersionsOpenTheirFormsThroughTheDirectory) {
    std::vector<std::pair<std::string, Short>> wywolania;
    using Sig = Short(Short);
    std::vector<std::unique_ptr<host::ExportOverride<Sig>>> dublety;
    for (const char* nazwa : {"VAT_27_2", "VAT_27_2GRP", "VAT_27_1GRP", "VAT_27_1", "VAT_27K_1"})
        dublety.push_back(std::make_unique<host::ExportOverride<Sig>>(nazwa, [&, n = std::string(nazwa)](Short typ) -> Short {
            wywolania.emplace_back(n, typ);
            return 0;
        }));
    struct {
        Short wersja;
        Byte grupowana;
        const char* procedura;  // nullptr: 8089
        Short gidTyp = vat27::GidTyp, kind = vat27::KindMonthly;
    } tab[] = {{3, 0, "VAT_27_2"}, {4, 0, "VAT_27_2GRP"}, {2, 1, "VAT_27_1GRP"}, {2, 0, nullptr}, {5, 1, nullptr},
               {1, 0, "VAT_27_1"}, {1, 1, "VAT_27_1"}, {1, 0, "VAT_27K_1", vat27::GidTypK, vat27::KindQuarterlyK},
               {1, 1, "VAT_27K_1", vat27::GidTypK, vat27::KindMonthlyK}};
    for (auto& c : tab) {
        SCOPED_TRACE(std::to_string(c.gidTyp) + "/" + std::to_string(c.wersja));
        wywolania.clear();
        host::svc::clearShownMessages();
        host::Grupa_konfiguracji().VAT27Grupowana = c.grupowana;
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = c.gidTyp;
        p.Wersja = c.wersja;
        p.TypPodatku = c.kind;
        host::GLOBALREQUEST() = host::request::Change;
        host::bind<void()>("VAT_7")();
        if (!c.procedura) {
            EXPECT_TRUE(wywolania.empty());
            ASSERT_NE(host::svc::lastShownMessage(), nullptr);
            EXPECT_EQ(host::svc::lastShownMessage()->number, 8089);
            continue;
        }
        ASSERT_EQ(wywolania.size(), 1u);
        EXPECT_EQ(wywolania[0].first, c.procedura);
        EXPECT_EQ(wywolania[0].second, c.kind);
        auto rekord = host::findFormVersion(c.gidTyp, c.wersja);
        ASSERT_TRUE(rekord.has_value());
        EXPECT_EQ(rekord->procedura, c.procedura);
        const summary::SummaryVersion* r = summary::findVersion(c.gidTyp, c.wersja);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->id.exportName, c.procedura);
    }
}

// The summary registry: each stored (type code, PON_Wersja) leads to its record, a taken pair
// cannot be registered twice, and the host's directory holds the same entries.
TEST(SummaryRegistry, StoredVersionsLeadToTheirRecords) {
    struct {
        Short typ, wersja;
        const summary::SummaryVersion* rekord;
    } tab[] = {{vat27::GidTyp, 3, &vat27::v2}, {vat27::GidTyp, 4, &vat27::v2grp}, {vat27::GidTyp, 2, &vat27::v1grp},
               {vat27::GidTyp, 1, &vat27::v1}, {vat27::GidTyp, 5, nullptr}, {vat27::GidTypK, 1, &vat27::k1},
               {7698, 3, nullptr}};
    for (const auto& c : tab) {
        SCOPED_TRACE(std::to_string(c.typ) + "/" + std::to_string(c.wersja));
        EXPECT_EQ(summary::findVersion(c.typ, c.wersja), c.rekord);
        const auto e = host::findFormVersion(c.typ, c.wersja);
        ASSERT_EQ(e.has_value(), c.rekord != nullptr);
        if (c.rekord) {
            EXPECT_EQ(e->procedura, c.rekord->id.exportName);
            EXPECT_EQ(e->tytul, c.rekord->id.title);
        }
    }
    // A pair already taken is refused and keeps its record.
    EXPECT_FALSE(summary::registerVersion(vat27::v2));
    EXPECT_EQ(summary::findVersion(vat27::GidTyp, 3), &vat27::v2);
}

}  // namespace
