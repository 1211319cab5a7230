// The register's input and output steps of `hyk demo`: a register file imported inside a
// transaction that is rolled back (the log's summary printed), the VAT status of the month's
// purchase counterparties checked against the register at the configured address (the demo
// starts a stand-in there) and rolled back, and the register file of the month written.
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/vatregister/ImportRejestruVat.h"
#include "engine/vatregister/StatusVat.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapisRejestru.h"
#include "host/db/connection.h"
#include "host/erp/vat_status.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

namespace {

using namespace vatregister;

std::string podsumowanie(const host::LogEntry& e, int poziom = 0) {
    std::string s;
    for (const auto& c : e.children) {
        if (!c.children.empty()) s += podsumowanie(c, poziom + 1);
        else if (poziom <= 1) s += "    " + c.text + "\n";
    }
    return s;
}

void importPliku(const std::string& plik, std::string& raport) {
    raport += fmt::format("  import of {} (rolled back):\n", plik);
    if (!std::filesystem::exists(plik)) {
        raport += "    the sample file is not there (run the demo from the source folder)\n";
        return;
    }
    host::db::Transaction t("REJESTRVAT_WEWY_DEMO");
    host::svc::clearReviewedLogs();
    const WynikImportu w = ImportujPlikRejestru(plik);
    const auto& logi = host::svc::reviewedLogs();
    if (!logi.empty()) {
        for (const auto& l : host::svc::linesOfKind(logi.back().root, host::LogBlad)) raport += "    [E] " + l + "\n";
        for (const auto& l : host::svc::linesOfKind(logi.back().root, host::LogInformacja)) raport += "    " + l + "\n";
    }
    raport += fmt::format("    documents imported {}, records refused {}, contractors added {}\n", w.zaimportowane,
                          w.odrzucone, w.nowiKontrahenci);
    t.rollback();
}

void statusVat(Short rok, Short miesiac, std::string& raport) {
    raport += fmt::format("  VAT status of the purchase counterparties of {:02}/{} (rolled back):\n", miesiac, rok);
    std::vector<std::string> zaznaczone;
    {
        host::db::Statement st(
            "SELECT TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer FROM HYK.TraNag WHERE TRN_VatTyp = 1 AND TRN_VatRok = ? "
            "AND TRN_VatMiesiac = ? ORDER BY TRN_GIDNumer");
        st.bindAll({std::int64_t{rok}, std::int64_t{miesiac}});
        while (st.step())
            zaznaczone.push_back(host::gidToText(host::Gid{Short(host::valueInt(st.column(0))),
                                                           Long(host::valueInt(st.column(1))),
                                                           Long(host::valueInt(st.column(2))), 0}));
    }
    if (host::Grupa_konfiguracji().AdresRejestruVat.empty()) {
        raport += "    no address of the VAT taxpayer register is configured\n";
        return;
    }
    host::db::Transaction t("REJESTRVAT_WEWY_DEMO");
    const long long przed = host::valueInt(host::db::scalar("SELECT coalesce(max(rowid), 0) FROM HYK.KntVat"));
    host::svc::clearReviewedLogs();
    SprawdzStatusVat(StatusBiezacy, zaznaczone, 1);
    host::db::Statement st(
        "SELECT A.KnA_Akronim, A.KnA_Nip, V.KnV_VatWynik FROM HYK.KntVat V JOIN HYK.KntAdresy A ON A.KnA_GIDNumer = "
        "V.KnV_KNANumer WHERE V.rowid > ? ORDER BY A.KnA_Akronim");
    st.bind(1, std::int64_t{przed});
    int ile = 0;
    while (st.step()) {
        const auto wynik = host::valueInt(st.column(2));
        raport += fmt::format("    {:<12} {:<16} {}\n", host::valueText(st.column(0)), host::valueText(st.column(1)),
                              host::opisStatusuVat(Byte(wynik)).tekst);
        ++ile;
    }
    if (!ile) {
        const auto& logi = host::svc::reviewedLogs();
        if (!logi.empty())
            for (const auto& l : host::svc::linesOfKind(logi.back().root, host::LogBlad)) raport += "    [E] " + l + "\n";
        raport += "    no status was written\n";
    }
    t.rollback();
}

Short REJESTRVAT_WEWY_DEMO(Short rok, Short miesiac, std::string plik, std::string& raport) {
    raport += fmt::format("\nVAT register input and output, {:02}/{}:\n", miesiac, rok);
    importPliku(plik, raport);
    statusVat(rok, miesiac, raport);
    const WynikZapisuRejestru w =
        ZapiszPlikRejestru(host::Grupa_konfiguracji().Firma, 0, "*", rok, miesiac, 0, WszystkieZakupu);
    raport += fmt::format("  register file of {:02}/{} (all purchase registers):\n", miesiac, rok);
    if (!w.blad.empty()) {
        raport += "    not written: " + w.blad + "\n";
        return 1;
    }
    raport += fmt::format("    {} (documents: {}, left out: {})\n", w.plik, w.zapisane, w.pominiete);
    return 0;
}

}  // namespace

HOST_EXPORT(REJESTRVAT_WEWY_DEMO, "rok", "miesiac", "plik", "raport")
