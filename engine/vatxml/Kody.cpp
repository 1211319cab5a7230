// The tax-office and country code checks of the official files: whole entries of fixed lists (the
// first digits of a code are no code: "14" is not office 1402).
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/vatxml/Eksport.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"

namespace {

// Tax offices: every code of these ranges (401 codes).
constexpr std::pair<int, int> zakresyUrzedow[] = {
    {202, 234},   {271, 271},   {402, 423},   {471, 471},   {602, 622},   {671, 671},   {802, 814},
    {871, 871},   {1002, 1029}, {1071, 1071}, {1202, 1228}, {1271, 1271}, {1402, 1449}, {1471, 1473},
    {1602, 1613}, {1671, 1671}, {1802, 1823}, {1871, 1871}, {2002, 2015}, {2071, 2071}, {2202, 2221},
    {2271, 2271}, {2402, 2436}, {2471, 2472}, {2602, 2615}, {2671, 2671}, {2802, 2816}, {2871, 2871},
    {3002, 3039}, {3071, 3072}, {3202, 3220}, {3271, 3271}};

constexpr std::string_view kraje =
    "AF AX AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BA BW BV BR IO BN BG BF BI "
    "KH CM CA CV KY CF TD CL CN CX CC CO KM CG CD CK CR CI HR CU CY CZ DK DJ DM DO EC EG SV GQ ER EE ET FK FO FJ FI "
    "FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM IL IT JM JP "
    "JE JO KZ KE KI KP KR KW KG LA LV LB LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ MR MU YT MX FM MD MC MN ME "
    "MS MA MZ MM NA NR NP NL AN NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA RE RO RU RW BL "
    "SH KN LC MF PM VC WS SM ST SA SN RS SC SL SG SK SI SB SO ZA GS ES LK SD SR SJ SZ SE CH SY TW TJ TZ TH TL TG TK "
    "TO TT TN TR TM TC TV UG UA AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM ZW";

const std::unordered_set<std::string>& urzedy() {
    static const auto s = [] {
        std::unordered_set<std::string> out;
        for (auto [od, doKodu] : zakresyUrzedow)
            for (int k = od; k <= doKodu; ++k) {
                std::string t = std::to_string(k);
                out.insert(std::string(4 - t.size(), '0') + t);
            }
        return out;
    }();
    return s;
}

const std::unordered_set<std::string>& krajeLista() {
    static const auto s = [] {
        std::unordered_set<std::string> out;
        for (std::size_t i = 0; i + 2 <= kraje.size(); i += 3) out.insert(std::string(kraje.substr(i, 2)));
        return out;
    }();
    return s;
}

}  // namespace

namespace vatxml {

std::string kodKraju(std::string_view nazwa) {
    const std::string n = host::LEFT(host::CLIP(nazwa));
    if (n.empty()) return {};
    std::string kod;
    host::db::runSqlParams("SELECT KPC_Kod FROM HYK.KrajeCelne WHERE KPC_NazwaPL = ?", {host::Value(n)},
                           [&](const std::vector<host::Value>& row) {
                               if (kod.empty() && !row.empty()) kod = host::CLIP(host::valueText(row[0]));
                           });
    return kod;
}

// The built-in lists (tests hold them against the official code lists).
const std::unordered_set<std::string>& listaUrzedow() { return urzedy(); }
const std::unordered_set<std::string>& listaKrajow() { return krajeLista(); }
}  // namespace vatxml

// Whole entries only: "02" or "1" is no code, though an entry starts with it.
Short SPRAWDZKODUS(std::string kod) { return urzedy().count(host::CLIP(kod)) ? 1 : 0; }
Short SPRAWDZKODKRAJU(std::string kod) { return krajeLista().count(host::CLIP(kod)) ? 1 : 0; }

HOST_EXPORT(SPRAWDZKODUS, "kod")
HOST_EXPORT(SPRAWDZKODKRAJU, "kod")
