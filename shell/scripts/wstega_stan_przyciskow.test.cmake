# The ribbon tab of the summary forms on the shared frame mirrors the state of the buttons it
# stands for: opened outside a declaration list (no neighbours), the previous and next items are
# disabled and refused, the print, report and help items enabled; the declaration is left as
# stored. "NAME|PON_GIDTYP|PON_WERSJA|WINDOW TITLE".
foreach(przypadek IN ITEMS "ue3|7686|4|Informacja VAT-UE (3) [VAT_UE_3]" "uek3|7689|4|Informacja VAT-UEK (3) [VAT_UEK_3]"
        "vat27_1|7697|1|Informacja VAT-27K KOR (1) [VAT_27_1]" "vat27k_1|7698|1|Informacja VAT-27K za kwartał: [VAT_27K_1]")
  hyk_case("${przypadek}" nazwa typ wersja tytul)
  hyk_script_test(hyk_script_wstega_stan_przyciskow_${nazwa}
    EXPORT VAT_7 ARGS --podnag @ID@ --request 2
    SCRIPT wstega_stan_przyciskow.txt
    RC 1
    ID_SQL "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'zapisana ' || PON_Status || ' ' || PON_Rok || '/' || PON_Miesiac || ' ' || ifnull(PON_OpeModNumer, 0) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "== ${tytul} =="
           "ribbon Ogólne: \"Wydruk\" drop-down\n"
           "ribbon Ogólne: \"Wykonanie raportu\"\n"
           "ribbon Ogólne: \"Poprzednia pozycja z listy\" (disabled)\n"
           "ribbon Ogólne: \"Następna pozycja z listy\" (disabled)\n"
           "ribbon Ogólne: \"Pomoc\"\n"
           "> press Następna pozycja z listy"
           "ribbon item \"Następna pozycja z listy\" is disabled"
           "zapisana 0 "
    UNEXPECTED "[E]" "[8090]")
endforeach()
