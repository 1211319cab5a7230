# A value a form refuses on accepting its control selects that control again, and the save's pass
# over the controls stops there: the declaration is not stored, and the focus is left on the
# refused control. One row per case, "NAME|EXPORT|WHERE|PERIOD|ITEM 6|PAGE|FOCUS|STORED": WHERE
# finds the demo's declaration, ITEM 6 is the taxpayer kind it is given first, PAGE the commands
# that show box 58 (","-separated), FOCUS the focus line expected after the save (empty: none), and
# STORED box 58 as read back after typing 1500 and pressing the save.
# VAT-7 (7) refuses the kind 0 (no kind chosen); with a kind chosen it saves; VAT-7 (8) has no such
# check and stores the kind 0.
foreach(wiersz IN ITEMS
        "7_7_bez_rodzaju|VAT_7_7|PON_Wersja = 8|2004,3|0||?VAT7:Liczba_6|900"
        "7_7_z_rodzajem|VAT_7_7|PON_Wersja = 8|2004,3|1|||1500"
        "7_8_bez_rodzaju|VAT_7_8|PON_Wersja = 9|2005,11|0|select ?CurrentTab 2||1500")
  hyk_case("${wiersz}" nazwa eksport gdzie okres rodzaj strona fokus zapisane)
  string(REPLACE "," ";" okres "${okres}")
  string(REPLACE "," "\n" strona "${strona}")
  set(oczekiwane "> press ?Cli_Zapisz")
  set(nieoczekiwane "[E]")
  if(fokus)
    list(APPEND oczekiwane "  focus: ${fokus}")
  else()
    list(APPEND nieoczekiwane "  focus: ")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zaznaczenie_ponowne_${nazwa}.txt
                   "${strona}\ntype ?VAT7:Liczba_58 1500\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_zaznaczenie_ponowne_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag @ID@ --request 2 ${okres}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zaznaczenie_ponowne_${nazwa}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND ${gdzie}"
    BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = '${rodzaj}' WHERE POE_GIDLp = 6 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND ${gdzie})"
    AFTER sql "SELECT 'pole 58: ' || CAST(POE_KwotaL AS INTEGER) || '.' FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 58"
    EXPECT ${oczekiwane} "pole 58: ${zapisane}."
    UNEXPECTED ${nieoczekiwane})
endforeach()
