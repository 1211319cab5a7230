#pragma once
// Small fixtures of the correction-document tests: a main declaration with its VAT-ZD attachment,
// contractor cards and trade documents linked to an attachment.
#include <cstdint>
#include <string>

#include "host/db/connection.h"
#include "host/rt/date.h"
#include "host/rt/types.h"

namespace vatzd::test {

// A main declaration (VAT-7 of September 2026) and its VAT-ZD attachment.
inline void deklaracjaZZalacznikiem(Long glowna, Long zalacznik, Byte zaksiegowana) {
    host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                         "PON_Miesiac, PON_Zaksiegowano) VALUES (2768, 1, ?, 1, 2026, 9, ?)",
                         {std::int64_t(glowna), std::int64_t(zaksiegowana)});
    host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                         "PON_Miesiac, PON_Glowna) VALUES (7714, 1, ?, 23, 2026, 9, ?)",
                         {std::int64_t(zalacznik), std::int64_t(glowna)});
}

inline void kontrahent(Long numer, const std::string& akronim) {
    host::db::execParams("INSERT INTO HYK.KntKarty (KNT_GIDTyp, KNT_GIDFirma, KNT_GIDNumer, KNT_Akronim) "
                         "VALUES (32, 1, ?, ?)",
                         {std::int64_t(numer), akronim});
}

struct Dokument {
    Long numer = 0;
    Short gidTyp = 2033;
    Short trnTyp = 35;
    Long zdNumer = 0;
    Short zdLp = 0;
    Long knt = 0;
    const char* nettoR = "0";
    const char* vatR = "0";
    const char* nettoP = "0";
    const char* vatP = "0";
    Short stan = 3;
    Byte zaksiegowano = 0;
    Long data2 = host::dayNumber(2026, 9, 30);
};

inline void dokument(const Dokument& d) {
    host::db::execParams(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, "
        "TRN_TrNMiesiac, TRN_KntTyp, TRN_KntNumer, TRN_Data2, TRN_Stan, TRN_VatRejestr, TRN_VatNumer, "
        "TRN_Zaksiegowano, TRN_NettoR, TRN_VatR, TRN_NettoP, TRN_VatP, TRN_VatZDPeDNumer, TRN_VatZDPeDLp, "
        "TRN_DokumentObcy, TRN_VatKorekta) VALUES (?, 1, ?, ?, ?, 2026, 9, 32, ?, ?, ?, 'ZD', ?, ?, ?, ?, ?, ?, ?, ?, "
        "'OBCY-' || ?, 1)",
        {std::int64_t(d.gidTyp), std::int64_t(d.numer), std::int64_t(d.trnTyp), std::int64_t(d.numer),
         std::int64_t(d.knt), std::int64_t(d.data2), std::int64_t(d.stan), std::int64_t(d.numer),
         std::int64_t(d.zaksiegowano), std::string(d.nettoR), std::string(d.vatR), std::string(d.nettoP),
         std::string(d.vatP), std::int64_t(d.zdNumer), std::int64_t(d.zdLp), std::int64_t(d.numer)});
}

}  // namespace vatzd::test
