#pragma once
// The payments tab of the family form shell: the tree of the declaration's payment lines with the
// settlements made against them (`ListaRozliczen`), and the add button's menu (`PopupRozliczen`).
// The routines that settle, compensate, delete a settlement and drill down are the form's
// (payments_tab.cpp); the settling itself is the host's (host/erp/settlements.h).
#include <string>

#include "forms/vat7/window/cells.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/erp/settlements.h"
#include "host/ui/browse.h"
#include "host/ui/buttons.h"

namespace vat7 {

class Vat7Form;

// One row of the tree: a payment line (level 1, icon 2) or a settlement under it (level 2,
// icon 1). Every column carries its four colours.
struct WierszRozliczenia {
    VAT7_KOMORKA(std::string, DOKUMENT, {})
    Short ICON = 0;
    Long LEVEL = 0;
    VAT7_KOMORKA(Long, TERMIN, 0)
    VAT7_KOMORKA(Decimal, NALEZNOSC, {})
    VAT7_KOMORKA(Decimal, ZOBOWIAZANIE, {})
    VAT7_KOMORKA(Decimal, POZOSTAJE, {})
    VAT7_KOMORKA(std::string, ROZGID, {})
    std::string IDENTYFIKATOR;
    static const host::Layout<WierszRozliczenia>& layout();
};

// One row of the payments view (the host's).
using WidokPlatnosci = host::erp::WidokPlatnosci;

class ListaRozliczen : public host::BrowseQueueClass {
public:
    explicit ListaRozliczen(Vat7Form& f) : f_(f) {}
    void SetAlerts() override;
    void AfterWindowOpening() override;
    void KolejkaWypelnij() override;
    void KolejkaZaladuj() override;
    void Posortuj() override;
    void PomalujZebre() override;

    // The current row (nullptr when the list is empty or nothing is selected).
    const WierszRozliczenia* biezacy() const;

    host::Queue<WierszRozliczenia> kolejka;
    Long zebra = 0, kolor1 = 16316664, kolor2 = -1;

private:
    // Adds a row; a payment shown over its settlements stays out of the totals, which they make.
    void dopiszWiersz(WierszRozliczenia& r, bool doSum = true);
    Vat7Form& f_;
    WidokPlatnosci widok_;       // the view row KolejkaWypelnij works on
    Gid ostatniaPlatnosc_;       // the payment row appended last
};

// A popup button of the form. The accept-all pass of the save accepts the popup's check like any
// check: that opens no menu.
class PopupFormularza : public host::PopupButtonClass {
public:
    explicit PopupFormularza(Vat7Form& f) : f_(f) {}
    Long TakeControlEvent() override;

protected:
    Vat7Form& f_;
};

class PopupRozliczen : public PopupFormularza {
public:
    using PopupFormularza::PopupFormularza;
    void PopupTworz() override;
    void PopupWykonaj(Long item) override;
};

}  // namespace vat7
