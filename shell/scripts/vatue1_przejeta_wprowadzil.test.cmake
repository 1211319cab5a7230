# A new VAT-UE (1) whose period holds a stored draft of its version takes that draft over and saves
# it as a change: the draft's entering operator (KSIEGOWA, 2) stays, the saving one (ADMIN, 1) is
# only its modifying operator. The demo's declarations of 2026 are moved out of the proposed quarter.
hyk_script_test(hyk_script_vatue1_przejeta_wprowadzil
  EXPORT VAT_UE
  ARGS --request 1
  SCRIPT vatue1_przejeta_wprowadzil.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2025 WHERE PON_TypPodatku IN (11, 17) AND PON_Rok = 2026"
      && sql "UPDATE HYK.PodNag SET PON_OpeWprNumer = 2, PON_OpeModNumer = 2 WHERE PON_GIDTyp = 7686 AND PON_Rok = 2007 AND PON_Miesiac = 2"
  AFTER sql "SELECT 'wprowadzil ' || PON_OpeWprNumer || ' zmodyfikowal ' || PON_OpeModNumer || ' telefon ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 23) || ' naglowkow ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 1) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = 2007 AND PON_Miesiac = 2"
  EXPECT "18 ?sWprowadzil entry = KSIEGOWA (read-only)"
         "> press ?Cli_Zapisz"
         "wprowadzil 2 zmodyfikowal 1 telefon 22 555 01 13 naglowkow 2"
  UNEXPECTED "[E]")
