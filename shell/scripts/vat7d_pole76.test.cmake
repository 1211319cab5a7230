# Box 76 (the VAT-ZD sheets) of a stored VAT-7D (8) and (7) in "Bufor" without the notice of box 75
# is closed as soon as the window opens: typing into it is refused and the box stays 0.
# Each case: name|version|year|quarter.
foreach(przypadek IN ITEMS "d8|8|2016|4" "d7|7|2016|2")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 rok)
  list(GET p 3 kwartal)
  hyk_script_test(hyk_script_vat7d_pole76_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7d_pole76.txt
    RC 1
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}"
    AFTER sql "SELECT 'pole 195 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 195) || ', pole 196 ' || printf('%d', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 196"
    EXPECT "?VAT7:Liczba_196 spin = 0.00 (disabled)"
           "> type ?VAT7:Liczba_196 5"
           "?VAT7:Liczba_196 is disabled"
           "pole 195 0, pole 196 0"
    UNEXPECTED "[8090]"
               "[E]")
endforeach()
