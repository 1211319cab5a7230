# A second call-off stock position of the same main contractor and kind is stored as the first
# was: the demo's VAT-UE (5) of October 2026 holds MUELLER at 16001; a new position for MUELLER is
# saved beside it without a word. Read back: both rows.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/ue5_cos_ta_sama_pozycja.txt "press ?BtnKnt\nanswer MUELLER\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_script_ue5_cos_ta_sama_pozycja
  EXPORT VATUEEDYCJAPOZ
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/ue5_cos_ta_sama_pozycja.txt
  ARGS --podnag @ID@ --request 1
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10"
  AFTER sql "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001 AND POE_GIDNumer = @ID@"
  EXPECT "> press ?Cli_Zapisz"
         "pozycje 16001 MUELLER, 16002 MUELLER"
  UNEXPECTED "[2861]" "[E]" "hyk:")
