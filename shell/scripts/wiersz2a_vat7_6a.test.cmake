# VAT-7 (6a): box 20a (row 2a, field 119) is the part of the export of box 20 (field 59) and takes
# only a value between 0 and box 20, on whichever side of 0 box 20 stands. A value outside is
# refused, the script stops there and the stored item stays 0; a value inside is saved, under the
# ordinal of row 2 and sub-position 1. One test per case: "BOX20|TYPED|RANGE" (RANGE empty: the
# value is taken and saved).
set(hyk_wiersz2a_id "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 7")
set(nr 0)
foreach(przypadek IN ITEMS
        "500|700|0.00..500.00"
        "500|-5|0.00..500.00"
        "-200|-300|-200.00..0.00"
        "-200|100|-200.00..0.00"
        "500|500|"
        "-200|-150|")
  math(EXPR nr "${nr} + 1")
  hyk_case("${przypadek}" pole20 wpisane przedzial)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/wiersz2a_${nr}.txt "type ?VAT7:Liczba_119 ${wpisane}\npress ?SAVE\n")
  if(przedzial)
    set(rc 1)
    set(oczekiwane "> type ?VAT7:Liczba_119 ${wpisane}"
                   "  ?VAT7:Liczba_119 does not take \"${wpisane}\": it takes ${przedzial}" "119 0.00 pozycja 20 1")
    set(nieoczekiwane "> press ?SAVE")
  else()
    set(rc 0)
    set(oczekiwane "> type ?VAT7:Liczba_119 ${wpisane}" "> press ?SAVE" "119 ${wpisane}.00 pozycja 20 1")
    set(nieoczekiwane "does not take")
  endif()
  hyk_script_test(hyk_script_wiersz2a_vat7_6a_${nr}
    EXPORT VAT_7_6A
    ARGS --podnag @ID@ --request 2 2003 11
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = CASE POE_GIDLp WHEN 59 THEN ${pole20} ELSE 0 END, POE_KwotaM = 1 WHERE POE_GIDLp IN (59, 119) AND POE_GIDNumer IN (${hyk_wiersz2a_id})"
    ID_SQL "${hyk_wiersz2a_id}"
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/wiersz2a_${nr}.txt
    RC ${rc}
    AFTER sql "SELECT '119 ' || printf('%.2f', POE_KwotaL) || ' pozycja ' || POE_Pozycja || ' ' || POE_SubPozycja FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 119"
    EXPECT "== Deklaracja VAT-7 (6a) [VAT_7_6a] ==" ${oczekiwane}
    UNEXPECTED ${nieoczekiwane})
endforeach()
