# The buttons of the summary and VAT-ZD windows that have an icon and no caption show what their
# tool-tips say (or, without one, their icon), and a computation that fills another tab has the
# window printed again: a new VAT-UE (5) of August 2026 from the declaration list, and the VAT-ZD
# (2) notification from the older list.
hyk_script_test(hyk_script_przyciski_vatue5
  EXPORT VAT7LISTA
  SCRIPT vatue5_przelicz.txt
  EXPECT "== Informacja VAT-UE (5) [VAT_UE_5] =="
         "?Cli_Zapisz button \"\"  \"Zapisz zmiany\""
         "?Cli_Anuluj button \"\"  \"Anuluj\""
         "?PrzeliczButton button \"\"  \"Przelicz deklarację\""
         "?PobierzUPO button \"\" (disabled)  [cofknt20.ico]"
         "?Pinezka check \"\" [ ]  \"Pozostaw okno na wierzchu\""
         "> press ?PrzeliczButton"
         "== Informacja VAT-UE (5) [VAT_UE_5] =="
         "> select ?CurrentTab 3"
         "?BrowseDostawy list 1 rows"
         "?nDostawy spin = 15750.00 (read-only)  \"Dostawy:\"")
hyk_script_test(hyk_script_przyciski_vatzd2
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd2.txt
  EXPECT "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "?Cli_Zapisz button \"\"  \"Zapisz zmiany\""
         "> select ?CurrentTab 2"
         "?btnPrzelczVATZD button \"\"  \"Generuj pozycje\""
         "?btnWZDDelete button \"\""
         "  \"Usuń\""
         "?bWZDSuma check \"\" [ ]  [suma20.ico]")
