# The tax id of VAT-7 (7) and VAT-7 (8) is typed: accepting box 1 takes the company of that id (an
# emptied box the first company, which fills box 1 and the office of box 6 again), while an id of
# no company keeps what the user typed; both are saved as typed or filled. VAT-7 (8)'s box 1 keeps
# the first 20 characters typed. Each case:
# name|export|declaration|period|the page of the boxes|what box 1 is typed with|items 1 and 5 after
# the save.
foreach(przypadek IN ITEMS "7_pusty|VAT_7_7|PON_Wersja = 8|2004,3|||1=525-249-86-34 5=Urząd Skarbowy Warszawa-Śródmieście"
                           "7_obcy|VAT_7_7|PON_Wersja = 8|2004,3||111-111-11-11|1=111-111-11-11 5=Inny urząd"
                           "8_pusty|VAT_7_8|PON_Wersja = 9|2005,11|select ?CurrentTab 2||1=525-249-86-34 5=Urząd Skarbowy Warszawa-Śródmieście"
                           "8_obcy|VAT_7_8|PON_Wersja = 9|2005,11|select ?CurrentTab 2|111-111-11-11|1=111-111-11-11 5=Inny urząd"
                           "8_dlugi|VAT_7_8|PON_Wersja = 9|2005,11|select ?CurrentTab 2|111-111-11-11-2222229999|1=111-111-11-11-222222 5=Inny urząd")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 eksport)
  list(GET p 2 gdzie)
  list(GET p 3 okres)
  list(GET p 4 strona)
  list(GET p 5 nip)
  list(GET p 6 pozycje)
  string(REPLACE "," ";" okres "${okres}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat7_nip_${nazwa}.txt
                   "${strona}\ntype ?VAT7:Tekst_5 Inny urząd\ntype ?VAT7:Tekst_1 ${nip}\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat7_nip_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag @ID@ --request 2 ${okres}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat7_nip_${nazwa}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND ${gdzie}"
    EXPECT "> press ?Cli_Zapisz" "${pozycje}"
    AFTER sql "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' ') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (1, 5) ORDER BY POE_GIDLp)"
    UNEXPECTED "[8090]" "[E]")
endforeach()
