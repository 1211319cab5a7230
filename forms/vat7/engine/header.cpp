// The declaration header: priming, preparation, numbering, the previous declaration, the
// remembered header buffer, the header stamps of a save and the date and time texts.
#include <fmt/format.h>

#include <optional>
#include <utility>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/view.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vat7 {

std::string FormData::tekstStatusu(std::string_view t) const {
    return v_->kindData.statusTextsTranslated ? host::OTLUMACZ().TlumaczTekst(t) : std::string(t);
}

using host::db::buf;

std::string* Grupo::field(Short item) {
    switch (item) {
    case 220: return &sNazPodmPrzyjmujacego;
    case 221: return &sSkrotDokumentu;
    case 222: return &sSkrotZlStrukt;
    case 223: return &sNazwaStruktLog;
    case 224: return &sDataWplyniecia;
    case 225: return &sStempelCzasu;
    case 226: return &sNIP1;
    case 227: return &sNIP2;
    case 228: return &sPrzyjeto;
    case 229: return &sSigningTime;
    case 230: return &sBlad;
    case 232: return &sKodUrzedu;
    case 233: return &sKodFormularza;
    default: return nullptr;
    }
}

FormData::FormData(const FormVersion& version, Short& rok, Short& miesiac) : v_(&version), rok_(&rok), miesiac_(&miesiac) {}

std::string liczbaJakoTekst(const Decimal& d) { return d.normalized().toString(); }

Decimal liczbaZTekstu(std::string_view t) {
    auto d = Decimal::parse(host::CLIP(t));
    return d ? *d : Decimal{};
}

std::optional<Long> najwyzszyNumer(Short typPodatku, Short rok, Short miesiac) {
    // MAX over no row is NULL, which is number 0 here; only a failed query has no answer.
    std::optional<Long> wynik;
    const std::string sql = "SELECT MAX(PON_Numer) FROM HYK.PodNag WHERE PON_TypPodatku=" + std::to_string(typPodatku) +
                            " AND PON_Rok=" + std::to_string(rok) + " AND PON_Miesiac=" + std::to_string(miesiac);
    Long max = 0;
    int rc = host::db::runSql(sql, [&](const std::vector<host::Value>& r) {
        if (!r.empty() && !std::holds_alternative<std::monostate>(r[0])) max = Long(host::valueInt(r[0]));
    });
    if (rc == 0) wynik = max;
    return wynik;
}

void FormData::StemplujNaglowek(PodNag& p, bool glowny) const {
    const Gid op = host::Grupa_konfiguracji().Operator();
    if (glowny && (p.TStamp == 0 || v_->kindData.stampEverySave)) p.TStamp = host::TIMESTAMP();
    if (ZadanieWejsciowe == 1) {
        p.OpeWprTyp = op.Typ; p.OpeWprFirma = op.Firma; p.OpeWprNumer = op.Numer; p.OpeWprLp = op.Lp;
    }
    p.OpeModTyp = op.Typ; p.OpeModFirma = op.Firma; p.OpeModNumer = op.Numer; p.OpeModLp = op.Lp;
    if (p.Status == 0) {
        p.OpeZatTyp = 0; p.OpeZatFirma = 0; p.OpeZatNumer = 0; p.OpeZatLp = 0;
    } else if (p.Status == 2 && StatusPrzyWczytaniu <= 1) {
        p.OpeZatTyp = op.Typ; p.OpeZatFirma = op.Firma; p.OpeZatNumer = op.Numer; p.OpeZatLp = op.Lp;
    }
    if (glowny) {
        p.Wersja = v_->id.ponWersja;
        p.WskaznikStruktury = WskaznikStruktury;
    }
}

Step FormData::PrzygotujNaglowek() {
    auto& p = buf<PodNag>();
    const auto& k = host::Grupa_konfiguracji();
    const Gid op = k.Operator();
    p.GIDTyp = v_->id.gidTyp;
    p.GIDFirma = k.Firma;
    p.TypPodatku = v_->id.taxKind;
    p.Wersja = v_->id.ponWersja;
    p.Rok = rok();
    p.Miesiac = miesiac();
    p.TStamp = host::TIMESTAMP();
    p.OpeWprTyp = op.Typ; p.OpeWprFirma = op.Firma; p.OpeWprNumer = op.Numer; p.OpeWprLp = op.Lp;
    Liczba[195] = 0;
    if (stops(DataJakoTekst())) return Step::Refused;
    if (stops(PobierzWskaznikStruktury())) return Step::Refused;
    p.WskaznikStruktury = WskaznikStruktury;
    sStatus = StatusBufor;
    return Step::GoOn;
}

Step FormData::PrzygotujRekord(const std::string& pozycjaWatku, Long flagiWatku) {
    auto& p = buf<PodNag>();
    if (!pozycjaWatku.empty() && host::db::POSITION<PodNag>() != pozycjaWatku) (void)host::db::REGET<PodNag>(pozycjaWatku);
    if (Zadanie == 1 && flagiWatku == 0) host::db::CLEAR<PodNag>();
    if (host::CALLBACKBEFOREINIT(Zadanie, Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp}, v_->id.procedureId) == 0)
        return Step::Leave;
    if (Zadanie != 1 && host::db::OPODNAG().ArmWatch() == 0) return Step::Leave;
    return Step::GoOn;
}

Step FormData::PrzygotujNowaDeklaracje() {
    if (!PrzygotujNowa) return Step::GoOn;
    // The oldest forms' predecessor loads its items as the starting values: the new row's own items
    // (none) are read before it, so that reading them does not clear those values.
    auto poprzednia = &FormData::ZnajdzPoprzedniaDeklaracje, elementy = &FormData::WczytajElementy;
    if (legacy::przyOtwarciu(v_->policies.predecessor)) std::swap(poprzednia, elementy);
    for (auto krok : {poprzednia, elementy, &FormData::WczytajOddzialyFirmy, &FormData::PrzygotujNaglowek})
        if (Step s = (this->*krok)(); stops(s)) return s;
    // A new declaration its caller primed without a number takes the period's next one, as a period
    // change gives it: stored as 0 it would share no sequence with the period's other returns.
    if (buf<PodNag>().Numer == 0 && stops(NastepnyNumer())) return Step::Refused;
    // A surplus carried from the previous declaration counts in the totals from the start: saved as
    // prepared, the declaration stores box 51, the surplus and the amount it carries forward with it
    // (not box 42 beside totals of 0, which would carry nothing into the next period).
    if (Pole29Zablokowane && !Liczba[29].isZero() && stops(PrzeliczFormularz())) return Step::Refused;
    StatusPrzyWczytaniu = buf<PodNag>().Status;
    // The company's data filled after the items were read is part of what was loaded.
    zapamietajStan();
    Zadanie = 2;
    auto& fm = host::db::OPODNAG();
    if (buforZapisany_) fm.FreeBuffer(buforZapisany_);
    buforZapisany_ = fm.SaveBuffer();
    sZDStatus = VATZD.STATUS == 1 ? StatusZaakceptowana : StatusBufor;
    return Step::GoOn;
}

Step FormData::NastepnyNumer() {
    if (auto max = najwyzszyNumer(v_->id.taxKind, rok(), miesiac())) buf<PodNag>().Numer = *max + 1;
    return Step::GoOn;
}

Step FormData::ZnajdzPoprzedniaDeklaracje() {
    if (legacy::przyOtwarciu(v_->policies.predecessor)) {
        legacy::ZnajdzPoprzednia(*this);
        return Step::GoOn;
    }
    (void)OdczytajNaglowek();
    const Long own = buf<PodNag>().GIDNumer;
    // A surplus the user typed (the box open, no predecessor found before) that this lookup sets to 0.
    const Decimal wpisana = Pole29Zablokowane ? Decimal{} : Liczba[29];
    dodatkowa(209) = 0;
    dodatkowa(210) = 0;
    Liczba[29] = 0;
    Pole29Zablokowane = false;
    {
        host::db::ViewBrowser<PodNag> v;
        v.Init("PON:KeyMiesiac");
        const PredecessorRule regula = v_->policies.predecessor;
        v.SetFilter(predecessorFilter(regula, rok(), miesiac(), own));
        if (v.Open() == 0) {
            if (v.Previous() == 0 && acceptsPredecessor(regula, rok(), miesiac(), buf<PodNag>())) {
                const PodNag poprzednia = buf<PodNag>();
                // An item the predecessor does not hold reads 0.
                auto kwota = [&](Short item) { return kwotaElementu(poprzednia, item).value_or(Decimal{}); };
                Liczba[29] = kwota(carriedItem(regula, kwota));
                Pole29Zablokowane = true;
                if (v_->policies.carry7D) vat7d::przeniesNadplate(*this, poprzednia);
            }
            v.Close();
        }
    }
    // Without a declaration of the previous period the surplus carried over is 0, also where it was
    // typed: said, so that a typed amount is not lost without a word. A cancelled one is there but
    // carries nothing: said as such.
    if (!Pole29Zablokowane && !wpisana.isZero()) {
        std::optional<Long> anulowana;
        {
            host::db::ViewBrowser<PodNag> v;
            v.Init("PON:KeyMiesiac");
            const PredecessorRule regula = v_->policies.predecessor;
            v.SetFilter(predecessorFilter(regula, rok(), miesiac(), own, true));
            if (v.Open() == 0) {
                if (v.Previous() == 0 && ofPreviousPeriod(regula, rok(), miesiac(), buf<PodNag>()))
                    anulowana = buf<PodNag>().Numer;
                v.Close();
            }
        }
        const std::string powod = anulowana ? fmt::format("Deklaracja za poprzedni okres (numer {}) jest anulowana", *anulowana)
                                            : std::string("Nie znaleziono deklaracji za poprzedni okres");
        host::HYKERR(2861, fmt::format("{}: kwotę nadwyżki z poprzedniej deklaracji ({}) ustawiono na 0. Wpisz ją "
                                       "ponownie, jeżeli ją przenosisz.",
                                       powod, wpisana.toPlainString()));
    }
    (void)Reget();
    return Step::GoOn;
}

Step FormData::OdczytajNaglowek() {
    naglowek_ = buf<PodNag>();
    pozycjaNaglowka_ = host::db::POSITION<PodNag>();
    return Step::GoOn;
}

Step FormData::Reget() {
    const auto& p = naglowek_;
    // Re-read only when a nested read moved the thread's place in the table; the copy goes back
    // into the buffer in every case.
    const bool przesuniety = host::db::POSITION<PodNag>() != pozycjaNaglowka_;
    if (przesuniety && pozycjaNaglowka_ != "0" && host::db::REGET<PodNag>(pozycjaNaglowka_) != 0) {
        buf<PodNag>() = naglowek_;
        host::HYKERR(120, "PodNag", host::GID2NORM(Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp}),
                     "DeklEdycja-Reget");
    }
    buf<PodNag>() = naglowek_;
    return Step::GoOn;
}

Step FormData::DataJakoTekst() {
    const auto d = host::calendarDate(host::TODAY());
    Tekst[102] = fmt::format("{:02}-{:02}-{:04}", d.day, d.month, d.year);
    return Step::GoOn;
}

namespace {
// The date (first 10 characters) and, when a "T" follows it, the time up to the seconds.
std::string znacznikCzasu(const std::string& s, bool wymagajPo) {
    std::string tekst = host::CLIP(host::cut(s, 10));
    const int t = host::INSTRING("T", s);
    if (t <= 10) return tekst;
    int dwukropki = 0, c = 0;
    for (std::size_t i = std::size_t(t); i < s.size(); ++i)
        if (s[i] == ':' && ++dwukropki == 2) {
            c = int(i) + 1 + 2;
            break;
        }
    if (c == 0 || (wymagajPo && c <= t)) return tekst;
    return tekst + " " + host::CLIP(s.substr(std::size_t(t), std::size_t(c - t)));
}
}  // namespace

Step FormData::TekstZnacznikaCzasu() {
    DataWplynieciaTekst = host::cut(znacznikCzasu(PUPO.sDataWplyniecia, false), 20);
    CzasPodpisuTekst = host::cut(znacznikCzasu(PUPO.sSigningTime, true), 20);
    return Step::GoOn;
}

}  // namespace vat7
