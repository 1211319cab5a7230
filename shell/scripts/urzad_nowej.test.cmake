# A new declaration of every summary form the dispatcher opens (each VAT-UE and VAT-UEK version,
# VAT-27 (1) and (2) with their grouped forms, VAT-27K (1)), saved as the form prepared it, is
# addressed to the company's VAT office (office 1, "US W-wa Śródmieście", code 1438): its header
# names it, its items hold that office's code and name, and its XML file is addressed to 1438.
# The sample's declarations of the type go first: the newest forms open in the period being filed
# (November 2026 on the tests' day, or its quarter), the older ones in the last period of their own
# years, which another version may hold. A correction form gets the accepted declaration of the
# period it corrects, made up (the sample has none there).
# Rows "EXPORT|KIND|GID TYPE|BASE[|YEAR]": KIND the kind the list hands over ("-": the form takes
# none); BASE the corrected declaration's type, kind, version, period and year ("-": none); YEAR, where
# the form files no declaration of the proposed year, the year typed and the form computed again
# before the save (the corrected declaration is of that year too).
foreach(wiersz IN ITEMS
    "VAT_UE|-|7686|-" "VAT_UE_2|17|7686|-" "VAT_UE_3|17|7686|-" "VAT_UE_3B|17|7686|-" "VAT_UE_4|17|7686|-"
    "VAT_UE_5|17|7686|-"
    "VAT_UEK|-|7689|7686,11,1,4,2012" "VAT_UEK_2|18|7689|7686,17,2,12,2012" "VAT_UEK_3|18|7689|7686,17,4,6,2017"
    "VAT_UEK_3B|18|7689|7686,17,5,6,2017" "VAT_UEK_4|18|7689|7686,17,6,12,2019" "VAT_UEK_5|18|7689|7686,17,7,11,2026"
    "VAT_27_1|24|7697|-|2015" "VAT_27_1GRP|24|7697|-|2015" "VAT_27_2|26|7697|-" "VAT_27_2GRP|26|7697|-"
    "VAT_27K_1|25|7698|7697,24,1,4,2016")
  string(REPLACE "|" ";" w "${wiersz}")
  list(POP_FRONT w eksport rodzaj typ baza)
  set(rok 2026)
  set(skrypt urzad_nowej.txt)
  if(w)
    list(GET w 0 rok)
    string(TOLOWER "${eksport}" nazwa)
    set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/urzad_nowej_${nazwa}.txt)
    hyk_write_script(${skrypt} "type ?PON:Rok ${rok}\npress ?PrzeliczButton\npress ?Cli_Zapisz\n")
  endif()
  set(argumenty --request 1)
  if(NOT rodzaj STREQUAL "-")
    list(APPEND argumenty ${rodzaj})
  endif()
  set(przed sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = ${typ}" && sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ${typ}")
  # The sample's 2015 reverse-charge supply to KOWALSKI, a buyer without a NIP, would be refused by
  # the file's schema: here the buyer has one, so that the file shows its office.
  if(eksport MATCHES "^VAT_27")
    list(APPEND przed && sql "UPDATE HYK.KntKarty SET KNT_Nip = '5261040828', KNT_NipE = '5261040828' WHERE KNT_GIDNumer = 5"
         && sql "UPDATE HYK.KntAdresy SET KNA_Nip = '5261040828', KNA_NipE = '5261040828' WHERE KNA_KntNumer = 5")
  endif()
  if(NOT baza STREQUAL "-")
    string(REPLACE "," ";" b "${baza}")
    list(POP_FRONT b btyp brodzaj bwersja bokres brok)
    list(APPEND przed && sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ${btyp} AND PON_Rok = ${brok}"
         && sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_USTyp, PON_USFirma, PON_USNumer) VALUES (${btyp}, 1, 9600, ${brodzaj}, ${bwersja}, ${brok}, ${bokres}, 1, 1, 4304, 1, 1)")
  endif()
  set(pozycja "SELECT COUNT(*) FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_Opis")
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_urzad_nowej_${nazwa}
    EXPORT ${eksport}
    ARGS ${argumenty}
    BEFORE ${przed}
    SCRIPT ${skrypt}
    AFTER sql "SELECT 'urzad ' || P.PON_USNumer || ' kod ' || (${pozycja} = '1438') || ' nazwa ' || (${pozycja} = 'Urząd Skarbowy Warszawa-Śródmieście') FROM HYK.PodNag P WHERE P.PON_GIDNumer = (SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ})"
    EXPECT "> press ?Cli_Zapisz" "urzad 1 kod 1 nazwa 1"
    UNEXPECTED "[E]" "[8090]" "hyk:")
  # The new declaration takes the next number after the sample's.
  hyk_script_test(hyk_script_urzad_nowej_xml_${nazwa}
    EXPORT ${eksport}
    ARGS ${argumenty}
    BEFORE ${przed}
    ID_SQL "SELECT MAX(PON_GIDNumer) + 1 FROM HYK.PodNag"
    SCRIPT ${skrypt}
    AFTER EKSPORTXMLVAT7 @ID@ 1
    EXPECT "> press ?Cli_Zapisz" "KodUrzedu>1438</"
    UNEXPECTED "[E]" "[8090]" "hyk:")
endforeach()
