#pragma once
// A fresh seeded database with a summary form over a period, stored declarations made to order,
// and the reads the tests check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "forms/summary/form_data.h"
#include "forms/vatue/v5.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/ui/window_manager.h"

namespace summary::test {

inline QTTRANSAKCJE3B wiersz(std::string kraj, std::string nip, const char* kwota, Long troj = 0, Long knt = 0,
                             Long knaGrupa = 0, Long kna = 0) {
    QTTRANSAKCJE3B w;
    w.Kraj = std::move(kraj);
    w.Nip = std::move(nip);
    w.Wartosc = Decimal::of(kwota);
    w.Trojstronne = troj;
    w.KntNumer = knt;
    w.KnaPierwotny = knaGrupa;
    w.KnaNumer = kna;
    return w;
}

// What a double of a computation service was asked.
struct Wywolanie {
    Short rok = 0, okres = 0;
    Byte kwartalnie = 9, wersja = 0;
    int ile = 0;
};

// A row of the older computation service (OBLICZ_VATUE_201520).
inline QTTRANSAKCJE2 wiersz2(const char* kraj, const char* nip, const char* kwota, Long troj, Long knt) {
    QTTRANSAKCJE2 w;
    w.Kraj = kraj;
    w.Nip = nip;
    w.Wartosc = Decimal::of(kwota);
    w.Trojstronne = troj;
    w.KntNumer = knt;
    return w;
}
using Wiersze2 = host::Queue<QTTRANSAKCJE2>;
using Oblicz2 = Short(Short, Short, Wiersze2&, Wiersze2&, Wiersze2&, Byte, Byte);
// A double of the older service: notes what it was asked in `w`; answers `wynik` and, when it is
// 1, the supplies given, one acquisition and one service.
inline std::function<Oblicz2> usluga2(Wywolanie& w, std::vector<QTTRANSAKCJE2> dostawy, Short wynik = 1) {
    return [&w, dostawy, wynik](Short rok, Short okres, Wiersze2& d, Wiersze2& n, Wiersze2& u, Byte kw, Byte wer) -> Short {
        w = {rok, okres, kw, wer, w.ile + 1};
        d.free();
        n.free();
        u.free();
        if (wynik == 0) return 0;
        for (const auto& r : dostawy) d.add(r);
        n.add(wiersz2("FR", "9", "7.25", 1, 8));
        u.add(wiersz2("AT", "U1", "3.50", 0, 9));
        return 1;
    };
}

// A row of the oldest computation service (OBLICZ_VATUE).
inline QTTRANSAKCJE wiersz1(const char* kraj, std::string nip, const char* kwota, Long troj = 0) {
    QTTRANSAKCJE w;
    w.Kraj = kraj;
    w.Nip = std::move(nip);
    w.Wartosc = Decimal::of(kwota);
    w.Trojstronne = troj;
    return w;
}
using Wiersze1 = host::Queue<QTTRANSAKCJE>;
using Oblicz1 = Short(Short, Short, Wiersze1&, Wiersze1&, Wiersze1&, Byte, Byte);
// The reports the host ran (its recorded actions "report NAME procedure P list L context C").
inline std::vector<std::string> uruchomioneRaporty() {
    std::vector<std::string> r;
    for (const auto& a : host::ui::uiActions())
        if (a.rfind("report ", 0) == 0) r.push_back(a);
    return r;
}

// A double of the oldest service: notes what it was asked in `w`; answers the supplies,
// acquisitions and services given.
inline std::function<Oblicz1> usluga1(Wywolanie& w, std::vector<QTTRANSAKCJE> dostawy,
                                      std::vector<QTTRANSAKCJE> nabycia = {}, std::vector<QTTRANSAKCJE> uslugi = {}) {
    return [&w, dostawy, nabycia, uslugi](Short rok, Short okres, Wiersze1& d, Wiersze1& n, Wiersze1& u, Byte kw,
                                          Byte wer) -> Short {
        w = {rok, okres, kw, wer, w.ile + 1};
        d.free();
        n.free();
        u.free();
        for (const auto& r : dostawy) d.add(r);
        for (const auto& r : nabycia) n.add(r);
        for (const auto& r : uslugi) u.add(r);
        return 1;
    };
}

// A record's window procedure as the declaration list calls it (with the kind where the export
// takes one); empty where the record has no window of its own (no export, or a stand-in).
inline std::function<Short(Short)> oknoRekordu(const SummaryVersion& v) {
    const std::string eksport(v.id.exportName);
    if (host::exportIsStandIn(eksport)) return {};
    if (host::exportHas<Short(Short)>(eksport)) return [eksport](Short rodzaj) { return host::bind<Short(Short)>(eksport)(rodzaj); };
    if (host::exportHas<Short()>(eksport)) return [eksport](Short) { return host::bind<Short()>(eksport)(); };
    return {};
}

class SummaryTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::setToday(host::dayNumber(2022, 4, 12));
        // The tool bar's buttons are pressed where they stand: the ribbon tab that takes their
        // place is tested on its own.
        host::G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        host::clearToday();
        SeededDbTest::TearDown();
    }

    // A new declaration of a period as the window opens it: the answer of the period search.
    static Step otworzNowa(SummaryData& f, Short rok, Short miesiac) {
        host::db::CLEAR<PodNag>();
        auto& p = host::db::buf<PodNag>();
        p.Rok = rok;
        p.Miesiac = miesiac;
        f.ZadanieWejsciowe = f.Zadanie = 1;
        f.NowaDeklaracja = true;
        return f.UstawStatus();
    }
    // A form opened for a new declaration of a period, its provisional header added.
    std::unique_ptr<SummaryData> nowa(const SummaryVersion& v, Short rok, Short miesiac, Short typ = 0) {
        auto f = std::make_unique<SummaryData>(v, typ ? typ : v.id.monthlyKind);
        EXPECT_EQ(otworzNowa(*f, rok, miesiac), Step::GoOn);
        return f;
    }
    // A form over a stored declaration, loaded as the window loads it.
    std::unique_ptr<SummaryData> otworz(const SummaryVersion& v, Long id) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = v.id.gidTyp;
        p.GIDNumer = id;
        EXPECT_EQ(host::db::GET<PodNag>(), 0);
        auto f = std::make_unique<SummaryData>(v, p.TypPodatku);
        f->ZadanieWejsciowe = f->Zadanie = 2;
        EXPECT_EQ(f->UstawStatus(), Step::GoOn);
        return f;
    }
    // Saves; the id of the declaration.
    static Long zapisz(SummaryData& f) {
        EXPECT_EQ(f.ZapiszFormularz(), Step::GoOn);
        return host::db::buf<PodNag>().GIDNumer;
    }
    // A stored header of a declaration kind and period.
    static Long naglowek(Short gidTyp, Short kind, int rok, int miesiac, int status, Short wersja = 7, Long numer = 1) {
        const Long id = Long(host::valueInt(host::db::scalar("SELECT IFNULL(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
            "PON_Wersja, PON_Numer, PON_Status) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)",
            {std::int64_t(gidTyp), std::int64_t(id), std::int64_t(kind), std::int64_t(rok), std::int64_t(miesiac),
             std::int64_t(wersja), std::int64_t(numer), std::int64_t(status)});
        return id;
    }
    // The record's kind of its period (its quarterly kind on a form of quarters), and a stored
    // declaration of the record in "Bufor" of March 2017 (its first quarter on a form of quarters),
    // read into the PodNag buffer as the list hands it over.
    static Short rodzajRekordu(const SummaryVersion& v) {
        return v.period.kind == PeriodKind::Quarterly ? v.id.quarterlyKind : v.id.monthlyKind;
    }
    // The year of a record's stored declaration: 2017, or the first year of its form's file.
    static Short rokRekordu(const SummaryVersion& v) { return std::max<Short>(2017, v.period.fileFirstYear); }
    static PodNag zapisanaRekordu(const SummaryVersion& v) {
        const bool kwartaly = v.period.kind == PeriodKind::Quarterly;
        PodNag p;
        p.GIDTyp = v.id.gidTyp;
        p.GIDNumer = naglowek(v.id.gidTyp, rodzajRekordu(v), rokRekordu(v), kwartaly ? 1 : 3, 0, v.id.ponWersja);
        host::db::buf<PodNag>() = p;
        EXPECT_EQ(host::db::GET<PodNag>(), 0);
        return host::db::buf<PodNag>();
    }
    // A stored declaration of a period with supply rows (country, VAT number, amount) from item 1001.
    static Long zlozonaZDostawami(Short typ, Short kind, Short rok, Short okres, int status, Short wersja,
                                  const std::vector<std::tuple<const char*, const char*, const char*>>& pozycje,
                                  Long numer = 1) {
        const Long id = naglowek(typ, kind, rok, okres, status, wersja, numer);
        Short lp = 1001;
        for (const auto& [kraj, nip, kwota] : pozycje)
            host::db::execParams(
                "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, "
                "POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 0)",
                {std::int64_t(typ), std::int64_t(id), std::int64_t(lp), std::int64_t(lp), std::string(kraj),
                 std::string(nip), std::string(kwota)}),
                ++lp;
        return id;
    }
    // The position rows of a declaration as "item country|VAT number amount t<triangular>".
    static std::vector<std::string> pozycjeTekstem(Long id) {
        std::vector<std::string> v;
        host::db::runSqlParams(
            "SELECT POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDNumer = ? AND "
            "POE_GIDLp > 1000 ORDER BY POE_GIDLp",
            {std::int64_t(id)}, [&](const std::vector<host::Value>& r) {
                v.push_back(std::to_string(host::valueInt(r[0])) + " " + host::valueText(r[1]) + "|" +
                            host::valueText(r[2]) + " " + host::valueDecimal(r[3]).value_or(Decimal{}).toString(2) +
                            " t" + std::to_string(host::valueInt(r[4])));
            });
        return v;
    }
    static void ustawStatus(Long id, int status) {
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t(status), std::int64_t(id)});
    }

    static long ile(const std::string& sql) { return long(host::valueInt(host::db::scalar(sql))); }
    static std::string tekst(const std::string& sql) { return host::valueText(host::db::scalar(sql)); }
    struct Wiersz {
        Long pozycja;
        std::string nazwa, opis, kwotaL, kwotaM;
    };
    static std::map<Short, Wiersz> elementy(Long id) {
        std::map<Short, Wiersz> m;
        host::db::Statement st(
            "SELECT POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE "
            "POE_GIDNumer = ?");
        st.bind(1, std::int64_t{id});
        while (st.step())
            m[Short(host::valueInt(st.column(0)))] = {
                Long(host::valueInt(st.column(1))), host::valueText(st.column(2)), host::valueText(st.column(3)),
                host::valueDecimal(st.column(4)).value_or(Decimal{}).toString(2),
                host::valueDecimal(st.column(5)).value_or(Decimal{}).toString(0)};
        return m;
    }
    // Both declaration tables as text, to compare before and after a refused action.
    static std::string stanBazy() {
        std::string s;
        auto dopisz = [&](const std::vector<host::Value>& r) {
            for (auto& v : r) s += host::valueText(v) + '|';
            s += '\n';
        };
        host::db::runSql("SELECT * FROM HYK.PodNag ORDER BY PON_GIDNumer", dopisz);
        host::db::runSql("SELECT * FROM HYK.PodElem ORDER BY POE_GIDNumer, POE_GIDLp", dopisz);
        return s;
    }
    static const host::svc::ShownMessage* pokazano(Long numer) {
        const host::svc::ShownMessage* m = nullptr;
        for (auto& s : host::svc::shownMessages())
            if (s.number == numer) m = &s;
        return m;
    }
};

}  // namespace summary::test
