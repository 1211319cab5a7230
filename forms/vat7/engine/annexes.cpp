// Attachment declarations: the ORD-ZU and VAT-ZD children written by the annex step of the save,
// and the four annex groups read back with the declaration.
#include <fmt/format.h>

#include <tuple>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/vatzd_query.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/diagnostics.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vat7 {

using host::db::buf;
using host::db::OTRANS;

namespace {

constexpr Short TypOrdZu = 2769, TypVatZz = 2770, TypVatZt = 2771, TypNadZp = 7713, TypVatZd = 7714;
// A stand-alone VAT-ZD notification (version 2) linked to the declaration, as a condition on a child row.
constexpr const char* Zawiadomienie = "(PON_GIDTyp = 7714 AND PON_Wersja = 2)";

Short typPodatkuZalacznika(Short rodzaj, Short dotychczasowy) {
    switch (rodzaj) {
    case TypOrdZu: return 19;
    case TypVatZz: return 20;
    case TypVatZt: return 21;
    case TypNadZp: return 22;
    case TypVatZd: return 23;
    default: return dotychczasowy;
    }
}

// The text of message 1010 of the annex routines: "PodNag - " and the routine's text, translated
// where the version says so.
std::string tekstPodNag(const FormVersion& v, const char* tekst) {
    return std::string("PodNag - ") + (v.kindData.translatedTexts ? host::OTLUMACZ().TlumaczTekst(tekst) : std::string(tekst));
}

// The VAT-ZD is accepted with a declaration accepted or approved, in the save that stores that
// status: the window's status follow-up comes only after the save's commit, and what it then shows
// is what is stored.
bool vatZdPrzyjmowany(const FormData& f) {
    return f.sStatus == f.tekstStatusu(StatusZaakceptowana) || f.sStatus == f.tekstStatusu(StatusZatwierdzona);
}

// The linked notification `id` accepted with its declaration; one approved or cancelled in its own
// form keeps its status. 0, or the code of the read or write that failed.
int przyjmijZawiadomienie(Long id) {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = TypVatZd;
    p.GIDNumer = id;
    if (const int rc = host::db::GET<PodNag>(); rc != 0) return rc;
    if (p.Status != 0) return 0;
    p.Status = 1;
    return host::db::PUT<PodNag>();
}

}  // namespace

Step FormData::WczytajZalaczniki() {
    ORDZU.GIDNUMER = VATZZ.GIDNUMER = VATZT.GIDNUMER = NADZP.GIDNUMER = VATZD.GIDNUMER = 0;
    ZawiadomienieVatZD = false;
    const Long id = buf<PodNag>().GIDNumer;
    // The children in the order of the parent key PON:KeyGlowna; of two of one kind the last wins,
    // and a VAT-ZD notification linked to the declaration comes last: it is the declaration's VAT-ZD.
    const int rc = host::db::runSqlParams(
        std::string("SELECT PON_GIDTyp, PON_GIDNumer, ") + Zawiadomienie +
            " FROM HYK.PodNag WHERE PON_Glowna = ? ORDER BY PON_Glowna, PON_GIDTyp, " + Zawiadomienie + ", PON_GIDNumer",
        {std::int64_t{id}}, [&](const std::vector<host::Value>& r) {
            const Long numer = Long(host::valueInt(r[1]));
            switch (host::valueInt(r[0])) {
            case TypOrdZu: ORDZU.GIDNUMER = numer; break;
            case TypVatZz: VATZZ.GIDNUMER = numer; break;
            case TypVatZt: VATZT.GIDNUMER = numer; break;
            case TypNadZp: NADZP.GIDNUMER = numer; break;
            case TypVatZd:
                VATZD.GIDNUMER = numer;
                ZawiadomienieVatZD = host::valueInt(r[2]) != 0;
                break;
            default: break;
            }
        });
    if (rc != 0) {
        // Unread, every annex looks missing: a save going on would add a second one of a kind.
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    return Step::GoOn;
}

Step FormData::WczytajKwotyElementow() {
    const Long id = buf<PodNag>().GIDNumer;
    ORDZU = GrupaOrdZu{};
    VATZZ = GrupaVatZz{};
    VATZT = GrupaVatZt{};
    NADZP = GrupaNadZp{};
    VATZD = GrupaVatZd{};
    ZawiadomienieVatZD = false;
    zalacznikiWczytane_ = true;
    if (id == 0) return Step::GoOn;
    // Ordered, so that of two children of one kind the one read last is always the same; a linked
    // VAT-ZD notification is read last (it carries no options of its own: those of an annex the
    // form wrote before stay).
    const std::string sql =
        "SELECT PON_GIDTyp, PON_GIDNumer, POE_GIDLp, POE_KwotaL, POE_Opis, PON_TrescUzasadnienia, PON_Status, " +
        std::string(Zawiadomienie) +
        " FROM HYK.PodNag LEFT JOIN HYK.PodElem ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer AND "
        "POE_GIDLp > 10 WHERE PON_Glowna = " +
        std::to_string(id) + " ORDER BY " + Zawiadomienie + ", PON_GIDNumer, POE_GIDLp";
    const int rc = host::db::runSql(sql, [&](const std::vector<host::Value>& r) {
        const Short typ = Short(host::valueInt(r[0]));
        const Long numer = Long(host::valueInt(r[1]));
        const Short lp = Short(host::valueInt(r[2]));
        const Decimal kwota = host::valueDecimal(r[3]).value_or(Decimal{}).round(2);
        const std::string opis = host::valueText(r[4]);
        const std::string tresc = host::valueText(r[5]);
        const Byte status = Byte(host::valueInt(r[6]));
        switch (typ) {
        case TypOrdZu:
            ORDZU.GIDNUMER = numer;
            ORDZU.TRESCUZASADNIENIA = tresc;
            break;
        case TypVatZz:
            VATZZ.GIDNUMER = numer;
            VATZZ.TRESCUZASADNIENIA = tresc;
            // The reason's two parts joined, no longer than its box holds (299 characters).
            if (lp == 11) VATZZ.SPOWODZWROTU = host::cut(opis + VATZZ.SPOWODZWROTU, 299);
            if (lp == 12) VATZZ.SPOWODZWROTU = host::cut(VATZZ.SPOWODZWROTU + opis, 299);
            if (lp == 11 || lp == 12) VATZZ.LPOWODZWROTU = Byte(kwota.toInt64());
            if (lp == 13) VATZZ.WNIOSKOWANAKWOTAZW = kwota;
            break;
        case TypVatZt:
            VATZT.GIDNUMER = numer;
            VATZT.TRESCUZASADNIENIA = tresc;
            if (lp == 11) VATZT.KWOTAZWROTU25DNI = kwota;
            break;
        case TypNadZp:
            NADZP.GIDNUMER = numer;
            NADZP.TRESCUZASADNIENIA = tresc;
            if (lp == 11) NADZP.KWOTANADPLAT = kwota;
            break;
        case TypVatZd: {
            VATZD.GIDNUMER = numer;
            VATZD.STATUS = status;
            ZawiadomienieVatZD = host::valueInt(r[7]) != 0;
            const Long calosc = Long(kwota.toInt64());
            switch (lp) {
            case 11: StronaW.dDataPozycji = calosc; break;
            case 12: StronaW.dDataKorekty = calosc; break;
            case 13: StronaW.bTypKorekt = Byte(calosc); break;
            case 14: StronaW.sRejestr = host::CLIP(opis); break;
            case 15: StronaD.dDataPozycji = calosc; break;
            case 16: StronaD.dDataKorekty = calosc; break;
            case 17: StronaD.bTypKorekt = Byte(calosc); break;
            case 18: StronaD.sRejestr = host::CLIP(opis); break;
            default: break;
            }
            break;
        }
        default: break;
        }
    });
    if (rc != 0) {
        // The window goes on without the annexes' contents; saving them from here would overwrite
        // the stored ones with blanks, so the save refuses until the declaration is read again.
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        zalacznikiWczytane_ = false;
        return Step::Refused;
    }
    // Box "Zawiadomienie VAT-ZD" says yes while a notification is attached, with its count.
    if (ZawiadomienieVatZD) {
        Liczba[195] = Decimal(1).rescale(2);
        // Where the positions are only edited here, box 69 keeps its stored count until a status change.
        if (v_->features.vatZd != VatZdMode::Edited) (void)PoliczPozycjeVatZD();
    }
    return Step::GoOn;
}

Step FormData::ZapiszZalaczniki() {
    auto& trans = OTRANS();
    const int poziom = trans.depth();
    if (!trans.Start(v_->id.transactions[1], {"PodNag", "PodElem"})) {
        // The annex step belongs to the save: without it nothing of the save stays.
        zapisNieudany_ = true;
        return Step::Refused;
    }
    kopiaGlownego_ = buf<PodNag>();
    idGlownej_ = kopiaGlownego_.GIDNumer;
    if (!zalacznikiWczytane_) {
        host::HYKERR(120, "PodNag", host::GID2NORM(Gid{kopiaGlownego_.GIDTyp, kopiaGlownego_.GIDFirma, idGlownej_, 0}),
                     "Zalaczniki");
        zapisNieudany_ = true;
    } else if (WczytajZalaczniki() != Step::GoOn) {
        zapisNieudany_ = true;
    }
    if (!zapisNieudany_ && v_->features.ordZu) {
        rodzajZalacznika_ = TypOrdZu;
        if (Liczba[137] == Decimal(1)) (void)ZapiszZalacznikORDZU();
        else if (ORDZU.GIDNUMER > 0) (void)UsunZalaczniki();
    }
    // The refund annexes and the overpayment offset, written from their request boxes.
    const std::tuple<bool, Short, Short, Step (FormData::*)()> wnioski[] = {
        {v_->features.zzZt == ZzZtMode::Written, TypVatZz, 121, &FormData::ZapiszVatZZ},
        {v_->features.zzZt == ZzZtMode::Written, TypVatZt, 134, &FormData::ZapiszVatZT},
        {v_->features.nadZp, TypNadZp, 136, &FormData::ZapiszNadZP},
    };
    for (auto [wlaczony, typ, pole, zapisz] : wnioski) {
        if (!wlaczony || zapisNieudany_ || !trans.Aktywna()) continue;
        rodzajZalacznika_ = typ;
        if (Liczba.at(std::size_t(pole)) == Decimal(1)) (void)(this->*zapisz)();
        else if (idZalacznika(typ) > 0) (void)UsunZalaczniki();
    }
    rodzajZalacznika_ = 0;
    if (!zapisNieudany_ && trans.Aktywna() && v_->features.vatZd != VatZdMode::None) {
        rodzajZalacznika_ = TypVatZd;
        // One VAT-ZD per declaration: a linked notification stands for it, whatever the status,
        // and an empty annex written before the link goes. The notification is the notification
        // form's own row: of it the save writes only the status that follows the declaration.
        if (ZawiadomienieVatZD) {
            if (!stops(UsunPustePozostaleVatZD()) && vatZdPrzyjmowany(*this) && przyjmijZawiadomienie(VATZD.GIDNUMER) != 0) {
                const std::string blad = bladOperacji();
                (void)niepowodzenieZapisu();
                host::HYKERR(1012, "PodNag", blad);
            }
        } else if (sStatus != tekstStatusu(StatusAnulowana)) {
            // Filed without a position, the annex reports nothing: it goes with the acceptance (while
            // the declaration is in work it keeps the tab's generation options).
            if (!stops(ZapiszZalacznikVatZD()) && vatZdPrzyjmowany(*this) && !ZalacznikVatZDDoGeneracji)
                (void)UsunPustyZalacznikVatZD();
        } else {
            (void)UsunZalaczniki();
        }
    }
    while (trans.depth() > poziom) {
        if (zapisNieudany_ || !trans.Aktywna()) {
            zapisNieudany_ = true;
            trans.Rollback();
        } else if (!trans.Commit()) {
            zapisNieudany_ = true;
        }
    }
    buf<PodNag>() = kopiaGlownego_;
    return zapisNieudany_ ? Step::Refused : Step::GoOn;
}

Step FormData::PrzygotujZalacznik() {
    auto& p = buf<PodNag>();
    p.Wersja = wersjaZalacznika_;
    // What belongs to the main declaration alone: posting, sending, the ratio, its source and
    // references. The exclusion from posting, the protocol number, the remarks and the correction
    // number stay the main declaration's: an annex is filed with it and as it.
    p.Dziennik.clear();
    p.Zaksiegowano = 0;
    p.Zrodlo = 0;
    p.CechaOpis.clear();
    p.DataKsiegowania = 0;
    p.StrukturaSprzedazy = Decimal{};
    p.Szacunkowy = 0;
    p.WskaznikStruktury = 0;
    p.ProgiStruktury = 0;
    p.DPNID = 0;
    p.DataObliczenia = 0;
    p.SchematTyp = 0; p.SchematFirma = 0; p.SchematNumer = 0; p.SchematLp = 0;
    p.OpeKsiTyp = 0; p.OpeKsiFirma = 0; p.OpeKsiNumer = 0; p.OpeKsiLp = 0;
    p.Identyfikator = 0;
    p.LumenoID = 0;
    p.POZId = 0;
    p.URL.clear();
    p.ZnakNrDecyzjiPok.clear();
    p.GIDTyp = rodzajZalacznika_;
    p.TypPodatku = typPodatkuZalacznika(rodzajZalacznika_, p.TypPodatku);
    // The main row keeps a quarter in its month alone; a VAT-ZD annex, read without its
    // declaration (the notification form, the lists, the correction documents), says so itself.
    if (rodzajZalacznika_ == TypVatZd) p.Kwartal = quarterlyFlag(v_->period);
    return Step::GoOn;
}

Step FormData::AutoNumZalacznik() {
    auto& p = buf<PodNag>();
    if (auto max = najwyzszyNumer(p.TypPodatku, rok(), miesiac())) {
        p.Numer = *max + 1;
        return Step::GoOn;
    }
    // One text of the line for the whole family, with its blank after "PON:GID=" as the other
    // versions write it.
    if (v_->kindData.annexNumberingTrace)
        host::ODL().Dopisz(fmt::format("    2 AutoNumZalacznik PON:GID= {}  PON:Numer= {}  PON:Glowna= {}",
                                       host::GID2NORM(Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp}), p.Numer, p.Glowna));
    const std::string blad = bladOperacji();
    (void)niepowodzenieZapisu();
    host::HYKERR(1010, tekstPodNag(*v_, "Modyfikacja załączników"), blad);
    return Step::GoOn;
}

Step FormData::DodajZalacznik() {
    auto& p = buf<PodNag>();
    p = kopiaGlownego_;
    p.GIDTyp = rodzajZalacznika_;
    p.GIDNumer = 0;
    p.GIDLp = 0;
    (void)PrzygotujZalacznik();
    p.Numer = 0;
    (void)AutoNumZalacznik();
    if (zapisNieudany_) return Step::Refused;
    if (host::db::ADD<PodNag>() != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1010, tekstPodNag(*v_, "Modyfikacja załączników"), blad);
        return Step::Refused;
    }
    idZalacznika(rodzajZalacznika_) = p.GIDNumer;
    return Step::GoOn;
}

Long& FormData::idZalacznika(Short typ) {
    switch (typ) {
    case TypOrdZu: return ORDZU.GIDNUMER;
    case TypVatZz: return VATZZ.GIDNUMER;
    case TypVatZt: return VATZT.GIDNUMER;
    case TypNadZp: return NADZP.GIDNUMER;
    default: return VATZD.GIDNUMER;
    }
}

Step FormData::ZmienZalacznik() {
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = rodzajZalacznika_;
    p.GIDNumer = idZalacznika(rodzajZalacznika_);
    const int rc = host::db::GET<PodNag>();
    if (rc == host::ErrNotFound) return DodajZalacznik();
    if (rc != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1010, tekstPodNag(*v_, "Modyfikacja załączników "), blad);
        return Step::Refused;
    }
    const Long numer = p.Numer, id = p.GIDNumer;
    const Short rokZal = p.Rok, miesiacZal = p.Miesiac;
    p = kopiaGlownego_;
    (void)PrzygotujZalacznik();
    p.GIDNumer = id;
    if (p.Rok == rokZal && p.Miesiac == miesiacZal) p.Numer = numer;
    else (void)AutoNumZalacznik();
    return zapisNieudany_ ? Step::Refused : Step::GoOn;
}

bool FormData::zapiszElementZalacznika(const AnnexItem& a, bool vatZd) {
    const Long pozycja = vatZd ? a.vatZdPosition : a.ordZuPosition;
    if (pozycja == 0) return true;
    if (a.only == Only::Company && Liczba[6] != Decimal(1)) return true;
    if (a.only == Only::Person && Liczba[6] != Decimal(2)) return true;
    bufor_.Kod = a.item;
    bufor_.Pozycja = pozycja;
    bufor_.Nazwa = std::string(a.label);
    switch (a.source) {
    case AnnexSource::Nip: bufor_.Opis = host::CLIP(Tekst[1]); break;
    case AnnexSource::TaxpayerKind: bufor_.Opis = liczbaJakoTekst(Liczba[6]); break;
    case AnnexSource::FullName: bufor_.Opis = host::CLIP(Tekst[7]); break;
    case AnnexSource::ShortName: bufor_.Opis = host::CLIP(Tekst[8]); break;
    case AnnexSource::Regon: bufor_.Opis = host::CLIP(Tekst[9]); break;
    case AnnexSource::Surname: bufor_.Opis = host::CLIP(Tekst[157]); break;
    case AnnexSource::FirstName: bufor_.Opis = host::CLIP(Tekst[158]); break;
    case AnnexSource::BirthDate: {
        // An empty birth date gives no date (day 0 would print as 1800-12-28).
        if (const Long dzien = dzienUrodzenia(Tekst[159])) {
            bufor_.Opis = host::formatIsoDate(dzien);
            bufor_.Kwota = Decimal(long(dzien));
        }
        break;
    }
    case AnnexSource::Pesel: bufor_.Opis = host::CLIP(Tekst[160]); break;
    case AnnexSource::FillDate: bufor_.Opis = host::CLIP(Tekst[102]); break;
    case AnnexSource::ZdPositionsDateW: bufor_.Kwota = Decimal(long(StronaW.dDataPozycji)); break;
    case AnnexSource::ZdCorrectionDateW: bufor_.Kwota = Decimal(long(StronaW.dDataKorekty)); break;
    case AnnexSource::ZdTypeW: bufor_.Kwota = Decimal(int(StronaW.bTypKorekt)); break;
    case AnnexSource::ZdRegisterW: bufor_.Opis = host::CLIP(StronaW.sRejestr); break;
    case AnnexSource::ZdPositionsDateD: bufor_.Kwota = Decimal(long(StronaD.dDataPozycji)); break;
    case AnnexSource::ZdCorrectionDateD: bufor_.Kwota = Decimal(long(StronaD.dDataKorekty)); break;
    case AnnexSource::ZdTypeD: bufor_.Kwota = Decimal(int(StronaD.bTypKorekt)); break;
    case AnnexSource::ZdRegisterD: bufor_.Opis = host::CLIP(StronaD.sRejestr); break;
    }
    (void)ZapiszElement();
    return !zapisNieudany_;
}

namespace {
// The child row as the annex writers complete it before its PUT.
void uzupelnijDziecko(PodNag& p, Long glowna) {
    p.OpeKsiTyp = 0; p.OpeKsiFirma = 0; p.OpeKsiNumer = 0; p.OpeKsiLp = 0;
    p.Glowna = glowna;
}

// The time stamp an annex row is written with: the main row's where the version says so, else the
// one the header buffer held when its writer started. The annex ids are read without the buffer,
// so that is the main row for the save's first writer and the row the annex step read or wrote
// just before for the later ones (an annex deleted before it included); an existing annex row does
// not keep a stamp of its own. Nothing compares an annex's stamp: the lists show the main rows'
// and the write checks go by the row's version.
Long stempelZalacznika(const FormVersion& v, const PodNag& glowny, Long wBuforze) {
    return v.kindData.annexTakesMainStamp ? glowny.TStamp : wBuforze;
}
}  // namespace

Step FormData::zapiszZalacznik(Short typ, Short wersja, const std::string& uzasadnienie) {
    if (!OTRANS().Aktywna()) return Step::GoOn;
    const Long stempel = buf<PodNag>().TStamp;
    rodzajZalacznika_ = typ;
    wersjaZalacznika_ = wersja;
    if (stops(ZmienZalacznik())) return Step::Refused;
    if (stops(UsunElementy())) return Step::Refused;
    auto& p = buf<PodNag>();
    StemplujNaglowek(p, false);
    uzupelnijDziecko(p, idGlownej_);
    p.TrescUzasadnienia = uzasadnienie;
    p.TStamp = stempelZalacznika(*v_, kopiaGlownego_, stempel);
    if (host::db::PUT<PodNag>() != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1012, "PodNag", blad);
        return Step::Refused;
    }
    // Items 1 to 10: ORD-ZU at its own ordinals, the other annexes at the VAT-ZD ones.
    for (const auto& a : generation().annexItems)
        if (a.item <= 10 && !zapiszElementZalacznika(a, typ != TypOrdZu)) return Step::Refused;
    return Step::GoOn;
}

Step FormData::ZapiszZalacznikORDZU() { return zapiszZalacznik(TypOrdZu, v_->id.ordZuVersion, ORDZU.TRESCUZASADNIENIA); }

Step FormData::ZapiszVatZZ() {
    if (stops(zapiszZalacznik(TypVatZz, v_->kindData.vatZzVersion, VATZZ.TRESCUZASADNIENIA)) || !OTRANS().Aktywna())
        return Step::Refused;
    const Decimal powod(int(VATZZ.LPOWODZWROTU));
    auto element = [&](Short kod, Long pozycja, const char* nazwa, std::string_view opis, const Decimal& kwota) {
        bufor_.Kod = kod;
        bufor_.Pozycja = pozycja;
        bufor_.Nazwa = nazwa;
        bufor_.Opis = std::string(opis);
        bufor_.Kwota = kwota;
        (void)ZapiszElement();
        return !zapisNieudany_;
    };
    // The fourth reason, and any above it a stored row may hold, is the long text in two items.
    if (VATZZ.LPOWODZWROTU >= 4) {
        if (!element(11, 8, "Powód zwrotu", Powod4Czesc1, powod) || !element(12, 18, "Powód zwrotu (cz2)", Powod4Czesc2, powod))
            return Step::Refused;
    } else if (!element(11, 8, "Powód zwrotu", VATZZ.SPOWODZWROTU, powod)) {
        return Step::Refused;
    }
    return element(13, 9, "Wnioskowana kwota zwrotu", {}, VATZZ.WNIOSKOWANAKWOTAZW) ? Step::GoOn : Step::Refused;
}

Step FormData::ZapiszVatZT() {
    if (stops(zapiszZalacznik(TypVatZt, v_->kindData.vatZtVersion, VATZT.TRESCUZASADNIENIA))) return Step::Refused;
    return zapiszKwoteZalacznika(10, "Kwota zwrotu w terminie 25 dni", VATZT.KWOTAZWROTU25DNI);
}

Step FormData::ZapiszNadZP() {
    if (stops(zapiszZalacznik(TypNadZp, v_->kindData.nadZpVersion, NADZP.TRESCUZASADNIENIA))) return Step::Refused;
    return zapiszKwoteZalacznika(8, "Kwota nadpłaty", NADZP.KWOTANADPLAT);
}

Step FormData::zapiszKwoteZalacznika(Long pozycja, const char* nazwa, const Decimal& kwota) {
    if (!OTRANS().Aktywna()) return Step::Refused;
    bufor_.Kod = 11;
    bufor_.Pozycja = pozycja;
    bufor_.Nazwa = nazwa;
    bufor_.Kwota = kwota;
    (void)ZapiszElement();
    return zapisNieudany_ ? Step::Refused : Step::GoOn;
}

const std::array<std::string_view, 4> PowodyZwrotu = {
    "1. zwrot podatnikowi, który dokonywał dostawy towarów lub świadczenia usług poza terytorium kraju i nie "
    "dokonywał sprzedaży opodatkowanej",
    "2. zwrot podatnikowi, który nie dokonywał w okresie rozliczeniowym czynności opodatkowanych na terytorium kraju "
    "oraz czynności, o których mowa w art. 86 ust. 8 pkt. 1 ustawy",
    "3. zwrot podatnikowi, który dokonywał nabycia (importu) towarów lub usług finansowanych ze środków bezzwrotnej "
    "pomocy zagranicznej",
    "4. w innych przypadkach niż wymienione w pkt. 1 - 3, jeżeli wniosek o zwrot składany jest zgodnie z przepisami "
    "o podatku od towarów i usług, wraz z deklaracją podatkową, a kwota wnioskowanego zwrotu stanowi kwotę podatku "
    "naliczonego lub kwotę różnicy podatku, wynikającą z tej deklaracji",
};

Step FormData::ZapiszSamZalacznikVatZD() {
    zapisNieudany_ = false;
    kopiaGlownego_ = buf<PodNag>();
    idGlownej_ = kopiaGlownego_.GIDNumer;
    const Step s = ZapiszZalacznikVatZD();
    buf<PodNag>() = kopiaGlownego_;
    return s;
}

Step FormData::ZapiszZalacznikVatZD() {
    if (!OTRANS().Aktywna() || ZawiadomienieVatZD) return Step::GoOn;
    const Long stempel = buf<PodNag>().TStamp;
    rodzajZalacznika_ = TypVatZd;
    wersjaZalacznika_ = v_->id.vatZdVersion;
    if (stops(ZmienZalacznik())) return Step::Refused;
    if (stops(UsunElementy())) return Step::Refused;
    auto& p = buf<PodNag>();
    StemplujNaglowek(p, false);
    uzupelnijDziecko(p, idGlownej_);
    p.TrescUzasadnienia.clear();
    p.Status = sZDStatus == tekstStatusu(StatusZaakceptowana) || vatZdPrzyjmowany(*this) ? 1 : 0;
    p.TStamp = stempelZalacznika(*v_, kopiaGlownego_, stempel);
    if (host::db::PUT<PodNag>() != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1012, "PodNag", blad);
        return Step::Refused;
    }
    if (stops(ZapiszElementyVatZD())) return Step::Refused;
    return UsunPozycjeVatZD();
}

Step FormData::ZapiszElementyVatZD() {
    for (const auto& a : generation().annexItems)
        if (!zapiszElementZalacznika(a, true)) return Step::Refused;
    return Step::GoOn;
}

Step FormData::UsunPustePozostaleVatZD() {
    if (UsunPusteZalacznikiVatZD(idGlownej_) != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1010, tekstPodNag(*v_, "Usuwanie załączników "), blad);
        return Step::Refused;
    }
    return Step::GoOn;
}

Step FormData::UsunPustyZalacznikVatZD() {
    if (VATZD.GIDNUMER <= 0 || ZawiadomienieVatZD || !OTRANS().Aktywna()) return Step::GoOn;
    if (UsunZalacznikVatZDGdyPusty(VATZD.GIDNUMER) != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1010, tekstPodNag(*v_, "Usuwanie załączników "), blad);
        return Step::Refused;
    }
    Long zostal = 0;
    if (host::db::EXECSQL_LONG("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_GIDNumer = " +
                                   std::to_string(VATZD.GIDNUMER),
                               zostal) != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(120, "PodNag", blad);
        return Step::Refused;
    }
    // The window must not write into an id the next new row may take.
    if (zostal == 0) VATZD = GrupaVatZd{};
    return Step::GoOn;
}

Step FormData::UsunZalaczniki() {
    auto& p = buf<PodNag>();
    if (typPodatkuZalacznika(rodzajZalacznika_, 0) == 0) return Step::GoOn;
    const Long id = idZalacznika(rodzajZalacznika_);
    p = PodNag{};
    p.GIDTyp = rodzajZalacznika_;
    p.GIDNumer = id;
    const int rc = host::db::GET<PodNag>();
    if (rc == host::ErrNotFound) return Step::GoOn;
    // The child's items and VAT-ZD positions go with it (the schema's cascade). A delete that
    // fails fails the save as a failed read does: the child would stay beside a declaration saved
    // as without it.
    if (rc != 0 || host::db::DELETE<PodNag>() != 0) {
        const std::string blad = bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(1010, tekstPodNag(*v_, "Usuwanie załączników "), blad);
        return Step::Refused;
    }
    return Step::GoOn;
}

}  // namespace vat7
