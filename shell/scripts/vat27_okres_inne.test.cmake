# A second summary declaration of a period refused at its save names the declaration of its form
# version in the way (8450 only for another form version); left without saving it leaves nothing.
hyk_script_test(hyk_script_vat27_okres_inne
  EXPORT VAT7LISTA
  SCRIPT vat27_okres_inne.txt
  AFTER sql "SELECT 'stored ' || PON_GIDNumer || ' ' || PON_Miesiac || ' ' || PON_Numer || ', VAT-27 of September ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Rok = 2026 AND PON_Miesiac = 9) FROM HYK.PodNag WHERE PON_GIDNumer = 9022"
  EXPECT "== Informacja VAT-UE (5) [VAT_UE_5] =="
         "?PON:Miesiac spin = 7"
         "> press ?Cli_Zapisz"
         "! [2861] W miesiącu 2026/07 złożono już deklarację VAT-UE (numer 1, status \"Zaakceptowana\"). Drugiej deklaracji za ten okres nie można zapisać."
         "> answer nie"
         "== Informacja VAT-27 Grp (2) [VAT_27_2Grp] =="
         "> press ?Cli_Zapisz"
         "! [8450] Za ten okres istnieje deklaracja w innej wersji formularza."
         "> answer nie"
         "== Deklaracje [VAT7Lista] =="
         "stored 9022 10 1, VAT-27 of September 2"
  UNEXPECTED "[8090]"
             "[E]")
