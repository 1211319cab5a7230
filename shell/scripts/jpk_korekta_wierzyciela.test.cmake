# The creditor's bad-debt correction in the JPK_V7M: the module's correction document of the demo's
# VAT-ZD attachment of November 2026 (generated first), the month's JPK_V7M recomputed and saved.
# Read back: the stored sales rows, the mark only on the correction's row; and the file written
# from them, which the writer checks against the schema (an invalid file is an error line).
set(jpk_korekta_przed VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0)
set(jpk_korekta_id "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 11")
hyk_script_test(hyk_script_jpk_korekta_wierzyciela_wiersze
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT jpk_korekta_wierzyciela.txt
  BEFORE ${jpk_korekta_przed}
  AFTER sql "SELECT D.PEL_WartoscString || ': ' || IFNULL(NULLIF((SELECT K.PEL_WartoscString FROM HYK.PodElemListy K WHERE K.PEL_PENId = D.PEL_PENId AND K.PEL_PONNumer = D.PEL_PONNumer AND K.PEL_POELp = 1004 AND K.PEL_DPKId = 39), ''), '-') FROM HYK.PodElemListy D JOIN HYK.PodNag P ON P.PON_GIDNumer = D.PEL_PONNumer WHERE P.PON_DPNID = 606 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 11 AND D.PEL_POELp = 1004 AND D.PEL_DPKId = 5 ORDER BY D.PEL_PENId"
  EXPECT "> press ?Cli_Zapisz" "FS-18/11/2026: -" "FS-19/11/2026: -" "FS-20/11/2026: -" "KZDS-1/11/2026: 1"
  UNEXPECTED "[E]" "[2861]" ": 0")
hyk_script_test(hyk_script_jpk_korekta_wierzyciela_plik
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT jpk_korekta_wierzyciela.txt
  BEFORE ${jpk_korekta_przed}
  ID_SQL "${jpk_korekta_id}"
  AFTER JPKGeneracjaXML @ID@ 0 @DIR@/jpk.xml
  EXPECT "> press ?Cli_Zapisz" "result: 0"
  UNEXPECTED "[E]" "[2861]")
