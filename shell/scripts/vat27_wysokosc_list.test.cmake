# The plain VAT-27 (1) lists leave their sheet room for the totals below them: the sheet's height
# (290) less 50 in a filing, less 70 in a correction, whose totals add "Było" and "Różnica".
# Rows: name|filing (0) or correction (1)|list height.
foreach(wiersz IN ITEMS "zlozenie|0|240" "korekta|1|220")
  hyk_case("${wiersz}" nazwa korekta wysokosc)
  hyk_script_test(hyk_script_vat27_wysokosc_list_${nazwa}
    EXPORT VAT_7
    SCRIPT vat27_wysokosc_list.txt
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Wersja = 1 AND PON_Korekta = ${korekta}"
    ARGS --podnag @ID@ --request 2
    EXPECT "> show" "?CurrentTab sheet tab Dostawy  height 290" "?BrowseDostawy list" "height ${wysokosc}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
