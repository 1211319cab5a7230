# VAT-UE (3B) in "Bufor" approved directly: in a month up to June 2017 or a quarter up to 2016 the
# approval is stored with its approver; a later month or quarter cannot be accepted or approved,
# the status list falls back to "Bufor" and the save keeps the declaration there without an
# approver. The sample's draft of April 2017 is moved to the period first.
foreach(przypadek IN ITEMS
        "czerwiec|17|2017|6|status 2 zatwierdzil 1"
        "lipiec|17|2017|7|status 0 zatwierdzil 0"
        "kwartal_2016|11|2016|4|status 2 zatwierdzil 1"
        "kwartal_2017|11|2017|1|status 0 zatwierdzil 0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 rodzaj)
  list(GET przypadek 2 rok)
  list(GET przypadek 3 okres)
  list(GET przypadek 4 zapisane)
  hyk_script_test(hyk_script_status_okres_ue3b_${nazwa}
    EXPORT VAT_UE_3B
    SCRIPT status_okres_ue3b.txt
    ARGS --podnag @ID@ --request 2 ${rodzaj}
    BEFORE sql "UPDATE HYK.PodNag SET PON_TypPodatku = ${rodzaj}, PON_Rok = ${rok}, PON_Miesiac = ${okres}, PON_Kwartal = ${okres} WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Status = 0"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Status = 0"
    AFTER sql "SELECT 'status ' || PON_Status || ' zatwierdzil ' || (PON_OpeZatNumer > 0) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "== Informacja VAT-UE (3) [VAT_UE_3b] =="
           "> select ?sStatus Zatwierdzona"
           "> press ?Cli_Zapisz"
           "${zapisane}"
    UNEXPECTED "[8090]"
               "[E]"
               "hyk:")
endforeach()
