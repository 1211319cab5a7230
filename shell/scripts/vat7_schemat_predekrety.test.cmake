# The company's posting scheme pre-posts every monthly VAT-7 version that has a posting tab: its
# lines name the amount to pay (item 94, "VAT do wpłaty", 221-1 / 222) and to refund (item 98,
# "VAT do zwrotu", 222 / 221-2), whichever box each version prints them in. The stored
# pre-postings are read back against the stored items: one row for each item that is not 0, of
# its amount. The sample's VAT-7 (15) has both at 0: its refund is set to 321 first.
# "PON_WERSJA|TITLE|DEBIT CREDIT".
set(hyk_schemat_wyniki
  "sql;SELECT 'predekrety ' || count(*) || ', zgodne ' || (count(*) = (SELECT count(*) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp IN (94, 98) AND POE_KwotaL <> 0) AND total(PDT_Kwota) = (SELECT total(abs(POE_KwotaL)) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp IN (94, 98))) || ', ' || group_concat(PDT_KontoDebet || ' ' || PDT_KontoCredit || ' ' || PDT_Opis) FROM HYK.Predekrety WHERE PDT_GIDTyp = 2768 AND PDT_GIDNumer = @ID@")
foreach(wiersz IN ITEMS "10|VAT-7 (9) [VAT_7_9]|221-1 222 VAT do wpłaty"
                        "11|VAT-7 (10) [VAT_7_10]|221-1 222 VAT do wpłaty"
                        "12|VAT-7 (11) [VAT_7_11]|221-1 222 VAT do wpłaty"
                        "13|VAT-7 (12) [VAT_7_12]|221-1 222 VAT do wpłaty"
                        "14|VAT-7 (13) [VAT_7_13]|221-1 222 VAT do wpłaty"
                        "15|VAT-7 (14) [VAT_7_14]|221-1 222 VAT do wpłaty"
                        "16|VAT-7 (15) [VAT_7_15]|222 221-2 VAT do zwrotu"
                        "17|VAT-7 (16) [VAT_7_16]|221-1 222 VAT do wpłaty"
                        "18|VAT-7 (17) [VAT_7_17]|221-1 222 VAT do wpłaty"
                        "19|VAT-7 (18) [VAT_7_18]|222 221-2 VAT do zwrotu"
                        "21|VAT-7 (20) [VAT_7_20]|221-1 222 VAT do wpłaty")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 wersja)
  list(GET wiersz 1 tytul)
  list(GET wiersz 2 predekret)
  # The declaration of the version with the lowest number that has an amount to pay or refund.
  set(wybor "SELECT min(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja} AND PON_GIDNumer IN (SELECT POE_GIDNumer FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDLp IN (94, 98) AND POE_KwotaL <> 0)")
  hyk_script_test(hyk_script_vat7_schemat_predekrety_${wersja}
    EXPORT VAT_7
    SCRIPT vat7_schemat_predekrety.txt
    ARGS --podnag @ID@ --request 2
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 321 WHERE POE_GIDTyp = 2768 AND POE_GIDLp = 98 AND POE_GIDNumer IN (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 16)"
        && sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = (${wybor})"
    ID_SQL "${wybor}"
    AFTER "${hyk_schemat_wyniki}"
    EXPECT "== Deklaracja ${tytul} =="
           "?sSchemat droplist = VAT-7 rozliczenie"
           "> press ?Cli_Zapisz"
           "predekrety 1, zgodne 1, ${predekret}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
