// Status, save lock and control availability of the form shell, and the status change of the
// control dispatch.
#include <optional>

#include <fmt/format.h>

#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "engine/okna/urzad.h"
#include "engine/vatcalc/PlatnosciVat7.h"
#include "engine/okna/okres_akceptacji.h"
#include "engine/okna/przyjeta_przez_urzad.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "forms/okna/pozniejsza_korekta.h"
#include "forms/vat7/engine/correction.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/engine/policies.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/lifecycle_steps.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/relation_manager.h"
#include "host/db/schema/company.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/history.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::db::buf;

namespace {

// A correction filed after a declaration of its period builds on it (its differences or its
// payments are counted against it): while one is live (not cancelled, in "Bufor" too), the
// declaration keeps its accepted or approved status, as the summaries keep theirs.
Step sprawdzPozniejszaKorekte(const PodNag& p) {
    // Bound: type, year, period, id, id, number. A correction of this declaration names it as its
    // base; one not computed yet is a later number marked as a correction (box 7, item 137).
    return okna::odmowaPrzyKorekcie(
        "SELECT COUNT(*) FROM HYK.PodNag K WHERE K.PON_GIDTyp = ? AND K.PON_Rok = ? AND K.PON_Miesiac = ? AND "
        "K.PON_GIDNumer <> ? AND K.PON_Status <> 3 AND (K.PON_Korekta = ? OR K.PON_Numer > ? AND (K.PON_Korekta <> 0 OR "
        "EXISTS (SELECT 1 FROM HYK.PodElem E WHERE E.POE_GIDTyp = K.PON_GIDTyp AND E.POE_GIDNumer = K.PON_GIDNumer AND "
        "E.POE_GIDLp = 137 AND (E.POE_Opis = '1' OR E.POE_KwotaL = 1))))",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac}, std::int64_t{p.GIDNumer},
         std::int64_t{p.GIDNumer}, std::int64_t{p.Numer}},
        2861, okna::TekstPozniejszejKorekty) ? Step::Refused : Step::GoOn;
}

// A correction whose payments come from its differences pays only what changed against its base:
// it is filed only while that base is filed (accepted or approved). A base deleted or moved back
// meanwhile (in another session) leaves nothing to count the differences against.
bool bazaKorektyZlozona(const PodNag& p) {
    Long status = -1;
    const int rc = host::db::runSqlParams("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                          {std::int64_t{p.GIDTyp}, std::int64_t{p.Korekta}},
                                          [&](const std::vector<host::Value>& r) { status = Long(host::valueInt(r[0])); });
    if (rc != 0) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return false;
    }
    if (status == 1 || status == 2) return true;
    const std::string powod = status < 0 ? "została usunięta"
                                         : fmt::format("ma status \"{}\"", status == 3 ? StatusAnulowana : StatusBufor);
    host::HYKERR(2861, fmt::format("Deklaracja korygowana tą korektą {}. Korektę można zaakceptować po jej przeliczeniu "
                                   "względem deklaracji złożonej za ten okres.",
                                   powod));
    return false;
}

}  // namespace

std::string operatorIdent(Long numer) {
    if (numer == 0) return {};
    try {
        return host::cut(host::CLIP(host::valueText(host::db::scalar(
                             "SELECT OPE_Ident FROM HYK.OpeKarty WHERE OPE_GIDNumer = ?", {std::int64_t{numer}}))),
                         20);
    } catch (const host::db::DbError&) {
        return {};
    }
}

// ---- status ----------------------------------------------------------------------------------------

bool Vat7Form::UstawStatus() {
    auto& p = buf<PodNag>();
    // A window opened for a new declaration keeps its period open while it edits the declaration
    // the period set-up found for the period chosen: another period is still the user's to choose
    // (the set-up then moves there), until a computation fixed it.
    if (zadanie == host::request::Insert || nowaWOknie) {
        for (auto c : {"?VAT7:Tekst_4", "?VAT7:Tekst_109"}) d.OkresZablokowany ? w.disable(c) : w.enable(c);
        DostepnoscOkresu(true);
    } else {
        w.disable("?VAT7:Tekst_4");
        w.disable("?VAT7:Tekst_109");
    }
    statusKod = p.Status;
    // The text of the stored status; any code outside 1..3 reads as "Bufor" and gets its list.
    const Byte kod = p.Status >= 1 && p.Status <= 3 ? Byte(p.Status) : Byte(0);
    static constexpr std::string_view Teksty[] = {StatusBufor, StatusZaakceptowana, StatusZatwierdzona, StatusAnulowana};
    d.sStatus = tlumaczStatus(Teksty[kod]);
    const Long wybrana = UstawWpisyStatusu(kod);
    statusTekst = d.sStatus;
    statusIndeks = wybrana;

    sWprowadzil = operatorIdent(p.OpeWprNumer);
    sZmodyfikowal = operatorIdent(p.OpeModNumer);
    sZatwierdzil = operatorIdent(p.OpeZatNumer);
    // An office that is not found leaves the acronym shown as it was.
    if (const auto u = okna::urzadONumerze(p.USNumer)) sUrzad = host::CLIP(u->Akronim);

    UstawStatusWysylki();
    if (krok(d.TekstZnacznikaCzasu())) return true;
    if (v.features.payments) listaRozliczen.KolejkaZaladuj();
    return UstawDostepnoscKontrolek();
}

Long Vat7Form::UstawWpisyStatusu(Byte kod) {
    const ListaStatusow lista = listaStatusow(v.policies.statusList, kod, buf<PodNag>().Zaksiegowano != 0,
                                              d.LiczbaKorektW > 0 || d.LiczbaKorektD > 0);
    std::vector<std::string> pozycje;
    for (Byte i = 0; i < lista.ile; ++i) pozycje.push_back(tlumaczStatus(lista.tekst(i)));
    const Long wybrana = lista.ile ? lista.wybrany : 1;
    // A form without statuses shows none and offers no change of it.
    if (v.policies.statusList == StatusList::None) {
        w.hide(labelOf(*v.window, "?Prompt100"));  // the "Status:" prompt of the window
        w.hide("?sStatus");
    } else {
        w.setFrom("?sStatus", pozycje);
        w.setSelection("?sStatus", wybrana);
    }
    return wybrana;
}

void Vat7Form::przywrocStatus() {
    d.sStatus = statusTekst;
    buf<PodNag>().Status = statusKod;
    w.setSelection("?sStatus", statusIndeks);
    d.sStatus = statusTekst;
    w.display(w.id("?sStatus"));
}

// ---- availability -------------------------------------------------------------------------------

// The period fields: open where the caller opens them, except that a declaration computed in this
// window keeps its period for as long as the window is open (its boxes are that period's).
void Vat7Form::DostepnoscOkresu(bool otwarte) {
    for (auto c : {"?PON:Rok", "?PON:Miesiac"}) otwarte && !d.OkresZablokowany ? w.enable(c) : w.disable(c);
}

void Vat7Form::UstawDostepnoscRodzajuPodatnika() {
    const bool osoba = d.Liczba[6] == Decimal(2);
    // A window without the birth-date controls simply has none to switch.
    for (auto c : {"?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?String28", "?String30",
                   "?String31"})
        osoba ? w.enable(c) : w.disable(c);
    // A window whose one name box serves every taxpayer (no surname box of a person) keeps it open
    // for a person too: it is the only place the name can be typed.
    const bool imieINazwisko = w.find("?VAT7:Tekst_157") != nullptr;
    for (auto c : {"?VAT7:Tekst_7", "?String7"}) osoba && imieINazwisko ? w.disable(c) : w.enable(c);
    for (auto c : {"?VAT7:Tekst_9", "?String101"}) osoba ? w.disable(c) : w.enable(c);
    if (v.kindData.personStepTogglesPesel) osoba ? w.enable("?String100") : w.disable("?String100");
}

namespace {
// The header as the posting gates read it: a journal "0" is no journal.
PodNag bramkaKsiegowania(const PodNag& p) {
    PodNag bramka = p;
    if (host::CLIP(bramka.Dziennik) == "0") bramka.Dziennik.clear();
    return bramka;
}
}  // namespace

void Vat7Form::UstawDostepnoscKsiegowosci() {
    const auto& p = buf<PodNag>();
    if (!v.kindData.postingTabStep) {
        WierszeKsiegowania();
        return;
    }
    const bool wiersze = listaPredekretow.maWiersze();
    if (p.Zaksiegowano != 0 || wiersze) w.disable("?PON:NieKsiegowac");
    else w.enable("?PON:NieKsiegowac");
    if (p.NieKsiegowac != 0) {
        for (auto c : {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?Insert", "?Change",
                       "?DeleteGroup"})
            w.disable(c);
    } else if (p.Zaksiegowano == 0 && (ReadOnlyMode == 0 || v.policies.postingGate == PostingGate::Loose)) {
        // The loose gate looks at neither the save lock nor the journal.
        for (auto c : {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik"}) w.enable(c);
        // The version's posting gate (a journal or a scheme chosen) opens the posting controls; the
        // pre-postings themselves are the posting tab's to check.
        const bool otwarte =
            ksiegowanieMozliwe(v.policies.postingGate, bramkaKsiegowania(p), true, ReadOnlyMode != 0, true);
        for (auto c : {"?KsiegujButton", "?Insert", "?Change", "?DeleteGroup"}) otwarte ? w.enable(c) : w.disable(c);
    }
}

// The availability's own posting rows, where the availability does not end with the posting-tab
// step: the version's gate opens the posting button of a declaration not yet posted. Where no
// posting-tab step runs at all they alone set the posting controls, and a declaration stored as
// not to be posted (in another window) keeps them closed.
void Vat7Form::WierszeKsiegowania() {
    const auto& p = buf<PodNag>();
    if (p.Zaksiegowano == 0 && v.policies.availabilityPostingGate) {
        const bool otwarty = ksiegowanieMozliwe(*v.policies.availabilityPostingGate, bramkaKsiegowania(p),
                                                listaPredekretow.maWiersze(), ReadOnlyMode != 0, true);
        otwarty ? w.enable("?KsiegujButton") : w.disable("?KsiegujButton");
    }
    if (!v.kindData.postingTabStep && p.NieKsiegowac != 0)
        for (auto c : {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?Insert", "?Change",
                       "?DeleteGroup"})
            w.disable(c);
}

// The posting row of the availability where it ends with the posting-tab step: the version's gate
// (its save lock aside) opens "Księguj" on a declaration not yet posted. The posting-tab step after
// it sets the button again, but under the save lock (a view) it leaves the button as this row set it.
void Vat7Form::PrzyciskKsiegowaniaWgBramki() {
    const auto& p = buf<PodNag>();
    if (p.Zaksiegowano != 0 || !v.kindData.availabilityRunsPostingStep || v.policies.availabilityPostingGate) return;
    const PostingGate brama =
        v.policies.postingGate == PostingGate::SchemeLock ? PostingGate::Scheme : v.policies.postingGate;
    ksiegowanieMozliwe(brama, bramkaKsiegowania(p), listaPredekretow.maWiersze(), false, true)
        ? w.enable("?KsiegujButton")
        : w.disable("?KsiegujButton");
}

bool Vat7Form::BoksyEdytowalne() const {
    return buf<PodNag>().Status == 0 && !vatxml::WysylkaBlokuje(d.RefIdWysylki, d.StatusWysylki);
}

bool Vat7Form::UstawDostepnoscKontrolek() {
    const auto& p = buf<PodNag>();
    const auto& k = host::Grupa_konfiguracji();
    auto ustaw = [&](std::string_view c, bool on) { on ? w.enable(c) : w.disable(c); };
    UstawDostepnoscRodzajuPodatnika();
    for (auto c : {"?PON:StrukturaSprzedazy", "?PON:NrProtokolu", "?PON:NrProtokolu:Prompt"}) ustaw(c, p.Szacunkowy != 0);

    const bool bufor = BoksyEdytowalne();
    ustaw("?WskaznikGroup", bufor && k.ZmianaStatusu != 0);
    for (auto c : {"?PrzeliczButton", "?USButton", "?sUrzad", "?PON:Numer", "?VAT7:Tekst_155"}) ustaw(c, bufor);
    DostepnoscOkresu(bufor);
    DostepnoscAdresu(bufor);
    if (v.policies.validity == Validity::ClosedFrom2017 && vat7d::okresZamkniety(p.Rok))
        w.disable("?PrzeliczButton", vat7d::ObliczenieCzekaNaOkres);
    // A form without receipts has no download button.
    if (v.features.receipt == ReceiptMode::None) w.hide("?PobierzUPO");
    // The receipt is asked for a declaration out of "Bufor" with a reference number: a draft with
    // one (sent, then moved back) has no filing the receipt could confirm.
    ustaw("?PobierzUPO", v.features.receipt != ReceiptMode::None && p.Status != 0 &&
                             !host::CLIP(d.PUPO.RefId.empty() ? RefId : d.PUPO.RefId).empty());
    // Box 117 (the input tax of the farmers' invoices, typed) is one of these where a window has it.
    // Decision: these typed boxes close out of "Bufor" (disabled, not only read-only) on every
    // version, as the newest form closes them: their value is the stored one either way.
    for (auto c : {"?VAT7:Liczba_116", "?VAT7:Liczba_29", "?VAT7:Liczba_129", "?VAT7:Liczba_117", "?VAT7:Liczba_130",
                   "?VAT7:Liczba_93", "?VAT7:Liczba_118", "?OrdZU:TrescUzasadnienia", "?VatZZ:TrescUzasadnienia",
                   "?VatZZ:sPowodZwrotu", "?VatZZ:WnioskowanaKwotaZw", "?VatZT:TrescUzasadnienia",
                   "?VatZT:KwotaZwrotu25dni", "?VAT7:Liczba_122"})
        ustaw(c, bufor);
    // Box 96 (cash registers refunded): by the surplus rule; where the surplus takes it without a
    // condition it is simply typed in "Bufor".
    if (v.policies.surplus == SurplusRule::Zwn) DostepnoscPola55();
    else if (v.policies.surplus == SurplusRule::NoCash) ustaw("?VAT7:Liczba_96", bufor);
    else ustaw("?VAT7:Liczba_96", bufor && d.Liczba[94].isZero());
    ustaw("?VAT7:Liczba_98", bufor && d.Liczba[97] > Decimal(0));
    const bool zwrot = !d.Liczba[98].isZero();
    // The recalculation drops the refund kind with the refund: its check box is cleared with it.
    if (!d.RodzajZwrotu) ChkVAT7Liczba154 = 0;
    ustaw("?ChkVAT7Liczba154", bufor && zwrot);
    // Decision: the refund terms open only while the check box is ticked and, beyond that, only with
    // a refund amount in box 57 (item 98), as the check box itself does. The two differ only on a
    // declaration stored with a term and no refund (ticked on opening, box 57 at 0): there a term
    // chosen would be stored as the term of no refund, so the terms stay closed with their check box.
    for (auto c : {"?OPTION1:RADIO3", "?OPTION1:RADIO4", "?OPTION1:RADIO5", "?OPTION1:RADIO6"})
        ustaw(c, bufor && zwrot && ChkVAT7Liczba154 != 0);
    // Out of "Bufor" the count of VAT-ZD attachments closes with the notice (nothing opens it again).
    if (!bufor)
        for (auto c : {"?VAT7:Liczba_195", "?Option71:Radio1", "?Option71:Radio2", "?Group196"})
            w.disable(labelOf(*v.window, c));
    if (k.ZmianaStatusu == 0) w.disable("?sStatus");

    const bool platnosci = p.Status == 1 || p.Status == 2;
    ustaw("?PlatnosciTab", platnosci);
    ustaw("?KsiegowoscTab", platnosci);
    // Without payments there are no settlements, pre-postings nor posting either.
    if (!v.features.payments)
        for (auto c : {"?PlatnosciTab", "?KsiegowoscTab", "?KsiegujButton"}) {
            w.disable(c);
            w.hide(c);
        }
    if (p.Status == 3) w.disable("?PobierzUPO");

    const bool zaksiegowana = p.Zaksiegowano != 0;
    for (auto c : {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?Insert", "?DeleteGroup"})
        ustaw(c, !zaksiegowana);
    ustaw("?DekretWynikowy", zaksiegowana);
    if (zaksiegowana) w.disable("?KsiegujButton");
    PrzyciskKsiegowaniaWgBramki();
    if (v.kindData.availabilityRunsPostingStep) UstawDostepnoscKsiegowosci();
    else WierszeKsiegowania();

    // The entries, spins and options of the two box pages (or three, where the form says so) follow
    // the status.
    const Long tab1 = w.id("?Tab1"), tab2 = w.id("?Tab2"), tab3 = v.kindData.thirdPageChecked ? w.id("?Tab3") : 0;
    for (Long n : w.numbers()) {
        const auto* c = w.find(n);
        if (!c || (c->parent != tab1 && c->parent != tab2 && (tab3 == 0 || c->parent != tab3))) continue;
        using host::ui::ControlType;
        if ((c->type == ControlType::Entry || c->type == ControlType::Spin) && !c->disabled) w.setReadOnly(n, !bufor);
        else if (c->type == ControlType::Option) ustaw(c->label, bufor);
    }
    if (v.kindData.activityBoxesFollowStatus)
        for (const auto& b : d.generation().activityBoxes) ustaw(b.control, bufor);
    v.features.ordZu && d.Liczba[137] == Decimal(1) ? w.unhide("?OrdZUTab") : w.hide("?OrdZUTab");
    // Annexes the version writes show their tab while their box asks for them; read-only ones never.
    const bool zapisywane = v.features.zzZt == ZzZtMode::Written;
    zapisywane && d.Liczba[121] == Decimal(1) ? w.unhide("?VatZZTab") : w.hide("?VatZZTab");
    // A refund request shown without a reason of the list takes the first one.
    if (zapisywane && d.Liczba[121] == Decimal(1) && (d.VATZZ.LPOWODZWROTU == 0 || d.VATZZ.LPOWODZWROTU > 4)) {
        d.VATZZ.LPOWODZWROTU = 1;
        w.setSelection("?VatZZ:sPowodZwrotu", 1);
        // The window's own choice, not the user's: the snapshot takes it, so that it counts as no
        // change at closing.
        d.Zapisane.vatZz.LPOWODZWROTU = d.VATZZ.LPOWODZWROTU;
        d.Zapisane.vatZz.SPOWODZWROTU = d.VATZZ.SPOWODZWROTU;
    }
    zapisywane && d.Liczba[134] == Decimal(1) ? w.unhide("?VatZTTab") : w.hide("?VatZTTab");
    v.features.nadZp && d.Liczba[136] == Decimal(1) ? w.unhide("?NadZPTab") : w.hide("?NadZPTab");
    if (v.features.vatZd != VatZdMode::None) {
        ustaw("?WierzycielTab", !v.kindData.zdCreditorTabByBox195 || d.Liczba[195] == Decimal(1));
        UstawListeStatusow();
    }
    if (zadanie == host::request::View && v.kindData.viewDisablesStatus) w.disable("?sStatus");
    for (auto c : {"?VAT7:Liczba_151", "?VAT7:Liczba_153"}) w.disable(c);
    if (!v.kindData.taxIdTyped) w.disable("?VAT7:Tekst_1");
    // The terms of the refund are typed only where there is no refund kind to split by: there they
    // open and close with the refund itself.
    const bool terminy = refundPartsTyped(v.policies.refund) && p.Status == 0 && d.Liczba[97] > Decimal(0);
    for (auto c : {"?VAT7:Liczba_140", "?VAT7:Liczba_147", "?VAT7:Liczba_150"}) terminy ? w.enable(c) : w.disable(c);
    // After the status's read-only pass, which would open it again.
    BlokadaPrzeniesionej();
    if (v.window->availability) v.window->availability(*this);
    w.display();
    return false;
}

// Decision: every version keeps a carried surplus closed after the availability, also where a
// form's own availability opens box 29 again in "Bufor" (VAT-7 (14)): the amount is the previous
// declaration's, and one typed over it would no longer be what that declaration carried forward.
void Vat7Form::BlokadaPrzeniesionej() {
    const std::string c = labelOf(*v.window, "?VAT7:Liczba_29");
    const bool otwarte = BoksyEdytowalne() && !d.Pole29Zablokowane;
    if (v.kindData.carriedAmountLock == LockStyle::ReadOnly) {
        w.setReadOnly(c, !otwarte);
    } else if (!otwarte) {
        w.disable(c);
    } else {
        w.enable(c);
    }
}

// Box 55 under the surplus rule Zwn: open in "Bufor" while the input tax covers the output tax
// (box 51 − box 41 ≥ 0), whatever box 54 holds.
void Vat7Form::DostepnoscPola55() {
    const bool otwarte = BoksyEdytowalne() && d.Liczba[73] - d.Liczba[70] >= Decimal(0);
    otwarte ? w.enable("?VAT7:Liczba_96") : w.disable("?VAT7:Liczba_96");
}

void Vat7Form::UstawOpisStatusu() {
    UstawDatyOkresu();
    const bool zaakceptowany = v.kindData.zdStatusAnyNonZeroAccepted ? d.VATZD.STATUS != 0 : d.VATZD.STATUS == 1;
    d.sZDStatus = tlumaczStatus(zaakceptowany ? StatusZaakceptowana : StatusBufor);
    w.setSelection("?sZDStatus", zaakceptowany ? 2 : 1);
    d.sZDStatus = tlumaczStatus(zaakceptowany ? StatusZaakceptowana : StatusBufor);
    w.display();
    listaPozycjiZD.KolejkaZaladuj();
    UstawListeStatusow();
}

void Vat7Form::UstawListeStatusow() {
    auto ustaw = [&](std::string_view c, bool on) { on ? w.enable(c) : w.disable(c); };
    const auto* lista = w.list("?bqWierzyciel");
    const bool wiersze = lista && lista->rows() > 0;
    const auto& strona = d.StronaDluznika ? d.StronaD : d.StronaW;
    const Long korekty = d.StronaDluznika ? d.LiczbaKorektD : d.LiczbaKorektW;
    if (d.sZDStatus == tlumaczStatus(StatusBufor)) {
        for (auto c : {"?btnWZDPodgladDok", "?btnWZDPodgladPlat", "?btnWZDDelete"}) ustaw(c, wiersze);
        for (auto c : {"?dZDNaDzien", "?btnWZDNaDzien", "?btnWZDDodajPlatnosc", "?btnPrzelczVATZD"}) w.enable(c);
        w.disable("?GroupZDKorektaVat");
        w.disable("?btnWZDGenerujKorVat");
    } else if (d.sZDStatus == tlumaczStatus(StatusZaakceptowana)) {
        w.enable("?GroupZDKorektaVat");
        w.enable("?btnWZDGenerujKorVat");
        for (auto c : {"?btnWZDDelete", "?dZDNaDzien", "?btnWZDNaDzien", "?btnWZDDodajPlatnosc", "?btnPrzelczVATZD"}) w.disable(c);
        for (auto c : {"?btnWZDPodgladDok", "?btnWZDPodgladPlat"}) ustaw(c, wiersze);
    }
    if (d.sStatus == tlumaczStatus(StatusBufor)) {
        w.enable("?sZDStatus");
        // A linked VAT-ZD notification locks box 69 as an accepted attachment does: the box says yes
        // for as long as the notification, kept in its own window, is attached.
        const bool zablokuj = d.VATZD.STATUS == 1 || d.ZawiadomienieVatZD;
        for (auto c : {"?Option71:Radio1", "?Option71:Radio2"}) ustaw(labelOf(*v.window, c), !zablokuj);
        ustaw("?VAT7:Liczba_195", !zablokuj || !v.kindData.zdLockDisablesBox195);
        // The count of attachments stays closed for the window's life once the lock closed it.
        if (zablokuj && v.kindData.zdLockDisablesBox196)
            for (auto c : {"?Group196", "?VAT7:Liczba_196"}) w.disable(c);
        if (!zablokuj && d.Liczba[195] != Decimal(1)) {
            d.Liczba[196] = Decimal{};
            // A count typed here would be stored as 0: the group is closed instead.
            if (v.kindData.zdCountClosedWithoutNotice) w.disable("?Group196");
        }
    } else {
        w.disable("?sZDStatus");
        if (d.sStatus == tlumaczStatus(StatusAnulowana))
            for (auto c : {"?VAT7:Liczba_195", "?Option71:Radio1", "?Option71:Radio2", "?btnWZDPodgladDok", "?btnWZDPodgladPlat",
                           "?btnWZDDelete", "?dZDNaDzien", "?btnWZDDodajPlatnosc", "?btnPrzelczVATZD", "?GroupZDKorektaVat",
                           "?btnWZDGenerujKorVat"})
                w.disable(labelOf(*v.window, c));
        if (d.sStatus == tlumaczStatus(StatusAnulowana) && v.kindData.zdCountClosedWithoutNotice)
            for (auto c : {"?Group196", "?VAT7:Liczba_196"}) w.disable(c);
    }
    // The attachment's status stays as it is while correction documents or a linked notification
    // were made from it: taken back to "Bufor" it would no longer match what they say.
    if (d.LiczbaKorektW > 0 || d.LiczbaKorektD > 0 || d.ZawiadomienieVatZD) w.disable("?sZDStatus");
    if (korekty > 0) w.disable("?GroupZDKorektaVat");
    const Long rows = lista ? Long(lista->rows()) : 0;
    // Also without any documents yet: "one per position" on an empty list has nothing to generate,
    // and the generation would refuse with the message that documents already exist.
    const bool zbiorczo = strona.bTypKorekt == 0;
    // Closed by the type "Zbiorczo" alone, the button names the type that opens it.
    if (zbiorczo && korekty == 0 && v.kindData.zdCollectiveCorrectionClosed && w.enabled("?btnWZDGenerujKorVat") &&
        w.enabled("?ListZDTypKor"))
        w.disable("?btnWZDGenerujKorVat", "?ListZDTypKor \"Pojedynczo\"");
    else if ((strona.bTypKorekt == 1 && rows == korekty) || (zbiorczo && korekty > 0) ||
             (zbiorczo && v.kindData.zdCollectiveCorrectionClosed))
        w.disable("?btnWZDGenerujKorVat");
    // Amounts are edited in place only while the positions may be changed ("Bufor", a declaration
    // not cancelled); a view or a locked window writes no position, amount or correction document.
    const bool zablokowane = tylkoDoOdczytu();
    ustaw("?ChangeEIP", !zablokowane && d.sZDStatus == tlumaczStatus(StatusBufor) && d.sStatus != tlumaczStatus(StatusAnulowana));
    if (zablokowane)
        for (auto c : {"?btnPrzelczVATZD", "?btnWZDDodajPlatnosc", "?btnWZDDelete", "?GroupZDKorektaVat", "?btnWZDGenerujKorVat"})
            w.disable(labelOf(*v.window, c));
}

// ---- the save lock ------------------------------------------------------------------------------

bool Vat7Form::BlokujZapis() {
    auto& fm = host::db::OPODNAG();
    if (ReadOnlyMode == 0) {
        w.enable("?Cli_Zapisz");
        w.setIcon("?ReadOnlyMode", "~zapisO20.ico");
        w.setTip("?ReadOnlyMode", "Zablokuj możliwość zapisu zmian");
        if (cykl::OdczytajNaglowekPonownie()) {
            fm.FreeBuffer(kopiaZapisu);
            kopiaZapisu = fm.SaveBuffer();
        }
        w.post(zd::OdswiezWymuszone);
    } else if (bezZmianOdZapisu && !d.Zmieniony()) {
        // Locking drops no typed box: the boxes must be as saved, not only the header.
        w.disable("?Cli_Zapisz");
        w.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
        w.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
        if (fm.EqualBuffer(kopiaZapisu) == 0) {
            fm.RestoreBuffer(kopiaZapisu);
            fm.FreeBuffer(kopiaZapisu);
            kopiaZapisu = fm.SaveBuffer();
            w.post(zd::OdswiezWymuszone);
        }
    } else {
        ReadOnlyMode = 0;
        host::STANDARDWARNING(102);
    }
    PrzelaczBlokadeZalacznikow();
    if (v.features.vatZd != VatZdMode::None) UstawListeStatusow();
    if (v.features.payments) DostepnoscPlatnosci();
    return false;
}

// ---- leaving the declaration ------------------------------------------------------------------------

void Vat7Form::PobierzWymuszenieZapisu() {
    const auto slowo = cykl::PobierzWymuszenieZapisu();
    wymusZapis = slowo.wymus;
    pomijajNiezmienione = slowo.pomijajNiezmienione;
}

bool Vat7Form::SprawdzAnulowanie() {
    auto& fm = host::db::OPODNAG();
    if (odpowiedz == host::response::Completed || ReadOnlyMode != 0) return false;
    zmieniony = false;
    // A declaration is known by its type and number (the company is filled in after the priming).
    const bool nowaNiezapisana = nowaDeklaracja.Numer != 0 && nowaDeklaracja.Numer != zapisanaNowa.Numer;
    if (zadanie == host::request::Insert || zadanie == host::request::Change) {
        zmieniony = fm.EqualBuffer(kopiaZapisu) == 0;
        if (nowaNiezapisana) usunPrzyAnulowaniu = true;
        // An annex's entry or a correction's difference typed alone is asked about too: the save
        // writes them, and closing without the question would lose them unseen.
        zmieniony = zmieniony || d.CokolwiekZmienione();
        // What an action wrote for a new declaration goes with it on "Nie": the question is asked.
        zmieniony = zmieniony || (nowaNiezapisana && zapisyNiejawneNowej > 0);
    }
    // Closing would discard the new declaration, which an accepted VAT-ZD attachment forbids; once
    // saved (the status change saves it) it is no longer a declaration to discard.
    if (d.sZDStatus == tlumaczStatus(StatusZaakceptowana) && zadanie == host::request::Insert && nowaNiezapisana) {
        host::HYKERR(2862, tlumaczStatus("Nie można usunąć dokumentu: deklaracja posiada zaakceptowany załącznik VAT-ZD."));
        trzymajOtwarte = 1;
        return false;
    }
    if (zadanie != host::request::Insert && (!bezZmianOdZapisu || !pomijajNiezmienione)) {
        host::STANDARDWARNING(102);
        trzymajOtwarte = 1;
        return false;
    }
    PobierzWymuszenieZapisu();
    if (zmieniony || wymusZapis) {
        const Short a = host::OGE().Throw(1213);
        if (a == host::ButtonYes) {
            w.post(host::EVENT::Accepted, "?Cli_Zapisz");
            trzymajOtwarte = 2;
            return false;
        }
        if (a == host::ButtonCancel) {
            trzymajOtwarte = 1;
            return false;
        }
    }
    const Gid id = identyfikator();
    if (host::CALLBACKBEFORECANCEL(zadanie, id, idProcedury) == 0) {
        trzymajOtwarte = 1;
        return false;
    }
    // Only the row this window primed and never saved goes.
    if (usunPrzyAnulowaniu && nowaNiezapisana && odpowiedz == host::response::Cancelled &&
        id.Numer == nowaDeklaracja.Numer && id.Typ == nowaDeklaracja.Typ) {
        switch (cykl::UsunPrzygotowana(id, idProcedury, [] { return host::db::ORMPODNAG(); })) {
        case cykl::Porzucenie::Zostawiona: ++liczbaZapisow; break;
        case cykl::Porzucenie::Zostan: trzymajOtwarte = 1; return false;
        case cykl::Porzucenie::Usunieta:
            // Its saves made by actions went with it.
            liczbaZapisow -= zapisyNiejawneNowej;
            break;
        case cykl::Porzucenie::Przerwana: break;
        }
        zapisyNiejawneNowej = 0;
        nowaDeklaracja = Gid{};
    }
    if (zadanie == host::request::Change && historiaOczekuje) (void)zapiszHistorie(12, id);
    historiaOczekuje = false;
    if (liczbaZapisow != 0) {
        odpowiedz = host::response::Completed;
        // Decision: the list that opened the form is told through the form's own registry record,
        // which names the list's control and thread and stands while the form runs: the refresh is
        // posted when that record is found (one older form posted it only when the record was
        // missing, so its list never refreshed after a save).
        if (zInnegoWatku) {
            // Our own record names the list's control and thread: the list is told only while it
            // is there (without it there is no one to tell).
            auto wlasny = host::OGLOBALTHREADS().peek(v.id.procedureName, Long(host::THREAD()));
            if (wlasny) host::POST(zd::ZapisanoZmiane, wlasny->control, wlasny->callerThread);
        }
    }
    return false;
}

void Vat7Form::UstawStanPrzyciskow() {
    auto wlasny = host::OGLOBALTHREADS().peek(v.id.procedureName, Long(host::THREAD()));
    const Long flagi = wlasny ? wlasny->flags : 0;
    (flagi & 1) ? w.disable("?Cli_GetPrev") : w.enable("?Cli_GetPrev");
    (flagi & 2) ? w.disable("?Cli_GetNext") : w.enable("?Cli_GetNext");
}

void Vat7Form::ZaplanujOdswiezenie() {
    if (odswiezenieZaplanowane) return;
    odswiezenieZaplanowane = true;
    w.post(zd::OdswiezWymuszone);
}

// ---- payments of the status change --------------------------------------------------------------------

bool Vat7Form::KasujPlatnosci() {
    odmowa = false;
    if (!host::exportHas<KasujPlatnosciVat7Sig>("KASUJPLATNOSCIVAT7")) {
        host::HYKERR(8090, "usuwanie płatności deklaracji", "KASUJPLATNOSCIVAT7");
        odmowa = true;
        return false;
    }
    if (host::bind<KasujPlatnosciVat7Sig>("KASUJPLATNOSCIVAT7")(host::gidToText(identyfikator())) != 1) odmowa = true;
    else listaRozliczen.KolejkaZaladuj();
    return false;
}

bool Vat7Form::GenerujPlatnosciDoUrzedu() {
    odmowa = false;
    if (!host::exportHas<GenerujPlatnosciVat7Sig>("GENERUJPLATNOSCIVAT7")) {
        host::HYKERR(8090, "płatności deklaracji", "GENERUJPLATNOSCIVAT7");
        odmowa = true;
        return false;
    }
    auto generuj = host::bind<GenerujPlatnosciVat7Sig>("GENERUJPLATNOSCIVAT7");
    const std::string deklaracja = host::gidToText(identyfikator()), urzedu = host::gidToText(urzad());
    // The lines of the declaration; false at the first one that was not written.
    auto linie = [&] {
        const auto l = d.LiniePlatnosci();
        if (!l) return false;
        for (auto x : *l)
            if (generuj(deklaracja, urzedu, x.kwota, x.typ, x.termin, x.lp, x.flagaVat7D) != 1) return false;
        return true;
    };
    odmowa = !linie();
    // The tab shows the lines written, also those written before a failure; it is read once, after
    // the last line, since nothing shows the list between two lines of one status change.
    listaRozliczen.KolejkaZaladuj();
    return false;
}

// ---- the status change ------------------------------------------------------------------------

// The new status and all its effects are one unit: the payments deleted or generated, the VAT-ZD
// positions deleted, the save and the AFW documents. Any refusal rolls all of it back (the services'
// own transactions run nested in it) and the drop list returns to the stored status.
Wynik Vat7Form::ZmianaStatusu() {
    if (v.policies.statusList == StatusList::None) return Wynik::Dalej;
    auto& p = buf<PodNag>();
    if (d.sStatus == statusTekst) return Wynik::Dalej;
    // Leaving "Zaakceptowana" or "Zatwierdzona" for "Bufor" or "Anulowana" is checked before anything
    // is changed: a refusal keeps the status in force.
    const bool wycofanie = d.sStatus != tlumaczStatus(StatusZaakceptowana) && d.sStatus != tlumaczStatus(StatusZatwierdzona);
    if ((statusKod == 1 || statusKod == 2) && wycofanie && sprawdzPozniejszaKorekte(p) != Step::GoOn) {
        przywrocStatus();
        return Wynik::Cykl;
    }
    // The office keeps what it holds: back to "Bufor" only when the user says so.
    if (statusKod != 0 && d.sStatus == tlumaczStatus(StatusBufor) && !okna::PowrotDoBuforaPrzyjetej(p.GIDTyp, p.GIDNumer)) {
        przywrocStatus();
        return Wynik::Cykl;
    }
    const auto zapisanePrzed = d.Zapisane;
    const PodNag naglowekPrzed = p;
    auto& fm = host::db::OPODNAG();
    const Long tymczasowa = fm.SaveBuffer();
    fm.RestoreBuffer(kopiaZapisu);
    const PodNag zapisanyPrzed = p;
    fm.RestoreBuffer(tymczasowa);
    fm.FreeBuffer(tymczasowa);
    const Long zapisowPrzed = liczbaZapisow;
    const bool bezZmianPrzed = bezZmianOdZapisu, historiaPrzed = historiaOczekuje;
    const Gid zapisanaPrzed = zapisanaNowa;
    const Long niejawnePrzed = zapisyNiejawneNowej;
    const auto watekPrzed = fm.SaveWatch();
    // The way back to "Bufor" resets the pre-posting scheme first; undone, the scheme comes back
    // with the header and the pre-postings, and the choice shows it again.
    const std::string schematPrzed = sSchemat, poprzedniSchematPrzed = PoprzedniSchemat;
    const Long wyborSchematuPrzed = w.selection("?sSchemat");
    const Decimal arkuszeZdPrzed = d.Liczba[196];
    // The write transaction begins after the acceptance's questions (a question never waits for
    // the user while the database is locked); the checks run again inside it on the answers given.
    std::optional<host::db::Transaction> tx;
    auto wycofaj = [&] {
        if (tx) tx->rollback();
        if (sSchemat != schematPrzed) {
            w.setSelection("?sSchemat", wyborSchematuPrzed);
            sSchemat = schematPrzed;
            PoprzedniSchemat = poprzedniSchematPrzed;
            listaPredekretow.przeladuj = true;
            w.display(w.id("?sSchemat"));
        }
        // A new declaration whose save was undone is again one to discard on close.
        zapisanaNowa = zapisanaPrzed;
        zapisyNiejawneNowej = niejawnePrzed;
        p = zapisanyPrzed;
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
        p = naglowekPrzed;
        d.Liczba[196] = arkuszeZdPrzed;
        d.Zapisane = zapisanePrzed;
        liczbaZapisow = zapisowPrzed;
        bezZmianOdZapisu = bezZmianPrzed;
        historiaOczekuje = historiaPrzed;
        uzbrojPoWycofaniu(watekPrzed);
        przywrocStatus();
        listaRozliczen.KolejkaZaladuj();  // the payment lines of the undone change are gone
        return Wynik::Cykl;
    };
    const std::string nowy = d.sStatus;
    const Long op = host::Grupa_konfiguracji().OperatorNumer;
    const bool doZlozenia = nowy == tlumaczStatus(StatusZaakceptowana) || nowy == tlumaczStatus(StatusZatwierdzona);
    const bool zatwierdz = nowy == tlumaczStatus(StatusZatwierdzona);
    // The checks of a filing; nullopt when they let it go on.
    auto sprawdzenia = [&]() -> std::optional<Wynik> {
        if (statusKod == 0) {
            if (SprawdzWymaganePola()) return Wynik::Wyjscie;
            // Refused, the list shows the status in force again, also when only the refund parts
            // do not add up: it never names a status the declaration does not have.
            if (bladSprawdzenia) return wycofaj();
            // A total that does not add up its boxes is never filed: the refusal names the box.
            if (const std::string blad = d.niezgodnaSuma(); !blad.empty()) {
                host::HYKERR(2861, blad, "Deklaracja nie zostanie zaakceptowana.");
                if (const Long pole = w.id("?VAT7:Liczba_" + std::to_string(d.niezgodnaSumaPole()))) w.select(pole);
                return wycofaj();
            }
        }
        // A correction whose base is gone says so before the period's own check does.
        if ((statusKod == 0 || statusKod == 3) && v.features.differences && correction::platnosciZRoznic(d) &&
            !bazaKorektyZlozona(p))
            return wycofaj();
        if ((statusKod == 0 || statusKod == 3) &&
            (d.SprawdzZlozenieOkresu() != Step::GoOn || d.SprawdzKwartalZaliczek() != Step::GoOn ||
             d.SprawdzKorektyZawiadomienia() != Step::GoOn ||
             d.SprawdzZawiadomienieKorekty() != Step::GoOn || d.SprawdzUlgeBezZawiadomienia() != Step::GoOn ||
             d.SprawdzPodwojnaUlge() != Step::GoOn || d.SprawdzPoleZawiadomienia() != Step::GoOn ||
             d.SprawdzPozycjeWgRejestru() != Step::GoOn ||
             d.SprawdzZwiekszenieDluznika(w.id("?VAT7:Liczba_194") != 0) != Step::GoOn ||
             !deklaracje::akceptacjaWgRejestru(p, p.DataObliczenia)))
            return wycofaj();
        // A period the version no longer serves is never accepted nor approved: the drop list goes
        // back to its first entry without a word and nothing is saved.
        if (v.policies.validity == Validity::ClosedFrom2017 && (zatwierdz || statusKod == 0) &&
            vat7d::okresZamkniety(p.Rok)) {
            wycofaj();
            w.setSelection("?sStatus", 1);
            if (auto pozycje = w.from(w.id("?sStatus")); !pozycje.empty()) d.sStatus = pozycje.front();
            w.display(w.id("?sStatus"));
            return Wynik::Cykl;
        }
        // A period that has not ended is filed only when the user says so.
        if ((statusKod == 0 || statusKod == 3) &&
            !okna::AkceptacjaOkresu(p.Rok, p.Miesiac, v.period == PeriodKind::Quarterly, nowy))
            return wycofaj();
        return std::nullopt;
    };
    std::optional<host::svc::PytaniaPowtorzone> pytania;
    if (doZlozenia) {
        pytania.emplace();
        if (const auto wynik = sprawdzenia()) return *wynik;
    }
    tx.emplace(v.id.transactions[0]);
    if (!tx->begun()) {
        // The database refused the write (a lock another program holds, a full disk): say why.
        host::HYKERR(1012, "PodNag", bladOperacji());
        return wycofaj();
    }
    if (doZlozenia) {
        // What the answers rest on is read again under the write lock: a question the first pass
        // did not ask means it changed meanwhile, and the filing is refused.
        pytania->powtarzaj();
        const auto wynik = sprawdzenia();
        pytania->zakoncz();
        if (wynik) {
            if (pytania->nowe())
                host::HYKERR(2861, "Deklaracja nie została zaakceptowana: dane, na których opierały się odpowiedzi, zmieniły "
                                   "się w międzyczasie (" + *pytania->nowe() + "). Zmień status ponownie.");
            return *wynik;
        }
        if (!trzymajOtwarte) {
            p.Status = zatwierdz ? 2 : 1;
            if (!zatwierdz) sZatwierdzil.clear();
            else if (statusKod <= 1) sZatwierdzil = operatorIdent(op);
        }
    } else if (nowy == tlumaczStatus(StatusAnulowana)) {
        if (statusKod != 3) {
            // Correction documents of the VAT-ZD attachment keep the declaration from being
            // cancelled; its positions go with the cancellation.
            const bool vatZd = v.features.vatZd != VatZdMode::None;
            if (vatZd) {
                if (krok(d.PoliczKorektyVatZD())) return Wynik::Wyjscie;
                if (d.LiczbaKorektW > 0 || d.LiczbaKorektD > 0) return wycofaj();
            }
            if (KasujPlatnosci()) return Wynik::Wyjscie;
            if (odmowa) return wycofaj();
            if (vatZd) {
                if (krok(d.UsunPozycjeVatZD())) return Wynik::Wyjscie;
                if (odmowa) return wycofaj();
            }
        }
        // Decision: the cancelled declaration keeps its pre-posting scheme and pre-postings, on
        // VAT-7 (12) too, although that version's scheme handling would on a cancel set the scheme
        // drop list back to "<nieokreślony>" and pre-post again by the first scheme (mode 1). Its
        // own status table resets the scheme only on the way back to "Bufor" (below), as every
        // version does: a cancelled declaration is not edited or posted again, so what it was
        // pre-posted with stays as the record of it, and one rule serves every version.
        p.Status = 3;
        sZatwierdzil.clear();
    } else {
        if (statusKod != 0) {
            // The pre-posting scheme goes back to none, before or after the payments by the version.
            // Decision: the reset follows the way back to "Bufor", as the status table has it on
            // every version, not the cancelling: a declaration back in "Bufor" may be changed and
            // pre-posted anew, a cancelled one is not edited again.
            const auto powrot = v.policies.backToBuffer;
            auto resetuj = [&] {
                if (WyczyscSchematPredekretacji()) return true;
                if (stop) postZamkniecie();
                return false;
            };
            if (powrot == BackToBuffer::ResetThenDelete && resetuj()) return Wynik::Wyjscie;
            if (KasujPlatnosci()) return Wynik::Wyjscie;
            if (odmowa) return wycofaj();
            if (powrot == BackToBuffer::DeleteThenReset && resetuj()) return Wynik::Wyjscie;
        }
        p.Status = 0;
        sZatwierdzil.clear();
    }
    // Decision: the count of VAT-ZD sheets (box 76/69) that follows a status change is made before
    // its save, not after it: the declaration is stored with the count the window then shows (counted
    // after the save, an accepted declaration kept the count of its draft until another save).
    if (v.features.vatZd != VatZdMode::None && krok(d.PoliczPozycjeVatZD())) return Wynik::Wyjscie;
    tylkoZapis = true;
    if (ZakonczFormularz()) return Wynik::Wyjscie;
    if (stop) {
        postZamkniecie();
        return wycofaj();
    }
    // A save that wrote nothing (a driver error of a change too) refuses the status change: no
    // payment line is written for a status that was never stored.
    if (trzymajOtwarte || zapisOdrzucony) return wycofaj();
    // Decision: a status change leaves the window as its save left it ("nothing unsaved"): the status,
    // its payment lines, its VAT-ZD positions and AFW documents are stored in this one transaction, so
    // the window closes (and may be locked) without another save, where the form's own rules would
    // keep it open until "Zapisz".
    // Decision: the payment lines are written whenever the declaration is accepted or approved
    // from "Bufor" or from "Anulowana", on every version of the family: "Zatwierdzona" ->
    // "Anulowana" -> "Zatwierdzona" in one window of the VAT-7 (8) writes its payment line again
    // (the cancellation deleted it), where that version's own rules create payments only on the
    // way out of "Bufor" and would leave the approved declaration with none. An approved
    // declaration owes its tax, so it carries its line, as on the later forms.
    const bool zBuforu = statusTekst == tlumaczStatus(StatusBufor) || statusTekst == tlumaczStatus(StatusAnulowana);
    if (zBuforu && (nowy == tlumaczStatus(StatusZaakceptowana) || nowy == tlumaczStatus(StatusZatwierdzona))) {
        if (GenerujPlatnosciDoUrzedu()) return Wynik::Wyjscie;
        if (odmowa) return wycofaj();
        d.BladGeneracji = 0;
        if (v.features.afw) {
            if (krok(d.GenerujAFW())) return Wynik::Wyjscie;
            if (odmowa || d.BladGeneracji) return wycofaj();
        }
    }
    if (!tx->commit()) {
        host::HYKERR(1012, "PodNag", bladOperacji());
        return wycofaj();
    }
    statusTekst = d.sStatus;
    statusKod = p.Status;
    statusIndeks = w.selection("?sStatus");
    if (UstawDostepnoscKontrolek()) return Wynik::Wyjscie;
    // The VAT-ZD tab's buttons follow the status it gets here when the tab is shown (its sheet's new
    // selection sets them again); the status list that starts this change is on another tab.
    if (v.features.vatZd != VatZdMode::None && krok(d.UzgodnijStatusVatZD())) return Wynik::Wyjscie;
    return Wynik::Dalej;
}

}  // namespace vat7
