# The office code (box 155) and the protocol number of VAT-7 (11) and of the VAT-7 (10) and VAT-7 (9)
# windows built on it, one table over the three: the demo's declaration of each opened for change,
# the code typed with seven digits and, with the ratio marked estimated, the protocol number with
# 85 characters; the entries take four and 80, and so many are stored.
foreach(przypadek "vat7_11|12" "vat7_10|11" "vat7_9|10")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wersja)
  hyk_script_test(hyk_script_dlugosc_kodu_urzedu_${nazwa}
    EXPORT VAT_7
    SCRIPT dlugosc_kodu_urzedu.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'zapisane ' || POE_Opis || ' (' || length(POE_Opis) || ')' FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 155"
       && sql "SELECT 'protokol ' || PON_NrProtokolu || ' (' || length(PON_NrProtokolu) || ')' FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_GIDNumer = @ID@"
    EXPECT "?VAT7:Tekst_155 entry = 1439  \"Kod Urzędu:\""
           "?PON:NrProtokolu entry = Protokol-12345678901234567890123456789012345678901234567890123456789012345678901  \"Numer protokołu\""
           "> press ?Cli_Zapisz"
           "zapisane 1439 (4)"
           "protokol Protokol-12345678901234567890123456789012345678901234567890123456789012345678901 (80)"
    UNEXPECTED "[E]" "entry = 1439999" "entry = Protokol-123456789012345678901234567890123456789012345678901234567890123456789012")
endforeach()
