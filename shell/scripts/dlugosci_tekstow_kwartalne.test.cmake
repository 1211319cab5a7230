# The entries of the official texts on VAT-7K (5) and the VAT-7K (3) window built on it, one table
# over the two: the demo's declaration of each opened for change, the office code (box 155) typed
# with seven digits, the tax office (box 6) with 90 characters and a person's surname (box 9) with
# 90; each is stored with as many characters as its field holds (4, 80 and 81).
foreach(przypadek "vat7k_5|VAT_7K_5|5" "vat7k_3|VAT_7K_3|4")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa eksport wersja)
  hyk_script_test(hyk_script_dlugosci_tekstow_${nazwa}
    EXPORT ${eksport}
    SCRIPT dlugosci_tekstow_kwartalne.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || '=' || length(POE_Opis), ' ') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = @ID@ AND POE_GIDLp IN (5, 155, 157) ORDER BY POE_GIDLp)"
    EXPECT "?VAT7:Tekst_155 entry = 1439  \"Kod Urzędu:\""
           "> press ?Cli_Zapisz"
           "zapisane 5=80 155=4 157=81"
    UNEXPECTED "[E]" "entry = 1439999")
endforeach()
