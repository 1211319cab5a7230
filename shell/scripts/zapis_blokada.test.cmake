# A save or a status change while another program holds the database's write lock says why (1012
# with the database's reason), stores nothing and keeps the window open with its edits: the newest
# and the oldest VAT-7 forms, "NAME^SQL^EXPECT" (the scripts are zapis_blokada_NAME.txt).
foreach(przypadek IN ITEMS
        "vat7_20^SELECT 'pole 116 ' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 116 WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 11^?VAT7:Liczba_116 spin = 1000.00,! [1012] Błąd aktualizacji rekordu w tabeli PodNag. database is locked,== Deklaracja VAT-7 (20) [VAT_7_20] ==,?VAT7:Liczba_116 spin = 1000.00,== stored ==,pole 116 0.00"
        "vat7_20_status^SELECT 'status ' || P.PON_Status || ' platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer) FROM HYK.PodNag P WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 11^! [1012] Błąd aktualizacji rekordu w tabeli PodNag. database is locked,== Deklaracja VAT-7 (20) [VAT_7_20] ==,?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona),== stored ==,status 0 platnosci 0"
        "vat7_4^SELECT 'pole 20 ' || IFNULL(NULLIF(E.POE_Opis, ''), '-') FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 20 WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2002 AND P.PON_Miesiac = 6^?VAT7:Tekst_20 entry = Blokada,! [1012] Błąd aktualizacji rekordu w tabeli PodNag. database is locked,== Deklaracja VAT-7 (4) [VAT_7_4] ==,?VAT7:Tekst_20 entry = Blokada,== stored ==,pole 20 -")
  string(REPLACE "^" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 zapytanie)
  list(GET przypadek 2 oczekiwane)
  string(REPLACE "," ";" oczekiwane "${oczekiwane}")
  hyk_script_test(hyk_zapis_blokada_${nazwa}
    RUNNER zapis_pod_blokada.sh
    ARGS VAT7LISTA
         ${CMAKE_SOURCE_DIR}/shell/scripts/zapis_blokada_${nazwa}.txt
         "${zapytanie}"
         @EXPECT@
         @UNEXPECTED@
    EXPECT "${oczekiwane}"
    UNEXPECTED "[8090]"
    TIMEOUT 300)
endforeach()
