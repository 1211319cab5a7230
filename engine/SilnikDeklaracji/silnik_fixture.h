#pragma once
// Small definition fixtures of the engine tests: a definition header, its fields and list
// columns, and declaration headers, written through the record buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SilnikDeklaracji/DefinicjePrzykladowe.h"
#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace silnik::test {

inline DefPodElem pole(Long id, Long lp, Long numer, Byte typ, std::string nazwa, std::string wyrazenie, Byte oblicz = 3) {
    return NowePole(id, lp, numer, typ, std::move(nazwa), std::move(wyrazenie), oblicz);
}

inline DefPodElemKolumny kolumna(Long dpeLp, Short id, std::string naglowek, Short typ = 1, Byte klucz = 0) {
    return NowaKolumna(dpeLp, id, std::move(naglowek), typ, klucz);
}

inline DefPodNag naglowek(std::string symbol, Short wersja = 1, Short typPodatku = 700) {
    return NowyNaglowek(std::move(symbol), wersja, typPodatku);
}

// Writes the definition (under the next DPN_ID when its ID is 0); signs it when `podpisz`.
// Answers DPN_ID.
inline Long dodajDefinicje(DefPodNag n, const std::vector<DefPodElem>& pola,
                           const std::vector<DefPodElemKolumny>& kolumny = {}, bool podpisz = true) {
    using namespace host::db;
    buf<DefPodNag>() = n;
    EXPECT_EQ(ADD<DefPodNag>(), 0) << host::FERROR();
    Long id = buf<DefPodNag>().ID;
    for (auto e : pola) {
        e.DPNID = id;
        buf<DefPodElem>() = e;
        EXPECT_EQ(ADD<DefPodElem>(), 0) << host::FERROR();
    }
    for (auto k : kolumny) {
        k.DPNId = id;
        buf<DefPodElemKolumny>() = k;
        EXPECT_EQ(ADD<DefPodElemKolumny>(), 0) << host::FERROR();
    }
    if (podpisz) {
        buf<DefPodNag>().ID = id;
        EXPECT_EQ(GET<DefPodNag>(), 0);
        buf<DefPodNag>().SumaKontrolna = PodpisDefinicji(buf<DefPodNag>());
        EXPECT_EQ(PUT<DefPodNag>(), 0);
    }
    return id;
}

// A small JPK_V7 file definition, DPN_ID 3, version 1: the month's sales VAT as a multi-value
// variable and a number reading it; with its header's XML tag, or without it (`zTagiem` false) as
// an older build may have saved one. Answers 3.
inline Long dodajJpkV7(bool zTagiem = true) {
    DefPodNag n = naglowek("JPK_V7", 1, 606);
    n.ID = 3;
    if (zTagiem) n.XMLTagNazwa = "JPK";
    return dodajDefinicje(
        n, {pole(1, 1, 0, TypZmiennaWielowart, "Sprzedaż miesiąca",
                 "SELECT SUM(v.TrV_VatR) AS VAT FROM HYK.TraNag n JOIN HYK.TraVat v ON v.TrV_GIDTyp=n.TrN_GIDTyp AND "
                 "v.TrV_GIDNumer=n.TrN_GIDNumer WHERE n.TrN_VatTyp=2 AND n.TrN_VatRok=@PONRok AND "
                 "n.TrN_VatMiesiac=@PONMiesiac"),
            pole(2, 2, 10, TypLiczba, "Podatek należny", "PoleZmiennej(1,'VAT','0')")});
}

// A declaration header of definition `dpnId`; answers PON_GIDNumer and leaves it in the buffer.
inline Long dodajDeklaracje(Long dpnId, Short rok, Short miesiac, Long numer = 1, Byte status = 0, Long glowna = 0,
                            Short typPodatku = 700) {
    using namespace host::db;
    buf<PodNag>() = PodNag{};
    auto& n = buf<PodNag>();
    n.GIDTyp = GidTypDeklaracji;
    n.GIDFirma = 1;
    n.DPNID = dpnId;
    n.Rok = rok;
    n.Miesiac = miesiac;
    n.Numer = numer;
    n.Status = status;
    n.Glowna = glowna;
    n.TypPodatku = typPodatku;
    EXPECT_EQ(ADD<PodNag>(), 0) << host::FERROR();
    return n.GIDNumer;
}

// A stored value of a declaration.
inline void dodajWartosc(Long ponGid, Long poeLp, const std::string& opis, const char* kwota) {
    using namespace host::db;
    buf<PodElem>() = PodElem{};
    auto& e = buf<PodElem>();
    e.GIDTyp = GidTypDeklaracji;
    e.GIDFirma = 1;
    e.GIDNumer = ponGid;
    e.GIDLp = Short(poeLp);
    e.Pozycja = poeLp;
    e.Opis = opis;
    e.KwotaL = Decimal::of(kwota);
    EXPECT_EQ(ADD<PodElem>(), 0) << host::FERROR();
}

// The installation script of a stored definition (PostgreSQL when `pg`).
inline std::string skryptDefinicji(Long id, Byte pg) {
    host::db::buf<DefPodNag>() = DefPodNag{};
    host::db::buf<DefPodNag>().ID = id;
    EXPECT_EQ(host::db::GET<DefPodNag>(), 0);
    host::Queue<QTDEFINICJADEKLARACJI> q;
    SilnikDeklaracjiClass s;
    EXPECT_EQ(s.Init(id, 0, 0, q), 1);
    std::string t;
    s.GenerujSQL(t, pg);
    return t;
}

// The first value of a query (SQLite text).
inline std::int64_t ile(const std::string& sql) {
    host::db::Statement st(sql);
    return st.step() ? host::valueInt(st.column(0)) : -1;
}

inline bool pokazano(Long numer, const std::string& fragment = {}) {
    for (auto& m : host::svc::shownMessages())
        if (m.number == numer && m.text.find(fragment) != std::string::npos) return true;
    return false;
}

class SilnikTest : public host::test::SeededDbTest {};

}  // namespace silnik::test
