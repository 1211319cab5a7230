// The register's input and output steps of `hyk demo`: a register file imported inside a
// transaction that is rolled back (the log's summary printed), the VAT status of the month's
// purchase counterparties checked against the register at the configured address (the demo
// starts a stand-in there) and rolled back, one scan read through the OCR service at the
// configured address (a stand-in too) with the document it made printed and rolled back, and
// the register file of the month written.
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/vatregister/ImportRejestruVat.h"
#include "engine/vatregister/OCRClass.h"
#include "engine/vatregister/StatusVat.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapisRejestru.h"
#include "host/db/connection.h"
#include "host/erp/vat_status.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/system_log.h"

namespace {

using namespace vatregister;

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

void odczytSkanu(const std::string& skan, std::string& raport) {
    raport += fmt::format("  scan {} read through the OCR service (rolled back):\n", skan);
    if (host::CLIP(host::Grupa_konfiguracji().AdresOCR).empty()) {
        raport += "    no address of the OCR service is configured\n";
        return;
    }
    host::db::Transaction t("REJESTRVAT_WEWY_DEMO");
    const long long przed = host::valueInt(host::db::scalar("SELECT coalesce(max(TRN_GIDNumer), 0) FROM HYK.TraNag"));
    host::svc::clearReviewedLogs();
    OCRClass ocr;
    ocr.Init();
    if (!ocr.CzyGotowy()) {
        raport += "    the OCR component is not available\n";
        return;
    }
    ocr.RozpoznajListe("ZAKUP", {skan});
    const auto& logi = host::svc::reviewedLogs();
    if (!logi.empty())
        for (Short rodzaj : {host::LogBlad, host::LogOstrzezenie, host::LogInformacja})
            for (const auto& l : host::svc::linesOfKind(logi.back().root, rodzaj))
                raport += (rodzaj == host::LogBlad ? "    [E] " : rodzaj == host::LogOstrzezenie ? "    [W] " : "    ") + l + "\n";
    host::db::Statement st(
        "SELECT N.TRN_DokumentObcy, N.TRN_VatRejestr, N.TRN_Data3, K.KNT_Akronim, K.KNT_Nazwa1, "
        "(SELECT group_concat(printf('%s %.2f + %.2f', CASE V.TRV_FlagaVat WHEN 0 THEN 'zw' WHEN 2 THEN 'np' ELSE "
        "printf('%d%%', V.TRV_StawkaPod) END, V.TRV_NettoP, V.TRV_VatP), ', ') FROM HYK.TraVat V WHERE V.TRV_GIDNumer = "
        "N.TRN_GIDNumer), (SELECT count(*) FROM HYK.DaneObiekty O WHERE O.DAO_ObiTyp = N.TRN_GIDTyp AND O.DAO_ObiNumer = "
        "N.TRN_GIDNumer) FROM HYK.TraNag N JOIN HYK.KntKarty K ON K.KNT_GIDNumer = N.TRN_KntNumer WHERE N.TRN_GIDNumer > ? "
        "AND N.TRN_OCR = 1 ORDER BY N.TRN_GIDNumer");
    st.bind(1, std::int64_t{przed});
    while (st.step())
        raport += fmt::format("    invoice {} of {} ({}), issued {}, register {}: {}; attachments {}\n",
                              host::valueText(st.column(0)), host::valueText(st.column(3)),
                              host::valueText(st.column(4)), host::formatIsoDate(Long(host::valueInt(st.column(2)))),
                              host::valueText(st.column(1)), host::valueText(st.column(5)), host::valueInt(st.column(6)));
    t.rollback();
}

Short REJESTRVAT_WEWY_DEMO(Short rok, Short miesiac, std::string plik, std::string skan, std::string& raport) {
    raport += fmt::format("\nVAT register input and output, {:02}/{}:\n", miesiac, rok);
    importPliku(plik, raport);
    statusVat(rok, miesiac, raport);
    odczytSkanu(skan, raport);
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

HOST_EXPORT(REJESTRVAT_WEWY_DEMO, "rok", "miesiac", "plik", "skan", "raport")
