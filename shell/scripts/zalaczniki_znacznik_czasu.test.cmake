# The annexes of VAT-7K (13) and VAT-7 (18) take the declaration's time stamp at every save: annex
# rows stamped otherwise (5) before the window opens carry the declaration's stamp after the save.
# Each case: name | the declaration (its id) | its title | its annexes, as the read-back lists them.
foreach(przypadek IN ITEMS
    "vat7k_13|PON_GIDTyp = 7696 AND PON_Wersja = 13 AND PON_Status = 0|Deklaracja VAT-7K (13) [VAT_7K_13]|7714 ze znacznikiem deklaracji"
    "vat7_18|PON_GIDTyp = 2768 AND PON_Wersja = 19 AND PON_Status = 0|Deklaracja VAT-7 (18) [VAT_7_18]|2770 ze znacznikiem deklaracji, 7714 ze znacznikiem deklaracji")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 deklaracja)
  list(GET przypadek 2 tytul)
  list(GET przypadek 3 zalaczniki)
  hyk_script_test(hyk_script_zalaczniki_znacznik_czasu_${nazwa}
    EXPORT VAT_7
    SCRIPT zalaczniki_znacznik_czasu.txt
    ARGS --podnag @ID@ --request 2
    BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 5 WHERE PON_Glowna IN (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${deklaracja})"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${deklaracja}"
    AFTER sql "SELECT 'zalaczniki ' || group_concat(Z.PON_GIDTyp || CASE WHEN Z.PON_TStamp = D.PON_TStamp THEN ' ze znacznikiem deklaracji' ELSE ' ze znacznikiem ' || Z.PON_TStamp END, ', ') FROM (SELECT * FROM HYK.PodNag WHERE PON_Glowna = @ID@ ORDER BY PON_GIDTyp) Z JOIN HYK.PodNag D ON D.PON_GIDNumer = Z.PON_Glowna"
    EXPECT "== ${tytul} =="
           "> press ?Cli_Zapisz"
           "zalaczniki ${zalaczniki}"
    UNEXPECTED "[E]"
               "? ["
               "hyk:")
endforeach()
