# The VAT-ZD notice answered "2. nie" takes the creditor's positions at every write of the VAT-ZD
# annex, also the one made before the debtor's positions are generated: the creditor side is
# empty at once (the notice set back to "1. tak" before the save does not bring the position
# back), and the save stores none. The demo's declaration in "Bufor" of each form that writes the
# annex (alone, or after the declaration) before generating; its VAT-ZD annex gets one creditor
# position first. Each case: name|PON_GIDTyp|PON_Wersja|option of the notice|VAT-ZD tab|title.
foreach(przypadek IN ITEMS
    "7k10|7696|10|Option195|9|Deklaracja VAT-7K (10) [VAT_7K_10]"
    "7k9|7696|9|Option195|9|Deklaracja VAT-7K (9) [VAT_7K_9]"
    "7_17|2768|18|Option71|9|Deklaracja VAT-7 (17) [VAT_7_17]"
    "7_16|2768|17|Option71|9|Deklaracja VAT-7 (16) [VAT_7_16]"
    "7_15|2768|16|Option71|9|Deklaracja VAT-7 (15) [VAT_7_15]"
    "7d8|7712|8|Option195|11|Deklaracja VAT-7D (8) [VAT_7D_8]"
    "7d7|7712|7|Option195|11|Deklaracja VAT-7D (7) [VAT_7D_7]"
    "7d6|7712|6|Option195|11|Deklaracja VAT-7D (6) [VAT_7D_6]")
  hyk_case("${przypadek}" nazwa typ wersja OPCJA ZAKLADKA_ZD tytul)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_zd_nie_generacja_dluznika_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zd_nie_generacja_dluznika.txt ${skrypt} @ONLY)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  set(zd "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${deklaracja})")
  hyk_script_test(hyk_script_zd_nie_generacja_dluznika_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${deklaracja}"
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp = 195 AND POE_GIDNumer = ${deklaracja}"
        && sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) SELECT ${zd}, 1, 2033, 1, 1, 3, 3, 3, 'FS-1/01/2016', 76200, 76214, 0"
        && sql "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT ${zd}, 1, 1, 23, 1, 100, 23"
    AFTER sql "SELECT 'pole 195 ' || POE_Opis || ', pozycji wierzyciela ' || (SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = ${zd} AND PED_StronaWD = 0) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 195"
    EXPECT "== ${tytul} =="
           "?bqWierzyciel list 1 rows"
           "> press ?btnPrzelczVATZD"
           "> select ?CurrentTabZD 1"
           "?bqWierzyciel list 0 rows"
           "> press ?Cli_Zapisz"
           "pole 195 1, pozycji wierzyciela 0"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
