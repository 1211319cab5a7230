#pragma once
// The new-declaration menu of the declaration list (the split button "Nowa deklaracja"): which
// form versions it offers for the window's state, which one it preselects by today's date, and
// what a chosen item hands to the dispatcher. Data and pure functions; the list window owns the
// button and calls these (`PopupTworz` builds from `PozycjeMenuNowejDeklaracji`, `DomyslnaPozycjaMenu`
// and `TekstMenuPopup`; `PopupWykonaj` calls `ZastosujWyborPozycji`, then its new-declaration routine
// with the type code returned). Both declaration lists use it; the older list (`Lista::Starsza`)
// offers the editions it was built for and compares the period and grouping words as stored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "host/rt/types.h"

namespace vatlist {

// The window state the menu reads.
struct StanMenuNowejDeklaracji {
    Lista lista = Lista::Nowsza;       // the older list offers its own editions and compares words as stored
    bool zakladkaVat7 = true;          // ?CurrentTab shows ?VAT7Tab (else the summary tab ?VATUETab)
    Short kodTypu = 0;                 // sKodTypu: 1 VAT-7, 15 VAT-7K, 16 VAT-7D, 0 "Wszystkie"
    bool vatUE = false;                // VATUECheck
    bool vatUEK = false;               // VATUEKCheck
    bool vat27 = false;                // VAT27Check
    std::string typDeklaracjiUE;       // sTypDeklaracjiUE as shown: "Miesięczna", "Kwartalna", "Wszystkie"
    std::string grupowanieVat27;       // sVAT27OpcjeGrupowania: "wielu kart kontrahenta", "jednej karty
                                       // kontrahenta" or "dowolne"
    Long dzis = 0;                     // TODAY()
    bool vat27Grupowana = false;       // CZYVAT27GRUPOWANA() > 0
};

// The state of the list window as it stands now, with today's date and the company's VAT-27 setting.
StanMenuNowejDeklaracji stanMenu(bool zakladkaVat7, Short kodTypu, bool vatUE, bool vatUEK, bool vat27,
                                 std::string_view typDeklaracjiUE, std::string_view grupowanieVat27,
                                 Lista lista = Lista::Nowsza);

// One entry of the menu; a separator has the text "-" and is never enabled.
struct PozycjaMenu {
    std::string nazwa;   // item name ("VAT720", "VATUEK_3b", "separatorMenuAdd")
    std::string tekst;   // text shown ("Deklaracja VAT-7 (20)")
    bool dostepna = true;
    // What a disabled entry waits for (the grouping drop-down's words that enable it); "" when the
    // list cannot say.
    std::string czeka;
    bool separator() const { return tekst == "-"; }
    bool operator==(const PozycjaMenu&) const = default;
};

// The entries, in menu order.
std::vector<PozycjaMenu> PozycjeMenuNowejDeklaracji(const StanMenuNowejDeklaracji& stan);

// The name of the item preselected by today's date; "VAT77" (no item) when no rule holds.
std::string DomyslnaPozycjaMenu(const StanMenuNowejDeklaracji& stan);
inline constexpr const char* BrakDomyslnejPozycji = "VAT77";

// The menu text for the host's POPUP: entries separated by '|', "-" for a separator, "~" before a
// disabled entry.
std::string TekstMenuPopup(const std::vector<PozycjaMenu>& pozycje);
// The name of the entry POPUP answered with `numer` (1-based, separators not counted, as POPUP
// counts); empty for 0 (nothing chosen), a number outside the menu or a disabled entry.
std::string NazwaWybranejPozycji(const std::vector<PozycjaMenu>& pozycje, Long numer);

// What an item hands to the dispatcher.
struct WyborNowejDeklaracji {
    enum class Sprawdzenie : Byte {
        Brak,            // the version is fixed
        UEKKwartalna,    // VAT-UEK correction: version 4 or 5 by the proposed quarter
        UEKMiesieczna,   // VAT-UEK correction: version 4 or 5 by the proposed month
    };
    Short gidTyp = 0;                    // NowaDeklaracjaTyp (PON_GIDTyp)
    Short wersja = 0;                    // NowaDeklaracjaWersja (PON_Wersja); 0 for the checks
    std::optional<Short> typPodatku;     // NowaDeklaracjaTypPodatku; unchanged when empty
    Sprawdzenie sprawdzenie = Sprawdzenie::Brak;
};
// The row of the list's choice table for an item name (compared blank-trimmed); nullopt for other
// names.
std::optional<WyborNowejDeklaracji> WyborPozycjiMenu(std::string_view nazwa, Lista lista = Lista::Nowsza);

// The version of a new VAT-UEK correction made on `dzis`: 4 when a VAT-UE or VAT-UEK of version 3 or
// 4 (the form of edition 3) with values and not cancelled exists for the period the correction is
// proposed for (`ProponowanyOkres`: the month just ended, or its quarter; after the forms' own
// periods, their last: the fourth quarter of 2016, June 2017), else 5. A query that fails answers 4,
// as the list always did.
Short WersjaNowejVATUEK(bool kwartalna, Long dzis);

// Applies a chosen item: sets NowaDeklaracjaWersja and, where the item gives one,
// NowaDeklaracjaTypPodatku (the VAT-UEK checks set both), and answers the type code
// (NowaDeklaracjaTyp) the new declaration gets; nullopt for a name outside the table (nothing set).
std::optional<Short> ZastosujWyborPozycji(std::string_view nazwa, Long dzis, Lista lista = Lista::Nowsza);

}  // namespace vatlist
