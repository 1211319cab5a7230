# The attached files of VAT-7 (17), of its editions and of the older monthly forms built on its
# window show their descriptions in the column "Opis" after the availability flags: a file linked to
# the sample's declaration of the version lists its description. VAT-7K (11) keeps its list without
# the column; the older VAT-7K forms built on its window show it again. "NAME|EXPORT|DECLARATION|YEAR|PERIOD|DESCRIPTION SHOWN".
set(flagi "Nazwa | Adres URL | Typ | Analizy | Mobile | WMS | Pulpit | eSklep | Serwis | Portal | Obieg | Archiwum")
foreach(wersja IN ITEMS "7_17|VAT_7_17|9043|2017|10|1" "2018b|VAT_7_17_2018B|9043|2017|10|1" "2018|VAT_7_17_2018|9043|2017|10|1"
                        "7_16|VAT_7_16|9064|2016|11|1" "7_15|VAT_7_15|9070|2015|11|1" "7_14|VAT_7_14|9078|2014|9|1"
                        "7_13|VAT_7_13|9074|2013|3|1" "7_12|VAT_7_12|9072|2012|12|1" "7_11|VAT_7_11|9089|2010|11|1"
                        "7k11|VAT_7K_11|9058|2017|4|0" "7k10|VAT_7K_10|9066|2016|3|1" "7k9|VAT_7K_9|9068|2015|4|1"
                        "7k8|VAT_7K_8|9080|2014|3|1" "7k7|VAT_7K_7|9076|2013|1|1" "7k6|VAT_7K_6|9073|2012|4|1"
                        "7k5|VAT_7K_5|9091|2010|3|1")
  string(REPLACE "|" ";" wersja "${wersja}")
  list(GET wersja 0 nazwa)
  list(GET wersja 1 eksport)
  list(GET wersja 2 id)
  list(GET wersja 3 rok)
  list(GET wersja 4 okres)
  list(GET wersja 5 opis)
  if(opis)
    set(oczekiwane "${flagi} | Opis" "| Umowa najmu lokalu")
    set(nieoczekiwane "[E]")
  else()
    set(oczekiwane "${flagi}")
    set(nieoczekiwane "[E]" "| Opis" "Umowa najmu lokalu")
  endif()
  hyk_script_test(hyk_script_zalaczniki_opis_${nazwa}
    EXPORT ${eksport}
    SCRIPT zalaczniki_opis_7_17.txt
    ARGS --podnag ${id} --request 2 "${rok};${okres}"
    BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc', 'Umowa najmu lokalu')"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) SELECT 901, PON_GIDTyp, PON_GIDNumer, 0, 0, 1, 0, 0 FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "> press ?TabZalaczniki"
           "?ImageBrowseQueue list 1 rows"
           ${oczekiwane}
    UNEXPECTED ${nieoczekiwane})
endforeach()
