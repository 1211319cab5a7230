# The attached files of VAT-7 (17) and of its editions show their descriptions in the column "Opis"
# after the availability flags: a file linked to the sample's October 2017 declaration lists its
# description. "NAME|EXPORT".
foreach(wersja IN ITEMS "7_17|VAT_7_17" "2018b|VAT_7_17_2018B" "2018|VAT_7_17_2018")
  string(REPLACE "|" ";" wersja "${wersja}")
  list(GET wersja 0 nazwa)
  list(GET wersja 1 eksport)
  hyk_script_test(hyk_script_zalaczniki_opis_${nazwa}
    EXPORT ${eksport}
    SCRIPT zalaczniki_opis_7_17.txt
    ARGS --podnag 9043 --request 2 "2017;10"
    BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc', 'Umowa najmu lokalu')"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 2768, 9043, 0, 0, 1, 0, 0)"
    EXPECT "> press ?TabZalaczniki"
           "?ImageBrowseQueue list 1 rows"
           "Nazwa | Adres URL | Typ | Analizy | Mobile | WMS | Pulpit | eSklep | Serwis | Portal | Obieg | Archiwum | Opis"
           "1: umowa.pdf |"
           "| Umowa najmu lokalu"
    UNEXPECTED "[E]")
endforeach()
