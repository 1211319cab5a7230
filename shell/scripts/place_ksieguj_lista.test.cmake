# The payroll list's "Księguj" posts through the posting module, which this system does not have:
# the user is told so, and nothing is posted.
hyk_script_test(hyk_script_place_ksieguj_lista
  EXPORT DEKLLISTA
  SCRIPT place_ksieguj_lista.txt
  AFTER sql "SELECT 'zaksiegowane', COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_Zaksiegowano <> 0"
  EXPECT "> press ?Ksieguj:Button"
         "[8090] Funkcja niedostępna: księgowanie deklaracji (brak procedury KSIEGUJLISTETRANSAKCJI)."
         "zaksiegowane	0"
  UNEXPECTED "[E]")
