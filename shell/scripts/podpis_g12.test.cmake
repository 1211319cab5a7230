# The signing person's boxes of the windows of generation G12 (VAT-7 (12), VAT-7K (6)) name their
# rows beside the numbers the form shows them with ("72. Imię", "73. Nazwisko", "75. Telefon
# kontaktowy", "76. Data wypełnienia formularza"); what is typed there is stored as the rows those
# names say. Each case: name|procedure|declaration|year|month or quarter|type code.
foreach(przypadek IN ITEMS "vat7_12|VAT_7_12|9072|2012|12|2768" "vat7k_6|VAT_7K_6|9073|2012|4|7696")
  hyk_case("${przypadek}" nazwa procedura id rok okres typ)
  hyk_script_test(hyk_script_${nazwa}_podpis
    EXPORT ${procedura}
    SCRIPT podpis_g12.txt
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    AFTER sql "SELECT 'element ' || POE_GIDLp || ' (' || POE_Pozycja || ') ' || POE_Nazwa || ': ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = ${typ} AND POE_GIDNumer = ${id} AND POE_GIDLp IN (100, 101, 135) ORDER BY POE_Pozycja"
    EXPECT "> press ?Tab2"
           "?VAT7:Tekst_100 entry = Anna  \"72. Imię\""
           "?VAT7:Tekst_101 entry = Nowak  \"73. Nazwisko\""
           "?VAT7:Tekst_135 entry = 22 555 01 12  \"75. Telefon kontaktowy\""
           "?VAT7:Tekst_102 entry = "
           "  \"76. Data wypełnienia formularza\""
           "> press ?Cli_Zapisz"
           "element 100 (73) Imię: Jan"
           "element 101 (74) Nazwisko: Nowak"
           "element 135 (76) Telefon kontaktowy: 22 600 00 00"
    UNEXPECTED "[E]" "hyk:" "\"72.\"")
endforeach()
