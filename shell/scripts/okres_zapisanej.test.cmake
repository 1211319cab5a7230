# A stored declaration opened directly by its form's export (--podnag and --request 2, as a list
# hands it over) without a period takes the stored one: recomputed and saved, its boxes 4 and 5
# (items 4 and 109) hold the header's period and no other declaration is made. Each case:
# name|export|declaration|items 4 and 109 after the save.
foreach(przypadek IN ITEMS "7_20|VAT_7_20|PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 11|4=11 109=2026"
                           "7_7|VAT_7_7|PON_GIDTyp = 2768 AND PON_Wersja = 8 AND PON_Rok = 2004 AND PON_Miesiac = 3|4=3 109=2004"
                           "7k_14|VAT_7K_14|PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 3 AND PON_Status = 0|4=3 109=2026"
                           "7d_8|VAT_7D_8|PON_GIDTyp = 7712 AND PON_Rok = 2016 AND PON_Miesiac = 4|4=4 109=2016")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 eksport)
  list(GET p 2 gdzie)
  list(GET p 3 pola)
  hyk_script_test(hyk_script_okres_zapisanej_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag @ID@ --request 2
    SCRIPT przelicz.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    EXPECT "> press ?Cli_Zapisz" "${pola}, declarations 1"
    AFTER sql "SELECT (SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' ') FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (4, 109)) || ', declarations ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE ${gdzie})"
    UNEXPECTED "[8090]" "[E]")
endforeach()

# A caller's period that is not the stored one is refused naming both periods: no window opens
# (the script stops at its first command) and nothing is stored. Each case: name|export|the
# caller's period|declaration|message|items 4 and 109 as stored.
foreach(przypadek IN ITEMS "7_20_inny|VAT_7_20|2026,7|PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 11|Deklaracja VAT-7 numer 1 jest zapisana za okres 2026.11. Nie można jej otworzyć za okres 2026.07.|4=11 109=2026"
                           "7k_14_inny|VAT_7K_14|2026,2|PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 3 AND PON_Status = 0|Deklaracja VAT-7K numer 2 jest zapisana za okres 2026.III. Nie można jej otworzyć za okres 2026.II.|4=3 109=2026")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 eksport)
  list(GET p 2 okres)
  list(GET p 3 gdzie)
  list(GET p 4 tekst)
  list(GET p 5 pola)
  string(REPLACE "," ";" okres "${okres}")
  hyk_script_test(hyk_script_okres_zapisanej_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag @ID@ --request 2 ${okres}
    SCRIPT przelicz.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    RC 1
    EXPECT "! [2861] ${tekst}" "${pola}, declarations 1"
    AFTER sql "SELECT (SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' ') FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (4, 109)) || ', declarations ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE ${gdzie})"
    UNEXPECTED "[8090]" "== Deklaracja")
endforeach()
