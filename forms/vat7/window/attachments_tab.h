#pragma once
// The attachments pane of the form windows (the VAT-7 family and the summary forms): the
// declaration's files as the host's attachment library lists them, the "Dodaj" popup, the arrows
// that change their order, the flag columns, the split bar. A form derives from PanelZalacznikow
// and says through its hooks what the pane needs from it (window, object, lock, changed mark).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/erp/attachments.h"
#include "host/rt/gid.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/browse.h"
#include "host/ui/buttons.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {

class PanelZalacznikow;

// The list's keys and clicks are taken by the form's event handling (KlawiszZalacznikow,
// WybranoZalacznik), one routine for every form with the pane, not by an event taker of the list.
class ListaZalacznikow : public host::BrowseQueueClass {
public:
    explicit ListaZalacznikow(PanelZalacznikow& p) : f_(p) {}
    void SetAlerts() override;
    void RefreshWindow(Long force = 0) override;
    void AfterWindowOpening() override;
    void OnNewSelection() override;
    void KolejkaZaladuj() override;
    void Posortuj() override;
    // The list's own popup: the "Dodaj" items, the arrows, change and delete, the file buttons.
    std::string PopupTworz() override;
    void PopupWykonaj(Long item) override;

    // The current row (nullptr when the list is empty).
    const host::erp::T_BIN_QDaneBinarne* biezacy() const;
    host::Queue<host::erp::T_BIN_QDaneBinarne> kolejka;
    std::string wybrany;   // IDENTYFIKATOR of the row to keep selected across reloads

private:
    void przyciski();      // the file buttons by the current row
    std::vector<std::string> wartosci_;   // the popup's item values, by item number
    PanelZalacznikow& f_;
};

class PopupZalacznikow : public host::PopupButtonClass {
public:
    explicit PopupZalacznikow(PanelZalacznikow& p) : f_(p) {}
    Long TakeControlEvent() override;
    void PopupTworz() override;
    void PopupWykonaj(Long item) override;

private:
    PanelZalacznikow& f_;
};

// The split bar between the list and the preview: it moves between 172 and the window's width
// less 50.
class PodzialOkna : public host::SplitBarClass {
public:
    explicit PodzialOkna(PanelZalacznikow& p) : f_(p) {}
    void GetMinMax() override;
    void MoveControls() override;

private:
    PanelZalacznikow& f_;
};

class PanelZalacznikow {
public:
    PanelZalacznikow() = default;
    virtual ~PanelZalacznikow() = default;
    PanelZalacznikow(const PanelZalacznikow&) = delete;
    PanelZalacznikow& operator=(const PanelZalacznikow&) = delete;

    // ---- what the form gives the pane ----------------------------------------------------------
    virtual host::ui::Window& oknoZalacznikow() = 0;
    virtual Gid obiektZalacznikow() const = 0;          // the declaration the files belong to
    virtual bool blokadaZalacznikow() const = 0;        // view or save lock: nothing is added or changed
    virtual Long idProceduryZalacznikow() const = 0;    // the form's procedure id (its rights)
    virtual void zalacznikiZmienione() = 0;             // the host changed the object's files
    virtual bool plikiFormy() const { return true; }  // the form keeps files at all (else no pane)
    virtual Long szerokoscOknaZalacznikow() const = 0;
    virtual bool wPrzebieguZalacznikow() const = 0;     // the save's accept-all pass runs
    virtual std::string_view proceduraZalacznikow() const = 0;  // the form's procedure: its row of list keys
    virtual std::string tlumaczZalaczniki(std::string_view t) const { return std::string(t); }
    // The list's layout when the window's own has no address column.
    virtual std::string formatZalacznikow() const { return std::string(host::erp::FormatListyZalacznikow); }

    // ---- the pane ---------------------------------------------------------------------------------
    ListaZalacznikow listaZalacznikow{*this};
    PopupZalacznikow popupZalacznikow{*this};
    PodzialOkna podzialOkna{*this};
    Long strzalkaDol = 0, strzalkaGora = 0;   // run-time arrow buttons
    // The window has the pane.
    bool maZalaczniki();
    // The flag columns may be switched.
    bool flagiZalacznikowZmienne() const;
    // A list narrower than its least width is widened by moving the split bar right.
    void PoszerzListeZalacznikow();
    void UtworzStrzalkiZalacznikow();
    void UstawStrzalkiZalacznikow();
    void UstawKolejnoscZalacznikow(int kierunek);
    bool EdytujZalacznik(Long tryb);
    void SkanujZalacznik();
    bool przyciskZalacznikow(std::string_view przycisk);
    void ImportZalacznika();
    void EksportZalacznika();
    void UruchomZalacznik();
    void ZmienUsunZalacznik(bool usun);
    void KlikZalacznika();
    // A new selection in the list (a click may open an address or switch a flag).
    void WybranoZalacznik();
    // A key or double click of the list.
    void KlawiszZalacznikow();
    // The save lock went on or off: add, change, delete and import follow it.
    void PrzelaczBlokadeZalacznikow();
    // The preview fits its region again (after the split bar or the window moved).
    void DopasujPodglad();
    // The window's resizer: the pane's controls with their anchors, and the split bar kept within
    // its limits before and after the controls move.
    void ZakotwiczZalaczniki(host::WindowResizerClass& r);
    void PodzialPrzedPrzesunieciem();
    void PodzialPoPrzesunieciu();
};

}  // namespace vat7
