# The posting button of the register's list: shown in the general list and enabled on a
# declaration, disabled on the kinds 701, 702 and 710; the statistical-report list hides it and the
# process history.
set(ponlista_ksieguj_deklaracja "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status) VALUES (7691, 1, 9500, 700, 1, 1, 2026, 12, 1, 1)")
hyk_script_test(hyk_script_ponlista_ksieguj
  EXPORT PONLISTA
  SCRIPT ponlista_ksieguj.txt
  ARGS 0
  BEFORE sql "${ponlista_ksieguj_deklaracja}"
  EXPECT "?List list 1 rows"
         "?Ksieguj:Button button \"Księguj\""
  UNEXPECTED "Księguj\" (disabled)"
             "[E]")
foreach(typ 701 702 710)
  hyk_script_test(hyk_script_ponlista_ksieguj_${typ}
    EXPORT PONLISTA
    SCRIPT ponlista_ksieguj.txt
    ARGS 0
    BEFORE sql "${ponlista_ksieguj_deklaracja}" && sql "UPDATE HYK.PodNag SET PON_TypPodatku = ${typ} WHERE PON_GIDNumer = 9500"
    EXPECT "?List list 1 rows"
           "?Ksieguj:Button button \"Księguj\" (disabled)"
    UNEXPECTED "[E]")
endforeach()
hyk_script_test(hyk_script_ponlistagus_przyciski
  EXPORT PONLISTAGUS
  SCRIPT ponlista_ksieguj.txt
  EXPECT "== Sprawozdania GUS [PonLista] =="
  UNEXPECTED "?Ksieguj:Button"
             "?HistoriaProcesuButton"
             "[E]")
