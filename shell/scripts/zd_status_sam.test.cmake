# The VAT-ZD attachment's status chosen alone on its tab (no box of the declaration changed) is what
# the save writes: the attachment row is stored accepted (status 1) beside the declaration kept in
# "Bufor" (0); closing the window asks about it as about a box, and "yes" writes it. Before, the save
# wrote nothing for a declaration whose boxes had not changed, closing asked nothing, and the
# attachment stayed in "Bufor" though the window had shown it accepted.
#
# A VAT-ZD side's setting typed alone on its tab (the positions date; no box of the declaration
# changed) is what the save writes: item 11 of the attachment holds the typed day (82532 =
# 15.12.2026). Before, the save wrote nothing for a declaration whose boxes had not changed and the
# date was lost unasked. The dates the tab fills in for empty ones are the window's, not the
# user's: opening the tab and closing asks nothing.
# Each case: name|procedure|declaration|its year|its month or quarter.
foreach(przypadek IN ITEMS "7_14|VAT_7_14|9078|2014|9" "7k7|VAT_7K_7|9076|2013|1" "7_15|VAT_7_15|9070|2015|11")
  hyk_case("${przypadek}" nazwa procedura id rok okres)
  set(statusy "SELECT 'deklaracja ' || PON_Status || ', VAT-ZD ' || (SELECT group_concat(PON_Status, ' ') FROM HYK.PodNag WHERE PON_Glowna = ${id} AND PON_GIDTyp = 7714) FROM HYK.PodNag WHERE PON_GIDNumer = ${id}")
  hyk_script_test(hyk_script_zd_status_sam_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_status_sam.txt
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    AFTER sql "${statusy}"
    EXPECT "> press ?Cli_Zapisz"
           "deklaracja 0, VAT-ZD 1"
    UNEXPECTED "[E]" "hyk:" "[1213]")
  hyk_script_test(hyk_script_zd_status_sam_zamkniecie_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_status_sam_zamkniecie.txt
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    AFTER sql "${statusy}"
    EXPECT "> press ?Cli_Anuluj"
           "[1213]"
           "deklaracja 0, VAT-ZD 1"
    UNEXPECTED "[E]" "hyk:")
  set(data "SELECT 'pozycja 11: ' || POE_KwotaL FROM HYK.PodElem WHERE POE_GIDLp = 11 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Glowna = ${id} AND PON_GIDTyp = 7714)")
  hyk_script_test(hyk_script_zd_strona_sama_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_strona_sama.txt
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    AFTER sql "${data}"
    EXPECT "> press ?Cli_Zapisz"
           "pozycja 11: 82532"
    UNEXPECTED "[E]" "hyk:" "[1213]")
  hyk_script_test(hyk_script_zd_strona_sama_pytanie_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_strona_sama_pytanie.txt
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    AFTER sql "${data}"
    EXPECT "> press ?Cli_Anuluj"
           "[1213]"
           "pozycja 11: 82532"
    UNEXPECTED "[E]" "hyk:")
  hyk_script_test(hyk_script_zd_strona_sama_bez_zmian_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_strona_sama_zamkniecie.txt
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    EXPECT "> close"
    UNEXPECTED "[E]" "hyk:" "[1213]")
endforeach()
