# The accounting tab of VAT-7D (6) names its pre-posting buttons "Nowy" and "Karta", as the older
# VAT-7D windows built on it do (the monthly window reads "Dodaj" and "Edycja"). The demo's
# VAT-7D (6) declaration, accepted, opened for viewing.
hyk_script_test(hyk_script_vat7d_6_przyciski_predekretow
  EXPORT VAT_7
  SCRIPT vat7d_6_przyciski_predekretow.txt
  ARGS --podnag @ID@ --request 6
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 6"
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7712 AND PON_Wersja = 6"
  EXPECT "== Deklaracja VAT-7D (6) [VAT_7D_6] =="
         "> select ?CurrentTab 5"
         "?Insert button \"Nowy\""
         "?Change button \"Karta\""
  UNEXPECTED "[E]"
             "\"Dodaj\""
             "\"Edycja\""
             "hyk:")
