#pragma once
// The local objects of the payroll declaration editor: what they need of the editor, the payments
// list (a tree of payment lines with their settlements below them) and the popup button that
// starts a settlement or a compensation.
#include <string>

#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/erp/analytic_description.h"
#include "host/erp/settlements.h"
#include "host/ui/browse.h"
#include "host/ui/buttons.h"
#include "host/ui/list_formats.h"
#include "host/ui/row_colours.h"
#include "host/ui/window.h"

namespace payroll {

// What the editor's objects use of the editor.
class EdytorDeklaracji {
public:
    virtual ~EdytorDeklaracji() = default;
    virtual host::ui::Window& okno() = 0;
    // The editor's current request (1 insert, 2 change, 6 view).
    virtual Long zadanie() const = 0;
    // The save started by another action (a settlement, a scheme choice): the declaration and its
    // payment lines are in the database afterwards. False when nothing may follow (the save was
    // refused, failed or asked the window to close).
    [[nodiscard]] virtual bool zapiszNiejawnie() = 0;
    // The database changed behind the declaration (a settlement, a pre-posting, a posting): the
    // saved flag is cleared, so closing asks for a save.
    virtual void zmienionoWBazie() = 0;
    virtual bool blokadaZapisu() const = 0;
    // A full refresh of the window (event 1281), at most one pending.
    virtual void odswiezPelne() = 0;
    // The part of the declaration its analytic description splits.
    virtual Decimal kwotaAnalityczna() const { return {}; }
    // A new posting scheme pre-posted the declaration: its analytic description is approved.
    virtual void zatwierdzOpis() {}

    bool zadanieZamkniecia = false;  // close request: the window closes after the current action
    Byte rozliczenieCzesciowe = 0;   // partial switch, from the popup choice to the end of the routine
};

// One row of the payments list: a payment line (level 1, icon 2) or a settlement below it
// (level 2, icon 1). Every shown column carries its four colours.
struct WierszPlatnosci {
    LISTA_KOMORKA(std::string, SFORMA, {})
    Short ICON = 0;
    Long LEVEL = 0;
    LISTA_KOMORKA(std::string, SPODMIOT, {})
    LISTA_KOMORKA(Long, LTERMIN, 0)
    LISTA_KOMORKA(Decimal, NNALEZNOSC, {})
    LISTA_KOMORKA(Decimal, NZOBOWIAZANIE, {})
    LISTA_KOMORKA(Decimal, NPOZOSTAJE, {})
    std::string ROZGID;
    std::string IDENTYFIKATOR;
    static const host::Layout<WierszPlatnosci>& layout();
};

// The level of a row whatever its sign (a negative level is a collapsed node).
inline Long poziomWiersza(const WierszPlatnosci& r) { return r.LEVEL < 0 ? -r.LEVEL : r.LEVEL; }

// The payee's column of a payment row: the office's name, with the account's suffix at the social
// insurance office of the configuration.
std::string nazwaPlatnika(const Gid& platnik, Short nrKonta);

// The column layouts and the analytics reports of the editor's lists (payments, pre-postings).
using FormatListy = host::FormatListyEdytora;
using RaportyKvarolt = host::VTKvaroltReportsClass;
using host::ustawFormatyListy;

class ListaRozliczen : public host::BrowseQueueClass {
public:
    explicit ListaRozliczen(EdytorDeklaracji& e) : e_(e) {}
    void SetAlerts() override;
    void AfterWindowOpening() override;
    void OnNewSelection() override;
    void KolejkaWypelnij() override;
    void KolejkaZaladuj() override;
    void Posortuj() override;
    void PomalujZebre() override;
    // The column sums, but "Pozostaje" nets the refunds against the liabilities: what is left to
    // settle with the offices, a refund to get back negative.
    void PodsumowanieWyswietl() override;

    // The selected row (nullptr when the list is empty or nothing is selected).
    const WierszPlatnosci* biezacy() const;

    host::Queue<WierszPlatnosci> kolejka;
    Long zebra = 0, kolor1 = -1, kolor2 = 16316664;
    FormatListy formaty;
    RaportyKvarolt raporty;

private:
    // Adds a row; a payment shown over its settlements skips the totals and the base row fill.
    void dopisz(WierszPlatnosci& r, bool pelny = true);
    EdytorDeklaracji& e_;
    host::erp::WidokPlatnosci widok_;  // the view row KolejkaWypelnij works on
    Gid ostatniaPlatnosc_;              // the payment row added last
    Decimal pozostajeSaldo_;            // liabilities' remainders less receivables' remainders
};

class RozliczeniaDeklaracji;

// The add button of the payments tab and its menu.
class PopupRozliczen : public host::PopupButtonClass {
public:
    PopupRozliczen(EdytorDeklaracji& e, RozliczeniaDeklaracji& r) : e_(e), r_(r) {}
    void PopupTworz() override;
    void PopupWykonaj(Long item) override;
    // The accept-all pass of a save accepts the popup's check like any check: that opens no menu.
    Long TakeControlEvent() override;

private:
    EdytorDeklaracji& e_;
    RozliczeniaDeklaracji& r_;
};

// ---- the analytic description ----------------------------------------------------------------------

class OpisAnalitycznyDeklaracji;

// The list of described rows: it shows the description's own queue, takes events only while the
// description may be changed, and keeps the amount split so far.
class ListaWymiarow : public host::BrowseQueueClass {
public:
    explicit ListaWymiarow(OpisAnalitycznyDeklaracji& o) : o_(o) {}
    Long TakeControlEvent() override;
    void AfterWindowOpening() override;
    void KolejkaWypelnij() override;
    void KolejkaZaladuj() override;
    void PodsumowanieZeruj() override;
    void PodsumowanieDodaj() override;
    void PodsumowanieWyswietl() override;

private:
    OpisAnalitycznyDeklaracji& o_;
    size_t wiersz_ = 0;  // the row KolejkaWypelnij works on
};

// Edit in place of the described rows: nothing while the description is approved; a dimension's
// column only while it is in use and its element list allows it.
class EdycjaWymiarow : public host::EIPManagerClass {
public:
    explicit EdycjaWymiarow(OpisAnalitycznyDeklaracji& o) : o_(o) {}
    void AfterWindowOpening();
    Byte CzyKolumnaEdytowalna(Long column) override;

private:
    OpisAnalitycznyDeklaracji& o_;
};

// The rows of the description: added, deleted and changed only as the description allows; each
// change clears the editor's saved flag.
class KolejkaWymiarow : public host::QueueManagerClass {
public:
    explicit KolejkaWymiarow(OpisAnalitycznyDeklaracji& o) : o_(o) {}
    Byte Insert() override;
    Byte Insert(Long beforeRow) override;
    void PrimeFields() override;
    Byte Delete(Long row) override;
    Byte AcceptField(Long row, std::string_view field) override;

private:
    Byte zmieniono();
    OpisAnalitycznyDeklaracji& o_;
};

// The position column: chosen from the positions that can be described.
class EdycjaPozycji : public host::HYKEditDropListClass {
public:
    explicit EdycjaPozycji(OpisAnalitycznyDeklaracji& o) : o_(o) {}
    void PrepareEdit() override;
    Long TakeEvent(Long event) override;

private:
    OpisAnalitycznyDeklaracji& o_;
};

// The percent and the value of a row follow each other over the position's amount.
class EdycjaKwotyWymiaru : public host::HYKEditSpinClass {
public:
    EdycjaKwotyWymiaru(OpisAnalitycznyDeklaracji& o, bool procent) : o_(o), procent_(procent) {}
    void PrepareEdit() override;
    Long TakeEvent(Long event) override;

private:
    OpisAnalitycznyDeklaracji& o_;
    bool procent_;
};

class EdycjaProcentu : public EdycjaKwotyWymiaru {
public:
    explicit EdycjaProcentu(OpisAnalitycznyDeklaracji& o) : EdycjaKwotyWymiaru(o, true) {}
};
class EdycjaWartosci : public EdycjaKwotyWymiaru {
public:
    explicit EdycjaWartosci(OpisAnalitycznyDeklaracji& o) : EdycjaKwotyWymiaru(o, false) {}
};

class EdycjaWymiaru : public host::WymDropListClass {};
class EdycjaKontrahenta : public host::WymComboClass {};

// The other amount of a row: the value of a percent, the percent of a value, of the base amount
// (0 when the base is 0).
Decimal wartoscZProcentu(const Decimal& baza, const Decimal& procent);
Decimal procentZWartosci(const Decimal& baza, const Decimal& wartosc);

// The procedure id of a declaration kind (tax kind); 0 for any other.
Long idProcedury(Short typPodatku);

}  // namespace payroll
