# A declaration stored as a correction asking for a refund, opened for change: what is typed on the
# annexes' tabs alone (no box of the form changed) is saved with it, so "Zapisz zmiany" writes the
# ORD-ZU and the VAT-ZZ with their justifications, the reason 4 in its two items and the amount.
# Each case: name | the procedure | the declaration | its kind.
foreach(przypadek IN ITEMS
    "7k12|VAT_7K_12|9060|7696"
    "7_17|VAT_7_17|9043|2768")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 procedura)
  list(GET przypadek 2 id)
  list(GET przypadek 3 typ)
  hyk_script_test(hyk_script_zalaczniki_same_wpisy_${nazwa}
    EXPORT VAT_7
    SCRIPT zalaczniki_same_wpisy_${nazwa}.txt
    ARGS --podnag ${id} --request 2
    BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = '1' WHERE POE_GIDTyp = ${typ} AND POE_GIDNumer = ${id} AND POE_GIDLp IN (121, 137)"
    AFTER sql "SELECT 'zalacznik ' || Z.PON_GIDTyp || ' [' || Z.PON_TrescUzasadnienia || ']' || COALESCE((SELECT group_concat(x, '') FROM (SELECT ' ' || E.POE_GIDLp || '/' || E.POE_Pozycja || '=' || printf('%.2f', E.POE_KwotaL) || ' ' || length(E.POE_Opis) AS x FROM HYK.PodElem E WHERE E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer AND E.POE_GIDLp > 10 ORDER BY E.POE_GIDLp)), '') FROM HYK.PodNag Z WHERE Z.PON_Glowna = ${id} AND Z.PON_GIDTyp IN (2769, 2770) ORDER BY 1"
    EXPECT "> press ?Cli_Zapisz"
           "zalacznik 2769 [Korekta omyłki]"
           "zalacznik 2770 [Zwrot nadwyżki] 11/8=4.00 250 12/18=4.00 37 13/9=150.00 0"
    UNEXPECTED "[E]" "hyk:")
endforeach()
