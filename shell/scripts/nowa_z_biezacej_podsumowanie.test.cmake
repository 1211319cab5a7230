# A summary window asked for a new declaration with the header of a stored one (the declaration
# list's new declaration from the current one, Ctrl with "Nowa deklaracja" or Ctrl+Insert, hands
# over its current row): the window makes a new row of its own version in the proposed period,
# and the stored declaration keeps its version, period, status and items. Rows: name|procedure
# and its argument|the stored declaration|its version, period and status|its items (count and
# sum of their numbers)|the window's version and the year it proposes (an older version's last of
# its own years), or for a correction, which has nothing to correct in the proposed period and so
# is not saved, the message that says so.
foreach(wiersz IN ITEMS "ue4|VAT_UE_4 17|9022|7 2026 10 0|38 38380|6 2019"
                        "ue5|VAT_UE_5 17|9007|7 2026 7 1|4 71|7 2026"
                        "uek5|VAT_UEK_5 18|9105|6 2017 9 0|42 44476|[8331]"
                        "uek4|VAT_UEK_4 18|9108|5 2017 5 0|42 44143|[8331]"
                        "vat27k|VAT_27K_1 25|9120|1 2015 3 0|34 6119|[8331]"
                        "vat27|VAT_27_2 26|9017|3 2026 9 1|34 5140|3 2026"
                        "vat27kor|VAT_27_2 26|9018|3 2026 9 0|34 5140|[30415]")
  hyk_case("${wiersz}" nazwa okno wzor stan pozycje wersja)
  string(REPLACE " " ";" okno "${okno}")
  list(GET okno 0 procedura)
  list(GET okno 1 rodzaj)
  string(REPLACE " " "	" stan "${stan}")
  string(REPLACE " " "	" pozycje "${pozycje}")
  if(wersja MATCHES "^\\[")
    set(przed "${wersja}")
    set(po "")
    set(bez_nowej "nowa	")
  else()
    set(przed "")
    string(REPLACE " " "	" po "nowa ${wersja}")
    set(bez_nowej "[83")
  endif()
  hyk_script_test(hyk_script_nowa_z_biezacej_${nazwa}
    EXPORT ${procedura}
    ARGS --podnag ${wzor} --request 1 ${rodzaj}
    SCRIPT nowa_z_biezacej_podsumowanie.txt
    AFTER sql "SELECT 'zapisana', PON_Wersja, PON_Rok, PON_Miesiac, PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = ${wzor} UNION ALL SELECT 'pozycje', COUNT(*), SUM(POE_GIDLp), '', '' FROM HYK.PodElem WHERE POE_GIDNumer = ${wzor} AND POE_GIDTyp = (SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = ${wzor}) UNION ALL SELECT 'nowa', PON_Wersja, PON_Rok, '', '' FROM HYK.PodNag WHERE PON_GIDNumer > 9120 AND PON_GIDTyp = (SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = ${wzor})"
    EXPECT "> press ?PrzeliczButton" ${przed}
           "> press ?Cli_Zapisz"
           "zapisana	${stan}"
           "pozycje	${pozycje}" ${po}
    UNEXPECTED "${bez_nowej}"
               "[E]")
endforeach()
