# The computation stores a JPK file's register rows as it goes, and a new period is stored at once,
# so an accepted file taken back to "Bufor" is stored in "Bufor" before either changes: a run that
# ends without the save leaves a file in "Bufor" with the new rows or period, never an accepted one
# whose rows or month are not those it was accepted with; after the computation nothing waits, so
# the window closes at the end of input. (For the computation, one of the three
# sales of November 2026 moved to October first.)
hyk_script_test(hyk_script_jpk_bufor_przelicz
  EXPORT PONEDYCJA
  SCRIPT jpk_bufor_przelicz.txt
  ARGS --podnag 9030 --request 2
  BEFORE sql "UPDATE HYK.TraSVat SET TSV_DeklMiesiac = 10 WHERE TSV_GIDTyp = 2033 AND TSV_GIDNumer = 36"
  AFTER sql "SELECT 'status ' || PON_Status || ', sprzedaz ' || (SELECT COUNT(DISTINCT PEL_PENId) FROM HYK.PodElemListy WHERE PEL_PONNumer = PON_GIDNumer AND PEL_POELp = 1004) FROM HYK.PodNag WHERE PON_GIDNumer = 9030"
  EXPECT "> select ?sStatus Bufor"
         "> press ?PrzeliczButton"
         "status 0, sprzedaz 2"
  UNEXPECTED "[E]" "hyk:" "refuses to close")
hyk_script_test(hyk_script_jpk_bufor_okres
  EXPORT PONEDYCJA
  SCRIPT jpk_bufor_okres.txt
  ARGS --podnag 9030 --request 2
  AFTER sql "SELECT 'status ' || PON_Status || ', okres ' || PON_Rok || '/' || PON_Miesiac FROM HYK.PodNag WHERE PON_GIDNumer = 9030"
  EXPECT "> select ?sStatus Bufor"
         "> type ?PON:Miesiac 12"
         "? [8106] Zmiana okresu wyczyści wartości wpisane w pola deklaracji."
         "refuses to close at the end of input"
         "status 0, okres 2026/12"
  RC 1
  UNEXPECTED "[E]" "hyk:")
