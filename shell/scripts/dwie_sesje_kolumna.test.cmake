# Two designers on one list column (the two-session runner: A waits while B runs): A's save over
# B's is refused with warning 15, A's typed header stays as an unsaved edit of the row read again,
# and leaving asks; saved then, the column holds A's header.
add_test(NAME hyk_dwie_sesje_kolumna
         COMMAND bash ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_uruchom.sh $<TARGET_FILE:hyk>
                 ${CMAKE_BINARY_DIR}/dwie_sesje_kolumna.db DPNLISTA
                 ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_kolumna_a.txt
                 ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_kolumna_b.txt
                 "SELECT 'naglowek ' || DPK_NazwaNaglowka FROM HYK.DefPodElemKolumny JOIN HYK.DefPodNag ON DPN_ID = DPK_DPNId WHERE DPN_Symbol = 'DEMO-VAT' AND DPK_DPELp = 9 AND DPK_Id = 1"
                 "?DPK:NazwaNaglowka entry = Naglowek A;! [15] Nie udało się zapisać rekordu DefPodElemKolumny.;?DPK:NazwaNaglowka entry = Naglowek A;? [33] Rekord został zmieniony. Czy zapisać zmiany?;= Tak;== session B;naglowek Naglowek A")
set_tests_properties(hyk_dwie_sesje_kolumna PROPERTIES TIMEOUT 300)
