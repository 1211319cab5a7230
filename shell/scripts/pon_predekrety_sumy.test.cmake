# The pre-postings' totals of a declaration: the switch "Włącz/Wyłącz sumowanie" (on by the host's
# list default) empties the debit, credit and difference headers and fills them again; the
# pre-posting itself stays as stored.
hyk_script_test(hyk_script_pon_predekrety_sumy
  EXPORT PONLISTA
  SCRIPT pon_predekrety_sumy.txt
  ARGS 0
  BEFORE sql "INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT księgowanie', 'VAT')"
      && sql "INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) VALUES (2, 1, '221-1', '222', 'VAT należny', 11)"
  AFTER sql "SELECT 'predekret', PDT_GIDLp, PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota FROM HYK.Predekrety ORDER BY PDT_GIDLp"
  EXPECT "> type ?sSchemat DEMO-VAT księgowanie"
         "5805.20 |            5805.20"
         "?BRW6::TotalWorking check \"\" [x]"
         "> press ?BRW6::TotalWorking"
         "Konto debet | Konto credit |  |  | \n"
         "?BRW6::TotalWorking check \"\" [ ]"
         "> press ?BRW6::TotalWorking"
         "5805.20 |            5805.20"
         "predekret	1	221-1	222	5805.2"
  UNEXPECTED "[E]")
