# A JPK in "Bufor" whose "Przelicz" stored everything it computed (its rows and boxes, and the
# computation's stamp with them) closes without a question or a refusal, and the end of input ends
# the program with status 0; the declaration stays in "Bufor", stamped with that computation, whose
# register note is there. The file was computed a minute before (its stamp set back), as a file
# computed in an earlier session is: the new stamp differs from the one the window opened with.
set(hyk_jpk_zpp_starszy "UPDATE HYK.PodNag SET PON_TStamp = PON_TStamp - 60 WHERE PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12")
hyk_script_test(hyk_jpk_zamkniecie_po_przeliczeniu
  EXPORT PONLISTAJPK
  ARGS 0
  SCRIPT jpk_zamkniecie_po_przeliczeniu.txt
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/jpk_zamkniecie_po_przeliczeniu_nowy.txt PONLISTAJPK 0 && sql "${hyk_jpk_zpp_starszy}"
  AFTER sql "SELECT 'jpk status ' || PON_Status || ', przeliczenie zapisane ' || (SELECT count(*) FROM HYK.PodNagStanRejestru WHERE PSR_GIDNumer = PON_GIDNumer AND PSR_Obliczenie = PON_TStamp) FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "> press ?PrzeliczButton"
         "jpk status 0, przeliczenie zapisane 1"
  UNEXPECTED "[102]" "[1213]" "refuses to close" "hyk:")
# The same after its acceptance: the status change stored the header, its rows and payment line,
# so the window closes without a refusal; the file stays accepted.
hyk_script_test(hyk_jpk_zamkniecie_po_akceptacji
  EXPORT PONLISTAJPK
  ARGS 0
  SCRIPT jpk_zamkniecie_po_akceptacji.txt
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/jpk_zamkniecie_po_przeliczeniu_nowy.txt PONLISTAJPK 0
  AFTER sql "SELECT 'jpk status ' || PON_Status FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "> select ?sStatus Zaakceptowana"
         "jpk status 1"
  UNEXPECTED "[102]" "refuses to close" "hyk:")
