# Domestic sales taxed by the buyer, imported from another program's register file into a new
# company (import_vat27.dane: goods to BUDEX, 8000.00, and services to USLUGPOL, 3000.00, field
# 10 = 4; both of territory 0 with bit 0x10, their lines not subject at 0 %): the VAT-27 (2) of
# October, plain and grouped, computed and saved in its window, lists the goods in part C and the
# services in part D, and its file carries both with their sums. The read-back shows the imported
# lines' kind and register kind.
set(hyk_vat27_linie "SELECT 'linia', TRN_DokumentObcy, TRV_ExpoNorm, TRV_RodzajZakupu, printf('%.2f', TRV_NettoR) FROM HYK.TraNag JOIN HYK.TraVat ON TRV_GIDTyp = TRN_GIDTyp AND TRV_GIDNumer = TRN_GIDNumer ORDER BY 2")
foreach(forma IN ITEMS VAT_27_2 VAT_27_2GRP)
  string(TOLOWER "${forma}" nazwa)
  hyk_script_test(hyk_vat27_import_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_vat27.dane"
         "sql|${hyk_vat27_linie}"
         "okno|${forma} --request 1 26|type ?PON:Rok 2026\\ntype ?PON:Miesiac 10\\npress ?PrzeliczButton\\npress ?Cli_Zapisz"
         "eksport|vat27|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7697"
    EXPECT "Zaimportowano dokumentów: 2."
           "linia\t31/FS/OO\t20\t1\t8000.00"
           "linia\t32/FS/OO\t20\t5\t3000.00"
           "== eksport vat27 =="
           "zgodny ze schematem crd.gov.pl/wzor/2017/01/11/3844/: tak"
           "<Grupa_C typ=\"G\">"
           "<P_C3>5261040828</P_C3>"
           "<P_C4>8000</P_C4>"
           "<P_10>8000</P_10>"
           "<Grupa_D typ=\"G\">"
           "<P_D3>7792000001</P_D3>"
           "<P_D4>3000</P_D4>"
           "<P_11>3000</P_11>"
    UNEXPECTED "[E]" ": nie")
endforeach()
