#pragma once
// The generated VAT register the VAT-7 benchmarks compute from (2019-2020, or two other years for
// forms whose periods end earlier), built once per process, size and years into a database of its
// own (with HYK_BENCH_ANALYZE set, given planner statistics) before any timing starts.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "bench/baza_rozmiaru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/threads.h"
#include "host/rt/types.h"

namespace rejestr_vat7 {

using host::Byte;
using host::Long;
using host::Short;

inline long long zbudowany = 0;
inline int zbudowanyOd = 0;    // its first year
inline long long budowa = 0;   // counts the registers built: a stored declaration belongs to one of them
inline std::string plikBazy;   // the generated register's database file, removed at the end

// A register of `linie` VAT lines: documents of one to three lines entered month after month over
// the 24 months from January of `odRoku`, as a register fills up; 55 % trade sales (a tenth of them
// corrections), 5 % internal documents, 32 % purchases, 4 % customs purchases, 4 % customs sales.
inline void zbuduj(long long linie, int odRoku = 2019) {
    host::enterHostThread();
    if (zbudowany == linie && zbudowanyOd == odRoku) {
        // Chosen again when a benchmark of another file chose its own database meanwhile.
        if (host::db::databasePath() != plikBazy) {
            host::db::forgetThreadPlaces();
            host::db::closeThreadConnection();
            host::db::useDatabase(plikBazy);
        }
        return;
    }
    if (!plikBazy.empty()) {  // the register of another size is not read again
        host::db::forgetThreadPlaces();
        host::db::closeThreadConnection();
        std::error_code ec;
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(plikBazy + s, ec);
    }
    plikBazy = bench::trwalaBaza(false);
    std::mt19937 rng(20200601);
    auto los = [&](int n) { return int(rng() % unsigned(n)); };
    host::db::execRaw("BEGIN");
    host::db::Statement nag(
        "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VatTyp, TRN_VatRejestr, "
        "TRN_VatRok, TRN_VatMiesiac, TRN_VatKorekta, TRN_MPP, TRN_Zaksiegowano, TRN_Stan) VALUES (?, 1, ?, 1, ?, ?, ?, ?, "
        "?, ?, 1, 3)");
    host::db::Statement sad(
        "INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDFirma, SAN_GIDNumer, SAN_VatTyp, SAN_VatRejestr, SAN_VatRok, "
        "SAN_VatMiesiac, SAN_Zaksiegowano, SAN_Stan) VALUES (?, 1, ?, ?, 'SAD', ?, ?, 1, 3)");
    host::db::Statement vat(
        "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat, "
        "TRV_Struktura, TRV_VatNalOd, TRV_RodzajZakupu, TRV_OdliczeniaVat, TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, "
        "TRV_ExpoNorm, TRV_DeklRok, TRV_DeklMiesiac, TRV_Rozliczac) VALUES (?, 1, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, 1)");
    host::db::Statement svat(
        "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, "
        "TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_OdliczeniaVat, TSV_NettoP, TSV_VatP, TSV_NettoR, TSV_VatR, "
        "TSV_Rozliczac) VALUES (?, 1, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
    const int stawki[] = {23, 23, 23, 8, 5, 0};
    long long zrobione = 0;
    Long numerTra = 0, numerSad = 0;
    bench::KluczeGeneratora klucze;
    while (zrobione < linie) {
        const int m = int(zrobione * 24 / linie);
        const std::int64_t rok = odRoku + m / 12, mies = m % 12 + 1;
        const int r = los(100);
        Short typ;
        Byte vatTyp, expo = 1, korekta = 0, nalOd = 0;
        if (r < 55) typ = los(10) == 0 ? 2041 : 2033, vatTyp = 2, korekta = typ == 2041, expo = "1111111621"[los(10)] - '0';
        else if (r < 60) typ = los(2) ? 2036 : 2044, vatTyp = 2, expo = 10 + los(2), nalOd = Byte(los(3));
        else if (r < 92) typ = los(10) == 0 ? 1529 : 1521, vatTyp = 1, expo = los(10) == 0 ? 10 : 1;
        else if (r < 96) typ = 3376, vatTyp = 1, expo = 2;
        else typ = 3379, vatTyp = 2, expo = 2;
        const bool celny = typ / 100 == 33;
        const Long numer = celny ? ++numerSad : ++numerTra;
        klucze.dokument(celny);
        if (celny) {
            sad.reset();
            sad.bindAll({std::int64_t{typ}, std::int64_t{numer}, std::int64_t{vatTyp}, rok, mies});
            sad.step();
        } else {
            nag.reset();
            nag.bindAll({std::int64_t{typ}, std::int64_t{numer}, std::int64_t{vatTyp}, std::string(vatTyp == 1 ? "ZAK" : "SPRZ"),
                         rok, mies, std::int64_t{korekta}, std::int64_t{los(20) == 0}});
            nag.step();
        }
        const int ile = 1 + los(3);
        for (int lp = 1; lp <= ile && zrobione < linie; ++lp, ++zrobione) {
            const int stawka = stawki[los(6)];
            const Byte flaga = stawka ? 1 : Byte(los(3));
            const std::int64_t grosze = (korekta ? -1 : 1) * (100 + los(10000000));
            const double netto = double(grosze) / 100, kwotaVat = double(grosze * stawka / 100) / 100;
            const Byte rodzaj = Byte("11113558"[los(8)] - '0');
            const Byte odliczenia = vatTyp == 1 ? Byte(los(4) == 0 ? 3 : 1) : 0;
            const bool zakup = vatTyp == 1;
            const host::Value np = zakup ? netto : 0.0, vp = zakup ? kwotaVat : 0.0, nr = zakup ? 0.0 : netto,
                              vr = zakup ? 0.0 : kwotaVat;
            vat.reset();
            vat.bindAll({std::int64_t{typ}, std::int64_t{numer}, std::int64_t{lp}, double(stawka), std::int64_t{flaga},
                         std::int64_t{nalOd}, std::int64_t{rodzaj}, std::int64_t{odliczenia}, np, vp, nr, vr,
                         std::int64_t{expo}, rok, mies});
            vat.step();
            svat.reset();
            svat.bindAll({std::int64_t{typ}, std::int64_t{numer}, std::int64_t{lp}, rok, mies, std::int64_t{rodzaj},
                          std::int64_t{odliczenia}, np, vp, nr, vr});
            svat.step();
        }
    }
    klucze.dopisz();
    host::db::execRaw("COMMIT");
    // Planner statistics as a maintained database has them (off by default: the host never gathers them).
    if (std::getenv("HYK_BENCH_ANALYZE")) host::db::execRaw("ANALYZE HYK");
    if (const char* c = std::getenv("HYK_BENCH_CACHE")) host::db::execRaw(std::string("PRAGMA HYK.cache_size=") + c);
    if (const char* c = std::getenv("HYK_BENCH_MMAP")) host::db::execRaw(std::string("PRAGMA HYK.mmap_size=") + c);
    zbudowany = linie;
    zbudowanyOd = odRoku;
    ++budowa;
}

}  // namespace rejestr_vat7
