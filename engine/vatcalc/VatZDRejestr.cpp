#include "engine/vatcalc/VatZDRejestr.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/exports/Daty.h"
#include "engine/vatcalc/VatZDDokumenty.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/services.h"

namespace {

using host::OGE;
using host::OTLUMACZ;

constexpr std::string_view NazwaProceduryRejestru = "VAT_GenerujDokumentyZD";
constexpr std::string_view TytulLogu = "Generacja dokumentów korekt ZD";
constexpr Long PierwszyPazdziernika2020 = 80266;

// Register kinds offered by the parameters window.
constexpr Byte RejestrySprzedazy = 2;
constexpr Byte RejestryZakupu = 1;

using GenerujPozycje = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>,
                             std::optional<Byte>, std::optional<Byte>, std::string*);
using GenerujDokHandlowe = Short(Long, Short, Long, const std::string&, Byte, Byte);
using ParametryZD = void(Byte, std::string&, Long&);

std::string nRej(long long v) { return std::to_string(v); }

struct KoniecProceduryRejestru {
    host::VTProcedureManagerClass& pm;
    ~KoniecProceduryRejestru() {
        OGE().SetSystemLog();
        pm.Zakonczenie();
    }
};

// The log of the run: started here unless messages are already captured into a caller's log.
class LogKorekt {
public:
    LogKorekt() : log_(OGE().SystemLog()) {
        if (OGE().GetCaptureMode() == 0) {
            wlaczylPrzechwytywanie_ = true;
            uruchomil_ = log_.Start(1, 0, OTLUMACZ().TlumaczTekst(TytulLogu),
                                    nRej(host::Grupa_konfiguracji().OperatorNumer)) != 0;
            OGE().SetCaptureMode(1);
            if (uruchomil_) log_.OtworzProgres();
        }
        log_.OtworzPoziom(OTLUMACZ().TlumaczTekst(TytulLogu));
    }
    ~LogKorekt() {
        log_.ZamknijPoziom();
        if (uruchomil_) {
            log_.ZamknijProgres();
            log_.Stop();
            log_.Przeglad();
            log_.Czysc();
        }
        if (wlaczylPrzechwytywanie_) OGE().SetCaptureMode(0);
    }
    LogKorekt(const LogKorekt&) = delete;
    LogKorekt& operator=(const LogKorekt&) = delete;

private:
    host::SystemLogClass& log_;
    bool uruchomil_ = false;
    bool wlaczylPrzechwytywanie_ = false;
};

bool poprawnyOkres(Short rok, Byte kwartalny, Byte miesiac, Byte kwartal) {
    if (rok < 1801 || rok > 9999) return false;
    return kwartalny ? (kwartal >= 1 && kwartal <= 4) : (miesiac >= 1 && miesiac <= 12);
}

// Removes the temporary position of a payment that got no document, so that the payment can be
// taken again later.
bool usunPozycjeTymczasowa(Long id) {
    host::db::Transaction tx(NazwaProceduryRejestru);
    if (!tx.begun()) return false;
    if (host::db::EXECSQL("DELETE FROM HYK.PodElemDokVat WHERE PEV_PONNumer= " + nRej(id)) != 0 ||
        host::db::EXECSQL("DELETE FROM HYK.PodElemDok WHERE PED_PONNumer= " + nRej(id)) != 0) {
        host::ErrorSlotsGuard bladUsuwania;  // the rollback must not hide the failure being reported
        tx.rollback();
        return false;
    }
    return tx.commit();
}

Long generuj(host::Queue<vatzd::PlatnoscZaznaczona>& platnosci, Byte pytaj, Byte strona, Long dataOdniesienia,
             const std::string& rejestr, Short rok, Byte kwartalny, Byte miesiac, Byte kwartal) {
    if (strona > vatzd::StronaDluznik || !poprawnyOkres(rok, kwartalny, miesiac, kwartal)) {
        host::HYKERR(2861, "Błędne parametry funkcji " + std::string(NazwaProceduryRejestru));
        return 2861;
    }
    const Long koniecOkresu = kwartalny ? OstatniDzienKwartalu(rok, kwartal) : OstatniDzienMiesiaca(rok, miesiac);
    // Earlier periods are corrected from the VAT-ZD attachment of their declaration. The message
    // names the date the test uses (2020-10-01, not 2020-07-01), so that it tells the user which
    // periods are refused.
    if (CzyDataOdPazdziernika2020(koniecOkresu) == 0) {
        host::HYKERR(30414, OTLUMACZ().TlumaczTekst(
                                "Generacja dokumentów korekt ZD przed datą 2020-10-01 odbywa się z poziomu zgłoszenia Vat-ZD"));
        return 2;
    }

    std::string wybranyRejestr;
    Long wybranaData = 0;
    if (pytaj) {
        std::string proponowanyRejestr = host::CLIP(rejestr);
        Long proponowanaData = koniecOkresu;
        host::GLOBALRESPONSE() = host::response::None;
        host::bind<ParametryZD>("VAT_ParametryZD")(
            strona == vatzd::StronaWierzyciel ? RejestrySprzedazy : RejestryZakupu, proponowanyRejestr,
            proponowanaData);
        if (host::GLOBALRESPONSE() != host::response::Completed) return 1;
        wybranyRejestr = host::CLIP(proponowanyRejestr);
        wybranaData = proponowanaData;
    }

    LogKorekt log;
    const auto generujPozycje = host::bind<GenerujPozycje>("VAT7_ZD_GENERUJPOZYCJE");
    const auto generujDokumenty = host::bind<GenerujDokHandlowe>("VAT7_ZD_GENERUJDOKHANDLOWE");
    for (const vatzd::PlatnoscZaznaczona& p : platnosci) {
        const Gid platnosc = host::gidFromText(p.ID);
        Long idTymczasowy = 0;
        std::string rejestrFaktury;
        Short wynik = generujPozycje(idTymczasowy, strona, dataOdniesienia, platnosc, 1, rok, kwartalny, miesiac,
                                     kwartal, &rejestrFaktury);
        if (wynik == 0)
            wynik = generujDokumenty(idTymczasowy, 0, wybranaData,
                                     wybranyRejestr.empty() ? host::CLIP(rejestrFaktury) : wybranyRejestr,
                                     vatzd::WariantPozycyjny, strona);
        if (wynik != 0 && idTymczasowy != 0 && !usunPozycjeTymczasowa(idTymczasowy)) {
            host::HYKERR(1013, "PodElemDok", host::FERROR());
            return 1013;
        }
    }
    return 0;
}

}  // namespace

Byte CzyDataOdPazdziernika2020(Long data) { return data >= PierwszyPazdziernika2020 ? 1 : 0; }

Long VAT_GenerujDokumentyZD(host::Queue<vatzd::PlatnoscZaznaczona>& platnosci, Byte pytaj, Byte strona,
                            Long dataOdniesienia, const std::string& rejestr, Short rok, Byte kwartalny, Byte miesiac,
                            Byte kwartal) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury(NazwaProceduryRejestru);
    if (pm.Inicjalizacja() == 0) return 0;
    KoniecProceduryRejestru koniec{pm};
    try {
        Long uzytkownicy = 0;
        for (std::string_view tabela : {"PodElemDok", "TraNag", "TraVat"})
            if (host::db::VTCHECKOPEN("", tabela, uzytkownicy) != 0) return 0;
        return generuj(platnosci, pytaj, strona, dataOdniesienia, rejestr, rok, kwartalny, miesiac, kwartal);
    } catch (const std::exception& e) {
        OGE().SystemLog().Dopisz(host::LogBlad, e.what());
        return 1013;
    }
}

HOST_EXPORT(VAT_GenerujDokumentyZD,
            "platnosci", "pytaj", "strona", "dataOdniesienia", "rejestr", "rok", "kwartalny", "miesiac", "kwartal")
HOST_EXPORT(CzyDataOdPazdziernika2020, "data")
