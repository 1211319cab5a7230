# A VAT-7D correction takes its advances from the previous quarter's accepted declaration: while the
# third quarter of 2016 is back in "Bufor" (vat7d_8.txt takes it back) a correction of the fourth is
# refused naming that declaration, and no correction of the quarter is stored accepted (before, it
# was accepted with advances of 0 and a new payment line).
hyk_script_test(hyk_script_vat7d_korekta_zaliczek
  EXPORT VAT7LISTA
  SCRIPT vat7d_korekta_zaliczek.txt
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/vat7d_8.txt VAT7LISTA
  AFTER sql "SELECT 'zaakceptowane korekty ' || count(*) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 137 AND (E.POE_Opis = '1' OR E.POE_KwotaL = 1) WHERE P.PON_GIDTyp = 7712 AND P.PON_Rok = 2016 AND P.PON_Miesiac = 4 AND P.PON_Status IN (1, 2)"
  EXPECT "> select ?sStatus Zaakceptowana"
         "[2861] Korekta za okres 2016.IV nie zostanie zaakceptowana: deklaracja VAT-7D numer 1 za okres 2016.III, z której liczą się zaliczki tego kwartału, jest w buforze. Zaakceptuj ją ponownie, potem przelicz korektę."
         "zaakceptowane korekty 0"
  UNEXPECTED "hyk:")
