# The demo's VAT-UE (5) of October 2026, its computation date cleared, computed and saved: the
# stored header holds the computation's time stamp as its computation date, the one the list shows
# (PON_TStamp) as well.
hyk_script_test(hyk_script_ue5_data_obliczenia
  EXPORT VAT_UE_5
  SCRIPT ue5_data_obliczenia.txt
  ARGS --podnag @ID@ --request 2 17
  ID_SQL "UPDATE HYK.PodNag SET PON_DataObliczenia = 0 WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10 RETURNING PON_GIDNumer"
  AFTER sql "SELECT 'data obliczenia ' || (PON_DataObliczenia > 0) || ' ' || (PON_DataObliczenia = PON_TStamp) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  EXPECT "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "data obliczenia 1 1"
  UNEXPECTED "[E]"
             "hyk:")
