# The posting date of a user-defined declaration ("Data księgowania:" on its "Księgowość" tab):
# typed there it is saved with the declaration, and "Księguj" posts on it (the journal entry and
# the header take that day); a declaration not yet accepted cannot take one. 15.12.2026 as a day
# number: 82532.
hyk_script_test(hyk_script_pon_data_ksiegowania
  EXPORT PONLISTA
  SCRIPT pon_data_ksiegowania.txt
  ARGS 0
  BEFORE sql "INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT księgowanie', 'VAT')"
      && sql "INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) VALUES (2, 1, '221-1', '222', 'VAT należny', 11)"
  AFTER sql "SELECT 'zapis ' || DZK_Data || ', deklaracja ' || PON_Zaksiegowano || ' ' || PON_DataKsiegowania FROM HYK.Dziennik JOIN HYK.Zrodla ON ZRO_DTNumer = DZK_GIDNumer JOIN HYK.PodNag ON PON_GIDNumer = ZRO_TrnNumer AND PON_GIDTyp = ZRO_TrnTyp WHERE PON_GIDTyp = 7691"
  EXPECT "> set ?chkDataKsiegowania on"
         "?chkDataKsiegowania check \"Data księgowania:\" [x]"
         "?txtDataKsiegowania entry = @TODAY@"
         "> type ?txtDataKsiegowania 15.12.2026"
         "> press ?KsiegujButton"
         "?chkDataKsiegowania check \"Data księgowania:\" [x] (disabled)"
         "zapis 82532, deklaracja 1 82532"
  UNEXPECTED "[E]" "hyk:")
