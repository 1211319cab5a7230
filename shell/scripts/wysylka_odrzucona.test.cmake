# A sent declaration in "Bufor" (the demo's VAT-7 (20) 9009 with a sending reference stored) keeps
# its boxes locked only while the office has or may still take it: a sending refused (401, 499
# "Odrzucono") or failed (150) leaves box 58 (tab 2) open, and what is typed is saved; a sending
# accepted (200) or in progress (301) keeps it closed (the script stops there with status 1, the
# typed value is not stored). Rows "STATUS|RC|what the typing shows|stored".
foreach(wiersz IN ITEMS
        "401|0|?VAT7:Liczba_58 spin = 999.00|wpisane 1"
        "499|0|?VAT7:Liczba_58 spin = 999.00|wpisane 1"
        "150|0|?VAT7:Liczba_58 spin = 999.00|wpisane 1"
        "200|1|?VAT7:Liczba_58 does not take that|wpisane 0"
        "301|1|?VAT7:Liczba_58 does not take that|wpisane 0")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 status)
  list(GET wiersz 1 rc)
  list(GET wiersz 2 widok)
  list(GET wiersz 3 zapisane)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/wysylka_odrzucona.txt "select ?CurrentTab 2\ntype ?VAT7:Liczba_58 999\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_wysylka_odrzucona_${status}
    EXPORT VAT_7
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/wysylka_odrzucona.txt
    ARGS --podnag 9009 --request 2
    RC ${rc}
    BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = CASE POE_GIDLp WHEN 161 THEN 'REF-ODRZUCONA' WHEN 162 THEN '${status}' ELSE 'Odrzucono' END WHERE POE_GIDNumer = 9009 AND POE_GIDLp IN (161, 162, 163)"
    AFTER sql "SELECT 'wpisane ' || COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = 9009 AND POE_GIDLp = 58 AND POE_KwotaL = 999"
    EXPECT "> type ?VAT7:Liczba_58 999" "${widok}" "${zapisane}"
    UNEXPECTED "[E]" "[8090]")
endforeach()
