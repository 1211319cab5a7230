# A collapsed list loads no page, so expanding a detail list loads its stored rows: DEMO-VAT's
# sales documents show when expanded after the computation, stay after a computation while it is
# expanded, and show again in the saved declaration opened from the list; the stored head rows and
# cells read back.
hyk_script_test(hyk_script_lista_rozwijana
  EXPORT PONLISTA
  SCRIPT lista_rozwijana.txt
  ARGS 0
  AFTER sql "SELECT 'wiersze ' || (SELECT group_concat(PEN_ID || ':' || PEN_ObiTyp || '/' || PEN_ObiNumer, ' ') FROM HYK.PodElemNagListy WHERE PEN_POELp = 9) || ', dokumenty ' || (SELECT group_concat(PEL_WartoscString, ' ') FROM HYK.PodElemListy WHERE PEL_POELp = 9 AND PEL_DPKId = 3)"
  EXPECT "> press ?p9:Opis"
         "?p9 list 3 rows"
         "> press ?PrzeliczButton"
         "> show"
         "?p9 list 3 rows"
         "1: 1 | 2033 | 33 | /18 | 8760.00 | 2014.80"
         "> press ?Change"
         "> press ?p9:Opis"
         "?p9 list 3 rows"
         "3: 3 | 2033 | 37 | /20 | 2500.00 | 0.00"
         "wiersze 1:2033/33 2:2033/36 3:2033/37, dokumenty /18 /19 /20"
  UNEXPECTED "[E]"
             "?p9 list 0 rows")
