# The payroll editor's cancel: the row primed for a new declaration that cannot be removed when the
# editor is left (another program holds the write lock) asks warning 18: retry, keep it as saved,
# or stay in the editor.
set(hyk_pit4_ile "SELECT 'deklaracje PIT-4 ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3")
hyk_script_test(hyk_dekledycja_blokada_nowa
  RUNNER zapis_pod_blokada.sh
  ARGS DEKLLISTA
       ${CMAKE_SOURCE_DIR}/shell/scripts/dekledycja_blokada_nowa.txt
       "${hyk_pit4_ile}"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "${hyk_ostrzezenie_18}"
         "= Nie"
         "== Kwoty z deklaracji od wynagrodzeń [DeklLista] =="
         "== stored =="
         "deklaracje PIT-4 4"
  UNEXPECTED "[8090]"
             "[1213]"
  TIMEOUT 300)
hyk_script_test(hyk_dekledycja_blokada_nowa_zostan
  RUNNER zapis_pod_blokada.sh
  ARGS DEKLLISTA
       ${CMAKE_SOURCE_DIR}/shell/scripts/dekledycja_blokada_nowa_zostan.txt
       "${hyk_pit4_ile}"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "${hyk_ostrzezenie_18}"
         "= Tak"
         "${hyk_ostrzezenie_18}"
         "= Anuluj"
         "[DeklEdycja] =="
         "== Kwoty z deklaracji od wynagrodzeń [DeklLista] =="
         "== stored =="
         "deklaracje PIT-4 3"
  UNEXPECTED "[8090]"
  TIMEOUT 300)
