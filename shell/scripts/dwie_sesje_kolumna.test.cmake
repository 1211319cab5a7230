# Two designers on one list column, two hyk processes on one database file: A opens the column and
# types its header, B saves the same column, then A's save is refused with warning 15; A's header
# stays as an unsaved edit of the row read again, so leaving asks, and saved then it is stored.
hyk_script_test(hyk_dwie_sesje_kolumna
  RUNNER dwie_sesje_uruchom.sh
  ARGS DPNLISTA
       ${hyk_dwie_sesje}_kolumna_a.txt
       ${hyk_dwie_sesje}_kolumna_b.txt
       "SELECT 'naglowek ' || DPK_NazwaNaglowka FROM HYK.DefPodElemKolumny JOIN HYK.DefPodNag ON DPN_ID = DPK_DPNId WHERE DPN_Symbol = 'DEMO-VAT' AND DPK_DPELp = 9 AND DPK_Id = 1"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "?DPK:NazwaNaglowka entry = Naglowek A"
         "! [15] Nie udało się zapisać rekordu DefPodElemKolumny."
         "?DPK:NazwaNaglowka entry = Naglowek A"
         "? [33] Rekord został zmieniony. Czy zapisać zmiany?"
         "= Tak"
         "== session B"
         "naglowek Naglowek A"
  TIMEOUT 300)
