# Two designers on one list column, two hyk processes on one database file: A opens the column and
# types its header, B saves the same column, then A's save is refused with warning 15 and a
# question naming the field B changed by its caption; read again, A sees B's header, types its own and saves it.
hyk_script_test(hyk_dwie_sesje_kolumna
  RUNNER dwie_sesje_uruchom.sh
  ARGS DPNLISTA
       ${hyk_dwie_sesje}_kolumna_a.txt
       ${hyk_dwie_sesje}_kolumna_b.txt
       "SELECT 'naglowek ' || DPK_NazwaNaglowka FROM HYK.DefPodElemKolumny JOIN HYK.DefPodNag ON DPN_ID = DPK_DPNId WHERE DPN_Symbol = 'DEMO-VAT' AND DPK_DPELp = 9 AND DPK_Id = 1"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "! [15] Nie udało się zapisać rekordu DefPodElemKolumny."
         "? [30468] Rekord został w tym czasie zapisany przez innego użytkownika (zmienione pola: Nazwa Naglowka)"
         "= Tak"
         "?DPK:NazwaNaglowka entry = Naglowek B"
         "== session B"
         "naglowek Naglowek A"
  TIMEOUT 300)
