// Save completion and the box handlers of the control dispatch that carry their own logic: the
// refund split, the refund-term switch, the rounded-on-typing boxes and the VAT-ZD box.
#include "forms/vat7/window/form.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/vat_registers.h"

namespace vat7 {

// The save button: for an insert or a change the window's accept-all pass runs first (every control
// accepted in turn, then the completed event); otherwise the completed event is posted at once.
void Vat7Form::ZapiszZmiany() {
    klawiszZapisu = host::KEYCODE();
    if (zadanieWejsciowe == host::request::Insert || zadanieWejsciowe == host::request::Change) w.selectAll();
    else w.post(host::EVENT::Completed);
}

// Box 98 goes to the one term box that box 154 names, while the term is chosen. Under R18 the
// faster-refund request (box 134) follows: asked for with the 25-day term, withdrawn with any
// other term and when there is nothing to refund.
void Vat7Form::PodzialZwrotu() {
    auto& L = d.Liczba;
    const bool r18 = v.policies.refund == RefundRule::R18;
    L[151] = L[150] = L[147] = L[140] = Decimal{};
    if (L[154] > Decimal(0) && ChkVAT7Liczba154 != 0) {
        if (r18) L[134] = Decimal{};
        constexpr Short terminy[] = {151, 150, 147, 140};
        const long wybor = long(L[154].toInt64());
        if (wybor >= 1 && wybor <= 4) L[std::size_t(terminy[wybor - 1])] = L[98];
        if (r18 && wybor == 2) L[134] = Decimal(1);
    }
    if (r18 && L[98].isZero()) L[134] = Decimal{};
}

// Ticking the term chooses 60 days for the whole refund; clearing it clears the term and its boxes.
void Vat7Form::PrzelaczTerminZwrotu() {
    auto& L = d.Liczba;
    L[151] = L[150] = L[140] = Decimal{};
    if (v.policies.refund == RefundRule::R18) L[134] = Decimal{};
    if (ChkVAT7Liczba154) {
        L[154] = Decimal(3);
        L[147] = L[98];
    } else {
        L[154] = Decimal{};
        L[147] = Decimal{};
    }
    d.RodzajZwrotu = ChkVAT7Liczba154 != 0;
    w.display(w.id("?VAT7:Liczba_154"));
}

void Vat7Form::ZaokraglijPole(Short item) {
    if (d.KwotyZGroszami()) return;
    auto& x = d.Liczba[std::size_t(item)];
    x = x.roundWhole().rescale(2);
}

// Box 195 in "Bufor": "2. nie" clears the count of VAT-ZD attachments; "1. tak" puts the VAT-ZD
// status back to "Bufor".
void Vat7Form::PoleVatZD() {
    if (host::db::buf<PodNag>().Status != 0) return;
    if (d.Liczba[195] != Decimal(1)) {
        d.Liczba[196] = Decimal{};
        return;
    }
    d.sZDStatus = tlumaczStatus(StatusBufor);
    w.setSelection("?sZDStatus", 1);
    d.sZDStatus = tlumaczStatus(StatusBufor);
    d.VATZD.STATUS = 0;
}

// The registers offered for VAT-ZD correction documents: sales registers on the creditor side,
// purchase registers on the debtor side; the first of each kind is its side's default.
void Vat7Form::WypelnijRejestryVatZD() {
    if (v.kindData.zdRegisterClearedFirst) RejestrWierz.clear();
    rejestryZD.clear();
    const Short strona = d.StronaDluznika ? 1 : 0;
    for (const auto& r : host::RejestryVat_Queue()) {
        if (r.Archiwalny) continue;
        if ((r.Typ == host::RejestrSprzedazy && strona == 0) || (r.Typ == host::RejestrZakupu && strona == 1))
            rejestryZD.push_back(r.Symbol);
        if (r.Typ == host::RejestrSprzedazy) d.DomyslnyRejestrZD(false, r.Symbol);
        if (r.Typ == host::RejestrZakupu) d.DomyslnyRejestrZD(true, r.Symbol);
    }
    w.setFrom("?RejestrWierz", rejestryZD);
    const std::string domyslny = host::CLIP(strona ? d.StronaD.sRejestr : d.StronaW.sRejestr);
    for (std::size_t i = 0; i < rejestryZD.size(); ++i)
        if (host::CLIP(rejestryZD[i]) == domyslny) {
            w.setSelection("?RejestrWierz", Long(i + 1));
            RejestrWierz = host::cut(rejestryZD[i], 5);
            break;
        }
    w.display(w.id("?RejestrWierz"));
}

// The shown side's dates and correction type (the engine keeps the defaults of both sides).
void Vat7Form::UstawDatyOkresu() {
    (void)d.UstawDatyOkresu();
    const auto& s = d.StronaDluznika ? d.StronaD : d.StronaW;
    w.setSelection("?ListZDTypKor", Long(s.bTypKorekt) + 1);
    w.display(w.id("?dZDNaDzien_Kor"));
    w.display(w.id("?dZDNaDzien"));
}

}  // namespace vat7
