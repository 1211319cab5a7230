# Box 38 (item 117, the input tax of the farmers' invoices) keeps the grosze the user types, as the
# other typed amounts do: 12.34 typed into a stored declaration in "Bufor" shows as 12.34 and is
# stored as 12.34 (it used to be cut to 12). Every form whose window has the box of generation G14:
# VAT-7 (14) to (12), VAT-7K (8) to (6), VAT-7D (5) to (3). Each case: name|PON_GIDTyp|PON_Wersja|
# tab of the box|title.
foreach(przypadek IN ITEMS
    "7_14|2768|15|2|VAT-7 (14) [VAT_7_14]" "7_13|2768|14|3|VAT-7 (13) [VAT_7_13]"
    "7_12|2768|13|3|VAT-7 (12) [VAT_7_12]" "7k8|7696|8|2|VAT-7K (8) [VAT_7K_8]"
    "7k7|7696|7|3|VAT-7K (7) [VAT_7K_7]" "7k6|7696|6|3|VAT-7K (6) [VAT_7K_6]"
    "7d5|7712|5|2|VAT-7D (5) [VAT_7D_5]" "7d4|7712|4|3|VAT-7D (4) [VAT_7D_4]"
    "7d3|7712|3|3|VAT-7D (3) [VAT_7D_3]")
  hyk_case("${przypadek}" nazwa typ wersja ZAKLADKA tytul)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_pole_38_grosze_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/pole_38_grosze.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_pole_38_grosze_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'pole 38 ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 117"
    EXPECT "== Deklaracja ${tytul} =="
           "> type ?VAT7:Liczba_117 12.34"
           "?VAT7:Liczba_117 spin = 12.34"
           "> press ?Cli_Zapisz"
           "pole 38 12.34"
    UNEXPECTED "?VAT7:Liczba_117 spin = 12 "
               "[E]")
endforeach()
