# The count of VAT-ZD attachments (box 196) of a stored declaration whose box 195 says "nie": closed
# when the window opens, in "Bufor" and in "Anulowana", on every version whose VAT-ZD availability
# closes it; typing it is refused and the stored count stays 0 (it used to take the count and save 0).
# Each case: name|type|PON_Wersja|status|title.
foreach(przypadek IN ITEMS
        "7k11|7696|11|0|VAT-7K (11) [VAT_7K_11]" "7k11_anulowana|7696|11|3|VAT-7K (11) [VAT_7K_11]"
        "7k10|7696|10|0|VAT-7K (10) [VAT_7K_10]" "7k9|7696|9|0|VAT-7K (9) [VAT_7K_9]"
        "7k8|7696|8|0|VAT-7K (8) [VAT_7K_8]" "7k7|7696|7|0|VAT-7K (7) [VAT_7K_7]"
        "7_17|2768|18|0|VAT-7 (17) [VAT_7_17]" "7_17_anulowana|2768|18|3|VAT-7 (17) [VAT_7_17]"
        "7_16|2768|17|0|VAT-7 (16) [VAT_7_16]" "7_15|2768|16|0|VAT-7 (15) [VAT_7_15]"
        "7_14|2768|15|0|VAT-7 (14) [VAT_7_14]" "7_13|2768|14|0|VAT-7 (13) [VAT_7_13]")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 typ)
  list(GET p 2 wersja)
  list(GET p 3 status)
  list(GET p 4 tytul)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  hyk_script_test(hyk_script_zd_liczba_zalacznikow_${nazwa}
    EXPORT VAT_7
    SCRIPT zd_liczba_zalacznikow.txt
    RC 1
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = ${status} WHERE PON_GIDNumer = ${deklaracja}"
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = ${status} ORDER BY PON_GIDNumer LIMIT 1"
    AFTER sql "SELECT 'status ' || PON_Status || ', pola 195/196 ' || (SELECT printf('%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 195 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 196 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "== Deklaracja ${tytul} =="
           "?VAT7:Liczba_195 option = 0"
           "?VAT7:Liczba_196 spin = 0 (disabled)"
           "> type ?VAT7:Liczba_196 2"
           "?VAT7:Liczba_196 is disabled"
           "status ${status}, pola 195/196 0.00/0.00"
    UNEXPECTED "?VAT7:Liczba_196 spin = 2"
               "[8090]"
               "[E]")
endforeach()
