# The path a list export stores moves the declaration's change count: an editor holding the JPK
# file elsewhere is refused (1012) instead of saving its older path back; the new path stays.
hyk_script_test(hyk_dwie_sesje_jpk_url
  RUNNER dwie_sesje_uruchom.sh
  ARGS PONLISTAJPK
       ${hyk_dwie_sesje}_jpk_url_a.txt
       ${hyk_dwie_sesje}_jpk_url_b.txt
       "SELECT 'url ' || substr(PON_URL, -9) || ', uwagi [' || PON_Uwagi || ']' FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2026 AND PON_Miesiac = 11"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "== JPK_V7M/1/11/2026 [PonEdycja] =="
         "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika"
         "? [30468]"
         "== session B"
         "== stored =="
         "url jpk_b.xml, uwagi []"
  UNEXPECTED "[E]")
