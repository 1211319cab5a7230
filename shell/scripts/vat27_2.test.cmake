# VAT-27 (2) from the declaration list's summary tab: the filing, its correction computed again and
# saved, a new grouped form dropped.
hyk_script_test(hyk_script_vat27_2
  EXPORT VAT7LISTA
  SCRIPT vat27_2.txt
  EXPECT "== Informacja VAT-27 (2) [VAT_27_2] =="
         "| Eltech Sp. z o.o. | 7251804372 | 4500.00"
         "== Informacja VAT-27 KOR (2) [VAT_27_2] =="
         "?PON:Numer spin = 2"
         "?nDostawyBylo entry = 4500.00"
         "?nDostawyRoznica entry = 0.00"
         "== Informacja VAT-27 Grp (2) [VAT_27_2Grp] =="
         "?BrowseDostawyDet list 1 rows"
         "Eltech Sp. z o.o. | 4500.00"
         "[33] Rekord został zmieniony. Czy zapisać zmiany?"
  UNEXPECTED "[8090]"
             "[E]")
