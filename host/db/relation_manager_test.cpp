// The declaration delete: everything it owns goes with it in one transaction; a refusal of the
// payment service deletes nothing.
#include "host/db/relation_manager.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/exports.h"
#include "host/test/harness.h"

namespace {

class RelationManagerTest : public host::test::SeededDbTest {
protected:
    Long zalacznik_ = 777000;
    static long ile(const std::string& sql) { return long(host::valueInt(host::db::scalar(sql))); }
    // A declaration with items and an annex declaration; its id.
    Long deklaracja() {
        const Long id = Long(ile("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_Glowna = 0"));
        host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDNumer, PON_Glowna) VALUES (2769, " +
                          std::to_string(++zalacznik_) + ", " + std::to_string(id) + ")");
        const std::string typ = std::to_string(ile("SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)));
        host::db::execRaw("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDNumer, POE_GIDLp) VALUES (" + typ + ", " + std::to_string(id) +
                          ", " + std::to_string(900 + zalacznik_ % 100) + ")");
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = Short(ile("SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)));
        p.GIDNumer = id;
        EXPECT_EQ(host::db::GET<PodNag>(), 0);
        return id;
    }
    static std::string wlasne(Long id) {
        const std::string n = std::to_string(id);
        return std::to_string(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + n + " OR PON_Glowna = " + n)) + "/" +
               std::to_string(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + n));
    }
};

TEST_F(RelationManagerTest, DeletesTheDeclarationWithWhatItOwnsOrNothing) {
    struct Przypadek {
        Short odpowiedzPlatnosci;
        Long wynik;
        bool zostaje;
    };
    for (auto p : {Przypadek{0, 0, true}, Przypadek{1, 1, false}}) {
        const Long id = deklaracja();
        const std::string przed = wlasne(id);
        std::vector<std::string> wolane;
        host::ExportOverride<Short(std::string)> platnosci(host::db::KasujPlatnosciDeklaracjiNazwa, [&](std::string gid) -> Short {
            wolane.push_back(gid);
            return p.odpowiedzPlatnosci;
        });
        EXPECT_EQ(host::db::ORMPODNAG(), p.wynik);
        EXPECT_EQ(wolane.size(), 1u);
        EXPECT_EQ(wlasne(id), p.zostaje ? przed : "0/0");
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, id);  // the buffer keeps the row it named
    }
}

}  // namespace
