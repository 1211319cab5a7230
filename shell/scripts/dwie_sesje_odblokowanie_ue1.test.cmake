# The summary window's life cycle on VAT-UE (1): unlocking saving reads what another session saved
# meanwhile, and a save then goes through.
hyk_script_test(hyk_dwie_sesje_odblokowanie_ue1
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${CMAKE_SOURCE_DIR}/shell/scripts/odblokowanie_ue1_a.txt
       ${CMAKE_SOURCE_DIR}/shell/scripts/odblokowanie_ue1_b.txt
       "SELECT 'nazwa ' || E.POE_Opis FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = E.POE_GIDTyp AND P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp = 7686 AND P.PON_Wersja = 1 AND P.PON_Rok = 2007 AND P.PON_Miesiac = 2 AND E.POE_GIDLp = 8"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "?NazwaPelna entry = ZMIANA B"
         "?NazwaPelna entry = ZMIANA A"
         "== session B"
         "== stored =="
         "nazwa ZMIANA A"
  UNEXPECTED "[1012]"
  TIMEOUT 300)
