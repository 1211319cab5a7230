#pragma once
// The call-off stock tests' declaration: a VAT-UE (or VAT-UEK) of October 2026 in "Bufor", the only
// one of its family, and its stored rows made to order.
#include <string>

#include "forms/summary/summary_fixture.h"
#include "host/erp/pickers.h"

namespace vatue::test {

class CoSTest : public summary::test::SummaryTest {
protected:
    explicit CoSTest(Short gidTyp = 7686, Short rodzaj = 17) : gidTyp_(gidTyp), rodzaj_(rodzaj) {}
    Long id = 0;
    void SetUp() override {
        SummaryTest::SetUp();
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        id = naglowek(gidTyp_, rodzaj_, 2026, 10, 0);
        host::erp::resetPickers();
    }
    // A stored call-off stock row of the declaration (or of declaration `deklaracja`).
    void wiersz(Short lp, const std::string& nazwa = "DE814562397           MUELLER", Long knt = 6, Long powrotne = 0,
                Long deklaracja = 0) {
        host::db::execParams(
            "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Pozycja, "
            "POE_SubPozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer) VALUES (?, 1, ?, ?, ?, ?, 1, ?, "
            "'', 0, ?, ?)",
            {std::int64_t{gidTyp_}, std::int64_t{deklaracja ? deklaracja : id}, std::int64_t{lp}, std::int64_t{rodzaj_},
             std::int64_t{lp}, nazwa, std::int64_t{powrotne}, std::int64_t{knt}});
    }

private:
    Short gidTyp_, rodzaj_;
};

}  // namespace vatue::test
