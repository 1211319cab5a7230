// Header fields of the form shell: the e-sending state and the receipt, the approval after a
// receipt, the tax office, the period change and the checks before acceptance.
#include "forms/vat7/window/header_fields.h"
#include "forms/vat7/engine/kind_vat7d.h"

#include <algorithm>

#include <fmt/format.h>
#include <string>

#include "engine/okna/urzad.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/okna/upo.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/window/form.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"

namespace vat7 {

using host::db::buf;

void Vat7Form::UstawStatusWysylki() {
    // A form that is never sent electronically shows no sending state.
    if (!v.features.eSending) {
        sStatusUPO.clear();
        return;
    }
    // Most forms show the state in the operator's language; the oldest quarterly ones keep the text.
    auto tlumacz = [this](std::string_view t) {
        return v.kindData.sendingStateAsItStands ? std::string(t) : this->tlumacz(t);
    };
    const auto& p = buf<PodNag>();
    if (p.Rok < 2008 && p.Miesiac < 1) {
        sStatusUPO = tlumacz("Nie dotyczy");
        return;
    }
    if (host::CLIP(d.RefIdWysylki).empty()) {
        sStatusUPO = tlumacz("Nie wysłano");
        return;
    }
    const long s = long(liczbaZTekstu(d.StatusWysylki).toInt64());
    const auto& u = d.PUPO;
    if (s > 300 && s < 400) sStatusUPO = tlumacz("Wysłano/trwa przetwarzanie");
    else if (s == 200) {
        bool odebrano = false;
        for (const std::string* f : {&u.sNazPodmPrzyjmujacego, &u.sSkrotDokumentu, &u.sSkrotZlStrukt, &u.sNazwaStruktLog,
                                     &u.sDataWplyniecia, &u.sStempelCzasu, &u.sNIP1, &u.sPrzyjeto, &u.sSigningTime})
            odebrano = odebrano || !host::CLIP(*f).empty();
        // Without the receipt's fields the stored receipt text tells it.
        if (v.features.receipt != ReceiptMode::GroupAndApproval) odebrano = !host::CLIP(d.TekstUPO).empty();
        sStatusUPO = tlumacz(odebrano ? "Wysłano/odebrano UPO" : "Wysłano/nie odebrano UPO");
    } else if (s > 100 && s < 200) sStatusUPO = tlumacz("Błąd wysyłania");
    else if (s > 400 && s < 500) sStatusUPO = tlumacz("Odrzucono");
}

void Vat7Form::PrzepiszDaneUPO() {
    d.RefIdWysylki = host::cut(d.PUPO.RefId, 64);
    RefId = d.RefIdWysylki;
    d.StatusWysylki = host::cut(d.PUPO.sStatus, 8);
    d.OpisStatusuWysylki = host::cut(d.PUPO.sOpisStatusu, 128);
    d.TekstUPO = host::cut(d.PUPO.sUPO, 255);
    UstawStatusWysylki();
    (void)d.TekstZnacznikaCzasu();
}

namespace {

// The family's side of the receipt rule (forms/okna/upo.h): a record with a receipt group
// approves and saves at once, one without it approves nothing (the service stores the receipt,
// the form reads it back). The approval needs the right to change statuses and the procedure's
// right to change the declaration.
class OdbiorFormularza final : public okna::DaneOdbioru, public okna::OknoOdbioru {
public:
    explicit OdbiorFormularza(Vat7Form& f) : f_(f) {}
    okna::ReceiptApproval zatwierdzanie() const override {
        return f_.v.features.receipt == ReceiptMode::GroupAndApproval ? okna::ReceiptApproval::AndSave
                                                                        : okna::ReceiptApproval::None;
    }
    std::string numerReferencyjny() const override { return f_.RefId; }
    vatxml::GRUPO& grupa() override { return f_.d.PUPO; }
    void przejmij() override { f_.PrzepiszDaneUPO(); }
    void wczytajZapisany() override {
        (void)f_.d.WczytajStanWysylki();
        f_.UstawStatusWysylki();
    }
    bool zaakceptowana() const override { return f_.d.sStatus == f_.tlumaczStatus(StatusZaakceptowana); }
    std::string kodStatusu() const override { return f_.d.StatusWysylki; }
    bool wolnoZatwierdzic() const override {
        return host::Grupa_konfiguracji().ZmianaStatusu != 0 && host::MAPRAWO(f_.idProcedury, host::request::Change) != 0;
    }
    void zatwierdz() override {
        auto& p = buf<PodNag>();
        kodPrzed_ = p.Status;
        tekstPrzed_ = f_.d.sStatus;
        p.Status = 2;
        f_.d.sStatus = f_.tlumaczStatus(StatusZatwierdzona);
    }
    void zatwierdzajacy() override {
        zatwierdzilPrzed_ = f_.sZatwierdzil;
        if (f_.statusKod <= 1) f_.sZatwierdzil = operatorIdent(host::Grupa_konfiguracji().OperatorNumer);
    }
    okna::Zapis zapisz() override {
        f_.tylkoZapis = true;
        if (f_.ZakonczFormularz()) return okna::Zapis::Koniec;
        // A failed write of a change neither stops nor keeps the window open by itself: it is told
        // by the refusal flag.
        return f_.stop || f_.trzymajOtwarte || f_.zapisOdrzucony ? okna::Zapis::Odmowa : okna::Zapis::Zapisano;
    }
    // A refused save of the approval puts the header's status and its text back: the window never
    // shows a status the declaration was not stored with.
    void cofnij() override {
        buf<PodNag>().Status = kodPrzed_;
        f_.d.sStatus = tekstPrzed_;
    }
    void cofnijZatwierdzajacego() override {
        f_.sZatwierdzil = zatwierdzilPrzed_;
        f_.w.display();
    }
    void zatwierdzona(bool) override { UstawStatusPoZapisie(f_); }

private:
    Vat7Form& f_;
    Byte kodPrzed_ = 0;
    std::string tekstPrzed_, zatwierdzilPrzed_;
};

}  // namespace

bool Vat7Form::ZatwierdzPoUPO() {
    OdbiorFormularza o{*this};
    return okna::ZatwierdzPoUPO(o, o) == okna::Wynik::Koniec;
}

bool PobierzUPO(Vat7Form& f) {
    if (f.v.features.receipt == ReceiptMode::None) return false;
    OdbiorFormularza o{f};
    return okna::PobierzUPO(o, o) == okna::Wynik::Koniec;
}

// Approved by its receipt, the declaration offers what the status table gives an approved one, as
// when it is opened again: not the accepted declaration's entries ("Bufor" is no step from
// "Zatwierdzona"), and "Anulowana" where the table allows it.
void UstawStatusPoZapisie(Vat7Form& f) {
    f.statusIndeks = f.UstawWpisyStatusu(2);
    f.statusTekst = f.d.sStatus;
    f.statusKod = 2;
}

bool Vat7Form::SprawdzWymaganePola() {
    using host::ui::ControlType;
    bladSprawdzenia = 0;
    // The general tab (unless the form asks only for its pages) and the box pages: two, or three
    // where the form says so.
    const Long strony[] = {v.kindData.generalTabChecked ? w.id("?OgolneTab") : 0, w.id("?Tab1"), w.id("?Tab2"),
                           v.kindData.thirdPageChecked ? w.id("?Tab3") : 0};
    const Long opcjaTerminu = w.id("?VAT7:Liczba_154");
    // Only the forms whose trace lines are known write them; a scan trace without given texts
    // (a separator and one line per visited control) is not made up, nothing reads the debug log.
    if (v.kindData.stepTraces)
        for (std::size_t i = 0; i < ostatniaKolejkaKontrolek.size(); ++i)
            host::DV(fmt::format("quoooje i= {} qKontrolkiTmp.sLabel= {}", i + 1, ostatniaKolejkaKontrolek[i].first));
    for (Long n : w.numbers()) {
        const auto* c = w.find(n);
        if (!c || std::none_of(std::begin(strony), std::end(strony), [&](Long s) { return s != 0 && c->parent == s; })) continue;
        // A disabled control is not asked for (the user cannot fill it here): the NIP of box 1,
        // never typed, comes from the company card, and where the declaration has a file its rules
        // check it when the declaration is accepted.
        if (!w.enabled(n)) continue;
        const bool opcja = c->type == ControlType::Option && n != opcjaTerminu;
        if (!c->required && !opcja) continue;
        bool pusty = false;
        if (c->type == ControlType::Spin) pusty = w.value(n) == host::Value{} || host::valueDecimal(w.value(n)).value_or(Decimal{}).isZero();
        else if (c->type == ControlType::Entry) pusty = host::CLIP(w.text(n)).empty();
        else if (opcja) {
            pusty = true;
            const std::string wartosc = host::CLIP(host::valueText(w.value(n)));
            for (Long r : w.numbers()) {
                const auto* radio = w.find(r);
                if (radio && radio->parent == n && radio->type == ControlType::Radio &&
                    liczbaZTekstu(radio->radioValue) == liczbaZTekstu(wartosc))
                    pusty = false;
            }
        }
        if (pusty) {
            przywrocStatus();
            w.select(n);
            if (v.kindData.stepTraces) host::DV("    j(prop:name)= " + c->label);
            bladSprawdzenia = 1;
            if (v.kindData.countryAfterEmptyEntry) (void)BrakKraju();
            return false;
        }
    }
    if (BrakKraju()) return false;
    return SprawdzPodzialZwrotu();
}

bool Vat7Form::SprawdzPodzialZwrotu(bool powiedz) {
    // Each check stands alone: one that passes leaves no earlier failure behind.
    bladSprawdzenia = 0;
    const auto& L = d.Liczba;
    // Without a refund kind the three terms must add up to the refund; the focus goes to box 147.
    if (v.policies.refund == RefundRule::R3) {
        if (vat7d::podzialZwrotuZgodny(d)) return false;
        w.select("?VAT7:Liczba_147");
        bladSprawdzenia = 1;
        if (powiedz) {
            // The boxes by the numbers the form prints beside them ("59." or "68. Kwota ...").
            auto pole = [&](const char* c) {
                const std::string p = host::CLIP(w.promptOf(c));
                const std::size_t cyfry = p.find_first_not_of("0123456789");
                return cyfry == 0 || p.empty() ? std::string(c) : p.substr(0, cyfry);
            };
            host::HYKERR(2861,
                         fmt::format("Kwota zwrotu z pola {} ({}) nie jest sumą pól {}, {} i {} ({}): popraw je.",
                                     pole("?VAT7:Liczba_98"), L[98].toString(2), pole("?VAT7:Liczba_150"),
                                     pole("?VAT7:Liczba_147"), pole("?VAT7:Liczba_140"),
                                     (L[150] + L[147] + L[140]).toString(2)));
        }
        return false;
    }
    // Parts capped within box 98 by the recalculation, and no refund kind to choose: nothing to check.
    if (refundPartsTyped(v.policies.refund)) return false;
    // A refund with no term could never become a payment line: acceptance needs the term chosen.
    if (L[98] > Decimal(0) && ChkVAT7Liczba154 == 0) {
        w.select("?ChkVAT7Liczba154");
        bladSprawdzenia = 1;
        return false;
    }
    if (ChkVAT7Liczba154 == 0) return false;
    if (L[151] + L[150] + L[147] + L[140] == L[98]) return false;
    constexpr const char* pola[] = {"?VAT7:Liczba_151", "?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"};
    const long wybor = long(L[154].toInt64());
    if (wybor >= 1 && wybor <= 4) w.select(pola[wybor - 1]);
    bladSprawdzenia = 1;
    return false;
}

// The office's reference, acronym, code (box 155) and name (box 6) move together, typed or picked:
// the file sends box 155 as KodUrzedu.
static okna::PolaUrzedu polaUrzedu(Vat7Form& f) { return {f.sUrzad, &f.d.Tekst[155], &f.d.Tekst[5]}; }

bool Vat7Form::KartaFirmyBiezaca() {
    if (krok(d.WczytajKarteFirmyBiezaca())) return true;
    if (const auto u = okna::urzadONumerze(buf<PodNag>().USNumer)) sUrzad = host::CLIP(u->Akronim);
    return false;
}

void Vat7Form::UrzadZAkronimu() {
    const auto r = okna::urzadZAkronimu(ListaUrzedowNazwa, 1, buf<PodNag>(), polaUrzedu(*this), v.office);
    if (r.wybor != okna::Wybor::BrakListy) w.display();
}

// Decision: the form's response stays as the saves made it: picking an office writes nothing, and
// a declaration this window saved before is still one the caller must show as written.
bool Vat7Form::WybierzUrzad() {
    const auto r = okna::wybierzUrzad(ListaUrzedowNazwa, 1, buf<PodNag>(), polaUrzedu(*this), v.office);
    if (r.wybor != okna::Wybor::BrakListy) w.display();
    return false;
}

bool Vat7Form::ZmienOkres() {
    auto& p = buf<PodNag>();
    // Where the record says so, a locked window keeps its period: the typed one goes with the
    // header's copy when saving is unlocked again.
    if (v.kindData.periodChangeHeldBySaveLock && ReadOnlyMode != 0) return false;
    // A year the version's file does not take is refused where it is typed, naming the version
    // that takes it: the period stays as it was. A new declaration reopens in the version that
    // files the year instead, a year after this version's years too.
    if (rok_ != p.Rok && rok_ != 0 &&
        (!vatxml::wersje::odmowaRokuWersji(p.GIDTyp, p.Wersja, p.Rok).empty() ||
         vatxml::wersje::wersjaInnegoRoku(p.GIDTyp, p.Wersja, p.Rok) != 0)) {
        if (WersjaOkresuNowej()) return true;
        if (p.Rok == rok_) {
            w.display();
            return false;
        }
    }
    if (rok_ != p.Rok || miesiac_ != p.Miesiac) {
        // The structure of the previous year (replacing a typed estimate) where the record asks for
        // it at every change or the year changed; the period's indicator always.
        if (rok_ != p.Rok || v.policies.periodChangeRatio == PeriodChangeRatio::EveryChange) {
            const Step k = d.ObliczStruktureSprzedazy();
            if (krok(k)) return true;
            if (k != Step::GoOn) return false;
        }
        const Step k = d.PobierzWskaznikStruktury();
        if (krok(k)) return true;
        if (k != Step::GoOn) return false;
    }
    miesiac_ = p.Miesiac;
    rok_ = p.Rok;
    // The period as text, as the load writes it.
    d.Tekst[4] = std::to_string(p.Miesiac);
    d.Tekst[109] = std::to_string(p.Rok);
    const bool nowa = d.PrzygotujNowa;
    for (auto s : {&FormData::UstawZaokraglanie, &FormData::PrzygotujNowaDeklaracje}) {
        const Step k = (d.*s)();
        if (krok(k)) return true;
        if (k != Step::GoOn || stop) return false;
    }
    // A new declaration of another period has searched its previous declaration again.
    BlokadaPrzeniesionej();
    const Long ostatni = lastDayOfPeriod(v.period, p.Rok, p.Miesiac);
    if (d.LiczbaKorektW == 0) d.StronaW.dDataKorekty = ostatni;
    if (d.LiczbaKorektD == 0) d.StronaD.dDataKorekty = ostatni;
    d.dZDNaDzien_Kor = d.StronaDluznika ? d.StronaD.dDataKorekty : d.StronaW.dDataKorekty;
    (void)d.NastepnyNumer();
    // One recalculation once the new period's ratio, rounding and carried amount are in: the amounts
    // to pay, the surplus and the refund are those of the new period.
    const Step k = d.PrzeliczFormularz();
    if (krok(k)) return true;
    if (k == Step::GoOn && v.policies.surplus == SurplusRule::Zwn) DostepnoscPola55();
    // A new declaration prepared again for the new period (its number too) is where the user
    // starts over: closing it untouched asks nothing, as after opening.
    if (k == Step::GoOn && nowa) zapamietajNowa();
    w.display();
    return false;
}

}  // namespace vat7
