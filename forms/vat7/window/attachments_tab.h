#pragma once
// The attachments tab of the family form shell: the declaration's files as the host's attachment
// library lists them, the "Dodaj" popup, the arrows that change their order, the flag columns.
#include <string>
#include <vector>

#include "forms/vat7/window/payments_tab.h"
#include "host/erp/attachments.h"
#include "host/rt/gid.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/browse.h"
#include "host/ui/buttons.h"
#include "host/ui/window_manager.h"

namespace vat7 {

class Vat7Form;

class ListaZalacznikow : public host::BrowseQueueClass {
public:
    explicit ListaZalacznikow(Vat7Form& f) : f_(f) {}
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
    Vat7Form& f_;
};

class PopupZalacznikow : public PopupFormularza {
public:
    using PopupFormularza::PopupFormularza;
    void PopupTworz() override;
    void PopupWykonaj(Long item) override;
};

// The split bar between the list and the preview: it moves between 172 and the window's width
// less 50.
class PodzialOkna : public host::SplitBarClass {
public:
    explicit PodzialOkna(Vat7Form& f) : f_(f) {}
    void GetMinMax() override;
    void MoveControls() override;

private:
    Vat7Form& f_;
};

}  // namespace vat7
