#include "engine/vatregister/Renumeracja.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"

namespace vatregister {

namespace {

constexpr Long KomunikatZmienionoNumer = 8048;

std::string bezKoncowychSpacji(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

std::int64_t liczbaArgumentu(const host::db::ProcArg& a, const char* nazwa) {
    try {
        std::size_t used = 0;
        long long v = std::stoll(a.text, &used);
        if (used == a.text.size() && !a.quoted) return v;
    } catch (const std::exception&) {
    }
    throw host::db::DbError(host::ErrFileSystem, fmt::format("RenumerujVat: argument {} is not a number: {}", nazwa, a.text));
}

// HYK.RenumerujVat(side, register, year, month).
host::db::ResultSet renumerujVat(const std::vector<host::db::ProcArg>& args) {
    if (args.size() != 4)
        throw host::db::DbError(host::ErrFileSystem, fmt::format("RenumerujVat: 4 arguments expected, {} given", args.size()));
    const std::int64_t strona = liczbaArgumentu(args[0], "@strona");
    const std::string rejestr = bezKoncowychSpacji(args[1].text);
    const std::int64_t rok = liczbaArgumentu(args[2], "@rok");
    const std::int64_t miesiac = liczbaArgumentu(args[3], "@miesiac");

    struct Dokument {
        int tabela;  // 0 TraNag, 1 SadNag
        std::int64_t gidNumer, dzien, numer;
        std::string tekst;
    };
    std::vector<Dokument> dokumenty;
    host::db::Statement st(
        "SELECT 0, TRN_GIDNumer, TRN_VatDzien, TRN_VatNumer,"
        " NumerDokumentu(TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac)"
        " FROM HYK.TraNag WHERE TRN_VatTyp = ?1 AND RTRIM(TRN_VatRejestr, ' ') = ?2 AND TRN_VatRok = ?3"
        " AND TRN_VatMiesiac = ?4"
        " UNION ALL SELECT 1, SAN_GIDNumer, SAN_VatDzien, SAN_VatNumer,"
        " NumerDokumentu(SAN_GIDTyp, SAN_GIDTyp, SAN_SaNTyp, SAN_SaNNumer, SAN_SaNRok, SAN_SaNSeria, SAN_SaNMiesiac)"
        " FROM HYK.SadNag WHERE SAN_VatTyp = ?1 AND RTRIM(SAN_VatRejestr, ' ') = ?2 AND SAN_VatRok = ?3"
        " AND SAN_VatMiesiac = ?4");
    st.bindAll({strona, rejestr, rok, miesiac});
    while (st.step()) {
        auto r = st.row();
        dokumenty.push_back({int(host::valueInt(r[0])), host::valueInt(r[1]), host::valueInt(r[2]),
                             host::valueInt(r[3]), host::valueText(r[4])});
    }
    std::sort(dokumenty.begin(), dokumenty.end(), [](const Dokument& a, const Dokument& b) {
        return std::tie(a.dzien, a.numer, a.gidNumer, a.tabela) < std::tie(b.dzien, b.numer, b.gidNumer, b.tabela);
    });

    host::db::ResultSet rs;
    rs.columns = {"NumerDok"};
    host::db::Transaction tr("RenumerujVat");
    if (!tr.begun()) throw host::db::DbError(host::ErrFileSystem, "RenumerujVat: " + host::FERROR());
    host::db::Statement tra("UPDATE HYK.TraNag SET TRN_VatNumer = ?1 WHERE TRN_GIDNumer = ?2");
    host::db::Statement sad("UPDATE HYK.SadNag SET SAN_VatNumer = ?1 WHERE SAN_GIDNumer = ?2");
    std::int64_t nowy = 0;
    for (const Dokument& d : dokumenty) {
        ++nowy;
        if (d.numer == nowy) continue;
        host::db::Statement& upd = d.tabela == 0 ? tra : sad;
        upd.reset();
        upd.bindAll({nowy, d.gidNumer});
        upd.step();
        rs.rows.push_back({d.tekst});
    }
    if (!tr.commit()) throw host::db::DbError(host::ErrFileSystem, "RenumerujVat: the transaction failed");
    return rs;
}

const bool renumeracjaZarejestrowana = [] {
    host::db::registerProcedure("RenumerujVat", renumerujVat);
    return true;
}();

class ManagerRenumeracji : public host::VTProcedureManagerClass {
public:
    explicit ManagerRenumeracji(Long* lokalnyRequest) : lokalny_(lokalnyRequest) {}
    void UstawParametry() override {
        PROCEDURAID = ProceduraRenumeracji;
        SPRAWDZANIEPRAW = 1;
        OBSLUGAPOMOCY = 1;
        PLOCALREQUEST = lokalny_;
    }

private:
    Long* lokalny_;
};

}  // namespace

std::string ZapytanieRenumeracji(Long strona, std::string_view rejestr, Short rok, Byte miesiac) {
    // The symbol keeps its trailing blanks: the procedure compares without them.
    return fmt::format("exec hyk.RenumerujVat {},{},{},{}", strona, host::VTQUOTE(rejestr, 1, 0, 1), rok,
                       int(miesiac));
}

void RenumeracjaRejestrowVAT(Long strona, std::string_view rejestr, Short rok, Byte miesiac) {
    (void)renumeracjaZarejestrowana;
    Long lokalnyRequest = 0;
    ManagerRenumeracji pm(&lokalnyRequest);
    pm.UstawInfoProcedury("RenumeracjaRejestrowVAT");
    if (!pm.Inicjalizacja()) {
        pm.Zakonczenie();
        return;
    }
    host::ErrorManagerClass& oge = host::OGE();
    oge.SetCaptureMode(1, "Renumeracja rejestru VAT [" + bezKoncowychSpacji(rejestr) + "]");
    host::SystemLogClass& log = oge.SystemLog();
    log.OtworzProgres();
    log.OtworzPoziom("Trwa renumeracja ... ");

    host::Queue<QTRENUMERACJA> wynik;
    host::db::ADOQueryClass zapytanie;
    zapytanie.MapClear();
    if (Long rc = zapytanie.Read(ZapytanieRenumeracji(strona, rejestr, rok, miesiac), wynik, -1, 0)) {
        // The procedure has rolled back: nothing was renumbered; the log says why.
        log.Dopisz(host::LogBlad, fmt::format("Renumeracja nie powiodła się ({}): {}", rc, host::FERROR()));
    }
    for (std::size_t i = 0; i < wynik.records(); ++i)
        host::HYKERR(KomunikatZmienionoNumer, host::cut(wynik[i].NUMERDOK, 30));

    log.ZamknijPoziom(1);
    oge.SetCaptureMode(0);
    pm.Zakonczenie();
}

}  // namespace vatregister
