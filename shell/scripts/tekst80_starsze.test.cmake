# The text boxes of the oldest forms hold 80 characters: a longer country typed in box 15 is
# stored cut to 80. One test per form: "VERSION|PON_WERSJA|YEAR|MONTH|EXPORT|TITLE".
foreach(przypadek IN ITEMS
        "4|4|2002|6|VAT_7_4|Deklaracja VAT-7 (4) [VAT_7_4]"
        "6|6|2003|6|VAT_7_6|Deklaracja VAT-7 (6) [VAT_7_6]"
        "6a|7|2003|11|VAT_7_6A|Deklaracja VAT-7 (6a) [VAT_7_6a]")
  hyk_case("${przypadek}" wersja pon rok miesiac eksport tytul)
  hyk_script_test(hyk_script_tekst80_vat7_${wersja}
    EXPORT ${eksport}
    ARGS --podnag @ID@ --request 2 ${rok} ${miesiac}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${pon}"
    SCRIPT tekst80_starsze.txt
    AFTER sql "SELECT 'kraj ' || length(POE_Opis) || ' ' || substr(POE_Opis, 1, 6) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 15"
    EXPECT "== ${tytul} ==" "> press ?SAVE" "kraj 80 Krajxx")
endforeach()
