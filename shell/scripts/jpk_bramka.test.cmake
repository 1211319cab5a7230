# The demo's JPK sent through the stand-in gateway program's JPK mode (hyk-gateway --jpk), as the
# README sets it up: the test gateway's address, its public key and the switch. Accepted, the
# sending stores the gateway's reference (row 801); a step the gateway refuses is reported with
# its name and stores none (the demo's own reference is removed first, so that is seen). Each run
# has its own temporary folder, where the sending's default folder lives: two runs at once must
# not share its file names.
set(hyk_jpk_klucz ${CMAKE_BINARY_DIR}/tests/hyk_jpk_bramka_klucz.pem)
set(hyk_jpk_ustaw "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) SELECT max(USU_ID) + 1, 1, 'Software\\HYK\\ZIDAR\\eDeklaracje'")
macro(hyk_jpk_bramka_przed klucz)
 set(hyk_jpk_przed
  sql "DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa IN ('JPK_BramkaTestowa', 'AdresBramkiJPKTestowej', 'KluczBramkiJPKTestowej')" &&
  sql "DELETE FROM HYK.PodElem WHERE POE_GIDLp = 801 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606)" &&
  sql "${hyk_jpk_ustaw}, 'JPK_BramkaTestowa', '1' FROM HYK.UstawieniaUzytkownika" &&
  sql "${hyk_jpk_ustaw}, 'AdresBramkiJPKTestowej', '@GATEWAY@' FROM HYK.UstawieniaUzytkownika" &&
  sql "${hyk_jpk_ustaw}, 'KluczBramkiJPKTestowej', '${klucz}' FROM HYK.UstawieniaUzytkownika")
endmacro()
foreach(przypadek
    "przyjety||ref REF-1"
    "odmowa|--jpk-refuse,PUT|Błąd eksportu: PUT: HTTP 400,ref -")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 opcje)
  list(GET p 2 oczekiwane)
  string(REPLACE "," ";" oczekiwane "${oczekiwane}")
  string(REPLACE "," ";" opcje "${opcje}")
  hyk_jpk_bramka_przed(${hyk_jpk_klucz}_${nazwa})
  hyk_script_test(hyk_script_jpk_bramka_${nazwa}
    EXPORT JPKWysylkaMF ARGS --podnag @ID@
    SCRIPT jpk_bramka.txt
    TMPDIR
    GATEWAY --jpk ${hyk_jpk_klucz}_${nazwa} ${opcje}
    BEFORE ${hyk_jpk_przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"
    AFTER sql "SELECT 'ref ' || ifnull((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 801), '-')"
    EXPECT "> press ?Wyslij:Button" "${oczekiwane}")
endforeach()
