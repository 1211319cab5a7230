# The payroll editor's change save: a declaration saved as it was opened writes nothing (no
# operation history 12, the change counter stays); one with a typed amount is written once.
# Closing it (Esc) with the amount typed: "Anuluj" to the question about unsaved changes keeps the
# window open with what was typed, so the save after it stores the amount; "Tak" saves as the
# save button does before the window goes.
set(hyk_place_id "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9")
set(hyk_place_stan "SELECT 'historia ' || (SELECT count(*) FROM HYK.HistoriaOperacji WHERE HOP_ObiTyp = 6272 AND HOP_ObiNumer = @ID@ AND HOP_Kod = 12) || ' licznik ' || PON_LicznikZmian || ' kwota ' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_Pozycja = 2) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_GIDNumer = @ID@")
foreach(przypadek IN ITEMS
    "zapis_bez_zmian|> press ?Cli_Zapisz|[1213]|historia 0 licznik 0 kwota 0.00"
    "zapis_zmiana|> press ?Cli_Zapisz|[1213]|historia 1 licznik 1 kwota 10.00"
    "zamkniecie_anuluj|> answer cancel|[E]|historia 1 licznik 1 kwota 10.00"
    "zamkniecie_tak|> answer yes|[E]|historia 1 licznik 1 kwota 10.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 krok)
  list(GET przypadek 2 niechciany)
  list(GET przypadek 3 stan)
  hyk_script_test(hyk_script_place_${nazwa}
    EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
    SCRIPT place_${nazwa}.txt
    ID_SQL "${hyk_place_id}"
    AFTER sql "${hyk_place_stan}"
    EXPECT "${krok}" "${stan}"
    UNEXPECTED "${niechciany}")
endforeach()
