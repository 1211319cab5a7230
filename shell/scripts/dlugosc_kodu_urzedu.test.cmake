# The office code (box 155) of VAT-7 (11) and of the VAT-7 (10) and VAT-7 (9) windows built on it, one
# table over the three: the demo's declaration of each opened for change, the code typed with seven
# digits; the entry takes four, and four are stored.
foreach(przypadek "vat7_11|12" "vat7_10|11" "vat7_9|10")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wersja)
  hyk_script_test(hyk_script_dlugosc_kodu_urzedu_${nazwa}
    EXPORT VAT_7
    SCRIPT dlugosc_kodu_urzedu.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'zapisane ' || POE_Opis || ' (' || length(POE_Opis) || ')' FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 155"
    EXPECT "?VAT7:Tekst_155 entry = 1439  \"Kod Urzędu:\""
           "> press ?Cli_Zapisz"
           "zapisane 1439 (4)"
    UNEXPECTED "[E]" "entry = 1439999")
endforeach()
