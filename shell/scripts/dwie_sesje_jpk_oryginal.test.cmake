# Two new JPK_V7M files of one month, each made and computed before the other's acceptance: the
# first accepted is the month's filing; the second, which took the period as a filing when no file
# of the month was accepted, is refused at its acceptance (it stays in "Bufor") and is made the
# correction it now is, so that no month holds two accepted filings.
hyk_script_test(hyk_dwie_sesje_jpk_oryginal
  RUNNER dwie_sesje_uruchom.sh
  ARGS PONLISTAJPK
       ${hyk_dwie_sesje}_jpk_oryginal_a.txt
       ${hyk_dwie_sesje}_jpk_oryginal_b.txt
       "SELECT 'pliki ' || group_concat(PON_Status || '/' || PON_Korekta, ' ') FROM (SELECT PON_Status, PON_Korekta FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12 ORDER BY PON_GIDNumer)"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "== session A"
         "! [2861] Za okres 12/2026 złożono już plik JPK_V7M (numer 2, status \"Zaakceptowana\"). Drugiego pliku za ten okres nie można złożyć: zmiany składa się korektą"
         "?sStatus droplist = Bufor"
         "== session B"
         "== stored =="
         "pliki 0/1 1/0"
  UNEXPECTED "[E]" "hyk:")
