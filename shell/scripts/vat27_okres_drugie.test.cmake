# A second summary declaration of a period refused at its save names the declaration of its form
# version in the way (8450 only for another form version); left without saving it leaves nothing.
hyk_script_test(hyk_script_vat27_okres_drugie
  EXPORT VAT7LISTA
  SCRIPT vat27_okres_drugie.txt
  AFTER sql "SELECT 'stored ' || COUNT(*) || ' ' || MIN(PON_GIDNumer) || ' ' || MIN(PON_Status) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Rok = 2026 AND PON_Miesiac = 9 AND PON_Korekta = 0"
  EXPECT "== Informacja VAT-27 (2) [VAT_27_2] =="
         "?sStatus droplist = Zaakceptowana"
         "> press ?Cli_Zapisz"
         "! [2861] W miesiącu 2026/09 złożono już deklarację VAT-27 (numer 1, status \"Zaakceptowana\"). Drugiej deklaracji za ten okres nie można złożyć: zmiany składa się korektą (cel złożenia \"korekta informacji\")."
         "> close"
         "> answer nie"
         "== Deklaracje [VAT7Lista] =="
         "stored 1 9017 1"
  UNEXPECTED "[8450]"
             "[8090]"
             "[E]")
