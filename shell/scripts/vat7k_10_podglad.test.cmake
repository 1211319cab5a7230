# VAT-7K (10) opened with no request (0) and no calling list's record: it shows the declaration for
# viewing only, saving locked (the lock button set and disabled, "Zapisz zmiany" disabled) and the
# status closed, and neither navigation item can be used; the stored row stays as it was.
hyk_script_test(hyk_script_vat7k_10_podglad
  EXPORT VAT_7
  SCRIPT vat7k_10_podglad.txt
  ARGS --podnag @ID@
  RC 1
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 10 AND PON_Status = 0"
  AFTER sql "SELECT 'status ' || PON_Status || ' okres ' || PON_Rok || '.' || PON_Miesiac FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7K (10) [VAT_7K_10] =="
         "?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona) (disabled)"
         "?Cli_Zapisz button \"Zapisz zmiany\" (disabled)"
         "?ReadOnlyMode check \"Zablokuj możliwość zapisu zmian\" [x] (disabled)"
         "> press Następna pozycja z listy"
         "ribbon item \"Następna pozycja z listy\" is disabled"
         "status 0 okres 2016.3"
  UNEXPECTED "[E]" "? [")
