# VAT-7 (17) and its two editions recalculate the declaration in the save's accept-all pass: box 22,
# which has no handler of its own, typed and saved at once, is stored beside a total of sales
# (box 40) that counts it (52000.00 + 123.00). Rows "NAME|EXPORT|PERIOD ARGUMENTS": VAT-7 (17),
# then HYK_EDYCJE_17_PAZDZIERNIK (script_tests.cmake).
foreach(wersja IN ITEMS "17|VAT_7_17|2017,10" ${HYK_EDYCJE_17_PAZDZIERNIK})
  hyk_wiersz_eksportu("${wersja}")
  hyk_script_test(hyk_script_zapis_przelicza_7_${nazwa}
    EXPORT ${eksport}
    SCRIPT zapis_przelicza_7_17.txt
    ARGS --podnag 9043 --request 2 "${okres}"
    AFTER sql "SELECT 'pole 22 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 59)) || ' pole 40 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 146))"
    EXPECT "> type ?VAT7:Liczba_59 123"
           "?VAT7:Liczba_146 spin = 52000.00"
           "> press ?Cli_Zapisz"
           "pole 22 123.00 pole 40 52123.00"
    UNEXPECTED "[E]")
endforeach()
