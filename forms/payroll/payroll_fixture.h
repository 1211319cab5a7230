#pragma once
// Declarations, values and payments written straight into the test database.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "forms/payroll/DeklEdycja.h"
#include "forms/payroll/KwotyDeklaracji.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/erp/payment_logic.h"
#include "host/db/schema/payroll.h"
#include "host/db/schema/schema.h"
#include "host/db/view.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/test/harness.h"
#include "host/ui/window_manager.h"

namespace payroll::test {

// A seeded database with the configuration read and the ribbon off, as the editor's windows run
// in tests.
class EdytorTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        SeededDbTest::TearDown();
    }
    static Long ile(const std::string& sql) { return Long(host::valueInt(host::db::scalar(sql))); }
};

// Inserts a payroll declaration header and its values (item, amount); the PodNag buffer then
// holds the header as stored. Returns its GID.
inline Gid deklaracja(Short gidTyp, Short typPodatku, Short rok, Short miesiac, Short wersja,
                      std::initializer_list<std::pair<Long, const char*>> kwoty, Long identyfikator = 0) {
    host::db::CLEAR<PodNag>();
    PodNag& n = host::db::buf<PodNag>();
    n.GIDTyp = gidTyp;
    n.GIDFirma = host::Grupa_konfiguracji().Firma;
    n.TypPodatku = typPodatku;
    n.Rok = rok;
    n.Miesiac = miesiac;
    n.Wersja = wersja;
    n.Identyfikator = identyfikator;
    if (host::db::ADD<PodNag>() != 0) return Gid{};
    const PodNag nag = n;
    Short lp = 0;
    for (auto& [pozycja, kwota] : kwoty) {
        PodElem& e = host::db::buf<PodElem>();
        e = payroll::elementDeklaracji(nag, pozycja);
        e.GIDLp = ++lp;
        e.KwotaL = Decimal::of(kwota);
        e.KwotaM = Decimal{1};
        host::db::ADD<PodElem>();
    }
    host::db::buf<PodNag>() = nag;
    return Gid{nag.GIDTyp, nag.GIDFirma, nag.GIDNumer, 0};
}

// The items of a DRA of the version: 1 to 21 and 24; 25 to 29 from version 4; 30 and 31 from 5
// (unless left out).
inline std::vector<Long> pozycjeDra(Short wersja, bool z30i31 = true) {
    std::vector<Long> v;
    for (Long p = 1; p <= 31; ++p) {
        if (p == 22 || p == 23 || (p >= 25 && p <= 29 && wersja < 4) || (p >= 30 && (wersja < 5 || !z30i31)))
            continue;
        v.push_back(p);
    }
    return v;
}

// A DRA of 05/2021 (identifier 1) with every item of its version, each amount given by the item's
// number.
template <class Kwota>
Gid draZPozycjami(Short wersja, Kwota kwota, bool z30i31 = true) {
    const Gid d = deklaracja(6400, 120, 2021, 5, wersja, {}, 1052021);
    Short lp = 0;
    for (Long p : pozycjeDra(wersja, z30i31)) {
        PodElem& e = host::db::buf<PodElem>();
        e = payroll::elementDeklaracji(host::db::buf<PodNag>(), p);
        e.GIDLp = ++lp;
        e.KwotaL = kwota(p);
        e.KwotaM = Decimal{1};
        host::db::ADD<PodElem>();
    }
    return d;
}

// Runs the editor with a request on a stored declaration; its global response.
inline Long edytujDeklaracje(const Gid& d, Long zadanie = host::request::Change) {
    host::db::CLEAR<PodNag>();
    host::db::buf<PodNag>().GIDTyp = d.Typ;
    host::db::buf<PodNag>().GIDNumer = d.Numer;
    host::GLOBALREQUEST() = zadanie;
    DEKLEDYCJA();
    return host::GLOBALRESPONSE();
}

// The payment lines of a declaration, in key order.
inline std::vector<TraPlat> platnosci(const Gid& d) { return host::erp::platnosciDokumentu(d); }

// Settles payment line `lp` of a declaration by a cash record of the amount.
inline void rozlicz(const Gid& d, Short lp, const char* kwota, Long zapis = 1) {
    host::db::BufferGuard<Rozrachunki> keep;
    host::db::CLEAR<Rozrachunki>();
    auto& r = host::db::buf<Rozrachunki>();
    r.GIDTyp = 784;
    r.GIDFirma = d.Firma;
    r.DokTyp = 784;
    r.DokFirma = d.Firma;
    r.DokNumer = zapis;
    r.TrpTyp = d.Typ;
    r.TrpFirma = d.Firma;
    r.TrpNumer = d.Numer;
    r.TrpLp = lp;
    r.Kwota = r.KwotaSys = Decimal::of(kwota);
    host::db::ADD<Rozrachunki>();
}

}  // namespace payroll::test
