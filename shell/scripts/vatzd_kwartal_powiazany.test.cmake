# A quarterly filer's VAT-ZD linked from the older list's quarter: with the open VAT-7K (14) of the
# fourth quarter of 2026 (vat7k_14_bufor.txt), a new VAT-ZD of that list links to it, is stored as
# a notification of the quarter (PON_Kwartal 1, quarter 4) with the number after the VAT-7K's own
# annex of the period (2), and is found under quarter 4 with "Powiązane" and with "Wszystkie".
# On the days of the README's scripts and on a day in the middle of a year (_lipiec).
foreach(dzien IN ITEMS "|DAYS" "_lipiec|DAY;2027-07-15")
  string(REPLACE "|" ";" d "${dzien}")
  list(POP_FRONT d sufiks)
  hyk_script_test(hyk_script_vatzd_kwartal_powiazany${sufiks}
    EXPORT VAT7LISTA_NOWA_VAT7KOR
    SCRIPT vatzd_kwartal_powiazany.txt
    ${d}
    BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/vat7k_14_bufor.txt VAT7LISTA
    AFTER sql "SELECT 'zawiadomienie ' || Z.PON_Rok || '/' || Z.PON_Miesiac || ' kwartal ' || Z.PON_Kwartal || ' numer ' || Z.PON_Numer || ' do ' || D.PON_TypPodatku || ' ' || D.PON_Rok || '/' || D.PON_Miesiac FROM HYK.PodNag Z JOIN HYK.PodNag D ON D.PON_GIDNumer = Z.PON_Glowna WHERE Z.PON_GIDTyp = 7714 AND Z.PON_Wersja = 2 AND Z.PON_GIDNumer > 9019"
    EXPECT "> press ?PopupButton"
           "?sDeklaracjaGlownaRodzaj entry = VAT-7K(14)"
           "> press ?Cli_Zapisz"
           "?BrowseQueue list 2 rows"
           "2: VAT-ZD |  | 2026.04 | 2 |  | Bufor"
           "> select ?sVZDRodzaj Wszystkie"
           "?BrowseQueue list 2 rows"
           "2: VAT-ZD |  | 2026.04 | 2 |  | Bufor"
           "zawiadomienie 2026/4 kwartal 1 numer 2 do 15 2026/4"
    UNEXPECTED "the script stops" "[E]")
endforeach()
