# The designer's windows with the ribbon in place of their tool bars: the definition list hides
# its tool bar, the definition editor and the field editor list their ribbon items, a script
# generated from the ribbon saves the definition (signed) first; the field definition window has
# its own ribbon tab.
hyk_script_test(hyk_script_projektant_wstega
  EXPORT DPNLISTA
  SCRIPT projektant_wstega.txt
  AFTER sql "SELECT 'strony ' || DPN_IloscStron || ' podpis ' || length(DPN_SumaKontrolna) FROM HYK.DefPodNag WHERE DPN_Symbol = 'DEMO-VAT' AND DPN_Wersja = 1"
  EXPECT "== Definicje deklaracji podatkowych [DPNLista] =="
         "> press ?Change"
         "== Definicja deklaracji podatkowej [DPNEdycja] =="
         "ribbon Ogólne: \"Wydruk\" drop-down"
         "ribbon Ogólne: \"Wysłanie wydruku pocztą\" drop-down"
         "ribbon Ogólne: \"Poprzednia pozycja z listy\" (disabled)"
         "ribbon Ogólne: \"Generuj skrypt\""
         "ribbon Ogólne: \"Generuj skrypt PG\""
         "ribbon Ogólne: \"Pomoc\""
         "ribbon Edycja: \"Wytnij\""
         "== Pole definicji deklaracji [DPEEdycja] =="
         "ribbon Ogólne: \"Wydruk\" drop-down"
         "ribbon Ogólne: \"Następna pozycja z listy\" (disabled)"
         "ribbon Ogólne: \"Pomoc\""
         "> press Generuj skrypt PG"
         "strony 4 podpis 32"
  UNEXPECTED "?PrintButton_Zaslepka" "?SQLButton button" "?PrintButton button")
hyk_script_test(hyk_script_projektant_wstega_pole
  EXPORT ZdefiniujPole
  ARGS 1 3 11 4001
  SCRIPT projektant_wstega_pole.txt
  EXPECT "== Definicja pola 11 (Podatek należny) [ZdefiniujPole] =="
         "ribbon Ogólne: \"Wydruk\""
         "ribbon Ogólne: \"Pomoc\""
         "ribbon Edycja: \"Wytnij\""
         "> press Pomoc"
         "result: 0")
