# A posting scheme chosen on an accepted VAT-7 (12) pre-posts the declaration (saved first), and the
# window can then be left only through a save: closing is refused with warning 102; the save stores
# the scheme in the header and closes.
hyk_script_test(hyk_script_vat7_12_schemat
  EXPORT VAT_7_12
  SCRIPT vat7_12_schemat.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9072"
  AFTER sql "SELECT 'schemat ' || PON_SchematTyp || '/' || PON_SchematNumer || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9072"
  EXPECT "> select ?sSchemat 2"
         "?sSchemat droplist = VAT-7 rozliczenie"
         "> close"
         "! [102]"
         "> press ?Cli_Zapisz"
         "result: 0"
         "(end of input)"
         "schemat 432/1 status 1"
  UNEXPECTED "[E]" "hyk:")
