# The pre-postings of a declaration: the list's keys (Ctrl+Insert adds a line from the selected
# one and the list stands on it, Ctrl+Enter opens the selected one), the debit and credit totals in the column headers, and the scheme
# chosen again, which makes the pre-postings again from the declaration's values: the lines added
# and edited by hand give way to the scheme's one line.
hyk_script_test(hyk_script_pon_predekrety
  EXPORT PONLISTA
  SCRIPT pon_predekrety.txt
  ARGS 0
  BEFORE sql "INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT księgowanie', 'VAT')"
      && sql "INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) VALUES (2, 1, '221-1', '222', 'VAT należny', 11)"
  AFTER sql "SELECT 'predekret', PDT_GIDLp, PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota FROM HYK.Predekrety ORDER BY PDT_GIDLp"
  EXPECT "> type ?sSchemat DEMO-VAT księgowanie"
         "1: 221-1 | 222 | 5805.20 | 5805.20 | VAT należny"
         "> key ?List Ctrl+Insert"
         "== Predekret - dodawanie [PDTEDYCJA] =="
         "?PDT:KontoDebet entry = 221-1"
         "?PDT:Kwota entry = 5805.20"
         "5905.20 |            5905.20"
         "> 2: 221-1 | 222 | 100.00 | 100.00 | VAT należny"
         "> key ?List Ctrl+Enter"
         "== Predekret - zmiana [PDTEDYCJA] =="
         "> type ?sSchemat DEMO-VAT księgowanie"
         "> show"
         "1: 221-1 | 222 | 5805.20 | 5805.20 | VAT należny"
         "predekret	1	221-1	222	5805.2"
  UNEXPECTED "[E]" "predekret	2")
