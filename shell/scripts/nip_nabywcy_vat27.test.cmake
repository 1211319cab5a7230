# A VAT-27 position whose buyer has no NIP: the sample's 2015 reverse-charge supply of 6500.00 to
# KOWALSKI, whose card has none. A new VAT-27 (1) of 2015, plain and grouped, computed (the grouped
# form gathers it in a group of no NIP, which its file cannot carry): the computation names the position with its buyer and amount; "Zaakceptowana" is refused with the
# same position, and the save leaves the declaration in "Bufor". With the NIP on the card and its
# address the same steps accept it, its position under that NIP.
set(hyk_nip_nabywcy_przed sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 7697" && sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697")
set(hyk_nip_nabywcy_karta
    && sql "UPDATE HYK.KntKarty SET KNT_Nip = '5261040828', KNT_NipE = '5261040828' WHERE KNT_GIDNumer = 5"
    && sql "UPDATE HYK.KntAdresy SET KNA_Nip = '5261040828', KNA_NipE = '5261040828' WHERE KNA_KntNumer = 5")
set(hyk_nip_nabywcy_odczyt "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7697 UNION ALL SELECT * FROM (SELECT 'pozycja [' || POE_Nazwa || '] ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 7697 AND POE_GIDLp >= 1000 AND POE_KwotaL = 6500 ORDER BY POE_GIDLp)")
foreach(eksport VAT_27_1 VAT_27_1GRP)
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_nip_nabywcy_${nazwa}_odmowa
    EXPORT ${eksport}
    ARGS --request 1 24
    BEFORE ${hyk_nip_nabywcy_przed}
    SCRIPT nip_nabywcy_vat27.txt
    AFTER sql "${hyk_nip_nabywcy_odczyt}"
    EXPECT "> press ?PrzeliczButton"
           "Informacja VAT-27: pozycje bez NIP nabywcy: Jan Kowalski (6500.00)."
           "Podaj NIP na karcie kontrahenta i przelicz informację"
           "> select ?sStatus Zaakceptowana"
           "Informacji VAT-27 bez NIP nabywcy nie można zaakceptować"
           "> press ?Cli_Zapisz"
           "status 0"
    UNEXPECTED "status 1" "[8090]")
  hyk_script_test(hyk_script_nip_nabywcy_${nazwa}_z_nip
    EXPORT ${eksport}
    ARGS --request 1 24
    BEFORE ${hyk_nip_nabywcy_przed} ${hyk_nip_nabywcy_karta}
    SCRIPT nip_nabywcy_vat27.txt
    AFTER sql "${hyk_nip_nabywcy_odczyt}"
    EXPECT "> press ?Cli_Zapisz"
           "status 1"
           "pozycja [5261040828] 6500.00"
    UNEXPECTED "bez NIP nabywcy" "status 0" "[8090]")
endforeach()
