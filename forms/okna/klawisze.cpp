// The table of each version's list keys and pre-posting captions (see klawisze.h).
#include "forms/okna/klawisze.h"

#include <algorithm>

namespace okna {

namespace {

using namespace host::KEY;

// The context keys of the payments list and of both VAT-ZD lists, every version's that has them
// (each version's window opening gives these three, VAT-7 (9)'s and the editions' by their
// skeleton's): a double click, Shift+F10 and the right button. Enter is none of them.
constexpr Long Kontekstowe[] = {MouseLeft2, Shift + F10, MouseRight};
// The summary forms' position lists open their reports' menu on Shift+F10. A double click and the
// right button reach a list without an alert (a new selection with the key code), so only the key
// is alerted.
constexpr Long Pozycje[] = {Shift + F10};

constexpr PrzyciskWersji Dodaj{"Dodaj", {}}, Edycja{"Edycja", {}}, Nowy{"Nowy", {}}, Karta{"Karta", {}};

// A form of the family without payments, pre-postings or attachments (the oldest monthly ones).
constexpr KlawiszeWersji bezList(std::string_view p) { return {.procedura = p}; }
// A form with the family's keys and the monthly windows' captions "Dodaj" and "Edycja".
constexpr KlawiszeWersji miesieczna(std::string_view p) {
    return {.procedura = p, .platnosci = Kontekstowe, .listyZD = Kontekstowe, .dodajPredekret = Dodaj, .zmienPredekret = Edycja};
}
// A form with the family's keys and the quarterly windows' captions "Nowy" and "Karta".
constexpr KlawiszeWersji kwartalna(std::string_view p) {
    return {.procedura = p, .platnosci = Kontekstowe, .listyZD = Kontekstowe, .dodajPredekret = Nowy, .zmienPredekret = Karta};
}
// A window whose pre-posting list alerts Ctrl+1 to Ctrl+8 only: its menu item 9 has no key of its
// own there (Ctrl+Shift+1..9 stay).
constexpr KlawiszeWersji doOsmiu(KlawiszeWersji k) {
    k.cyfryPredekretow = 8;
    return k;
}
// A window whose attachment list changes the selected file on Enter.
constexpr KlawiszeWersji zmianaEnterem(KlawiszeWersji k) {
    k.zmianaZalacznika = Enter;
    return k;
}
// The monthly captions with the quarterly ones as the buttons' tool-tips.
constexpr KlawiszeWersji podpowiedziKwartalne(std::string_view p) {
    KlawiszeWersji k = miesieczna(p);
    k.dodajPredekret = {"Dodaj", "Nowy"};
    k.zmienPredekret = {"Edycja", "Karta"};
    return k;
}
// A quarterly window whose double click on the payments opens nothing.
constexpr KlawiszeWersji bezOtwierania(KlawiszeWersji k) {
    k.dwuklikOtwieraPlatnosc = false;
    return k;
}
constexpr KlawiszeWersji podsumowanie(std::string_view p) { return {.procedura = p, .listyPozycji = Pozycje}; }

constexpr KlawiszeWersji Tabela[] = {
    // VAT-7: the oldest forms have none of the lists; from version 8 the payments and pre-postings,
    // from version 11 the attachments.
    bezList("VAT_7_4"),
    bezList("VAT_7_6"),
    bezList("VAT_7_6a"),
    bezList("VAT_7_7"),
    miesieczna("VAT_7_8"),
    doOsmiu(miesieczna("VAT_7_9")),
    miesieczna("VAT_7_10"),
    miesieczna("VAT_7_11"),
    miesieczna("VAT_7_12"),
    doOsmiu(miesieczna("VAT_7_13")),
    doOsmiu(miesieczna("VAT_7_14")),
    doOsmiu(miesieczna("VAT_7_15")),
    doOsmiu(miesieczna("VAT_7_16")),
    // VAT-7 (17) and its edition 2018, which keeps its attachment list: Enter (not Ctrl+Enter)
    // changes the selected attachment.
    doOsmiu(zmianaEnterem(miesieczna("VAT_7_17"))),
    doOsmiu(zmianaEnterem(miesieczna("VAT_7_17_2018"))),
    doOsmiu(miesieczna("VAT_7_17_2018b")),
    doOsmiu(miesieczna("VAT_7_18")),
    doOsmiu(miesieczna("VAT_7_19")),
    doOsmiu(miesieczna("VAT_7_20")),
    // VAT-7K: the quarterly captions, but on versions 9 to 11, which stand on the monthly windows;
    // the double click on the payments opens nothing from version 11.
    doOsmiu(kwartalna("VAT_7K_3")),
    doOsmiu(kwartalna("VAT_7K_5")),
    kwartalna("VAT_7K_6"),
    kwartalna("VAT_7K_7"),
    doOsmiu(kwartalna("VAT_7K_8")),
    miesieczna("VAT_7K_9"),
    doOsmiu(miesieczna("VAT_7K_10")),
    doOsmiu(bezOtwierania(miesieczna("VAT_7K_11"))),
    bezOtwierania(kwartalna("VAT_7K_12")),
    doOsmiu(bezOtwierania(kwartalna("VAT_7K_13"))),
    doOsmiu(bezOtwierania(kwartalna("VAT_7K_14"))),
    // VAT-7D.
    kwartalna("VAT_7D"),
    doOsmiu(kwartalna("VAT_7D_2")),
    kwartalna("VAT_7D_3"),
    kwartalna("VAT_7D_4"),
    // VAT-7D (5) and (7): the monthly captions, with "Nowy" and "Karta" as the buttons' tool-tips.
    doOsmiu(podpowiedziKwartalne("VAT_7D_5")),
    kwartalna("VAT_7D_6"),
    doOsmiu(podpowiedziKwartalne("VAT_7D_7")),
    doOsmiu(kwartalna("VAT_7D_8")),
    // The summary forms: the attachment list's keys as the family's, the position lists Shift+F10.
    podsumowanie("VAT_UE"),
    podsumowanie("VAT_UEK"),
    podsumowanie("VAT_UE_2"),
    podsumowanie("VAT_UEK_2"),
    podsumowanie("VAT_UE_3"),
    podsumowanie("VAT_UEK_3"),
    podsumowanie("VAT_UE_3b"),
    podsumowanie("VAT_UEK_3b"),
    podsumowanie("VAT_UE_4"),
    podsumowanie("VAT_UEK_4"),
    podsumowanie("VAT_UE_5"),
    podsumowanie("VAT_UEK_5"),
    podsumowanie("VAT_27_1"),
    podsumowanie("VAT_27K_1"),
    podsumowanie("VAT_27_1Grp"),
    podsumowanie("VAT_27_2"),
    podsumowanie("VAT_27_2Grp"),
    podsumowanie("VATZD_2"),
};

}  // namespace

const KlawiszeWersji* klawiszeWersji(std::string_view procedura) {
    auto r = std::find_if(std::begin(Tabela), std::end(Tabela), [&](const KlawiszeWersji& k) { return k.procedura == procedura; });
    return r == std::end(Tabela) ? nullptr : &*r;
}

const KlawiszeWersji& klawiszeFormy(std::string_view procedura) {
    static constexpr KlawiszeWersji Rodzina = miesieczna("");
    const KlawiszeWersji* r = klawiszeWersji(procedura);
    return r ? *r : Rodzina;
}

std::span<const KlawiszeWersji> tabelaKlawiszy() { return Tabela; }

}  // namespace okna
