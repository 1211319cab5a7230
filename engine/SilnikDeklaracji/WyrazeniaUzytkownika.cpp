// Formulas that users give to user-definable positions: defining one from the editor, and
// carrying them over from the previous version of a definition.
#include <fmt/format.h>

#include <cctype>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

using namespace host;

namespace {

// T-SQL's ISNUMERIC: a text that converts to some numeric type ("1e5", "$", ".", "+", "1,000"
// count; an empty text does not).
bool isNumeric(std::string_view t) {
    while (!t.empty() && std::isspace((unsigned char)t.front())) t.remove_prefix(1);
    while (!t.empty() && std::isspace((unsigned char)t.back())) t.remove_suffix(1);
    if (t.empty()) return false;
    std::size_t i = 0;
    bool znak = false, waluta = false;
    for (int k = 0; k < 2 && i < t.size(); ++k) {
        if (!znak && (t[i] == '+' || t[i] == '-')) { znak = true; ++i; }
        else if (!waluta && (t[i] == '$' || t.substr(i, 2) == "\xC2\xA3" || t.substr(i, 3) == "\xE2\x82\xAC")) {
            waluta = true;
            i += t[i] == '$' ? 1 : (t[i] == '\xC2' ? 2 : 3);
        }
    }
    bool cyfra = false;
    while (i < t.size() && (std::isdigit((unsigned char)t[i]) || t[i] == ',')) cyfra |= std::isdigit((unsigned char)t[i++]) != 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit((unsigned char)t[i])) { cyfra = true; ++i; }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        if (!cyfra) return false;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t start = i;
        while (i < t.size() && std::isdigit((unsigned char)t[i])) ++i;
        if (i == start) return false;
    }
    return i == t.size();
}

const bool zarejestrowana = (db::registerScalarFunction("ISNUMERIC", 1,
                                                        [](const std::vector<Value>& a) -> Value {
                                                            return std::int64_t(isNumeric(valueText(a[0])) ? 1 : 0);
                                                        }),
                             true);

using ZdefiniujPoleSig = Long(Long, Long, Long, Long, Byte&, Long&, Byte, std::string&);

}  // namespace

Byte SilnikDeklaracjiClass::ZdefiniujWyrazeniePozycji() {
    auto& p = qDefinicja->buf;
    // The formula window is the designer's; until it is there, the click does nothing.
    if (!exportHas<ZdefiniujPoleSig>("ZdefiniujPole")) return 0;
    std::string wyrazenie = p.Wyrazenie;
    Byte kwotaWmr = p.DFNKwotaWmr;
    Long dfnId = p.DFNID;
    if (!bind<ZdefiniujPoleSig>("ZdefiniujPole")(ID, p.ID, p.Numer, 4001, kwotaWmr, dfnId, p.Definiowalne, wyrazenie))
        return 0;
    db::BufferGuard<DefPodElem> g;
    auto& e = db::buf<DefPodElem>();
    e = DefPodElem{};
    e.DPNID = ID;
    e.Lp = p.Lp;
    if (db::GET<DefPodElem>() != 0) {
        HYKERR(1010, "DefPodElem", ERROR());
        return 1;
    }
    e.Wyrazenie = CLIP(wyrazenie);
    e.DFNID = dfnId;
    if (db::PUT<DefPodElem>() != 0) {
        HYKERR(1012, "DefPodElem", ERROR());
        return 1;
    }
    p.Wyrazenie = e.Wyrazenie;
    p.DFNID = dfnId;
    p.DFNKwotaWmr = kwotaWmr;
    qDefinicja->put();
    PokazDefinicjePola(p);
    const Long zrodlo = Okno ? Okno->field() : 0;
    Oblicz(TrybAccept, p.IndeksPola, 1);
    // The user goes on where the label or field that was clicked left off.
    if (Okno && zrodlo && Okno->find(zrodlo + 1)) Okno->select(zrodlo + 1);
    return 0;
}

Long SilnikDeklaracjiClass::KopiujWyrazenia() {
    if (!CzyZainicjalizowany()) return 1;
    if (HYKERR(8528) == ButtonNo) return 1;
    // The source is the highest earlier version that shares a user-definable field with this one;
    // a source formula that reads as a number is not copied. Written in SQLite form: the update
    // joins its own table, which UPDATE ... FROM on SQLite cannot name again.
    std::string sql = fmt::format(
        "WITH maxWyrazenie AS (SELECT max(ps.DPN_Wersja) AS Wersja FROM HYK.DefPodElem n JOIN HYK.DefPodNag pn ON "
        "pn.DPN_ID=n.DPE_DPNID JOIN HYK.DefPodNag ps ON ps.DPN_Symbol=pn.DPN_Symbol AND ps.DPN_Wersja<pn.DPN_Wersja JOIN "
        "HYK.DefPodElem s ON s.DPE_DPNID=ps.DPN_ID AND s.DPE_ID=n.DPE_ID AND s.DPE_Definiowalne<>0 WHERE pn.DPN_Symbol={} "
        "AND pn.DPN_Wersja={} AND n.DPE_Definiowalne<>0) "
        "UPDATE HYK.DefPodElem SET DPE_Wyrazenie=(SELECT s.DPE_Wyrazenie FROM HYK.DefPodNag ps JOIN HYK.DefPodElem s ON "
        "s.DPE_DPNID=ps.DPN_ID, maxWyrazenie m WHERE ps.DPN_Symbol={} AND ps.DPN_Wersja=m.Wersja AND "
        "s.DPE_ID=DefPodElem.DPE_ID AND s.DPE_Definiowalne<>0) "
        "WHERE DPE_DPNID={} AND DPE_Definiowalne<>0 AND EXISTS (SELECT 1 FROM HYK.DefPodNag ps JOIN HYK.DefPodElem s ON "
        "s.DPE_DPNID=ps.DPN_ID, maxWyrazenie m WHERE ps.DPN_Symbol={} AND ps.DPN_Wersja=m.Wersja AND "
        "s.DPE_ID=DefPodElem.DPE_ID AND s.DPE_Definiowalne<>0 AND ISNUMERIC(s.DPE_Wyrazenie)=0)",
        VTQUOTE(Symbol), Wersja, VTQUOTE(Symbol), ID, VTQUOTE(Symbol));
    try {
        db::execParams(sql, {});
    } catch (const std::exception& e) {
        HYKERR(8526, e.what());
        return 1;
    }
    HYKERR(8527);
    return 0;
}
