# A save of VAT-7 (17), 2018B or 2018 gives its annexes the declaration's time stamp: the VAT-ZD
# annex, stamped apart beforehand, carries the stamp of the saved declaration afterwards.
# Rows: HYK_EDYCJE_17_PAZDZIERNIK (script_tests.cmake) and VAT-7 (17) itself.
foreach(edycja IN LISTS HYK_EDYCJE_17_PAZDZIERNIK ITEMS "7_17|VAT_7_17|2017,10")
  hyk_wiersz_eksportu("${edycja}")
  hyk_script_test(hyk_script_zalaczniki_stempel_${nazwa}
    EXPORT ${eksport}
    SCRIPT zalaczniki_stempel_2018b.txt
    ARGS --podnag 9043 --request 2 "${okres}"
    BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 1000 WHERE PON_GIDNumer = 9044"
    AFTER sql "SELECT 'VAT-ZD ze stemplem deklaracji ' || (SELECT COUNT(*) FROM HYK.PodNag Z JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE G.PON_GIDNumer = 9043 AND Z.PON_GIDTyp = 7714 AND Z.PON_TStamp = G.PON_TStamp AND Z.PON_TStamp <> 1000)"
    EXPECT "> press ?Cli_Zapisz"
           "VAT-ZD ze stemplem deklaracji 1"
    UNEXPECTED "[E]")
endforeach()
