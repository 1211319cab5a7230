# The signing person's boxes of VAT-7 (12) name their rows beside the numbers the form shows them
# with ("72. Imię", "73. Nazwisko", "75. Telefon kontaktowy", "76. Data wypełnienia formularza");
# what is typed there is stored as the rows those names say.
hyk_script_test(hyk_script_vat7_12_podpis
  EXPORT VAT_7_12
  SCRIPT vat7_12_podpis.txt
  ARGS --podnag 9072 --request 2 2012 12
  AFTER sql "SELECT 'element ' || POE_GIDLp || ' (' || POE_Pozycja || ') ' || POE_Nazwa || ': ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9072 AND POE_GIDLp IN (100, 101, 135) ORDER BY POE_Pozycja"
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
