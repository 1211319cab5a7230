# The refund lines of a form whose refund has no VAT account come from its own refund boxes only:
# an amount stored under item 151 (the VAT account of the newest forms, written there by another
# form or program) makes no payment. Each declaration of the sample, VAT-7 (10) to (17) and VAT-7K
# (3) to (9) and (11), gets 100 under item 151 and is accepted with a surplus asked back as 200 in
# 60 and 300 in 180 days: two refund lines, 35 and 155 days after the 25th of the next month.
# zwrot_bez_rachunku_vat(NAME ID TYPE TAB AMOUNT [BEFORE...]): the declaration, the tab of box 29,
# the amount carried into box 29 (enough for a surplus of the declaration's own amounts) and what
# the sample needs first.
function(zwrot_bez_rachunku_vat nazwa id typ zakladka NADWYZKA)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_zwrot_bez_rachunku_vat_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/zwrot_bez_rachunku_vat_${zakladka}.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_zwrot_bez_rachunku_vat_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT ${skrypt}
    BEFORE ${ARGN} sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 151"
        && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, POE_KwotaM) VALUES (${typ}, 1, ${id}, 151, 100, 1)"
    EXPECT "> press ?Cli_Zapisz" "status 1, lines 1|2|200.00, 2|2|300.00"
    UNEXPECTED "[E]" "hyk:" "|100.00"
    AFTER sql "SELECT 'status ' || P.PON_Status || ', lines ' || group_concat(T.TRP_GIDLp || '|' || T.TRP_Typ || '|' || printf('%.2f', T.TRP_Kwota), ', ') FROM HYK.PodNag P LEFT JOIN HYK.TraPlat T ON T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDNumer = ${id}")
endfunction()
# Each case: name|declaration|type|tab of box 29.
foreach(przypadek IN ITEMS "7_10|9088|2768|3" "7_11|9089|2768|3" "7_12|9072|2768|3" "7_13|9074|2768|3"
                           "7_14|9078|2768|2" "7_15|9070|2768|2" "7_16|9064|2768|2" "7_17|9043|2768|2"
                           "7k_3|9090|7696|3" "7k_5|9091|7696|3" "7k_6|9073|7696|3" "7k_7|9076|7696|3"
                           "7k_8|9080|7696|2" "7k_9|9068|7696|2")
  string(REPLACE "|" ";" pola "${przypadek}")
  zwrot_bez_rachunku_vat(${pola} 10000)
endforeach()
# VAT-7K (11): the sample's accepted VAT-7 returns of the same quarter put back to "Bufor" first
# (a second return of the period would be refused), and a surplus above its larger tax due.
zwrot_bez_rachunku_vat(7k_11 9058 7696 2 20000
  sql "UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDTyp = 2768 AND PON_Rok = 2017 AND PON_Miesiac BETWEEN 10 AND 12" &&)
