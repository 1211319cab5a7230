# The marking of every list that marks rows, where the user meets it: the action takes the
# selected row alone while no row is marked, and exactly the marked rows (not the selected one)
# once two are marked; the stored rows are read back. One row per case,
# "NAME|EXPORT|ARGS|BEFORE|COMMANDS|READ-BACK|STORED": ARGS and COMMANDS are ","-separated, BEFORE
# names the set-up below (empty: none), READ-BACK the query whose answer must be STORED.
# VAT-ZD (2) deletes positions ("Usuń"); the VAT-ZD tab of VAT-7K (12) deletes positions; the
# payroll import imports staged declarations (with none marked it imports nothing); the VAT
# register window's pick of several, called by the VAT-ZD tab's "Dodaj pozycję", hands over the
# payments the generation takes (of the two, the second is refused by the service: its log names
# it when it was handed over).
set(hyk_zn_zd2_pozycje
    "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) SELECT 9019, n, 2033, 1, 3, n, 3, 3, 'FS-' || n || '/06/2026', 82398 + n, 82410, 0 FROM (SELECT 2 AS n UNION SELECT 3)")
set(hyk_zn_zd2_stawki
    "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT 9019, n, 1, 23, 1, 100 * n, 23 * n FROM (SELECT 2 AS n UNION SELECT 3)")
set(hyk_zn_zd2 sql "${hyk_zn_zd2_pozycje}" && sql "${hyk_zn_zd2_stawki}")
set(hyk_zn_7k12_pozycje
    "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) SELECT PON_GIDNumer, n, 2033, 1, 3, n, 3, 3, 'FS-' || n || '/06/2026', 82352, 82366, 0 FROM HYK.PodNag, (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3) WHERE PON_GIDTyp = 7714 AND PON_Glowna = 9060")
set(hyk_zn_7k12_stawki
    "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT PED_PONNumer, PED_Lp, PED_Lp, 23, 1, 100 * PED_Lp, 23 * PED_Lp FROM HYK.PodElemDok JOIN HYK.PodNag ON PON_GIDNumer = PED_PONNumer WHERE PON_Glowna = 9060")
set(hyk_zn_7k12 sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 195"
    && sql "${hyk_zn_7k12_pozycje}" && sql "${hyk_zn_7k12_stawki}")
set(hyk_zn_7k12q3 sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 3 WHERE PON_GIDNumer = 9060 OR PON_Glowna = 9060"
    && sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 195")
set(hyk_zn_pozycje_zd2 "SELECT 'pozycje ' || ifnull(group_concat(PED_NrFaktury, ' '), '-') FROM (SELECT PED_NrFaktury FROM HYK.PodElemDok WHERE PED_PONNumer = 9019 ORDER BY PED_Lp)")
set(hyk_zn_pozycje_7k12 "SELECT 'pozycje ' || ifnull(group_concat(PED_NrFaktury, ' '), '-') FROM (SELECT PED_NrFaktury FROM HYK.PodElemDok JOIN HYK.PodNag ON PON_GIDNumer = PED_PONNumer WHERE PON_Glowna = 9060 ORDER BY PED_Lp)")
set(hyk_zn_import "SELECT 'zaimportowane ' || ifnull(group_concat(DDN_Id, ' '), '-') FROM (SELECT DDN_Id FROM HYK.DtsDeklaracjeNag WHERE DDN_VT = 1 AND DDN_Id <= 3 ORDER BY DDN_Id)")
foreach(wiersz IN ITEMS
        "zd2_brak|VATZD_2|--podnag,9019,--request,2,2026,11|zd2|select ?CurrentTab 2,click ?qbWierzyciel 2,press ?btnWZDDelete,press ?Cli_Zapisz|pozycje_zd2|pozycje FS-22/08/2026 FS-3/06/2026|?qbWierzyciel list 2 rows|[E]"
        "zd2_dwie|VATZD_2|--podnag,9019,--request,2,2026,11|zd2|select ?CurrentTab 2,click ?qbWierzyciel 1,key ?qbWierzyciel Space,click ?qbWierzyciel 3,key ?qbWierzyciel Space,click ?qbWierzyciel 2,press ?btnWZDDelete,press ?Cli_Zapisz|pozycje_zd2|pozycje FS-2/06/2026|3: * [~check120.ico] 1|[E]"
        "7k12_brak|VAT_7|--podnag,9060,--request,2|7k12|select ?CurrentTab 10,click ?bqWierzyciel 2,press ?btnWZDDelete,press ?Cli_Zapisz|pozycje_7k12|pozycje FS-1/06/2026 FS-3/06/2026|?bqWierzyciel list 2 rows|[E]"
        "7k12_dwie|VAT_7|--podnag,9060,--request,2|7k12|select ?CurrentTab 10,click ?bqWierzyciel 1,key ?bqWierzyciel Space,click ?bqWierzyciel 3,key ?bqWierzyciel Space,click ?bqWierzyciel 2,press ?btnWZDDelete,press ?Cli_Zapisz|pozycje_7k12|pozycje FS-2/06/2026|3: * [~check120.ico] 1|[E]"
        "import_brak|ImportDeklDTS|||select ?BrowseQueue 2,press ?ButtonImport|import|zaimportowane -|?BrowseQueue list 3 rows|[E]"
        "import_dwie|ImportDeklDTS|||select ?BrowseQueue 1,key ?BrowseQueue Space,select ?BrowseQueue 3,key ?BrowseQueue Space,select ?BrowseQueue 2,press ?ButtonImport|import|zaimportowane 1 3|?BrowseQueue list 1 rows|[E]"
        "wybor_brak|VAT_7|--podnag,9060,--request,2|7k12q3|select ?CurrentTab 10,press ?btnWZDDodajPlatnosc,key ?BrowseQueue Down,key ?BrowseQueue Up,press ?Select,press ?Cli_Zapisz|pozycje_7k12|pozycje FS-2/06/2026|[I] FS-2/06/2026/1|FS-5/07/2026/1"
        "wybor_dwie|VAT_7|--podnag,9060,--request,2|7k12q3|select ?CurrentTab 10,press ?btnWZDDodajPlatnosc,key ?BrowseQueue Space,key ?BrowseQueue Down,key ?BrowseQueue Space,key ?BrowseQueue Up,press ?Select,press ?Cli_Zapisz|pozycje_7k12|pozycje FS-2/06/2026|[E] Pozycja rejestru VAT FS-5/07/2026/1 nie spełnia|[8090]")
  hyk_case("${wiersz}" nazwa eksport argumenty przed polecenia odczyt zapisane takze nie)
  string(REPLACE "," ";" argumenty "${argumenty}")
  string(REPLACE "," "\n" polecenia "${polecenia}")
  set(argumenty_opcja)
  if(argumenty)
    set(argumenty_opcja ARGS ${argumenty})
  endif()
  set(przed_sql)
  if(przed)
    set(przed_sql BEFORE ${hyk_zn_${przed}})
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/znaczniki_list_${nazwa}.txt "${polecenia}\n")
  hyk_script_test(hyk_script_znaczniki_list_${nazwa}
    EXPORT ${eksport}
    ${argumenty_opcja}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/znaczniki_list_${nazwa}.txt
    ${przed_sql}
    AFTER sql "${hyk_zn_${odczyt}}"
    EXPECT "${takze}" "${zapisane}"
    UNEXPECTED "${nie}" "[8090]" "hyk:")
endforeach()
