# The option boxes of the VAT-7D (3) window and of VAT-7D (1), built on it, as their forms print
# them: the purpose, the taxpayer kind "nie będący" in two words (the newer VAT-7D windows write
# "niebędący"), the overpayment credit, the two refund requests and the basis of the advances; the
# advances taken from the current quarter and saved, every option stored as its value. Each case:
# name|version|year|quarter.
foreach(przypadek IN ITEMS "d3|3|2012|4" "d1|1|2009|4")
  hyk_case("${przypadek}" nazwa wersja rok kwartal)
  hyk_script_test(hyk_script_okno_7d3_${nazwa}
    EXPORT VAT_7
    SCRIPT okno_7d3.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}"
    AFTER sql "SELECT 'opcje ' || group_concat(POE_GIDLp || '=' || trim(POE_Opis), ' ') FROM (SELECT * FROM HYK.PodElem WHERE POE_GIDTyp = 7712 AND POE_GIDNumer = @ID@ AND POE_GIDLp IN (6, 121, 134, 137, 151, 179) ORDER BY POE_GIDLp)"
    EXPECT "== Deklaracja VAT-7D (${wersja})"
           "> select ?CurrentTab 2"
           "?Option5:Radio3 = 0 \"1. złożenie deklaracji\""
           "?Option5:Radio4 = 1 \"2. korekta deklaracji\""
           "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
           "?Option1:Radio2 = 2 \"2. Osoba fizyczna\""
           "> select ?CurrentTab 3"
           "?Option70:Radio1 = 1 \"1. tak\""
           "?Option70:Radio2 = 0 \"2. nie\""
           "> select ?CurrentTab 4"
           "?Option69:Radio1 = 1 \"1. tak\""
           "?Option69:Radio2 = 0 \"2. nie\""
           "?Option69:Radio1:2 = 1 \"1. tak\""
           "?Option69:Radio2:2 = 0 \"2. nie\""
           "> press ?ZaliczkiTab"
           "?OptionZaliczki:Radio1 = 0 \"poprzedniego kwartału\""
           "?OptionZaliczki:Radio2 = 1 \"bieżącego kwartału\""
           "?OptionZaliczki:Radio3 = 2 \"Innych\""
           "> select ?VAT7:Liczba_179 2"
           "> ?OptionZaliczki:Radio2 = 1 \"bieżącego kwartału\""
           "opcje 6=1 121=0 134=0 137=0 151=0 179=1"
    UNEXPECTED "niebędący" "[E]" "hyk:")
endforeach()
