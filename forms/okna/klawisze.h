#pragma once
// Each list's keys and the pre-posting buttons' captions, per form version, in one table by the
// form's procedure name. Read by the VAT-7, VAT-7K and VAT-7D window (forms/vat7/window: the
// attachment, payments, VAT-ZD and pre-posting lists and the pre-posting buttons) and by the
// summary shell (forms/summary/window with forms/vatue, forms/vat27 and forms/vatzd: the attachment
// list and the position lists). A version's row is found by its procedure name, not by the window
// it is built on: VAT-7K (11) stands on VAT-7 (17)'s window and keeps its own keys.
#include <span>
#include <string_view>

#include "host/rt/types.h"
#include "host/ui/events.h"

namespace okna {

using host::Long;

// A button's caption and its tool-tip (empty: the window's own caption, no tool-tip).
struct PrzyciskWersji {
    std::string_view podpis;
    std::string_view podpowiedz;
};

struct KlawiszeWersji {
    std::string_view procedura;
    // The attachment list: the key that presses "Zmień" (a double click on the name or the address
    // does too); Insert, Ctrl+Insert and Delete are every version's.
    Long zmianaZalacznika = host::KEY::Ctrl + host::KEY::Enter;
    // The keys the payments list reports: Shift+F10 and the right button show its menu.
    std::span<const Long> platnosci = {};
    // A double click on the payments list opens the row's document as "Zmień" does (the quarterly
    // windows of VAT-7K (11) to (14) give the list no key of its own: it opens nothing there).
    bool dwuklikOtwieraPlatnosc = true;
    // The keys both VAT-ZD lists report.
    std::span<const Long> listyZD = {};
    // The pre-posting list takes Ctrl+1 to Ctrl+N (the report shortcuts; Ctrl+Shift+1..9 always).
    Long cyfryPredekretow = 9;
    // The pre-posting buttons "add" (?Insert) and "change" (?Change).
    PrzyciskWersji dodajPredekret = {};
    PrzyciskWersji zmienPredekret = {};
    // The keys the summary forms' position lists report.
    std::span<const Long> listyPozycji = {};
};

// The row of a procedure; nullptr for a form the table does not know.
const KlawiszeWersji* klawiszeWersji(std::string_view procedura);
// The row of a procedure, or the family's row where the table has none (a registered form
// without a row fails the table's test, not the user).
const KlawiszeWersji& klawiszeFormy(std::string_view procedura);
// Every row, in the table's order.
std::span<const KlawiszeWersji> tabelaKlawiszy();

}  // namespace okna
