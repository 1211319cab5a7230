#pragma once
// The tab "Opis analityczny" of the payroll declaration editor: the declaration's analytic amount
// split over the elements of the dimensions, row by row, with the amount split so far and what is
// left, the analytic date, the financial category, the template and the approval. The description
// is saved first in every save of the declaration, in the save's own transaction.
#include <array>
#include <vector>

#include "forms/payroll/DeklEdycjaObiekty.h"
#include "host/erp/analytic_description.h"
#include "host/ui/window.h"

namespace payroll {

class OpisAnalitycznyDeklaracji {
public:
    explicit OpisAnalitycznyDeklaracji(EdytorDeklaracji& e) : e(e) {}

    // The tab's controls, for the window's definition.
    static std::vector<host::ui::ControlDef> kontrolki();
    // At the window's opening, after the window manager's objects: the panel's fields and lists.
    void Otworz();
    // The declaration in the PodNag buffer became the editor's: its description and its amount.
    void Wczytaj();
    // The declaration's analytic amount is handed over.
    void UstawKwote();
    // Arranges the panel's rows for the kind (a PPK keeps its date and what is left elsewhere).
    void UstawPanelOpisu(Short typPodatku);
    // An event of one of the tab's controls; true when it was the tab's.
    bool Obsluz(Long pole, Long zdarzenie);
    void Zamknij() { oOpisKosztow.Kill(); }

    // The first step of a save: the amount handed over and the description written (a pending
    // description sets the dimensions-pending flag). False when it cannot be written.
    [[nodiscard]] bool Zapisz();
    // The save's transaction was rolled back: what was written counts as unsaved again.
    void Wycofano();
    // The save's transaction was committed.
    void Zapisano() { oczekuje = false, zapisany_ = false; }
    // The pre-posting with a new scheme approves the description.
    void Zatwierdz();
    // Nothing may change (a view, saving locked).
    void TylkoDoOdczytu(bool on);

    EdytorDeklaracji& e;
    host::WymDekretacjaClass oOpisKosztow;
    ListaWymiarow lista{*this};
    EdycjaWymiarow eip{*this};
    KolejkaWymiarow kolejka{*this};
    EdycjaPozycji pozycja{*this};
    EdycjaProcentu procent{*this};
    EdycjaWartosci wartosc{*this};
    std::array<EdycjaWymiaru, host::IloscKolumnWymiarow> wymiary;
    EdycjaKontrahenta kontrahent;
    bool oczekuje = false;  // dimensions-pending: the description must be saved

private:
    void pokazStan();
    bool zapisany_ = false;  // written in the save's open transaction
};

}  // namespace payroll
