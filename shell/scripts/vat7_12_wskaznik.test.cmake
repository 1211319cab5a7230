# The typed sales-structure ratio of VAT-7 (12) as box 50 (the deductible input tax on fixed assets
# of the sample's December 2012, 2300 of it deductible by the ratio) applies it. With the period's
# 2 %/98 % indicator on, 98.01 % counts as 100 % and 2 % as 0 %, while 98 % and 2.01 % count as
# typed; with the indicator off (configuration entry 20110 at 0) nothing is snapped. The ratio is
# stored as typed last and the box as it was computed from it.
# Each case: name | what is changed first | box 50 at 98.01, 98, 2 and 2.01 | box 50 stored.
foreach(przypadek IN ITEMS
    "wskaznik|SELECT 1|2300.00|2254.00|0.00|46.00|46.00"
    "bez_wskaznika|UPDATE HYK.Konfig SET Kon_Wartosc = '0' WHERE Kon_Numer = 20110|2254.00|2254.00|46.00|46.00|46.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa zmiana p1 p2 p3 p4 zapisane)
  hyk_script_test(hyk_script_vat7_12_wskaznik_${nazwa}
    EXPORT VAT_7_12
    SCRIPT vat7_12_wskaznik.txt
    ARGS --podnag 9072 --request 2 2012 12
    BEFORE sql "${zmiana}"
    AFTER sql "SELECT 'struktura ' || printf('%.2f', PON_StrukturaSprzedazy) || ' szacunkowy ' || PON_Szacunkowy || ' pole 50 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9072 AND POE_GIDLp = 48)) FROM HYK.PodNag WHERE PON_GIDNumer = 9072"
    EXPECT "> type ?PON:StrukturaSprzedazy 98.01" "?VAT7:Liczba_48 spin = ${p1}  \"50.\""
           "> type ?PON:StrukturaSprzedazy 98" "?VAT7:Liczba_48 spin = ${p2}  \"50.\""
           "> type ?PON:StrukturaSprzedazy 2" "?VAT7:Liczba_48 spin = ${p3}  \"50.\""
           "> type ?PON:StrukturaSprzedazy 2.01" "?VAT7:Liczba_48 spin = ${p4}  \"50.\""
           "> press ?Cli_Zapisz"
           "struktura 2.01 szacunkowy 1 pole 50 ${zapisane}"
    UNEXPECTED "[E]" "hyk:" "przyjęto")
endforeach()
