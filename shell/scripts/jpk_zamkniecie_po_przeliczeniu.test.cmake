# A JPK in "Bufor" whose "Przelicz" stored everything it computed (its rows and boxes) closes
# without a refusal, and the end of input ends the program with status 0; the declaration stays in
# "Bufor".
hyk_script_test(hyk_jpk_zamkniecie_po_przeliczeniu
  EXPORT PONLISTAJPK
  ARGS 0
  SCRIPT jpk_zamkniecie_po_przeliczeniu.txt
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/jpk_zamkniecie_po_przeliczeniu_nowy.txt PONLISTAJPK 0
  AFTER sql "SELECT 'jpk status ' || PON_Status FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "> press ?PrzeliczButton"
         "jpk status 0"
  UNEXPECTED "[102]" "refuses to close" "hyk:")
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
