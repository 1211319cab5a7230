# The positions date typed on the VAT-ZD tab of VAT-7 (17) 2018B and 2018 is saved with the VAT-ZD
# annex (item 11, 15.11.2017 as the host's day number 79215): edition 2018, which only shows and
# edits the positions, still keeps what the user typed. Rows: HYK_EDYCJE_17_PAZDZIERNIK (script_tests.cmake).
foreach(edycja IN LISTS HYK_EDYCJE_17_PAZDZIERNIK)
  hyk_wiersz_eksportu("${edycja}")
  hyk_script_test(hyk_script_zd_data_pozycji_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_data_pozycji_2018.txt
    ARGS --podnag 9043 --request 2 "${okres}"
    AFTER sql "SELECT 'data pozycji ' || POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9044 AND POE_GIDLp = 11"
    EXPECT "> type ?dZDNaDzien 15.11.2017"
           "?dZDNaDzien spin = 15.11.2017"
           "> press ?Cli_Zapisz"
           "data pozycji 79215"
    UNEXPECTED "[E]")
endforeach()
