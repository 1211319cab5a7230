# A column another designer deleted while this one shows it: A has the list field's columns on
# screen, B deletes the column "Typ"; A's "Zmień" on it says with 1024 that the column cannot be
# read again, and the column editor does not open; nothing is stored in its place.
hyk_script_test(hyk_dwie_sesje_kolumna_usunieta
  RUNNER dwie_sesje_uruchom.sh
  ARGS DPNLISTA
       ${hyk_dwie_sesje}_kolumna_usunieta_a.txt
       ${hyk_dwie_sesje}_kolumna_usunieta_b.txt
       "SELECT 'kolumny ' || COUNT(*) FROM HYK.DefPodElemKolumny JOIN HYK.DefPodNag ON DPN_ID = DPK_DPNId WHERE DPN_Symbol = 'DEMO-VAT' AND DPK_DPELp = 9 AND DPK_Id = 1"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "! [1024] Nie można ponownie odczytać rekordu."
         "== session B"
         "== stored"
         "kolumny 0"
  UNEXPECTED "[DPKEdycja]"
  TIMEOUT 300)
