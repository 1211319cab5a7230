# A form opened with the delete request on a declaration in "Bufor" asks 31023 before it shows anything: "Tak" deletes the
# declaration with its items and writes history entry 13 where the form keeps a history; "Nie"
# keeps both and writes no entry. The window never reaches its event loop. One row per version,
# "NAME|EXPORT|WHERE|ARGUMENTS (comma-separated)|HISTORY ENTRIES OF A DELETE".
foreach(wiersz IN ITEMS
        "vat7k_13|VAT_7K_13|PON_GIDTyp = 7696 AND PON_Wersja = 13|2019,2|1"
        "vat7k_12|VAT_7K_12|PON_GIDTyp = 7696 AND PON_Wersja = 12|2018,1|1"
        "vat7_18|VAT_7_18|PON_GIDTyp = 2768 AND PON_Wersja = 19|2018,3|1"
        "ue1|VAT_UE|PON_GIDTyp = 7686 AND PON_Wersja = 1 AND PON_Status = 0||0"
        "uek1|VAT_UEK|PON_GIDTyp = 7689 AND PON_Wersja = 1||0")
  hyk_case("${wiersz}" nazwa eksport gdzie argumenty historia)
  string(REPLACE "," ";" argumenty "${argumenty}")
  set(stan "SELECT 'naglowek ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@) || ' pozycje ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@) || ' historia ' || (SELECT COUNT(*) FROM HYK.HistoriaOperacji WHERE HOP_ObiNumer = @ID@ AND HOP_Kod = 13)")
  foreach(przypadek IN ITEMS "tak:Tak:naglowek 0 pozycje 0 historia ${historia}" "nie:Nie:naglowek 1 pozycje")
    string(REPLACE ":" ";" przypadek "${przypadek}")
    list(GET przypadek 0 wariant)
    list(GET przypadek 1 odpowiedz)
    list(GET przypadek 2 wynik)
    set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/usun_deklaracje_${wariant}.txt)
    hyk_write_script(${skrypt} "answer ${odpowiedz}\n")
    set(bez)
    if(wariant STREQUAL "nie")
      set(bez "pozycje 0" "historia 1")
    endif()
    hyk_script_test(hyk_script_usun_deklaracje_${wariant}_${nazwa}
      EXPORT ${eksport}
      ARGS --podnag @ID@ --request 3 ${argumenty}
      SCRIPT ${skrypt}
      ID_SQL "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE ${gdzie}"
      AFTER sql "${stan}"
      EXPECT "[31023]"
             "= ${odpowiedz}"
             "${wynik}"
      UNEXPECTED "== "
                 ${bez}
                 "[E]")
  endforeach()
endforeach()
