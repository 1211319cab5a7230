# Generating the VAT-ZD correction documents on the older VAT-7D forms writes them at once and
# leaves the declaration unchanged since its save: the window closes without asking for a save,
# and the document is there, linked to the annex. The demo's VAT-7D in "Bufor" of each version
# from (7) to (4), its VAT-ZD annex accepted and given the demo's one creditor position (its due
# date set long past, 23.10.2011, so that its debt is bad before the declaration's correction date).
# Each case: name|PON_Wersja|VAT-ZD tab.
foreach(przypadek IN ITEMS "d7|7|11" "d6|6|11" "d5|5|11" "d4|4|12")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 ZAKLADKA_ZD)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vat7d_zd_korekty_bez_zmian_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7d_zd_korekty_bez_zmian.txt ${skrypt} @ONLY)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  set(zalacznik "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${deklaracja})")
  hyk_script_test(hyk_script_vat7d_zd_korekty_bez_zmian_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp = 195 AND POE_GIDNumer = ${deklaracja}"
        && sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ${zalacznik}"
        && sql "INSERT INTO HYK.PodElemDokVat SELECT ${zalacznik}, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Struktura, PEV_RodzajZakupu, PEV_OdliczeniaVat, PEV_ExpoNorm, PEV_Netto, PEV_Vat FROM HYK.PodElemDokVat WHERE PEV_PONNumer = (SELECT PED_PONNumer FROM HYK.PodElemDok WHERE PED_NrFaktury = 'FS-22/08/2026')"
        && sql "INSERT INTO HYK.PodElemDok SELECT ${zalacznik}, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, 77000, PED_StronaWD FROM HYK.PodElemDok WHERE PED_NrFaktury = 'FS-22/08/2026'"
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${deklaracja}"
    AFTER sql "SELECT 'korekty ' || COUNT(*) FROM HYK.TraNag WHERE TRN_TRNTyp = 35 AND TRN_VATZDPeDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = @ID@)"
    EXPECT "> press ?btnWZDGenerujKorVat"
           "Generowanie dokumentu dla pozycji FS-22/08/2026/1"
           "> close"
           "korekty 1"
    UNEXPECTED "[102]"
               "[2862]"
               "hyk:")
endforeach()
