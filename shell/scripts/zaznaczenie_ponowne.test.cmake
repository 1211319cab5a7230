# A value a form refuses on accepting its control selects that control again, and the save's pass
# over the controls stops there: nothing is stored, and the focus is left on the refused control.
# One row per case, "NAME|EXPORT|ARGS|BEFORE|COMMANDS|MESSAGE|FOCUS|READ-BACK|WHERE|STORED": ARGS
# and COMMANDS are ","-separated, BEFORE an SQL statement run first (empty: none); the script is
# the COMMANDS and the save; MESSAGE and FOCUS are what the save says (empty: no message, no focus
# line); READ-BACK names the query below (box 58 of a declaration, the VAT-ZD notifications of
# 2026) that, completed with WHERE, must read STORED.
# VAT-7 (7) refuses the taxpayer kind 0 (no kind chosen) without a message; with a kind chosen it
# saves, and VAT-7 (8) has no such check. A VAT-ZD notification switched to a quarter keeps the
# month in its period box: a month that is no quarter is refused, a quarter typed is stored.
set(hyk_zp_58 "SELECT 'pole 58: ' || CAST(POE_KwotaL AS INTEGER) || '.' FROM HYK.PodElem WHERE POE_GIDLp = 58 AND POE_GIDNumer =")
set(hyk_zp_zd "SELECT 'VAT-ZD ' || ifnull(group_concat(PON_Miesiac || '/' || PON_Kwartal), '-') || '.' FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac")
set(hyk_zp_1012 "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Nieprawidłowa wartość pola ?PON:Miesiac")
foreach(wiersz IN ITEMS
        "7_7_bez_rodzaju|VAT_7_7|--podnag,9085,--request,2,2004,3|UPDATE HYK.PodElem SET POE_Opis = '0' WHERE POE_GIDNumer = 9085 AND POE_GIDLp = 6|type ?VAT7:Liczba_58 1500||?VAT7:Liczba_6|58|9085|pole 58: 900."
        "7_7_z_rodzajem|VAT_7_7|--podnag,9085,--request,2,2004,3||type ?VAT7:Liczba_58 1500|||58|9085|pole 58: 1500."
        "7_8_bez_rodzaju|VAT_7_8|--podnag,9086,--request,2,2005,11|UPDATE HYK.PodElem SET POE_Opis = '0' WHERE POE_GIDNumer = 9086 AND POE_GIDLp = 6|select ?CurrentTab 2,type ?VAT7:Liczba_58 1500|||58|9086|pole 58: 1500."
        "zd_nowa_miesiac_12|VATZD_2|--request,1,2026,12||press ?PON:Kwartal:Radio2|${hyk_zp_1012}|?PON:Miesiac|zd|IN (4, 12)|VAT-ZD -."
        "zd_nowa_kwartal_4|VATZD_2|--request,1,2026,12||press ?PON:Kwartal:Radio2,type ?PON:Miesiac 4|||zd|IN (4, 12)|VAT-ZD 4/1."
        "zd_zapisana_miesiac_11|VATZD_2|--podnag,9019,--request,2,2026,11||press ?PON:Kwartal:Radio2|${hyk_zp_1012}|?PON:Miesiac|zd|= 11|VAT-ZD 11/0.")
  hyk_case("${wiersz}" nazwa eksport argumenty przed polecenia komunikat fokus odczyt warunek zapisane)
  string(REPLACE "," ";" argumenty "${argumenty}")
  string(REPLACE "," "\n" polecenia "${polecenia}")
  set(oczekiwane "> press ?Cli_Zapisz")
  set(nieoczekiwane "[E]")
  if(komunikat)
    list(APPEND oczekiwane "${komunikat}")
  else()
    list(APPEND nieoczekiwane "! [1012]")
  endif()
  if(fokus)
    list(APPEND oczekiwane "  focus: ${fokus}")
  else()
    list(APPEND nieoczekiwane "  focus: ")
  endif()
  set(przed_sql)
  if(przed)
    set(przed_sql sql "${przed}")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zaznaczenie_ponowne_${nazwa}.txt "${polecenia}\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_zaznaczenie_ponowne_${nazwa}
    EXPORT ${eksport}
    ARGS ${argumenty}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zaznaczenie_ponowne_${nazwa}.txt
    BEFORE ${przed_sql}
    AFTER sql "${hyk_zp_${odczyt}} ${warunek}"
    EXPECT ${oczekiwane} "${zapisane}"
    UNEXPECTED ${nieoczekiwane})
endforeach()
