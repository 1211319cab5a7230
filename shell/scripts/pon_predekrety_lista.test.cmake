# The pre-posting list of a declaration's "Księgowość" tab: a click on the "Kwota debet" header
# orders the lines by their amount (a second click: descending), the change opened on the second
# line of that order is stored on that line, and the operator's column layout saved from the list's
# menu (Ctrl+1) is kept for the editor's list.
hyk_script_test(hyk_script_pon_predekrety_lista
  EXPORT PONLISTA
  SCRIPT pon_predekrety_lista.txt
  ARGS 0
  BEFORE sql "INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT księgowanie', 'VAT')"
      && sql "INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) VALUES (2, 1, '221-1', '222', 'VAT należny', 11)"
  AFTER sql "SELECT 'predekret', PDT_GIDLp, PDT_KontoDebet, PDT_Kwota FROM HYK.Predekrety UNION ALL SELECT 'uklad', FOL_Klucz, FOL_ListaNr, '' FROM HYK.FormatyList WHERE FOL_Aplikacja = 'ERP VT' ORDER BY 1, 2"
  EXPECT "> header ?List 3"
         "    > 1: 402 | 229 | 10.00 | 10.00 | b"
         "      2: 403 | 229 | 20.00 | 20.00 | c"
         "      3: 221-1 | 222 | 5805.20 | 5805.20 | VAT należny"
         "> header ?List 3"
         "    > 1: 221-1 | 222 | 5805.20 | 5805.20 | VAT należny"
         "      2: 403 | 229 | 20.00 | 20.00 | c"
         "      3: 402 | 229 | 10.00 | 10.00 | b"
         "predekret	1	221-1	5805.2"
         "predekret	2	402	10"
         "predekret	3	403	99"
         "uklad	8638:1	16	"
  UNEXPECTED "[E]")
