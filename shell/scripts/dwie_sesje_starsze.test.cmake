# Two sessions on a declaration of each of the oldest forms, VAT-7 (4), (6) and (6A), opened from
# the list: B saves item 20 while A holds the declaration open; A's save of its stale copy is refused
# (1012, another station's change) with the offer to read it again; read again, A shows B's value,
# and A's next save goes through. The sessions' scripts are one pair with the period filled in.
set(hyk_starsze_dir ${CMAKE_BINARY_DIR}/dwie_sesje_starsze)
foreach(przypadek "4|2002|6" "6|2003|6" "6a|2003|11")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek wersja ROK MIESIAC)
  foreach(sesja a b)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/dwie_sesje_starsze_${sesja}.txt
                   ${hyk_starsze_dir}/vat7_${wersja}_${sesja}.txt @ONLY)
  endforeach()
  add_test(NAME hyk_dwie_sesje_starsze_${wersja}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dwie_sesje_uruchom.sh $<TARGET_FILE:hyk>
                   ${hyk_starsze_dir}/vat7_${wersja}.db VAT7LISTA
                   ${hyk_starsze_dir}/vat7_${wersja}_a.txt ${hyk_starsze_dir}/vat7_${wersja}_b.txt
                   "SELECT '20 ' || E.POE_Opis FROM HYK.PodElem E JOIN HYK.PodNag N ON N.PON_GIDTyp = E.POE_GIDTyp AND N.PON_GIDNumer = E.POE_GIDNumer WHERE N.PON_GIDTyp = 2768 AND N.PON_Rok = ${ROK} AND N.PON_Miesiac = ${MIESIAC} AND E.POE_GIDLp = 20"
                   "?VAT7:Tekst_20 entry = 222;! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika;? [30468] Rekord został w tym czasie zapisany przez innego użytkownika. Czy odczytać go ponownie?;= Tak;?VAT7:Tekst_20 entry = 111;?VAT7:Tekst_20 entry = 333;== session B;?VAT7:Tekst_20 entry = 111;== stored ==;20 333"
                   "[1213]")
  set_tests_properties(hyk_dwie_sesje_starsze_${wersja} PROPERTIES TIMEOUT 300)
endforeach()
