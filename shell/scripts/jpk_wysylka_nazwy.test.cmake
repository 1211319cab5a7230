# The JPK sending window names the file after the declaration's symbol as it stands, a dot in the
# symbol included (never cut at the dot, which would name another, not checked file), and a folder
# written with a doubled separator is proposed, sent and stored with single ones.
set(hyk_jpk_nazwy_klucz ${CMAKE_BINARY_DIR}/tests/hyk_jpk_nazwy_klucz.pem)
set(hyk_jpk_nazwy_ustaw "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) SELECT max(USU_ID) + 1, 1, 'Software\\HYK\\ZIDAR\\eDeklaracje'")
set(hyk_jpk_nazwy_dpn "(SELECT PON_DPNID FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606)")
# case | folder argument (@DIR@/tmp as written) | symbol | name of the file in @DIR@/tmp
foreach(przypadek
    "kropka|@DIR@/tmp|JPK.V7M|JPK.V7M_2026-11-01_2026-11-30"
    "podwojny|/@DIR@//tmp//|JPK_V7M|JPK_V7M_2026-11-01_2026-11-30")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 folder)
  list(GET p 2 symbol)
  list(GET p 3 plik)
  hyk_script_test(hyk_script_jpk_wysylka_nazwy_${nazwa}
    EXPORT JPKWysylkaMF ARGS --podnag @ID@ ${folder}
    TMPDIR
    SCRIPT jpk_bramka.txt
    GATEWAY --jpk ${hyk_jpk_nazwy_klucz}_${nazwa}
    BEFORE sql "DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa IN ('JPK_BramkaTestowa', 'AdresBramkiJPKTestowej', 'KluczBramkiJPKTestowej')"
        && sql "${hyk_jpk_nazwy_ustaw}, 'JPK_BramkaTestowa', '1' FROM HYK.UstawieniaUzytkownika"
        && sql "${hyk_jpk_nazwy_ustaw}, 'AdresBramkiJPKTestowej', '@GATEWAY@' FROM HYK.UstawieniaUzytkownika"
        && sql "${hyk_jpk_nazwy_ustaw}, 'KluczBramkiJPKTestowej', '${hyk_jpk_nazwy_klucz}_${nazwa}' FROM HYK.UstawieniaUzytkownika"
        && sql "UPDATE HYK.DefPodNag SET DPN_Symbol = '${symbol}' WHERE DPN_ID = ${hyk_jpk_nazwy_dpn}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"
    AFTER sql "SELECT 'url ' || PON_URL || ' ref ' || ifnull((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 801), '-') FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "?cKatalog entry = @DIR@/tmp/TEMP_${plik}"
           "?cPelnaSciezka entry = @DIR@/tmp/${plik}.xml"
           "> press ?Wyslij:Button"
           "url @DIR@/tmp/${plik}.xml ref REF-1")
endforeach()
