# The VAT-ZD notification's positions list leaves its sheet room for the summary group: the sheet's
# height (290) less 75 while "Podsumowanie" is hidden, less 143 once its check shows it.
hyk_script_test(hyk_script_vatzd_wysokosc_listy
  EXPORT VATZD_2
  SCRIPT vatzd_wysokosc_listy.txt
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7714"
  ARGS --podnag @ID@ --request 2 2026 11
  EXPECT "> show" "?CurrentTab sheet tab Wierzyciel  height 290" "?qbWierzyciel list 0 rows  height 215"
         "> set ?bWZDSuma on" "> show" "?qbWierzyciel list 0 rows  height 147"
  UNEXPECTED "[E]" "hyk:")
