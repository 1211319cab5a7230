# Two stations' new VAT-27 (1) of one quarter take numbers 1 and 2 (and the list the second one
# opens keeps the first one's header).
hyk_script_test(hyk_dwie_sesje_vat27
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${hyk_dwie_sesje}_vat27_a.txt
       ${hyk_dwie_sesje}_vat27_b.txt
       "SELECT 'numery ' || group_concat(PON_Numer, ',') FROM (SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_TypPodatku = 24 AND PON_Rok = 2016 AND PON_Miesiac = 1 ORDER BY PON_Numer)"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "== session A (ended with 0)"
         "[VAT_27_1] =="
         "== Deklaracje [VAT7Lista] =="
         "== session B"
         "[VAT_27_1] =="
         "> press ?Cli_Zapisz"
         "== stored =="
         "numery 1,2"
  UNEXPECTED "[1012]"
             "[2862]"
             "[1013]"
  TIMEOUT 300)
