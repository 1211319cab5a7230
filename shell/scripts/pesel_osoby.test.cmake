# The PESEL entry of VAT-UE (2) and VAT-UEK (2) is a natural person's: for a person (kind 2) the
# typed PESEL is taken and stored as item 57; for a company (kind 1) the entry is closed and typing
# into it is refused (the script stops there, nothing is saved); a company's declaration switched
# to "osoba fizyczna" opens the entry and stores the PESEL typed then. The VAT-UEK is made for the
# demo's accepted VAT-UE of the third quarter of 2012, its "Bufor" correction removed first.
# Forms "FORM|EXPORT|KIND|PON_GIDTyp|PERIOD|SCRIPT|BEFORE";
# kinds "NAME|CARD KIND|EXIT CODE|REFUSAL|STORED|KIND CHOSEN".
foreach(forma IN ITEMS "ue2|VAT_UE_2|17|7686|1|pesel_osoby.txt|"
                       "uek2|VAT_UEK_2|14|7689|3|pesel_osoby_uek.txt|DELETE FROM HYK.PodNag WHERE PON_GIDNumer = 9114")
  hyk_case("${forma}" form eksport rodzaj typ okres skrypt przed)
  foreach(wiersz IN ITEMS "osoba|2|0||zapisane 1 pesel [99999999999]|"
                          "firma|1|1|?sPesel is disabled|zapisane 0 pesel []|"
                          "firma_na_osobe|1|0||zapisane 1 pesel [99999999999]|press ?Option1:Radio2")
    hyk_case("${wiersz}" nazwa kartaRodzaj kod odmowa zapisane RODZAJ)
    set(KTO "as on the card")
    if(RODZAJ)
      set(KTO "switched to a person")
    else()
      set(RODZAJ "# the kind as on the card")
    endif()
    set(plik ${CMAKE_BINARY_DIR}/tests/hyk_script_pesel_osoby_${form}_${nazwa}.txt)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${skrypt} ${plik} @ONLY)
    set(oczekiwane "${zapisane}")
    set(bez "?sPesel is disabled")
    if(odmowa)
      set(oczekiwane "${odmowa}" "${zapisane}")
      set(bez "zapisane 1")
    endif()
    set(przed_sql)
    if(przed)
      set(przed_sql "&&" sql "${przed}")
    endif()
    hyk_script_test(hyk_script_pesel_osoby_${form}_${nazwa}
      EXPORT ${eksport}
      SCRIPT ${plik}
      ARGS --request 1 ${rodzaj}
      RC ${kod}
      BEFORE sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = ${kartaRodzaj}, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = 70000, FRM_Pesel = '80010112340'" ${przed_sql}
      AFTER sql "SELECT 'zapisane ' || COUNT(*) || ' pesel [' || COALESCE(MAX((SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 57)), '') || ']' FROM HYK.PodNag P WHERE P.PON_GIDTyp = ${typ} AND P.PON_Wersja = 2 AND P.PON_Rok = 2012 AND P.PON_Miesiac = ${okres}"
      EXPECT ${oczekiwane}
      UNEXPECTED "[E]" "${bez}")
  endforeach()
endforeach()
