# The totals switch of the pre-posting list answers Ctrl with the keypad's plus, pressed anywhere in
# the window (here on the list): an accepted declaration on its posting tab switches the totals off
# and saves; with list totals banned by the host the switch stays off and disabled, and the key
# changes nothing (VAT-7K (8) does not show the switch at all then). One row per version,
# "NAME|WHERE|LABEL|TAB|BANNED": the declaration, the switch's label, the number of the posting tab
# and what the ban does to the switch (disabled or hidden).
foreach(wiersz IN ITEMS
        "vat7k_13|PON_GIDTyp = 7696 AND PON_Wersja = 13|?BRW7::TotalWorking|6|disabled"
        "vat7k_12|PON_GIDTyp = 7696 AND PON_Wersja = 12|?BRW7::TotalWorking|6|disabled"
        "vat7_18|PON_GIDTyp = 2768 AND PON_Wersja = 19|?BRW13::TotalWorking|6|disabled"
        "vat7k_9|PON_GIDTyp = 7696 AND PON_Wersja = 9|?BRW7::TotalWorking|5|disabled"
        "vat7k_8|PON_GIDTyp = 7696 AND PON_Wersja = 8|?BRW7::TotalWorking|5|hidden"
        "vat7k_6|PON_GIDTyp = 7696 AND PON_Wersja = 6|?BRW7::TotalWorking|5|disabled"
        "vat7_8|PON_GIDTyp = 2768 AND PON_Wersja = 9|?BRW13::TotalWorking|5|disabled")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 gdzie)
  list(GET wiersz 2 przelacznik)
  list(GET wiersz 3 zakladka)
  list(GET wiersz 4 zakaz)
  # Banned, the switch shows off and greyed, or not at all (the posting button still shows).
  if(zakaz STREQUAL "hidden")
    set(widoczny "?KsiegujButton button")
    set(niewidoczny "${przelacznik} check")
  else()
    set(widoczny "${przelacznik} check \"Włącz/Wyłącz sumowanie\" [ ] (disabled)")
    set(niewidoczny "${przelacznik} check \"Włącz/Wyłącz sumowanie\" [x]")
  endif()
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/sumy_klawisz_${nazwa}.txt)
  hyk_write_script(${skrypt} "select ?CurrentTab ${zakladka}\nkey ?List Ctrl+KeypadPlus\npress ?Cli_Zapisz\n")
  set(status "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
  hyk_script_test(hyk_script_sumy_klawisz_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${gdzie}"
    ID_SQL "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "${status}"
    EXPECT "> select ?CurrentTab ${zakladka}"
           "${przelacznik} check \"Włącz/Wyłącz sumowanie\" [x]"
           "> key ?List Ctrl+KeypadPlus"
           "${przelacznik} check \"Włącz/Wyłącz sumowanie\" [ ]"
           "> press ?Cli_Zapisz"
           "status 1"
    UNEXPECTED "[E]")
  hyk_script_test(hyk_script_sumy_klawisz_zakaz_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${gdzie}"
        && sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '1' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'SumyListZabronione'"
    ID_SQL "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "${status}"
    EXPECT "> select ?CurrentTab ${zakladka}"
           "${widoczny}"
           "> key ?List Ctrl+KeypadPlus"
           "status 1"
    UNEXPECTED "${niewidoczny}"
               "${przelacznik} check \"Włącz/Wyłącz sumowanie\" [x]"
               "[E]")
endforeach()
