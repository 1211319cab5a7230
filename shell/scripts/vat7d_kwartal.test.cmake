# Every VAT-7D window labels box 4, which holds the declaration's quarter, "4. Kwartał". The demo's
# VAT-7D of each older version, opened for view. Each case: name|PON_Wersja|quarter shown.
foreach(przypadek IN ITEMS "d7|7|02" "d6|6|04" "d5|5|02" "d4|4|01" "d3|3|04" "d2|2|04" "d1|1|04")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 kwartal)
  hyk_script_test(hyk_script_vat7d_kwartal_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 6
    SCRIPT vat7d_kwartal.txt
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja}"
    EXPECT "> select ?CurrentTab 2"
           "?VAT7:Tekst_4 spin = ${kwartal} (disabled)  \"4. Kwartał\""
    UNEXPECTED "hyk:")
endforeach()
