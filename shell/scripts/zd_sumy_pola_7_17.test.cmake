# The four amounts of the VAT-ZD totals group of the two editions of VAT-7 (17) are spin boxes, as
# the window's other amounts: the demo's October 2017 declaration opened for change by each
# edition's export shows them on the VAT-ZD tab. "NAME|EXPORT|TITLE".
foreach(edycja IN ITEMS "2018b|VAT_7_17_2018B|Deklaracja VAT-7 (17) 2018b [VAT_7_17_2018b]"
                        "2018|VAT_7_17_2018|Deklaracja VAT-7 (17)2018 [VAT_7_17_2018]")
  string(REPLACE "|" ";" edycja "${edycja}")
  list(GET edycja 0 nazwa)
  list(GET edycja 1 eksport)
  list(GET edycja 2 tytul)
  hyk_script_test(hyk_script_zd_sumy_pola_7_17_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_sumy_pola_7_17.txt
    ARGS --podnag @ID@ --request 2 2017 10
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 18 AND PON_Rok = 2017 AND PON_Miesiac = 10"
    EXPECT "== ${tytul} =="
           "> select ?CurrentTab 9"
           "?dVZDSumaNetto spin"
           "?dVZDSumaVat spin"
           "?dVZDKorSumaNetto spin"
           "?dVZDKorSumaVat spin"
    UNEXPECTED "[E]"
               "?dVZDSumaNetto entry"
               "?dVZDSumaVat entry"
               "?dVZDKorSumaNetto entry"
               "?dVZDKorSumaVat entry")
endforeach()
