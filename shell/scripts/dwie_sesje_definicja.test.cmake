# Two designers on one definition, two hyk processes on one database file: A types the pages of
# DEMO-VAT, B saves its office type meanwhile; A's save is refused with warning 15 and a question
# that names the column B changed. Kept unread, A's edits stay unsaved and every save of them is
# refused; read again, the row shows B's value and A's next save keeps it.
hyk_script_test(hyk_dwie_sesje_definicja
  RUNNER dwie_sesje_uruchom.sh
  ARGS DPNLISTA
       ${hyk_dwie_sesje}_definicja_a.txt
       ${hyk_dwie_sesje}_definicja_b.txt
       "SELECT 'strony ' || DPN_IloscStron || ' urzad ' || DPN_TypUrzedu FROM HYK.DefPodNag WHERE DPN_Symbol = 'DEMO-VAT'"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "! [15] Nie udało się zapisać rekordu DefPodNag."
         "? [30468] Rekord został w tym czasie zapisany przez innego użytkownika (zmienione pola: Typ urzędu). Czy odczytać go ponownie?"
         "= Nie"
         "! [15] Nie udało się zapisać rekordu DefPodNag."
         "? [30468]"
         "= Tak"
         "?DPN:TypUrzedu spin = 9"
         "== session B"
         "strony 6 urzad 9"
  TIMEOUT 300)
