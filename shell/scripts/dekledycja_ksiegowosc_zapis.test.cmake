# The payroll editor saves (and asks about, when left) a change of the journal or of "Nie księguj"
# alone, as it does any other change of the header.
hyk_script_test(hyk_script_dekledycja_ksiegowosc_zapis
  EXPORT DEKLLISTA
  SCRIPT dekledycja_ksiegowosc_zapis.txt
  AFTER sql "SELECT 'pit4 ' || PON_Miesiac || ': nie ksieguj ' || PON_NieKsiegowac || ', dziennik ' || PON_Dziennik || '.' FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 ORDER BY PON_Miesiac"
  EXPECT "> press ?Cli_Anuluj"
         "[1213]"
         "pit4 9: nie ksieguj 1, dziennik ."
         "pit4 10: nie ksieguj 0, dziennik ."
         "pit4 11: nie ksieguj 0, dziennik BNK."
  UNEXPECTED "[E]"
             "[102]")
