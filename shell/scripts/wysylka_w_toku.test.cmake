# A summary declaration sent and still in processing (its sending 301, reference "REF-301") is held
# as it went out, as a sent VAT-7 is: moved back to "Bufor", or found there, it offers no
# recomputation (the script stops at the button) and nothing is stored. A sending the office
# refused (401) does not hold it: back in "Bufor" it is recomputed and saved.
# Rows "NAME|CALL|ID|PON_Status|SENDING STATUS|STEPS (split by ^)|RC|WHAT IS SHOWN|WHAT IS READ BACK"
# (the read-back: the status, the number of items and the sum of their amounts).
foreach(przypadek IN ITEMS
    "ue5_przelicz|VAT_UE_5 17|9007|1|301|select ?sStatus Bufor^answer Tak^press ?PrzeliczButton^press ?Cli_Zapisz|1|?PrzeliczButton is disabled|stan 1 pozycje 6 suma 0.00"
    "uek5_bufor|VAT_UEK_5 18|9105|0|301|press ?PrzeliczButton^press ?Cli_Zapisz|1|?PrzeliczButton is disabled|stan 0 pozycje 42 suma 75000.00"
    "vat27_bufor|VAT_27_2 26|9017|0|301|press ?PrzeliczButton^press ?Cli_Zapisz|1|?PrzeliczButton is disabled|stan 0 pozycje 34 suma 9000.00"
    "ue5_odrzucona|VAT_UE_5 17|9007|1|401|select ?sStatus Bufor^press ?PrzeliczButton^press ?Cli_Zapisz|0|> press ?Cli_Zapisz|stan 0 pozycje 36 suma 28000.00")
  hyk_case("${przypadek}" nazwa wywolanie id status kod kroki rc widok odczyt)
  string(REPLACE " " ";" wywolanie "${wywolanie}")
  list(POP_FRONT wywolanie eksport)
  string(REPLACE "^" "\n" kroki "${kroki}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/wysylka_w_toku_${nazwa}.txt "${kroki}\n")
  hyk_script_test(hyk_script_wysylka_w_toku_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/wysylka_w_toku_${nazwa}.txt
    ARGS --podnag ${id} --request 2 ${wywolanie}
    RC ${rc}
    BEFORE sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp IN (161, 162)"
        && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 161, 'REF-301' FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
        && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 162, '${kod}' FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
        && sql "UPDATE HYK.PodNag SET PON_Status = ${status} WHERE PON_GIDNumer = ${id}"
    AFTER sql "SELECT 'stan ' || PON_Status || ' pozycje ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = ${id}) || ' suma ' || printf('%.2f', (SELECT COALESCE(SUM(POE_KwotaL), 0) FROM HYK.PodElem WHERE POE_GIDNumer = ${id})) FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "${widok}" "${odczyt}"
    UNEXPECTED "[8090]" "unknown command")
endforeach()
