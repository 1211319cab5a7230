# A save of VAT-7 (17) and of both its editions gives the annexes the declaration's time stamp: the
# VAT-ZD annex, stamped apart beforehand, carries the stamp of the saved declaration afterwards.
# "NAME|EXPORT".
foreach(wersja IN ITEMS "2018b|VAT_7_17_2018B" "7_17|VAT_7_17" "7_17_2018|VAT_7_17_2018")
  string(REPLACE "|" ";" wersja "${wersja}")
  list(GET wersja 0 nazwa)
  list(GET wersja 1 eksport)
  hyk_script_test(hyk_script_zalaczniki_stempel_${nazwa}
    EXPORT ${eksport}
    SCRIPT zalaczniki_stempel_2018b.txt
    ARGS --podnag 9043 --request 2 "2017;10"
    BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 1000 WHERE PON_GIDNumer = 9044"
    AFTER sql "SELECT 'VAT-ZD ze stemplem deklaracji ' || (SELECT COUNT(*) FROM HYK.PodNag Z JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE G.PON_GIDNumer = 9043 AND Z.PON_GIDTyp = 7714 AND Z.PON_TStamp = G.PON_TStamp AND Z.PON_TStamp <> 1000)"
    EXPECT "> press ?Cli_Zapisz"
           "VAT-ZD ze stemplem deklaracji 1"
    UNEXPECTED "[E]")
endforeach()
