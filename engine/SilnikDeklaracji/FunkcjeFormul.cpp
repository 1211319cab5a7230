// The eight formula functions of user-defined declarations. They read the declaration being
// computed from the per-thread formula context that the engine fills.
#include <fmt/format.h>

#include "engine/SilnikDeklaracji/KontekstFormul.h"
#include "engine/SilnikDeklaracji/ZapytaniaDefinicji.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/expr/expr.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/window.h"

using namespace host;

KontekstFormul& kontekstFormul() {
    thread_local KontekstFormul k;
    return k;
}

namespace {

std::string trimmed(const std::string& s) { return CLIP(LEFT(s)); }

// A text read as a number the way the formulas read it (0 when it is not one).
Decimal liczba(const std::string& s) {
    try {
        return expr::parseNumberText(s).value_or(Decimal{});
    } catch (const expr::RangeError&) {
        return Decimal{};
    }
}
Long calkowita(const std::string& s) {
    Decimal d = liczba(s).truncateWhole();
    return d.fitsInt64() ? Long(std::clamp<std::int64_t>(d.toInt64(), INT32_MIN, INT32_MAX)) : 0;
}

// Runs inside a procedure context; false when the host refuses it.
struct KontekstProcedury {
    VTProcedureManagerClass pm;
    bool ok;
    explicit KontekstProcedury(const char* nazwa) {
        pm.UstawInfoProcedury(nazwa);
        ok = pm.Inicjalizacja() != 0;
    }
    ~KontekstProcedury() { pm.Zakonczenie(); }
};

const char* const SelectWartosci =
    "SELECT CASE WHEN DPE_Typ IN(1,7) THEN POE_Opis ELSE CAST(POE_KwotaL AS VARCHAR(20)) END FROM HYK.PodElem "
    "JOIN HYK.PodNag ON POE_GIDNumer=PON_GIDNumer JOIN HYK.DefPodNag ON PON_DPNID=DPN_ID JOIN HYK.DefPodElem ON "
    "DPE_DPNID=DPN_ID AND DPE_ID=POE_GIDLp WHERE ";

// The first value of a query as an amount with 2 decimals, as text; 0 when none.
std::string kwotaZapytania(const std::string& sql) {
    std::string tekst;
    db::GETSQLQUERYSINGLERESULT(sql, "PodElem", "POE:Opis", tekst);
    return liczba(cut(tekst, 100)).round(2).toString(2);
}

}  // namespace

Long OkresWstecz(Long p, Byte t, Short d) {
    Long y = p / 100, m = p % 100;
    switch (t) {
    case 1:
        return p - 100 * d;
    case 3: {
        Long m2 = m - (d % 12), y2 = y - (d / 12);
        if (m2 <= 0) { m2 += 12; --y2; }
        return 100 * y2 + m2;
    }
    case 4: {
        Long q2 = m - (d % 4), y2 = y - (d / 4);
        if (q2 <= 0) { q2 += 4; --y2; }
        return 100 * y2 + q2;
    }
    default:
        return 0;
    }
}

std::string PolePoprzedniejWspolne(const std::string& symbol, const std::string& pole, const std::string& okres,
                                   const std::string& wersja, const std::string& pominNumer, const std::string& ile,
                                   Byte bezDolnejGranicy) {
    KontekstProcedury kp("DPEPolePoprzedniej");
    if (!kp.ok) return {};
    const KontekstFormul& k = kontekstFormul();
    if (trimmed(symbol).empty() || calkowita(pole) == 0) {
        OGE().Throw(1002, "Typ=" + VTQUOTE(symbol) + " ID=" + pole, "PolePoprzedniej");
        return {};
    }
    std::string wykluczenie;
    if (!trimmed(pominNumer).empty() && calkowita(pominNumer) != 0 && !trimmed(ile).empty() && calkowita(ile) == 0)
        wykluczenie = fmt::format("AND PON_Numer<>{} ", k.KontekstNumer);
    Short d = trimmed(ile).empty() ? 1 : Short(calkowita(ile));
    Long t = k.KontekstTypOkresu;
    Long p = k.KontekstOkres;
    Long cel = 0;
    std::string o = trimmed(okres);
    if (!o.empty() && o != "0") {
        if (!expr::parseNumberText(o)) {
            HYKERR(1002, "Błędny parametr Okres: PolePoprzedniej(" + symbol + "," + pole + "," + okres + "," + wersja +
                             "," + pominNumer + ")", "PolePoprzedniej");
            return {};
        }
        Long n = calkowita(o);
        // A six-digit period (100 x year + month) names that period itself; the designer's popup
        // writes this form for kind 301.
        if (n >= 100000 && n <= 999999) {
            t = -1;
            cel = n;
        } else {
            t = Byte(n & 0xFF);
        }
    }
    if (t != -1) cel = OkresWstecz(p, Byte(t), d);
    std::string warunekWersji;
    if (!trimmed(wersja).empty() && calkowita(wersja) != 0)
        warunekWersji = fmt::format(" AND DPN_Wersja= {}", calkowita(wersja));
    std::string dolnaGranica;
    if (!bezDolnejGranicy) {
        Long od = Grupa_konfiguracji().PolePoprzedniejOd;
        dolnaGranica = fmt::format("AND 100*PON_Rok+PON_Miesiac>={} ", od ? 100 * YEAR(od) + MONTH(od) : 0);
    }
    std::string sql =
        "SELECT ISNULL((SELECT TOP 1 CASE WHEN DPE_Typ IN(1,7) THEN ISNULL(POE_Opis,'') ELSE "
        "CAST(ISNULL(POE_KwotaL,0) AS VARCHAR(20)) END FROM HYK.PodElem JOIN HYK.PodNag ON POE_GIDNumer=PON_GIDNumer "
        "JOIN HYK.DefPodNag ON PON_DPNID=DPN_ID JOIN HYK.DefPodElem ON DPE_DPNID=DPN_ID AND DPE_ID=POE_GIDLp WHERE "
        "DPN_Symbol=" +
        VTQUOTE(symbol) + warunekWersji + fmt::format(" AND POE_GIDLp={} ", calkowita(pole)) + wykluczenie +
        fmt::format("AND 100*PON_Rok+PON_Miesiac={} ", cel) + dolnaGranica +
        "AND PON_Status<>3 ORDER BY CASE WHEN PON_Status=0 then 0 else 1 end DESC, PON_Numer DESC),'')";
    std::string wynik;
    if (db::EXECSQL_STRING(sql, wynik) != 0) {
        HYKERR(1002, "Błąd obliczania wyrażenia: PolePoprzedniej(" + symbol + "," + pole + "," + okres + "," + wersja + ")",
               "PolePoprzedniej");
        return {};
    }
    return cut(wynik, 100);
}

std::string PolePoprzedniej(const std::string& symbol, const std::string& pole, const std::string& okres,
                            const std::string& wersja) {
    return PolePoprzedniejWspolne(symbol, pole, okres, wersja, "0", "1", 0);
}

std::string PolePoprzedniejZTegoSamegoOkresu(const std::string& symbol, const std::string& pole) {
    return PolePoprzedniejWspolne(symbol, pole, "", "", "1", "0", 1);
}

std::string PolePoprzedniejWgOkresu(const std::string& symbol, const std::string& pole, const std::string& okres,
                                    const std::string& ile) {
    return PolePoprzedniejWspolne(symbol, pole, okres, "", "1", ile, 1);
}

std::string PoleNadrzednej(const std::string& pole) {
    KontekstProcedury kp("PoleNadrzednej");
    if (!kp.ok) return "0.00";
    // The symbol list is not reloaded here: a reload would change a list window's queue on this
    // thread while it computes.
    return kwotaZapytania(SelectWartosci + fmt::format("PON_GIDNumer={} AND POE_GIDLp={}", kontekstFormul().KontekstGlowna,
                                                       calkowita(pole)));
}

std::string PoleZalacznika(const std::string& symbol, const std::string& pole, const std::string& wersja) {
    KontekstProcedury kp("PoleZalacznika");
    if (!kp.ok) return "0.00";
    std::string warunekWersji = wersja.empty() ? "" : " AND DPN_Wersja=" + VTQUOTE(wersja);
    // The attachment with the lowest id counts when there are several.
    return kwotaZapytania(SelectWartosci +
                          fmt::format("PON_Glowna={} AND DPN_Symbol={}{} AND POE_GIDLp={} ORDER BY PON_GIDNumer",
                                      kontekstFormul().KontekstGIDNumer, VTQUOTE(symbol), CLIP(warunekWersji),
                                      calkowita(pole)));
}

Long IloscZalacznikow(const std::string& symbol, const std::string& wersja) {
    KontekstProcedury kp("IloscZalacznikow");
    if (!kp.ok) return 0;
    std::string sql = fmt::format(
        "SELECT COUNT(PON_GIDNumer) FROM HYK.PodNag JOIN HYK.DefPodNag ON PON_DPNID=DPN_ID WHERE PON_Glowna={}",
        kontekstFormul().KontekstGIDNumer);
    if (!symbol.empty()) sql += " AND DPN_Symbol=" + VTQUOTE(symbol);
    if (!wersja.empty()) sql += " AND DPN_Wersja=" + VTQUOTE(wersja);
    Long n = 0;
    db::GETSQLQUERYSINGLERESULT(sql, "PodNag", "PON:GIDNumer", n);
    return n;
}

std::string PoleZmiennej(const std::string& zmienna, const std::string& kolumna, const std::string& domyslna) {
    std::string blad = "Błąd wyliczenia funkcji PoleZmiennej(" + zmienna + "," + kolumna;
    auto q = kontekstFormul().KontekstZmienne.lock();
    if (!q) {
        HYKERR(2861, blad + ") - błędnie zainicjalizowana kolejka zmiennych");
        return {};
    }
    Long id = calkowita(zmienna);
    std::size_t pos = q->find([id](const ZmiennaWielowartosciowa& z) { return z.ID == id; });
    if (pos == 0) {
        HYKERR(2861, blad + ") - brak przeliczonej zmiennej");
        return {};
    }
    auto& z = (*q)[pos - 1];
    if (!z.oADO) {
        HYKERR(2861, blad + ") - błędnie zainicjalizowany obiekt");
        return {};
    }
    if (!z.odlozone.empty()) {
        const std::string sql = std::move(z.odlozone);
        z.odlozone.clear();
        std::string przyczyna;
        if (WykonajZapytanieDefinicji(sql, *z.oADO, przyczyna) != 0) {
            HYKERR(2861, "Błąd przeliczania pola typu zmienna wielowartościowa o ID=(" + std::to_string(z.ID) +
                             ") - Błąd wykonania wyrażenia", przyczyna);
            *z.oADO = {};
        }
    }
    std::string wartosc;
    if (!z.oADO->rows.empty())
        for (std::size_t i = 0; i < z.oADO->columns.size(); ++i)
            if (iequals(z.oADO->columns[i], trimmed(kolumna))) wartosc = cut(valueText(z.oADO->rows[0][i]), 200);
    return trimmed(wartosc).empty() ? domyslna : wartosc;
}

std::string Kolor(const std::string& kolor) {
    const auto& k = kontekstFormul();
    if (k.KontekstKontrolka != 0 && k.KontekstOkno) k.KontekstOkno->setBackground(k.KontekstKontrolka, calkowita(kolor));
    return "0";
}

void BindujFunkcjeFormul() {
    using expr::ResultKind;
    using A = std::vector<std::string>;
    expr::bindFunction("IlośćZałączników", 2, ResultKind::Long,
                       [](const A& a) { return std::to_string(IloscZalacznikow(a[0], a[1])); }, 1);
    expr::bindFunction("PoleZałącznika", 3, ResultKind::Text, [](const A& a) { return PoleZalacznika(a[0], a[1], a[2]); }, 2);
    expr::bindFunction("PoleNadrzędnej", 1, ResultKind::Text, [](const A& a) { return PoleNadrzednej(a[0]); });
    expr::bindFunction("PolePoprzedniej", 4, ResultKind::Text,
                       [](const A& a) { return PolePoprzedniej(a[0], a[1], a[2], a[3]); });
    expr::bindFunction("PolePoprzedniejZTegoSamegoOkresu", 2, ResultKind::Text,
                       [](const A& a) { return PolePoprzedniejZTegoSamegoOkresu(a[0], a[1]); });
    expr::bindFunction("PolePoprzedniejWgOkresu", 4, ResultKind::Text,
                       [](const A& a) { return PolePoprzedniejWgOkresu(a[0], a[1], a[2], a[3]); });
    expr::bindFunction("PoleZmiennej", 3, ResultKind::Text, [](const A& a) { return PoleZmiennej(a[0], a[1], a[2]); });
    expr::bindFunction("Kolor", 1, ResultKind::Text, [](const A& a) { return Kolor(a[0]); });
}
