# The VAT-UE (3) (version 3B) computation stamps the date the list shows as its computation's.
hyk_script_test(hyk_script_vat27_okno_ue3b_stempel
  EXPORT VAT_UE_3B
  SCRIPT vat27_okno_ue3b_stempel.txt
  ARGS --podnag @ID@ --request 2 17
  BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 1 WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Rok = 2017 AND PON_Miesiac = 4"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Rok = 2017 AND PON_Miesiac = 4"
  AFTER sql "SELECT 'znacznik obliczenia ' || CASE WHEN PON_TStamp > 1 THEN 'nowy' ELSE 'z zalozenia' END FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  EXPECT "== Informacja VAT-UE (3) [VAT_UE_3b] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "znacznik obliczenia nowy"
  UNEXPECTED "[8090]"
             "[E]"
             "hyk:")
