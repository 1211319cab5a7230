# The save of VAT-UE (3B) and VAT-UEK (3B) where the user makes it: the demo's monthly VAT-UE of
# April 2017 in "Bufor" saved with a changed telephone writes it and history entry 12 and closes;
# saved unchanged it writes nothing and no history entry, and closes too; a new VAT-UEK typed for
# the year being filed (2026; the form proposes its own last period) is handed on to the VAT-UEK (5), which files it (the form
# answers 7), and leaves no header of its own behind. "NAME|EXPORT|ARGUMENTS|COMMANDS|MESSAGE|STORED".
set(hyk_zapis_ue3b_stan "SELECT 'historia ' || (SELECT group_concat(HOP_Kod, ' ') FROM (SELECT HOP_Kod FROM HYK.HistoriaOperacji WHERE HOP_ObiNumer = 9106 ORDER BY HOP_ID)) || ' telefon ' || ifnull((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = 9106 AND POE_Nazwa = 'Telefon kontaktowy'), '-') || ' korekty ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 5)")
foreach(przypadek IN ITEMS
        "zmiana|VAT_UE_3B|--podnag,9106,--request,2,17|select ?CurrentTab 6,type ?TelefonKontaktowy 601202303,press ?Cli_Zapisz|result: 0|historia 11 12 telefon 601202303 korekty 1"
        "bez_zmian|VAT_UE_3B|--podnag,9106,--request,2,17|press ?Cli_Zapisz|result: 0|historia 11 telefon 22 555 01 12 korekty 1"
        "okres_nowszej_wersji|VAT_UEK_3B|--request,1,18|type ?PON:Rok 2026|result: 7|historia 11 telefon 22 555 01 12 korekty 1")
  hyk_case("${przypadek}" nazwa eksport argumenty polecenia komunikat zapisane)
  string(REPLACE "," ";" argumenty "${argumenty}")
  string(REPLACE "," "\n" polecenia "${polecenia}")
  set(skrypt "${CMAKE_CURRENT_BINARY_DIR}/zapis_ue3b_${nazwa}.txt")
  hyk_write_script(${skrypt} "${polecenia}\n")
  hyk_script_test(hyk_script_zapis_ue3b_${nazwa}
    EXPORT ${eksport}
    ARGS ${argumenty}
    SCRIPT ${skrypt}
    AFTER sql "${hyk_zapis_ue3b_stan}"
    EXPECT "${komunikat}" "${zapisane}"
    UNEXPECTED "[E]" "hyk:" "[1213]")
endforeach()
