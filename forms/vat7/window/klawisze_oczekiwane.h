#pragma once
// What each VAT-7, VAT-7K and VAT-7D window's lists take, written out per version from its window's
// own description, apart from the table the windows read (forms/okna/klawisze): a test that compared
// a window with that table passed whatever a row said.
#include <string_view>

namespace vat7::test {

struct KlawiszeOkna {
    std::string_view procedura;
    // The attachment list changes the selected file on Enter (elsewhere on Ctrl+Enter).
    bool zmianaEnterem = false;
    // The pre-posting list alerts Ctrl+9 besides Ctrl+1..8 (Ctrl+Shift+1..9 always).
    bool ctrl9 = false;
    // The pre-posting buttons' captions and tool-tips (empty: none of the version's own).
    std::string_view dodaj, zmien, dodajPodpowiedz = {}, zmienPodpowiedz = {};
};

// One row per window; the oldest monthly forms (versions 4 to 7) have none of these lists.
inline constexpr KlawiszeOkna KlawiszeOkien[] = {
    {"VAT_7_8", false, true, "Dodaj", "Edycja"},
    {"VAT_7_9", false, false, "Dodaj", "Edycja"},  // Ctrl+1 to Ctrl+8 only
    {"VAT_7_10", false, true, "Dodaj", "Edycja"},
    {"VAT_7_11", false, true, "Dodaj", "Edycja"},  // as VAT-7 (10)
    {"VAT_7_12", false, true, "Dodaj", "Edycja"},
    {"VAT_7_13", false, false, "Dodaj", "Edycja"},
    {"VAT_7_14", false, false, "Dodaj", "Edycja"},
    {"VAT_7_15", false, false, "Dodaj", "Edycja"},
    {"VAT_7_16", false, false, "Dodaj", "Edycja"},
    {"VAT_7_17", true, false, "Dodaj", "Edycja"},
    {"VAT_7_17_2018", true, false, "Dodaj", "Edycja"},  // the attachment list of VAT-7 (17), unchanged
    {"VAT_7_17_2018b", false, false, "Dodaj", "Edycja"},
    {"VAT_7_18", false, false, "Dodaj", "Edycja"},
    {"VAT_7_19", false, false, "Dodaj", "Edycja"},
    {"VAT_7_20", false, false, "Dodaj", "Edycja"},
    {"VAT_7K_3", false, false, "Nowy", "Karta"},  // the keys of VAT-7 (9)
    {"VAT_7K_5", false, false, "Nowy", "Karta"},
    {"VAT_7K_6", false, true, "Nowy", "Karta"},
    {"VAT_7K_7", false, true, "Nowy", "Karta"},
    {"VAT_7K_8", false, false, "Nowy", "Karta"},
    {"VAT_7K_9", false, true, "Dodaj", "Edycja"},
    {"VAT_7K_10", false, false, "Dodaj", "Edycja"},
    {"VAT_7K_11", false, false, "Dodaj", "Edycja"},
    {"VAT_7K_12", false, true, "Nowy", "Karta"},
    {"VAT_7K_13", false, false, "Nowy", "Karta"},
    {"VAT_7K_14", false, false, "Nowy", "Karta"},
    {"VAT_7D", false, true, "Nowy", "Karta"},    // the keys of VAT-7 (10)
    {"VAT_7D_2", false, false, "Nowy", "Karta"},  // the keys of VAT-7K (5)
    {"VAT_7D_3", false, true, "Nowy", "Karta"},   // the keys of VAT-7K (6)
    {"VAT_7D_4", false, true, "Nowy", "Karta"},   // the keys of VAT-7K (7)
    // VAT-7D (5) and (7): the monthly captions, the quarterly ones as tool-tips.
    {"VAT_7D_5", false, false, "Dodaj", "Edycja", "Nowy", "Karta"},
    {"VAT_7D_6", false, true, "Nowy", "Karta"},
    {"VAT_7D_7", false, false, "Dodaj", "Edycja", "Nowy", "Karta"},
    {"VAT_7D_8", false, false, "Nowy", "Karta"},
};

inline const KlawiszeOkna* klawiszeOkna(std::string_view procedura) {
    for (const auto& k : KlawiszeOkien)
        if (k.procedura == procedura) return &k;
    return nullptr;
}

}  // namespace vat7::test
