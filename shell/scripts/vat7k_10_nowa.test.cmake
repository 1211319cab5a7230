# A new VAT-7K (10) opens with its save lock disabled (a new declaration is never locked); abandoned
# untouched, it asks nothing, the row primed for it when the window opened is deleted, and the list
# keeps only the sample's VAT-7K (10).
hyk_script_test(hyk_script_vat7k_10_nowa
  EXPORT VAT7LISTA
  SCRIPT vat7k_10_nowa.txt
  AFTER sql "SELECT 'deklaracje ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 10"
  EXPECT "> menu VAT7K10"
         "== Deklaracja VAT-7K (10) [VAT_7K_10] =="
         "?ReadOnlyMode check \"Zablokuj możliwość zapisu zmian\" [ ] (disabled)"
         "> press ?Cli_Anuluj"
         "== Deklaracje [VAT7Lista] =="
         "deklaracje 1"
  UNEXPECTED "[1213]" "[E]" "hyk:")
