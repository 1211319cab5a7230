# The posting controls of a payroll declaration opened for a change, by its posting state: a scheme
# in the header opens "Księguj", without one it is closed while a new pre-posting can still be
# added; "Nie księguj" closes the scheme, the posting and the pre-posting buttons; a posted
# declaration closes only "Nie księguj" and leaves the rest as the window opened it (a view is
# place_podglad_rozliczenia).
# Rows: name|scheme number|"Nie księguj"|posted|posting|scheme|new pre-posting|"Nie księguj" box.
set(hyk_place_ksieg_wl "\n")
set(hyk_place_ksieg_wyl " (disabled)")
set(hyk_place_schemat_wl "  \"Schemat:\"")
set(hyk_place_schemat_wyl " (disabled)  \"Schemat:\"")
foreach(wiersz IN ITEMS "schemat|1|0|0|wl|wl|wl|wl" "bez_schematu|0|0|0|wyl|wl|wl|wl"
                        "nie_ksieguj|1|1|0|wyl|wyl|wyl|wl" "zaksiegowana|1|0|1|wl|wl|wl|wyl")
  hyk_case("${wiersz}" nazwa schemat nie_ksieguj zaksiegowana ksieguj lista nowy pole)
  set(oczekiwane
      "?sSchemat droplist = <nieokreślony> (<nieokreślony> | PIT-4 i PIT-8A)${hyk_place_schemat_${lista}}"
      "?Ksieguj:Button button \"Księguj\"${hyk_place_ksieg_${ksieguj}}"
      "?Insert button \"Nowy\"${hyk_place_ksieg_${nowy}}"
      "?PON:NieKsiegowac check \"Nie księguj\" [${nie_ksieguj}]${hyk_place_ksieg_${pole}}")
  string(REPLACE "[0]" "[ ]" oczekiwane "${oczekiwane}")
  string(REPLACE "[1]" "[x]" oczekiwane "${oczekiwane}")
  hyk_script_test(hyk_script_place_przyciski_ksiegowania_${nazwa}
    EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
    SCRIPT place_przyciski_ksiegowania.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
    BEFORE sql "UPDATE HYK.PodNag SET PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = ${schemat}, PON_NieKsiegowac = ${nie_ksieguj}, PON_Zaksiegowano = ${zaksiegowana} WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
    EXPECT "> show" ${oczekiwane}
    UNEXPECTED "hyk:")
endforeach()
