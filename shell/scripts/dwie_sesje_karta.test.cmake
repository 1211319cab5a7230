# "Karta" on a row another station deleted opens nothing, and the list shows what is stored.
hyk_script_test(hyk_dwie_sesje_karta
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${hyk_dwie_sesje}_karta_a.txt
       ${hyk_dwie_sesje}_karta_b.txt
       "SELECT 'czerwiec 2002: ' || COUNT(*) FROM HYK.PodNag WHERE PON_Rok = 2002 AND PON_Miesiac = 6"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "== session A (ended with 0)"
         "VAT-7 | 2002.06"
         "! [120] Nie udało się odczytać lub zapisać rekordu. Tabela: PodNag"
         "miejsce: VAT7Lista - Get() Deklaracja już nie istnieje: została usunięta."
         "== Deklaracje [VAT7Lista] =="
         "?List list 0 rows"
         "== session B"
         "? [932]"
         "= OK"
         "== stored =="
         "czerwiec 2002: 0"
  UNEXPECTED "[8325]"
             "VAT-7 (7)"
  TIMEOUT 300)
