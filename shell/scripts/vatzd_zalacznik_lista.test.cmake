# A VAT-7K (14) of the fourth quarter of 2026 made with its creditor positions and accepted
# (vatzd_pozycje_7k_tak.txt) stores its own VAT-ZD annex (version 1, the quarter 4 in PON_Miesiac,
# marked quarterly by PON_Kwartal 1); the older
# list's sub-list of 2026, month 4, does not offer it as a notification (whose card would open the
# notification form on it and write correction documents into April).
hyk_script_test(hyk_script_vatzd_zalacznik_lista
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_zalacznik_lista.txt
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/vatzd_pozycje_7k_tak.txt VAT7LISTA
  AFTER sql "SELECT 'zalacznik ' || COUNT(*) || ' kwartal ' || MIN(Z.PON_Kwartal) FROM HYK.PodNag Z JOIN HYK.PodNag D ON D.PON_GIDNumer = Z.PON_Glowna WHERE Z.PON_GIDTyp = 7714 AND Z.PON_Wersja = 1 AND Z.PON_Rok = 2026 AND Z.PON_Miesiac = 4 AND D.PON_GIDTyp = 7696"
  EXPECT "> set ?VATZDCheck on"
         "?BrowseQueue list"
         "zalacznik 1 kwartal 1"
  UNEXPECTED "VAT-ZD |  | 2026.04 | 1 |"
             "the script stops")
