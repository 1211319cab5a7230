# The basis of the advances of a VAT-7D (7) in "Bufor": "Innych" opens the advances due of both
# months for typing and the typed amounts are stored with the basis.
hyk_script_test(hyk_script_vat7d_7_zaliczki_inne
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7d_7_zaliczki_inne.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 7 AND PON_Rok = 2016 AND PON_Miesiac = 2"
  EXPECT "> type ?VAT7:Liczba_170 222"
         "179/169/170: 2/111.00/222.00"
  UNEXPECTED "does not take that"
  AFTER sql "SELECT '179/169/170: ' || MAX(CASE WHEN POE_GIDLp = 179 THEN trim(POE_Opis) END) || printf('/%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 169 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 170 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@")

# Back on a computed basis the two months close again and the recalculation fills them.
hyk_script_test(hyk_script_vat7d_7_zaliczki_biezacy
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7d_7_zaliczki_biezacy.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 7 AND PON_Rok = 2016 AND PON_Miesiac = 2"
  RC 1
  EXPECT "> type ?VAT7:Liczba_169 111" "?VAT7:Liczba_169 is disabled" "stored 111: 0"
  AFTER sql "SELECT 'stored 111: ' || COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_KwotaL = 111")
