# The summary window's life cycle on VAT-UE (5): unlocking saving reads what another session saved
# meanwhile, and a save then goes through.
hyk_script_test(hyk_dwie_sesje_odblokowanie_ue5
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${CMAKE_SOURCE_DIR}/shell/scripts/odblokowanie_ue5_a.txt
       ${hyk_dwie_sesje}_vatue_b.txt
       "SELECT 'REGON ' || E.POE_Opis FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = E.POE_GIDTyp AND P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp = 7686 AND P.PON_Wersja = 7 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 10 AND E.POE_Nazwa = 'REGON'"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "?sRegon entry = 111111111"
         "?sRegon entry = 333333333"
         "== session B"
         "== stored =="
         "REGON 333333333"
  UNEXPECTED "[1012]"
  TIMEOUT 300)
