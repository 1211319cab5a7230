# The graph's save before drawing (an implicit save of the payroll editor) writes only what
# changed, and its history entry of a change waits for the editor to be left.
hyk_script_test(hyk_script_dekledycja_wykres_historia
  EXPORT DEKLLISTA
  SCRIPT dekledycja_wykres_historia.txt
  AFTER sql "SELECT 'pit4 ' || PON_Miesiac || ': dziennik ' || PON_Dziennik || ', zmiany ' || (SELECT COUNT(*) FROM HYK.HistoriaOperacji WHERE HOP_Kod = 12 AND HOP_ObiTyp = PON_GIDTyp AND HOP_ObiNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Miesiac IN (9, 10) ORDER BY PON_Miesiac"
  EXPECT "> press Rysuj wykres"
         "> menu 1"
         "> press Rysuj wykres"
         "> menu 1"
         "pit4 9: dziennik , zmiany 0"
         "pit4 10: dziennik KSG, zmiany 1"
  UNEXPECTED "[E]"
             "[1213]"
             "[102]")
