# A period change of a user-defined declaration (here a new company's PIT-4R, whose boxes are
# typed) would clear every value typed: it asks first (8106). "Nie" keeps the period and the
# values, "Tak" changes the period and clears them; the save stores what the window then holds.
# Each case: answer|the year stored|the box 19 shown|the rows stored of box 19.
foreach(przypadek IN ITEMS "nie|2026|?p19 spin = 1000.00|pole 19 1000" "tak|2025|?p19 spin = 0.00|brak")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek odpowiedz rok pokazane zapisane)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/okres_wartosci_${odpowiedz}.txt)
  hyk_write_script(${skrypt} "select ?sSymbol PIT-4R\ntype ?lRok 2026\npress ?PopupButton\nselect ?CurrentTab 2\ntype ?p19 1000\nselect ?CurrentTab 1\ntype ?PON:Rok 2025\nanswer ${odpowiedz}\nselect ?CurrentTab 2\nshow\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_okres_wartosci_${odpowiedz}
    EXPORT PONLISTA ARGS --aplikacja kadry 0
    SCRIPT ${skrypt}
    NEWDB init
    AFTER sql "SELECT 'rok ' || PON_Rok || ', ' || ifnull((SELECT 'pole 19 ' || CAST(POE_KwotaL AS INTEGER) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_Pozycja = 19 AND POE_KwotaL <> 0), 'brak') FROM HYK.PodNag"
    EXPECT "> type ?PON:Rok 2025"
           "? [8106] Zmiana okresu wyczyści wartości wpisane w pola deklaracji. Czy zmienić okres?"
           "> answer ${odpowiedz}"
           "${pokazane}"
           "rok ${rok}, ${zapisane}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
