# "Generuj pozycje" on a stored VAT-7D (8), (7) and (6) in "Bufor" writes the VAT-ZD annex (its
# header, under the declaration) and not the declaration: box 36 typed before it stays as stored,
# and the annex is there. Each case: name|version|year|quarter.
foreach(przypadek IN ITEMS "d8|8|2016|4" "d7|7|2016|2" "d6|6|2015|4")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 rok)
  list(GET p 3 kwartal)
  hyk_script_test(hyk_script_vat7d_generuj_zd_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7d_generuj_zd.txt
    RC 1
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}"
    AFTER sql "SELECT 'pole 116 ' || printf('%.2f', POE_KwotaL) || ', VAT-ZD ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = @ID@ AND PON_GIDTyp = 7714) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 116"
    EXPECT "> type ?VAT7:Liczba_116 100"
           "?VAT7:Liczba_116 spin = 100.00"
           "> press ?btnPrzelczVATZD"
           "> close"
           "! [102]"
           "left without closing"
           "pole 116 0.00, VAT-ZD 1"
    UNEXPECTED "[8090]"
               "[E]"
               "? [")
endforeach()
