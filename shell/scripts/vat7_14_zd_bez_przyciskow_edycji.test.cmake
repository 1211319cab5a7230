# The VAT-ZD tab of VAT-7 (14) and of VAT-7K (7) shows no edit-in-place buttons ("Dodaj", "Zmień",
# "Usuń" of the positions' edit region): an amount is edited in its cell. Both used to show all
# three. Each case: name|type|PON_Wersja|title.
foreach(przypadek IN ITEMS "7_14|2768|15|VAT-7 (14) [VAT_7_14]" "7k7|7696|7|VAT-7K (7) [VAT_7K_7]")
  hyk_case("${przypadek}" nazwa typ wersja tytul)
  hyk_script_test(hyk_script_zd_bez_przyciskow_edycji_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7_14_zd_bez_przyciskow_edycji.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} ORDER BY PON_GIDNumer LIMIT 1"
    EXPECT "== Deklaracja ${tytul} =="
           "> select ?CurrentTab 9"
           "?btnWZDDelete button \"Usuń pozycje\""
    UNEXPECTED "?InsertEIP" "?ChangeEIP" "?DeleteEIP" "[E]")
endforeach()
