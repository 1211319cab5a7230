// Every version the export writes, walked from the writer's version records, passes the schema gate
// with a complete declaration of its own, where its family is one the gate enforces.
#include <gtest/gtest.h>

#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/eksport_fixture.h"
#include "engine/vatxml/wersje/Wersje.h"

namespace {

using namespace vatxml;
using namespace vatxml::test;

struct Rodzina {
    const char* nazwa;
    Short typ;
    Short od, doWersji;   // the PON_Wersja range the writer's records cover
};
// VAT-UE/UEK and VAT-27 are written from their own records (wersje/WersjeUE, WersjeVAT27) and
// need their positions: their rows stay skipped until their schemas and the gate's range hold them.
constexpr Rodzina Rodziny[] = {
    {"VAT-7", typ::VAT7, 10, 21},   {"VAT-7K", typ::VAT7K, 5, 14}, {"VAT-7D", typ::VAT7D, 2, 8},
    {"VAT-UE", typ::VATUE, 1, 7},   {"VAT-UEK", typ::VATUEK, 1, 7}, {"VAT-27", typ::VAT27, 1, 4},
};

TEST_F(DokumentyTest, EveryWrittenVersionPassesTheGate) {
    Long numer = 5000;
    int sprawdzone = 0;
    for (const auto& r : Rodziny) {
        for (Short w = r.od; w <= r.doWersji; ++w) {
            const bool rodzinaVAT7 = r.typ == typ::VAT7 || r.typ == typ::VAT7K || r.typ == typ::VAT7D;
            if (rodzinaVAT7 && !wersje::wersjaDokumentu(r.typ, w)) continue;
            if (!wBramce(r.typ, w)) {
                std::cout << "[ skipped: " << r.nazwa << " PON_Wersja " << w << ", no schema in the gate's range yet ]\n";
                continue;
            }
            const std::string opis = std::string(r.nazwa) + " PON_Wersja " + std::to_string(w);
            kompletna(++numer, r.typ, w);
            host::SystemLogClass log;
            const std::string t = tekst(numer, log);
            EXPECT_FALSE(t.empty()) << opis << "\n" << host::svc::renderLog(log);
            EXPECT_TRUE(bledy(log).empty()) << opis << "\n" << host::svc::renderLog(log);
            ++sprawdzone;
        }
    }
    EXPECT_GT(sprawdzone, 0);
}

}  // namespace
