# The REGON a VAT-UEK (3) stores (item 56) holds 19 characters, as the form's REGON does: a longer
# one on the company card is stored cut. The VAT-UE (3) stores 20. A new correction of the second
# quarter of 2015 after the sample's accepted first one; the sample's VAT-UE (3) of that quarter,
# without its header items, computed again. Rows "NAME|EXPORT|ARGUMENTS|SCRIPT|GIDTYP|STORED REGON".
foreach(przypadek IN ITEMS
        "uek3|VAT_UEK_3|--request 1 14|regon_uek3.txt|7689|1234567890123456789"
        "ue3|VAT_UE_3|--podnag 9109 --request 2 11|regon_ue3.txt|7686|12345678901234567890")
  hyk_case("${przypadek}" nazwa eksport argumenty skrypt typ regon)
  separate_arguments(argumenty UNIX_COMMAND "${argumenty}")
  hyk_script_test(hyk_script_regon_${nazwa}
    EXPORT ${eksport}
    ARGS ${argumenty}
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7689 AND PON_Wersja = 4 AND PON_Rok = 2015"
        && sql "UPDATE HYK.Firma SET FRM_Regon = '12345678901234567890'"
        && sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = 9109 AND POE_GIDLp < 1000"
    AFTER sql "SELECT 'regon [' || POE_Opis || ']' FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE POE_GIDTyp = ${typ} AND POE_GIDLp = 56 AND PON_Rok = 2015 AND PON_Status = 0"
    EXPECT "> press ?Cli_Zapisz" "regon [${regon}]"
    UNEXPECTED "[E]" "hyk:")
endforeach()
