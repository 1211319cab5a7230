# Box 68 of VAT-7 (16) counts the VAT-ZD sheets of the creditor positions, eight a sheet: 8
# positions make 1 and 9 make 2; debtor positions do not count, nor does a position whose
# contractor address is missing (it is not listed either). The count follows the notice's status
# choice, is shown and stored by the save. Each case: name, creditor positions, debtor positions,
# positions without an address, the stored box 68.
set(deklaracja "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17)")
set(zd "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${deklaracja})")
foreach(przypadek "osiem|8|0|0|1" "dziewiec|9|0|0|2" "dluznik|8|3|0|1" "bez_adresu|8|0|1|1")
  hyk_case("${przypadek}" nazwa wierzyciel dluznik bez_adresu arkusze)
  math(EXPR ostatni_dluznika "100 + ${dluznik}")
  math(EXPR ostatni_bez_adresu "200 + ${bez_adresu}")
  set(pozycje)
  foreach(zakres "1|${wierzyciel}|0|3" "101|${ostatni_dluznika}|1|3" "201|${ostatni_bez_adresu}|0|999999")
    hyk_case("${zakres}" od do strona adres)
    list(APPEND pozycje "SELECT ${zd}, x, 2033, 1, 3, x, ${adres}, 3, 'FS-' || x || '/11/2016', 76200, 76214, ${strona} FROM n WHERE x BETWEEN ${od} AND ${do}")
  endforeach()
  list(JOIN pozycje " UNION ALL " pozycje)
  # Lines 1 to 300 as a table, for the positions to take their numbers from.
  set(n "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300)")
  hyk_script_test(hyk_script_zd_liczba_arkuszy_7_16_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT zd_liczba_arkuszy_7_16.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17"
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp = 195 AND POE_GIDNumer = ${deklaracja}"
        && sql "${n} INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) ${pozycje}"
        && sql "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT PED_PONNumer, PED_Lp, 1, 23, 1, 100, 23 FROM HYK.PodElemDok WHERE PED_PONNumer = ${zd}"
    AFTER sql "SELECT 'pole 196 ' || printf('%.2f', POE_KwotaL) || ' pozycji ' || (SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = ${zd}) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 196"
    EXPECT "== Deklaracja VAT-7 (16) [VAT_7_16] =="
           "?VAT7:Liczba_196 spin = ${arkusze}"
           "> press ?Cli_Zapisz"
           "pole 196 ${arkusze}.00 pozycji"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
